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

  const std::string& fileName() const { return fileName_; }
  const std::string& fileName(std::string fileName) { return fileName_ = std::move(fileName); }

  // The value with blanks removed at both ends; empty when the entry or section is missing.
  std::string readString(std::string_view section, std::string_view entry) const;
  // readString in capitals.
  std::string readStringUpper(std::string_view section, std::string_view entry) const;
  // The value as a whole number (a leading minus is read); 0 when missing or not a number.
  int readInt(std::string_view section, std::string_view entry) const;
  // True when the value is "TRUE", "ON" or "YES" in any case.
  bool readLogical(std::string_view section, std::string_view entry) const;
  // (entry, value) pairs of the section in file order; empty for a missing or empty section.
  std::vector<std::pair<std::string, std::string>> readSection(std::string_view section) const;

  bool writeString(std::string_view section, std::string_view entry, std::string_view value);
  bool writeLogical(std::string_view section, std::string_view entry, bool value);
  bool writeInt(std::string_view section, std::string_view entry, std::int32_t value);
  bool deleteEntry(std::string_view section, std::string_view entry);
  bool deleteSection(std::string_view section);
  // Makes the file empty (creating it when missing). False for the reserved name "WIN" (in any
  // case, blanks around it ignored) and when the file cannot be written.
  bool createEmptyFile();

 private:
  std::string fileName_;
};

}  // namespace vexa
