/*
 * Passes each call, with the object's file name, to the profile functions of
 * platform/win/profile.h. Reads trim the text that comes back. Logical and integer writes turn
 * their values into text and go through writeString.
 */
#include "util/profile_file.h"

#include <system_error>

#include "platform/win/folders.h"
#include "platform/win/profile.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

std::string trimmed(std::string_view s) { return rt::AllTrim(s); }

std::string upper(std::string_view s) { return rt::Upper(s); }

}  // namespace

std::string ProfileFile::readString(std::string_view section, std::string_view entry) const {
  // The default passed is a single blank, so a missing entry comes back as a blank that trimming
  // turns into the empty string.
  return trimmed(win::getProfileString(section, entry, " ", fileName_));
}

std::string ProfileFile::readStringUpper(std::string_view section, std::string_view entry) const {
  return upper(readString(section, entry));
}

int ProfileFile::readInt(std::string_view section, std::string_view entry) const {
  return win::getProfileInt(section, entry, 0, fileName_);
}

bool ProfileFile::readLogical(std::string_view section, std::string_view entry) const {
  // The comparison is against capitals because readStringUpper has already trimmed and upper-cased
  // the value, so "yes" and " On " both count.
  const std::string v = readStringUpper(section, entry);
  return v == "TRUE" || v == "ON" || v == "YES";
}

std::vector<std::pair<std::string, std::string>> ProfileFile::readSection(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  // Each value is read again by its name, so it gets the same trimming as readString.
  for (auto& name : win::profileKeys(section, fileName_)) {
    std::string value = readString(section, name);
    out.emplace_back(std::move(name), std::move(value));
  }
  return out;
}

bool ProfileFile::writeString(std::string_view section, std::string_view entry, std::string_view value) {
  return win::writeProfileString(section, entry, value, fileName_);
}

bool ProfileFile::writeLogical(std::string_view section, std::string_view entry, bool value) {
  return writeString(section, entry, value ? "TRUE" : "FALSE");
}

bool ProfileFile::writeInt(std::string_view section, std::string_view entry, std::int32_t value) {
  return writeString(section, entry, std::to_string(value));
}

bool ProfileFile::deleteEntry(std::string_view section, std::string_view entry) {
  return win::deleteProfileKey(section, entry, fileName_);
}

bool ProfileFile::deleteSection(std::string_view section) {
  return win::deleteProfileSection(section, fileName_);
}

bool ProfileFile::createEmptyFile() {
  // The reserved name is tested before any path is built, and an empty or all-blank name is
  // refused as well.
  if (upper(trimmed(fileName_)) == "WIN" || trimmed(fileName_).empty()) return false;
  const std::filesystem::path path = win::profilePath(fileName_);
  if (path.has_parent_path() && !win::createFolderTree(path.parent_path())) return false;
  return win::writeFileAtomic(path, "");
}

}  // namespace vexa
