#include "common/program_folders.h"

namespace vexa {

ProgramFolders& programFolders() {
  static ProgramFolders folders;
  return folders;
}

}  // namespace vexa
