#include "app/program_folders.h"

namespace vexa::app {

ProgramFolders& programFolders() {
  static ProgramFolders folders;
  return folders;
}

}  // namespace vexa::app
