/*
 * Checks that the folder exists and then asks access() whether it has execute (search) permission.
 */
#include "util/helpers.h"

#include <unistd.h>

#include <string>

#include "platform/win/file_attributes.h"

namespace vexa {

bool isEnterableFolder(std::string_view path) {
  if (path.empty()) return false;
  const std::string p(path);
  return win::folderExists(p) && ::access(p.c_str(), X_OK) == 0;
}

}  // namespace vexa
