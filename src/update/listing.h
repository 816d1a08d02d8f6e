#pragma once
// A listing row, one entry of a folder listing (local or remote): name, size, date and time of
// the last change, attribute letters. The local listing listLocalFolder makes such rows from the file
// system; the FTP and HTTP parsers (remote_listing.h) make them from what a server sends.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/dates.h"

namespace vexa::update {

struct ListingRow {
  std::string name;
  // The size in bytes; none when the row shows a text instead ("<Dir>" for a folder of an
  // arranged listing, the size as an index page prints it) or has no size at all.
  std::optional<std::uint64_t> bytes;
  std::string sizeText;
  rt::Date date;
  std::string time;        // "HH:MM:SS"
  std::string attributes;  // "D" among them marks a folder

  bool isFolder() const { return attributes.find('D') != std::string::npos; }
  // The size as a list shows it: the number, or the text.
  std::string shownSize() const { return bytes ? std::to_string(*bytes) : sizeText; }
  bool operator==(const ListingRow&) const = default;
};

using Listing = std::vector<ListingRow>;

// The calendar parts of a moment in UTC, as a Windows system-time record holds them.
struct SystemTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
SystemTime fileTimeToSystemTime(std::time_t utcSeconds);
rt::Date dateOfSystemTime(const SystemTime& t);
// "HH:MM:SS".
std::string timeTextOfSystemTime(const SystemTime& t);

// Attribute letters of an attribute word: "A" archive (0x20), "D" folder (0x10), "H" hidden
// (0x02), "R" read-only (0x01), "S" system (0x04), in this order.
std::string attributeLettersOf(std::uint32_t attributes);

// The entries of a folder whose names match the last part of `pattern` (wildcards "*" and
// "?", letter case ignored, "*.*" every name), "." and ".." included when they match; sorted
// by name after those two. Date and time are the last change in UTC. Empty when nothing
// matches or the folder cannot be read.
Listing listLocalFolder(const std::string& pattern);

}  // namespace vexa::update
