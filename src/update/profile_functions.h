#pragma once
// The profile (INI) readers and writers of the update subsystem. Two of them read the file
// with scanners of their own, each with its own rules (below); the others go through the
// program's profile functions (platform/win/profile.h). A file named without a folder
// ("VEXA.INI") lies in the Windows folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace vexa::update {

// The value of a key through the profile functions, blanks trimmed, at most 254 characters;
// "" when the file, section or key is missing. With `unbuffered` the file is read by
// scanProfileString instead.
std::string readTrimmedProfileString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file, bool unbuffered = false);
// A line scanner: finds the first line that contains "[section]" (letter case ignored, anywhere
// in the line), then the first later line that contains "key=" (letter case ignored), and
// answers everything after that line's first "=" unchanged. A line with "[" among its first
// five characters ends the section. "" when nothing is found or the file cannot be read.
std::string scanProfileString(std::string_view section, std::string_view key,
                                   const std::filesystem::path& file);
// Writes one value through the profile functions; true when it was written.
bool putProfileString(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value);

// The settings file's own reader: the whole file is read; the section is the lines after the
// first line that starts with "[SECTION]" (the section name upper-cased; the header must stand
// in capitals) up to the next line that starts with "["; the key is found there by
// findSectionSetting. "" when anything is missing.
std::string readSettingsFileValue(std::string_view section, std::string_view key,
                         const std::filesystem::path& file);
// In the text of one section: the first line that starts (after blanks) with the key (trailing
// blanks removed, upper-cased) followed directly by "="; the value is what follows up to the end
// of that line (CR LF or LF), unchanged. `defaultValue` when the key is not there.
std::string findSectionSetting(std::string_view text, std::string_view key,
                              std::string_view defaultValue);
// Writes one value through the profile functions; true when it was written.
bool setProfileString(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value);
// Through the profile functions: the value (at most 259 characters), "" when missing.
std::string readProfileString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file);
// Through the profile functions: the leading integer of the value, 0 when missing.
int readProfileInt(std::string_view section, std::string_view key, const std::filesystem::path& file);

}  // namespace vexa::update
