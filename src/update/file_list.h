#pragma once
// The rules of the update window's two file lists (MYLISTVIEW) and of its up-to-date test,
// without widgets: the entries and their sort values, the sort, the folder texts, the sizes of
// listed entries, and the texts of the FTP connection's states.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/listing.h"

namespace vexa::update {

// The columns, in order.
enum class Column { Name, Type, Size, Date, Time, Attributes };
inline constexpr std::array<const char*, 6> kColumnHeadings = {"File Name", "Type", "Size",
                                                               "Date",      "Time", "Attr."};

// One entry of a list: the text each column shows, and the values it sorts by.
struct ListEntry {
  std::array<std::string, 6> shown;
  std::string sortName;  // the full name
  std::string sortExt;
  std::uint64_t sortSize = 0;  // 0 for a size shown as text
  rt::Date sortDate;
  std::string sortTime;
};

// makeEntry: a name without "[" is split at its first "." into name and type ("setup.tar.gz":
// "setup", "tar.gz"); a folder entry keeps its name whole.
ListEntry makeEntry(const ListingRow& row);

struct SortState {
  Column column = Column::Name;
  bool ascending = true;
};
// chooseColumn: a click on the sort column turns the direction, on another column sorts by it
// ascending.
void chooseColumn(SortState& state, Column column);
// compareEntries: -1, 0 or 1 by the sort column with its tie-break (Name: type; Type: name; Date and
// Time: calendar date, then time; Size: none; Attr.: every pair equal), the sign turned for
// descending.
int compareEntries(const ListEntry& a, const ListEntry& b, const SortState& state);
// The entries in sort order (a stable sort).
void sortEntries(std::vector<ListEntry>& entries, const SortState& state);

// The rows a list keeps of a listing: arranged (arrangeListing), then only those named exactly
// `setupFile`.
Listing keptRows(const Listing& listing, const std::string& setupFile);

// shortenFromStart: a text longer than `limit` becomes "..." and its last limit + 1 characters.
std::string shortenFromStart(std::string_view text, int limit);
// sizeOfEntry: the size of the first entry whose name begins with `name` (0 when none).
std::uint64_t sizeOfEntry(const Listing& listing, std::string_view name);

// The texts of the FTP connection's states (showInternetStatus); none for 60, whose text leaves
// the status line as it is; "Unkown FTP Status" for a state the table does not hold.
std::optional<std::string> internetStatusText(int status);

// What the up-to-date test isUpToDate compares.
struct UpToDateFacts {
  bool localListHasEntry = false;     // the local list shows a setup file
  std::optional<rt::Date> programDate;  // the running program's file
  std::string remoteName;             // the selected remote entry ("" none)
  rt::Date remoteDate;                // its date (empty when none is selected)
  std::optional<rt::Date> setupFileDate;  // the setup file in the download folder
  std::string setupFilePath;          // that file, as the message names it
};
// True when the program is up to date; `message` may then be set (the setup file in the
// download folder is as new as the remote one). Whole days are compared.
bool isUpToDate(const UpToDateFacts& facts, const std::string& setupFile, std::string& message);

}  // namespace vexa::update
