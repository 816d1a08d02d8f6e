#include "common/system_query.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vexa {

bool IS64BITOS() { return false; }
bool ISWIN98() { return false; }
bool ISWINME() { return false; }

std::string GETUSER() {
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(getuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_name) {
    return found->pw_name;
  }
  const char* user = std::getenv("USER");
  return user ? user : "";
}

bool SYSCONFIG() { return true; }

}  // namespace vexa
