#pragma once
// Profile (INI) files with the rules of the Windows profile functions:
//  - section and key names are compared ignoring case; lines before the first section belong
//    to none; ";" starts a comment line; the first section (and key) of a name is the one used;
//  - a value is read with blanks trimmed at both ends, and one pair of matching quotes around
//    it removed; a missing file, section or key gives the default;
//  - writing a key changes only that key's line (or adds one line, and the section header
//    when the section is missing); every other line, comments and order included, stays as it
//    was; the file is created when missing;
//  - a name without a folder ("VEXA.INI") means that file in the Windows folder, and the file
//    on disk is found ignoring case.
// Files are UTF-8 (a file that is not valid UTF-8 is read as Windows-1254 and written back as
// UTF-8). A file is never written in place: the new contents go beside it and are renamed over
// it when complete, so a failed write leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::win {

// The file a profile name refers to (see above).
std::filesystem::path profilePath(const std::filesystem::path& file);

// The value, or nothing when the file, section or key is missing.
std::optional<std::string> findProfileString(std::string_view section, std::string_view key,
                                             const std::filesystem::path& file);
std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::filesystem::path& file);
// The leading decimal integer of the value (an optional sign, then digits; 0 when there are
// none), held within the range of int; the default when the key is missing.
int getProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  const std::filesystem::path& file);

// Section names in file order, each once.
std::vector<std::string> profileSections(const std::filesystem::path& file);
// Key names of a section in file order, each once; empty for a missing section.
std::vector<std::string> profileKeys(std::string_view section, const std::filesystem::path& file);

// Writes one value. False when the names or the value cannot be held in a profile file (a line
// break, a section name with "]", a key with "=" or starting with "[" or ";", an empty name),
// when the file is read-only, or when it cannot be written; the file is then unchanged.
bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::filesystem::path& file);
// Adds an empty section of that name at the end of the file when there is none; true when the
// section is there afterwards. False for a name that cannot be held (as for writes), for a
// read-only file, or when the file cannot be written.
bool addProfileSection(std::string_view section, const std::filesystem::path& file);
// Removes the key from its section; true also when there was nothing to remove.
bool deleteProfileKey(std::string_view section, std::string_view key,
                      const std::filesystem::path& file);
// Removes every section of that name with all its lines; true also when there was none.
bool deleteProfileSection(std::string_view section, const std::filesystem::path& file);

}  // namespace vexa::win
