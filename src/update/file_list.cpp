/*
 * Builds and orders the entries of the update window's file lists. makeEntry turns a listing row
 * into the shown column texts and separate sort keys. The sort column and direction live in a
 * SortState that chooseColumn updates on each click. compareEntries and sortEntries then read that
 * state. The remaining functions filter a listing, look up sizes and status texts, and decide
 * whether the program is up to date.
 */
#include "update/file_list.h"

#include <algorithm>

#include "platform/rt/strings.h"
#include "update/remote_listing.h"

namespace vexa::update {

ListEntry makeEntry(const ListingRow& row) {
  ListEntry e;
  std::string name = row.name;
  std::string ext;
  // A name holding "[" is never split, so a dot inside it stays part of the name.
  if (name.find('[') == std::string::npos) {
    if (const auto dot = name.find('.'); dot != std::string::npos) {
      ext = name.substr(dot + 1);
      name.resize(dot);
    }
  }
  // The shown date is left empty for an empty date rather than formatted.
  e.shown = {name, ext, row.shownSize(), row.date.isEmpty() ? std::string() : rt::DToC(row.date),
             row.time, row.attributes};
  // The sort name is the whole unsplit name, so names tie-break on the extension only when the
  // full names are equal.
  e.sortName = row.name;
  e.sortExt = ext;
  // A row without a byte count sorts as size 0.
  e.sortSize = row.bytes.value_or(0);
  e.sortDate = row.date;
  e.sortTime = row.time;
  return e;
}

void chooseColumn(SortState& state, Column column) {
  if (state.column == column) {
    state.ascending = !state.ascending;
  } else {
    state.column = column;
    state.ascending = true;
  }
}

namespace {

template <class T>
int order(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int compareEntries(const ListEntry& a, const ListEntry& b, const SortState& state) {
  int r = 0;
  switch (state.column) {
    case Column::Name:
      r = order(a.sortName, b.sortName);
      if (r == 0) r = order(a.sortExt, b.sortExt);
      break;
    case Column::Type:
      r = order(a.sortExt, b.sortExt);
      if (r == 0) r = order(a.sortName, b.sortName);
      break;
    case Column::Size: r = order(a.sortSize, b.sortSize); break;
    case Column::Date:
    case Column::Time:
      r = order(a.sortDate, b.sortDate);
      if (r == 0) r = order(a.sortTime, b.sortTime);
      break;
    // Returned before the sign flip, so every pair is equal in both directions and the stable sort
    // keeps the current order.
    case Column::Attributes: return 0;
  }
  return state.ascending ? r : -r;
}

void sortEntries(std::vector<ListEntry>& entries, const SortState& state) {
  // stable_sort keeps the earlier order among equal entries, such as equal sizes.
  std::stable_sort(entries.begin(), entries.end(), [&state](const ListEntry& a, const ListEntry& b) {
    return compareEntries(a, b, state) < 0;
  });
}

Listing keptRows(const Listing& listing, const std::string& setupFile) {
  Listing kept;
  // The listing is arranged before filtering, so the kept rows keep the arranged order.
  for (const ListingRow& row : arrangeListing(listing)) {
    if (row.name == setupFile) kept.push_back(row);
  }
  return kept;
}

std::string shortenFromStart(std::string_view text, int limit) {
  const int length = rt::Len(text);
  if (length <= limit) return std::string(text);
  return "..." + rt::SubStr(text, length - limit);
}

std::uint64_t sizeOfEntry(const Listing& listing, std::string_view name) {
  for (const ListingRow& row : listing) {
    // Matches by prefix, so "setup" also matches "setup.exe"; the first match in listing order
    // wins.
    if (row.name.rfind(name, 0) == 0) return row.bytes.value_or(0);
  }
  return 0;
}

std::optional<std::string> internetStatusText(int status) {
  switch (status) {
    case 10: return "Resolving Name ... ";
    case 11: return "Name resolved";
    case 20: return "Connecting to Server ... ";
    case 21: return "Connected to Server";
    case 30: return "Sending Request ... ";
    case 31: return "Request sent";
    case 40: return "Receiving response ...";
    case 41: return "Response received";
    case 42: return "CTL Response received";
    case 43: return "Prefetch";
    case 50: return "Closing Connection ...";
    case 51: return "Connection closed";
    // 60 alone has no text, so the caller can tell it apart from an unknown state.
    case 60: return std::nullopt;
    case 70: return "Closing handle ...";
    case 100: return "Request complete";
    case 110: return "Redirect";
  }
  return "Unkown FTP Status";
}

bool isUpToDate(const UpToDateFacts& f, const std::string& setupFile, std::string& message) {
  // The program's own date wins first and sets no message; the setup file's date is tried only
  // after it.
  if (!f.localListHasEntry) return false;
  if (f.programDate && f.remoteName == setupFile && *f.programDate >= f.remoteDate) return true;
  if (f.setupFileDate && *f.setupFileDate >= f.remoteDate) {
    message = f.setupFilePath + " setup file is up to date...";
    return true;
  }
  return false;
}

}  // namespace vexa::update
