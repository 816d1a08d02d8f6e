/*
 * Builds a local folder listing. The pattern is split into a folder and a name mask, and "." and
 * ".." come first when the mask matches them. The remaining entries are collected, sorted by name
 * and turned into rows. Each row takes its attribute word, size and last-change time from the
 * platform file functions, with the time converted to UTC calendar parts, a date and "HH:MM:SS"
 * text.
 */
#include "update/listing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/win/file_attributes.h"
#include "platform/win/wildcard.h"

namespace fs = std::filesystem;

namespace vexa::update {

// gmtime_r breaks the seconds into UTC parts; tm counts years from 1900 and months from 0, hence
// the +1900 and +1. Example: 0 seconds gives 1970, month 1, day 1, 00:00:00.
SystemTime fileTimeToSystemTime(std::time_t utcSeconds) {
  std::tm tm{};
  gmtime_r(&utcSeconds, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

rt::Date dateOfSystemTime(const SystemTime& t) { return rt::Date::fromYmd(t.year, t.month, t.day); }

std::string timeTextOfSystemTime(const SystemTime& t) {
  char text[16];
  // Each part is zero-padded to two digits; snprintf stops at the 16-byte buffer, so unusually
  // wide values are cut rather than written past it.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

// Letters follow this fixed order, not the order of the bits: archive plus folder gives "AD", and
// a word of 0 gives "".
std::string attributeLettersOf(std::uint32_t attributes) {
  std::string letters;
  if (attributes & win::kAttrArchive) letters += 'A';
  if (attributes & win::kAttrDirectory) letters += 'D';
  if (attributes & win::kAttrHidden) letters += 'H';
  if (attributes & win::kAttrReadOnly) letters += 'R';
  if (attributes & win::kAttrSystem) letters += 'S';
  return letters;
}

namespace {

// "*.*" stands for every name, as the Windows file search reads it.
bool matches(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*") return true;
  // Every mask other than "*.*" goes to the wildcard matcher.
  return win::wildMatch(name, pattern, true);
}

std::optional<ListingRow> rowOf(const fs::path& path, std::string name) {
  // An entry whose attributes cannot be read yields no row and drops out of the listing.
  const std::uint32_t attributes = win::getFileAttributes(path);
  if (attributes == win::kInvalidAttributes) return std::nullopt;
  ListingRow row;
  row.name = std::move(name);
  // The name is cut to 260 chars of the string.
  if (row.name.size() > 260) row.name.resize(260);
  // Folders always show 0 bytes, and a file whose size cannot be read shows 0 too.
  if (!(attributes & win::kAttrDirectory)) row.bytes = win::fileSize(path).value_or(0);
  else row.bytes = 0;
  // A missing modification time falls back to 0 seconds, which shows as 1970-01-01 00:00:00.
  const SystemTime t = fileTimeToSystemTime(win::modificationTime(path).value_or(0));
  row.date = dateOfSystemTime(t);
  row.time = timeTextOfSystemTime(t);
  row.attributes = attributeLettersOf(attributes);
  return row;
}

}  // namespace

Listing listLocalFolder(const std::string& pattern) {
  const fs::path full(pattern);
  const std::string mask = full.filename().string();
  const fs::path folder = full.has_parent_path() ? full.parent_path() : fs::path(".");
  Listing rows;
  std::error_code ec;
  // A missing folder, or a failed check, yields an empty listing rather than an error.
  if (!fs::is_directory(folder, ec)) return rows;
  // directory_iterator never yields "." and "..", so they are added here, ahead of the sorted
  // entries.
  for (const char* special : {".", ".."}) {
    if (matches(special, mask)) {
      if (auto row = rowOf(folder / special, special)) rows.push_back(std::move(*row));
    }
  }
  std::vector<std::pair<std::string, fs::path>> found;
  // An iteration error ends the loop and keeps what was found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (matches(name, mask)) found.emplace_back(name, it->path());
  }
  // Pairs sort by name first, comparing chars, so "B" sorts before "a"; the path only breaks ties
  // between equal names.
  std::sort(found.begin(), found.end());
  for (const auto& [name, path] : found) {
    if (auto row = rowOf(path, name)) rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace vexa::update
