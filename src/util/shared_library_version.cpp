/*
 * Finds the version of a shared library already loaded in the process. libraryName looks the
 * library up without loading it, resolves the file it was loaded from through symbolic links, and
 * hands that file name to sharedLibraryVersion, which reads the dotted numbers after ".so.". The
 * object's version fields change only when both steps succeed.
 */
#include "util/shared_library_version.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <system_error>

namespace vexa {

bool sharedLibraryVersion(std::string_view fileName, std::uint32_t& major, std::uint32_t& minor,
                          std::uint32_t& build) {
  const std::size_t slash = fileName.rfind('/');
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  // Only the first ".so." counts: "libx.so.1.2.3" leaves "1.2.3" to scan, while a bare "libx.so"
  // has no ".so." at all and gives false.
  const std::size_t at = fileName.find(".so.");
  if (at == std::string_view::npos) return false;
  std::string_view rest = fileName.substr(at + 4);
  std::uint32_t numbers[3] = {0, 0, 0};
  int count = 0;
  while (count < 3 && !rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
    std::uint32_t n = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
      n = n * 10 + static_cast<std::uint32_t>(rest.front() - '0');
      rest.remove_prefix(1);
    }
    numbers[count++] = n;
    if (rest.empty() || rest.front() != '.') break;
    rest.remove_prefix(1);
  }
  // A name like "libx.so.x" reaches here with no digits read and reports no version.
  if (count == 0) return false;
  major = numbers[0];
  minor = numbers[1];
  build = numbers[2];
  return true;
}

const std::string& SharedLibraryVersion::libraryName(std::string_view library) {
  name_ = library;
  if (name_.empty()) return name_;
  // RTLD_NOLOAD only returns a handle for a library that is already in the process, so nothing
  // gets loaded and an unloaded library leaves the fields as they were.
  void* handle = ::dlopen(name_.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return name_;
  link_map* map = nullptr;
  std::string file;
  // l_name is the path the loader used, which may be a link such as libx.so.1; canonical turns it
  // into the real versioned file.
  if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) file = map->l_name;
  ::dlclose(handle);  // only the reference taken above is given back
  if (file.empty()) return name_;
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(file, ec);
  std::uint32_t major = 0, minor = 0, build = 0;
  // When canonical fails, the loader's path is parsed as it stands.
  if (!sharedLibraryVersion(ec ? file : real.string(), major, minor, build)) return name_;
  majorVersion = major;
  minorVersion = minor;
  buildNumber = build;
  return name_;
}

}  // namespace vexa
