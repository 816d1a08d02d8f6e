/*
 * Joins a folder and a file name with one '/' between them, so "a/" and "b" give "a/b".
 */
#include "controls/file_path.h"

namespace vexa::controls {

std::string joinFolderAndName(const std::string& folder, const std::string& name) {
  if (name.empty()) return folder;
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

}  // namespace vexa::controls
