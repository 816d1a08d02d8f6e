/*
 * Maps each folder the program uses to a path, reading the environment on every call. When
 * VEXA_HOME is set and not empty, every place lies under it and no XDG variable or user-dirs.dirs
 * file is consulted. Otherwise the home comes from HOME, then the user's passwd entry, then the
 * system temp folder, and XDG variables count only when they hold absolute paths. The data root
 * and its sub-folders all derive from the documents folder. findFileNoCase resolves a name one
 * component at a time against what is on disk.
 */
#include "platform/win/places.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "version.h"
#include "platform/win/wildcard.h"

namespace fs = std::filesystem;

namespace vexa::win {

namespace {

// An empty variable counts as unset, so VEXA_HOME="" falls back to the user's home.
const char* envValue(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

// An XDG variable is honoured only when it holds an absolute path, as the XDG rules say.
const char* absoluteEnv(const char* name) {
  const char* v = envValue(name);
  return (v && v[0] == '/') ? v : nullptr;
}

// Always yields some path: HOME, else the passwd entry of the real user id, else the temp folder.
fs::path userHome() {
  if (const char* h = envValue("HOME")) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs, e.g. XDG_DOCUMENTS_DIR="$HOME/Belgeler".
fs::path documentsFromUserDirs(const fs::path& home) {
  fs::path config = home / ".config";
  if (const char* c = absoluteEnv("XDG_CONFIG_HOME")) config = c;
  std::ifstream in(config / "user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    // Only the first line starting with the key decides; a later line with the same key is never
    // read.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // Example: "$HOME/Belgeler" with quotes stripped gives rest "Belgeler", so the result is
    // home/Belgeler.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    fs::path result;
    if (value.rfind("$HOME", 0) == 0) {
      std::string rest = value.substr(5);
      while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
      // "$HOME/" alone means the folder is switched off.
      if (rest.empty()) return {};
      result = home / rest;
    } else if (!value.empty() && value.front() == '/') {
      result = value;
    }
    return result;
  }
  return {};
}

}  // namespace

bool homeOverridden() { return envValue("VEXA_HOME") != nullptr; }

fs::path homeFolder() {
  if (const char* h = envValue("VEXA_HOME")) return h;
  return userHome();
}

fs::path myDocumentsFolder() {
  const fs::path home = homeFolder();
  // With VEXA_HOME set, the XDG lookups are skipped so that no place escapes the override.
  if (!homeOverridden()) {
    if (const char* d = absoluteEnv("XDG_DOCUMENTS_DIR")) return d;
    if (fs::path d = documentsFromUserDirs(home); !d.empty()) return d;
  }
  return home / "Documents";
}

fs::path programFolder() {
  fs::path data = homeFolder() / ".local" / "share";
  if (!homeOverridden()) {
    if (const char* d = absoluteEnv("XDG_DATA_HOME")) data = d;
  }
  return data / kProgramId;
}

fs::path windowsFolder() {
  if (!homeOverridden()) {
    if (const char* c = absoluteEnv("XDG_CONFIG_HOME")) return c;
  }
  return homeFolder() / ".config";
}

fs::path tDataFolder() { return homeFolder() / "Vexa_TData"; }
fs::path setupFolder() { return homeFolder() / "Zqv-Setup"; }

fs::path dataRoot() { return myDocumentsFolder() / (std::string(kProgramId) + " SysData"); }
fs::path dataFolder() { return dataRoot() / "Data"; }
fs::path tempDataFolder() { return dataRoot() / "Temp_Data"; }
fs::path htmlOutFolder() { return dataRoot() / "Html_Out"; }
fs::path excelOutFolder() { return dataRoot() / "Excel_Out"; }
fs::path pdfOutFolder() { return dataRoot() / "PDF_Out"; }
fs::path logoInFolder() { return dataRoot() / "Logo_In"; }
fs::path operationsFolder() { return dataRoot() / "Isletme"; }

fs::path resourceFolder() {
  std::error_code ec;
  // On Linux this link names the running executable. When it cannot be read, the current folder is
  // used, or an empty path if that fails too.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

fs::path findFileNoCase(const fs::path& folder, const fs::path& name) {
  // An absolute name ignores the folder, as folder / name does.
  fs::path current = name.is_absolute() ? name.root_path() : folder;
  std::error_code ec;
  for (const fs::path& part : name.relative_path()) {
    const fs::path exact = current / part;
    // Components that need no search are taken as written: ".", "..", and entries that exist
    // exactly. symlink_status counts a dangling link as existing.
    if (part == "." || part == ".." || fs::exists(fs::symlink_status(exact, ec))) {
      current = exact;
      continue;
    }
    std::vector<fs::path> matches;
    const std::string wanted = part.string();
    // A folder that cannot be listed ends the scan with no matches.
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path candidate = it->path().filename();
      if (equalsNoCase(candidate.string(), wanted)) matches.push_back(candidate);
    }
    // On a miss the original folder / name is returned, not the part already resolved.
    if (matches.empty()) return folder / name;
    // The sort makes the pick stable. For "a.dbf" and "A.DBF", uppercase bytes sort first, so
    // "A.DBF" is taken.
    std::sort(matches.begin(), matches.end());
    current /= matches.front();
  }
  return current;
}

}  // namespace vexa::win
