#pragma once
// SharedLibraryVersion reports the version of a shared library that the process has loaded already.
// The library is found by name without loading it (dlopen with RTLD_NOLOAD: a bare name is
// matched against the libraries loaded, a path names the file); its version is the numbers
// after ".so." in the name of the real file it was loaded from: libx.so.1.2.3 gives major 1,
// minor 2, build 3. A query that finds no library, or one whose file name carries no version,
// leaves the fields of the previous query. Shared libraries report no platform: platformId
// stays 0 and isWindowsNt is false.
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

class SharedLibraryVersion {
 public:
  explicit SharedLibraryVersion(std::string_view library) { libraryName(library); }

  const std::string& libraryName() const { return name_; }
  // Stores the name and runs the query.
  const std::string& libraryName(std::string_view library);
  bool isWindowsNt() const { return platformId == 2; }

  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;

 private:
  std::string name_;
};

// The version numbers after ".so." in a library's file name (up to three; missing ones are
// 0); false when the name carries none.
bool sharedLibraryVersion(std::string_view fileName, std::uint32_t& major, std::uint32_t& minor,
                          std::uint32_t& build);

}  // namespace vexa
