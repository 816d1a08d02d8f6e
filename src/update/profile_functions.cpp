/*
 * Reads and writes profile (INI) values for the update code. Most of these functions pass straight
 * through to the platform profile functions and differ only in how they cut or trim the answer.
 * scanProfileString and readSettingsFileValue instead open the file at the path win::profilePath
 * gives and scan its lines themselves. readSettingsFileValue isolates one section's lines and
 * hands them to findSectionSetting, which also works on any section text given to it.
 */
#include "update/profile_functions.h"

#include <fstream>
#include <sstream>

#include "platform/rt/strings.h"
#include "platform/win/profile.h"

namespace vexa::update {

namespace {

// At most `count` characters (not bytes) of a text.
std::string firstChars(const std::string& text, int count) {
  // A text no longer than count comes back unchanged.
  return rt::Len(text) > count ? rt::Left(text, count) : text;
}

}  // namespace

std::string readTrimmedProfileString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file, bool unbuffered) {
  // This path bypasses the profile functions entirely, so neither the 254-character cut nor the
  // trimming applies.
  if (unbuffered) return scanProfileString(section, key, file);
  // The cut comes before the trim, so leading blanks count toward the 254 characters.
  return rt::AllTrim(firstChars(win::getProfileString(section, key, "", file), 254));
}

std::string scanProfileString(std::string_view section, std::string_view key,
                                   const std::filesystem::path& file) {
  // Opened in binary so line endings arrive as written; the CR of a CR LF line is dropped in the
  // loop.
  std::ifstream in(win::profilePath(file), std::ios::binary);
  if (!in) return {};
  // Header, key and each line are all upper-cased, so the comparisons ignore letter case.
  const std::string header = rt::Upper("[" + std::string(section) + "]");
  const std::string entry = rt::Upper(std::string(key) + "=");
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string upper = rt::Upper(line);
    if (!inSection) {
      // The header line itself is never searched for the key; the scan moves on to the next line.
      inSection = upper.find(header) != std::string::npos;
      continue;
    }
    // The key test runs before the end-of-section test, so a matching line with "[" near its start
    // still answers. Example: key "Url" also matches "MYURL=x", because any line containing "URL="
    // counts, and answers "x".
    if (upper.find(entry) != std::string::npos) return line.substr(line.find('=') + 1);
    if (line.substr(0, 5).find('[') != std::string::npos) return {};
  }
  return {};
}

bool putProfileString(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value) {
  return win::writeProfileString(section, key, value, file);
}

std::string readSettingsFileValue(std::string_view section, std::string_view key,
                         const std::filesystem::path& file) {
  std::ifstream in(win::profilePath(file), std::ios::binary);
  if (!in) return {};
  std::ostringstream buffer;
  // The whole file is read into memory at once.
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const std::string header = "[" + rt::Upper(section) + "]";
  // The section begins after its header line and ends before the next line that starts a
  // section; a "[" inside a value (an IPv6 address) ends nothing.
  std::string body;
  bool inSection = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    // next includes the LF, so body keeps each line's own ending and findSectionSetting can split
    // it again.
    const std::size_t next = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + at, next - at);
    const auto first = line.find_first_not_of(" \t");
    const bool sectionLine = first != std::string_view::npos && line[first] == '[';
    // The loop stops at the first section line after the header, so a later repeat of the same
    // section is never read.
    if (inSection && sectionLine) break;
    if (inSection) body.append(line);
    else if (sectionLine && line.compare(first, header.size(), header) == 0) inSection = true;
    at = next;
  }
  // When the header is found but nothing follows it, findSectionSetting gets empty text and
  // answers "".
  if (!inSection) return {};
  return findSectionSetting(body, key, "");
}

std::string findSectionSetting(std::string_view text, std::string_view key,
                              std::string_view defaultValue) {
  // Only trailing blanks are removed from the key. Lines are not upper-cased, so the key matches
  // only where the file writes it in capitals. Example: key "Host " becomes "HOST=", which matches
  // "  HOST=a.b" and answers "a.b".
  const std::string pattern = rt::Upper(rt::RTrim(key)) + "=";
  // The key counts only where a line begins with it (after blanks): a value that holds
  // "KEY=" never stands for the key.
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? text.npos : end - at);
    // at moves past the LF before the line is examined, so a last line without LF is still read
    // and the loop ends.
    at = end == std::string_view::npos ? text.size() : end + 1;
    // Only the CR of a CR LF ending is dropped; blanks after "=" and at the end stay in the value.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line.compare(first, pattern.size(), pattern) == 0) {
      return std::string(line.substr(first + pattern.size()));
    }
  }
  return std::string(defaultValue);
}

bool setProfileString(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value) {
  return win::writeProfileString(section, key, value, file);
}

std::string readProfileString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file) {
  // Unlike readTrimmedProfileString, blanks are kept and the limit is 259 characters.
  return firstChars(win::getProfileString(section, key, "", file), 259);
}

int readProfileInt(std::string_view section, std::string_view key, const std::filesystem::path& file) {
  return win::getProfileInt(section, key, 0, file);
}

}  // namespace vexa::update
