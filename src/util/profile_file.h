#pragma once
// ProfileFile reads and writes one profile (INI) file: text, integer and logical entries, whole
// sections, deletion of entries and sections, and creation of an empty file. It follows the
// profile rules of platform/win/profile.h: names are compared ignoring case, a write changes
// only its own line, and a file name without a folder means that file in the Windows folder.
// Logical values are written as "TRUE" and "FALSE", numbers as plain decimal digits.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

class ProfileFile {
 public:
  explicit ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FILENAME() const { return fileName_; }
  const std::string& FILENAME(std::string fileName) { return fileName_ = std::move(fileName); }

  // The value with blanks removed at both ends; empty when the entry or section is missing.
  std::string GETSTRING(std::string_view section, std::string_view entry) const;
  // GETSTRING in capitals.
  std::string GETSTRINGUPPER(std::string_view section, std::string_view entry) const;
  // The value as a whole number (a leading minus is read); 0 when missing or not a number.
  int GETINT(std::string_view section, std::string_view entry) const;
  // True when the value is "TRUE", "ON" or "YES" in any case.
  bool GETLOGIC(std::string_view section, std::string_view entry) const;
  // (entry, value) pairs of the section in file order; empty for a missing or empty section.
  std::vector<std::pair<std::string, std::string>> GETSECTION(std::string_view section) const;

  bool SETSTRING(std::string_view section, std::string_view entry, std::string_view value);
  bool SETLOGIC(std::string_view section, std::string_view entry, bool value);
  bool SETINT(std::string_view section, std::string_view entry, std::int32_t value);
  bool DELETEENTRY(std::string_view section, std::string_view entry);
  bool DELETESECTION(std::string_view section);
  // Makes the file empty (creating it when missing). False for the reserved name "WIN" (in any
  // case, blanks around it ignored) and when the file cannot be written.
  bool CREATE();

 private:
  std::string fileName_;
};

}  // namespace vexa
