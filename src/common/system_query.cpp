/*
 * Gives fixed answers to the version, bitness and regional-settings queries, and reads the login
 * name from the password entry of the real user id, falling back to $USER.
 */
#include "common/system_query.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vexa {

bool is32BitOn64BitSystem() { return false; }
bool isWindows98() { return false; }
bool isWindowsMe() { return false; }

std::string loginName() {
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  // A nonzero result (for example when 4096 bytes cannot hold the entry's strings) or a missing
  // entry falls through to the environment.
  if (getpwuid_r(getuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_name) {
    return found->pw_name;
  }
  const char* user = std::getenv("USER");
  return user ? user : "";
}

bool regionalSettingsSuit() { return true; }

}  // namespace vexa
