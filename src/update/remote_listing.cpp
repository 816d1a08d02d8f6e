/*
 * Turns text sent by remote servers into listing rows. FTP LIST lines are matched against a
 * Unix-style and a DOS-style pattern. For web index pages, a file's name is searched for in the
 * page, and the line around it is parsed by the reader that fits the server kind taken from the
 * response headers, or by the FTP-page reader. Shared helpers turn month names, day names, 12-hour
 * times and several date layouts into rt::Date values and "HH:MM:SS" text. arrangeListing orders
 * rows as a parent entry, then bracketed folders, then files.
 */
#include "update/remote_listing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <regex>

#include "platform/prompt/clock.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::update {

namespace {

constexpr std::string_view kBlanks = " \t";

// Each byte goes through unsigned char before toupper, so bytes above 127 never reach it as
// negative values; the length never changes, so positions found in the copy hold for the original.
std::string upper(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// Only spaces and tabs count as blanks; CR and LF stay, which is why callers strip a CR
// themselves. All blanks gives "".
std::string trim(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(kBlanks) - b + 1));
}

std::string ltrim(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

// Removes the first occurrence of `what`.
std::string removeFirst(std::string text, std::string_view what) {
  if (const auto at = text.find(what); at != std::string::npos) text.erase(at, what.size());
  return text;
}

// 1-based position of "<A HREF=" (any case); 0 when there is none.
std::size_t anchorOf(std::string_view line) {
  // The 1-based answer lets 0 mean "no link", and callers subtract 1 to cut the line at the tag.
  const auto at = upper(line).find("<A HREF=");
  return at == std::string::npos ? 0 : at + 1;
}

// The text between the first two double quotes.
std::string linkTarget(std::string_view s) {
  // Only double quotes count; a target in single quotes or without quotes gives "".
  const auto open = s.find('"');
  if (open == std::string_view::npos) return {};
  const auto close = s.find('"', open + 1);
  if (close == std::string_view::npos) return {};
  return std::string(s.substr(open + 1, close - open - 1));
}

// The value up to the first blank, or all of it.
std::string firstWord(std::string_view s) {
  // Only a space ends the word, not a tab.
  const auto blank = s.find(' ');
  return std::string(blank == std::string_view::npos ? s : s.substr(0, blank));
}

// A number of a listing as an int when it lies within [lo, hi], else `outside`: a page may hold
// any digits where a day, a year or an hour belongs.
int intWithin(double value, int lo, int hi, int outside) {
  // Example: day 32 against 1..31 gives `outside`; 7.9 passes and truncates to 7.
  if (!(value >= lo && value <= hi)) return outside;  // a NaN too
  return static_cast<int>(value);
}

// A size of digits alone; nothing when it does not fit in 64 bits.
std::optional<std::uint64_t> sizeOfDigits(const std::string& digits) {
  std::uint64_t value = 0;
  // from_chars rejects signs, blanks and trailing text, and reports sizes beyond 2^64 - 1; an
  // empty string fails too.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The row of a file whose size could not be held: kept, its size unknown.
void setSize(ListingRow& row, std::optional<std::uint64_t> bytes) {
  row.bytes = bytes;
  // "?" is what shownSize then prints for such a row.
  if (!bytes) row.sizeText = "?";
}

// Example: 24 becomes 2024, 75 becomes 1975, and 2024 stays 2024.
int twoDigitYear(int year) { return year < 100 ? (year < 50 ? 2000 + year : 1900 + year) : year; }

std::string hhmmss(int hour, int minute, int second) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
  return text;
}

const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

}  // namespace

// --- FTP -------------------------------------------------------------------------------------

std::optional<ListingRow> parseFtpListLine(std::string_view text) {
  const std::string line(text);
  // Groups: 1 the type letter, 2 the size, 3 the three-letter month, 4 the day, 5 either "HH:MM"
  // or a year, 6 the name after a single blank; one or two owner/group words may precede the size.
  static const std::regex unix(
      R"(^([-dlbcps])\S{9}\S?\s+\d+\s+(?:\S+\s+){1,2}(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.+)$)");
  // Groups: month, day, a two- or four-digit year, hour, minute, AM/PM, then "<DIR>" or the size,
  // then the name, as in "03-15-24  02:30PM  <DIR>  docs".
  static const std::regex dos(
      R"(^(\d{2})-(\d{2})-(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])\s+(<DIR>|\d+)\s+(.+)$)");
  std::smatch m;
  ListingRow row;
  if (std::regex_match(line, m, unix)) {
    const int month = monthNumberOf(m[3].str());
    const int day = std::stoi(m[4].str());
    const std::string when = m[5].str();
    int year = 0;
    if (when.find(':') != std::string::npos) {
      // The time of a recent file: this year, unless that puts the date more than half a year
      // ahead of today (a December file listed in January).
      const rt::Date today = appToday();
      year = today.year();
      // Example: today 2024-01-10 and "Dec 20 14:05": 2024-12-20 lies more than 183 days ahead, so
      // the year becomes 2023.
      if (rt::Date::fromYmd(year, month, day) > today + 183) --year;
      // The listing has no seconds, so they are 0: "9:07" gives "09:07:00".
      row.time = hhmmss(std::stoi(when.substr(0, when.find(':'))), std::stoi(when.substr(when.find(':') + 1)), 0);
    } else {
      year = std::stoi(when);
      // A line showing a year instead of a time has no time of day, so midnight is shown.
      row.time = "00:00:00";
    }
    row.date = rt::Date::fromYmd(year, month, day);
    row.name = m[6].str();
    if (m[1] == "l") {
      // For a link, the " -> target" part is cut off so only the link's own name remains.
      if (const auto arrow = row.name.find(" -> "); arrow != std::string::npos) row.name.resize(arrow);
    }
    // Only "d" marks a folder; links and other types are kept as files with their size.
    if (m[1] == "d") {
      row.attributes = "D";
      row.bytes = 0;
    } else {
      setSize(row, sizeOfDigits(m[2].str()));
    }
    return row;
  }
  if (std::regex_match(line, m, dos)) {
    // The DOS layout is month-day-year: "03-15-24" gives 2024-03-15.
    row.date = rt::Date::fromYmd(twoDigitYear(std::stoi(m[3].str())), std::stoi(m[1].str()),
                                 std::stoi(m[2].str()));
    // Hour, minute and AM/PM are rejoined, as "02:30PM", which twentyFourHourTime turns into
    // "14:30:00".
    row.time = twentyFourHourTime(m[4].str() + ":" + m[5].str() + m[6].str());
    row.name = m[8].str();
    if (m[7] == "<DIR>") {
      row.attributes = "D";
      row.bytes = 0;
    } else {
      setSize(row, sizeOfDigits(m[7].str()));
    }
    return row;
  }
  return std::nullopt;
}

Listing ftpDirectory(const std::vector<std::string>& lines) {
  Listing rows;
  for (const std::string& line : lines) {
    auto row = parseFtpListLine(line);
    // Lines that fit neither layout, such as a "total" line, are skipped.
    if (!row) continue;
    const std::string name = trim(row->name);
    // When the parsed name holds a blank, everything up to the first blank is dropped: "a b.txt"
    // becomes "b.txt".
    if (const auto blank = name.find(' '); blank != std::string::npos)
      row->name = trim(name.substr(blank + 1));
    rows.push_back(std::move(*row));
  }
  return rows;
}

Listing arrangeListing(const Listing& rows) {
  std::optional<ListingRow> up;
  Listing folders;
  Listing files;
  for (const ListingRow& row : rows) {
    if (!row.isFolder()) {
      // Files keep their input order and come last.
      files.push_back(row);
      continue;
    }
    // Folders whose name starts with "." are left out. Any that starts with ".." supplies the
    // date, time and attributes of the parent entry "[..]", and the last such folder wins.
    if (!row.name.empty() && row.name.front() == '.') {
      if (row.name.rfind("..", 0) == 0) up = ListingRow{"[..]", std::nullopt, "<Dir>", row.date, row.time, row.attributes};
      continue;
    }
    ListingRow folder = row;
    // A folder shows the text "<Dir>" instead of a size, and its name gets brackets unless it
    // already holds a "[".
    folder.bytes.reset();
    folder.sizeText = "<Dir>";
    if (folder.name.find('[') == std::string::npos) folder.name = "[" + folder.name + "]";
    folders.push_back(std::move(folder));
  }
  // With no ".." folder in the input, the parent entry takes the current date and time, so the
  // result always starts with "[..]".
  if (!up) up = ListingRow{"[..]", std::nullopt, "<Dir>", appToday(), appTimeOfDay(), "D"};
  Listing out;
  out.push_back(*up);
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

// --- web servers --------------------------------------------------------------------------

std::pair<std::string, std::string> serverKindFromHeaders(std::string_view headers) {
  const std::string h = upper(headers);
  // Only the text after the first "SERVER" is examined, wherever it stands; kinds come back in
  // capitals and are tried in this order.
  const auto at = h.find("SERVER");
  if (at == std::string::npos) return {};
  const std::string rest = h.substr(at + 6);
  if (rest.find("APACHE") != std::string::npos) return {"APACHE", ""};
  if (const auto iis = rest.find("IIS"); iis != std::string::npos) {
    const auto slash = rest.find("IIS/");
    // The version is the three characters after "IIS/", such as "8.5", and "" when no slash
    // follows.
    return {"IIS", slash == std::string::npos ? "" : rest.substr(slash + 4, 3)};
  }
  if (rest.find("LITESPEED") != std::string::npos) return {"LITESPEED", ""};
  // An unknown server gives two empty strings.
  return {};
}

std::optional<ListingRow> findFileInPage(std::string_view page, std::string_view name,
                                         std::string_view kind, bool ftpPage) {
  if (page.empty()) return std::nullopt;
  // The search runs on upper-cased copies, so the name is found in any letter case; since upper
  // keeps the length, positions still fit the original page.
  const std::string P = upper(page);
  const std::string N = upper(name);
  if (ftpPage) {
    // On an FTP page the name must equal a row's whole name, ignoring case; a substring is not
    // enough.
    for (const ListingRow& row : ftpFolderPageRows(page)) {
      if (upper(row.name) == N) return row;
    }
    return std::nullopt;
  }
  // The first occurrence of the name anywhere in the page is used, even inside another name or a
  // tag.
  const auto p = P.find(N);
  if (p == std::string::npos) return std::nullopt;
  // The entry's line: between the "<BR>" before the name and the next one, or else the line
  // of the page it stands in. It is cut from the page as sent, so names keep their case.
  std::string line;
  const auto br = P.rfind("<BR>", p);
  if (br == std::string::npos) {
    const auto lf = P.rfind('\n', p);
    const std::size_t start = lf == std::string::npos ? 0 : lf + 1;
    const auto end = P.find('\n', start);
    line = std::string(page.substr(start, end == std::string::npos ? page.npos : end - start));
  } else {
    const std::size_t start = br + 4;
    const auto end = P.find("<BR>", start);
    line = std::string(page.substr(start, end == std::string::npos ? page.npos : end - start));
  }
  line = trim(line);
  // trim keeps a CR, so it is removed here and the line trimmed again.
  if (!line.empty() && line.back() == '\r') line = trim(line.substr(0, line.size() - 1));
  const std::size_t anchor = anchorOf(line);
  // "APACHE" needs a link on the line. "LITESPEED" passes anchor 0 through, which
  // parseIndexPageLine rejects. "IIS" finds its own anchor after removing a day name. Any other
  // kind gives no row.
  if (kind == "APACHE") return anchor ? parseIndexPageLine(line, anchor) : std::nullopt;
  if (kind == "IIS") return parseIisPageLine(line);
  if (kind == "LITESPEED") return parseIndexPageLine(line, anchor);
  return std::nullopt;
}

Listing ftpFolderPageRows(std::string_view page) {
  Listing rows;
  std::size_t pos = 0;
  while (pos < page.size()) {
    // find gives npos for the last line, and min turns that into the page end.
    const std::size_t end = std::min(page.find('\n', pos), page.size());
    std::string_view full = page.substr(pos, end - pos);
    // Read as lines of at most 250 characters.
    for (std::size_t cut = 0; cut < full.size(); cut += 250) {
      const std::string line(full.substr(cut, 250));
      if (const std::size_t anchor = anchorOf(line)) {
        if (auto row = parseFtpPageLine(line, anchor)) rows.push_back(std::move(*row));
      }
    }
    // end + 1 steps past the LF; after the last line it passes page.size() and ends the loop.
    pos = end + 1;
  }
  return rows;
}

std::optional<ListingRow> findFileNearName(std::string_view page, std::string_view name) {
  if (page.empty() || name.empty()) return std::nullopt;
  // Unlike findFileInPage, the name is searched with its letter case as given.
  const auto p = page.find(name);
  if (p == std::string_view::npos) return std::nullopt;
  // The text starts up to 20 characters before the name, so a tag just before it is caught, and
  // runs to the page end; the first "<A HREF=" in it is used.
  const std::string line(page.substr(p >= 20 ? p - 20 : 0));
  const std::size_t anchor = anchorOf(line);
  return anchor ? parseIndexPageLine(line, anchor) : std::nullopt;
}

std::optional<ListingRow> parseIndexPageLine(std::string_view line, std::size_t anchor) {
  if (anchor == 0 || anchor > line.size()) return std::nullopt;
  // s starts at the tag; the anchor is 1-based, hence the - 1.
  const std::string s(line.substr(anchor - 1));
  const std::string target = linkTarget(s);
  if (target.empty() || target == "..") return std::nullopt;
  ListingRow row;
  row.name = target;
  const auto close = upper(s).find("</A>");
  if (close == std::string::npos) return row;
  const std::string t = ltrim(s.substr(close + 4));
  const auto k = t.find(' ');
  // After "</A>" come date, time and size, split at blanks. Example: " 15-Mar-2024 14:30  1.2K"
  // gives the date from "15-Mar-2024", the time "14:30:00" and the size text "1.2K".
  row.date = indexPageDate(k == std::string::npos ? std::string() : t.substr(0, k), "-");
  const std::string u = k == std::string::npos ? t : t.substr(k + 1);
  const auto k2 = u.find(' ');
  // Without a blank after the date, the row keeps only its name and date.
  if (k2 == std::string::npos) return row;
  row.time = twentyFourHourTime(u.substr(0, k2));
  // The size stays as the page's text ("1.2K", "-") and bytes stays empty, so shownSize prints it
  // unchanged.
  row.sizeText = firstWord(ltrim(u.substr(k2 + 1)));
  return row;
}

std::optional<ListingRow> parseIisPageLine(std::string_view text) {
  // The day name is removed first, so the text before the link starts with the date.
  const std::string line = stripDayName(text);
  const std::size_t anchor = anchorOf(line);
  if (anchor == 0) return std::nullopt;
  const std::string target = linkTarget(line.substr(anchor - 1));
  if (target.empty() || target == "..") return std::nullopt;
  ListingRow row;
  const auto slash = target.find_last_of("/\\");
  // Only the part after the last "/" or "\" becomes the name.
  row.name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string before = line.substr(0, anchor - 1);
  const auto colon = before.find(':');
  // The date stands before the hour, the hour before the colon.
  if (colon == std::string::npos || colon < 2) return row;
  // Two characters before the colon are left for the hour, so a one- or two-digit hour is cut off
  // the date text.
  row.date = indexPageDate(before.substr(0, colon - 2), " ");
  const std::string r = trim(before.substr(colon - 2));
  const std::string R = upper(r);
  for (const char* half : {"AM ", "PM "}) {
    const auto m = R.find(half);
    if (m == std::string::npos) continue;
    // Example: "2:30 PM  1024" gives the time "14:30:00" and the size text "1024"; without a blank
    // after AM/PM, time and size stay empty.
    row.time = twentyFourHourTime(r.substr(0, m + 2));
    row.sizeText = firstWord(ltrim(r.substr(m + 2)));
    break;
  }
  return row;
}

std::optional<ListingRow> parseFtpPageLine(std::string_view line, std::size_t anchor) {
  if (anchor == 0 || anchor > line.size()) return std::nullopt;
  // The text before the link holds date, time, and "<DIR>" or the size.
  std::string before(line.substr(0, anchor - 1));
  const std::string target = linkTarget(line.substr(anchor - 1));
  if (target.empty() || target == "..") return std::nullopt;
  ListingRow row;
  before = ltrim(before);
  auto k = before.find(' ');
  if (k == std::string::npos) return row;
  // The date as month/day/year.
  static const std::regex mdy(R"(^(\d{1,2})/(\d{1,2})/(\d{2,4})$)");
  std::smatch m;
  const std::string dateText = before.substr(0, k);
  // A date that is not digits in month/day/year form leaves the date unset, but time and size are
  // still read.
  if (std::regex_match(dateText, m, mdy)) {
    row.date = rt::Date::fromYmd(twoDigitYear(std::stoi(m[3].str())), std::stoi(m[1].str()),
                                 std::stoi(m[2].str()));
  }
  before = ltrim(before.substr(k + 1));
  k = before.find(' ');
  if (k == std::string::npos) return row;
  row.time = twentyFourHourTime(before.substr(0, k));
  const std::string rest = before.substr(k + 1);
  // Any "DIR" in the rest, in any letter case, marks a folder.
  if (upper(rest).find("DIR") != std::string::npos) {
    row.attributes = "D";
    row.name = nameOfLinkTarget(target, true);
  } else {
    row.name = nameOfLinkTarget(target, false);
    readFileSize(rest, row);
  }
  return row;
}

std::string nameOfLinkTarget(std::string_view target, bool isFolder) {
  std::string t(target);
  // The last character of a folder's target is dropped: "pub/tools/" gives "tools", and a file's
  // "pub/a.zip" gives "a.zip".
  if (isFolder && !t.empty()) t.pop_back();
  const auto slash = t.rfind('/');
  return slash == std::string::npos ? t : t.substr(slash + 1);
}

void readFileSize(std::string_view sizeText, ListingRow& row) {
  row.attributes = "A";
  std::string digits(sizeText);
  // Thousands separators are removed, so "1,048,576" is read as 1048576.
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  const double value = rt::Val(digits);
  // 2^64: the first size that no longer fits.
  if (value >= 18446744073709551616.0) setSize(row, std::nullopt);
  else row.bytes = value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

rt::Date indexPageDate(std::string_view input, std::string_view separator) {
  const std::string text = trim(input);
  // A text without the separator, or an empty separator, makes no date.
  if (separator.empty() || text.find(separator) == std::string::npos) return {};
  // A day or year out of the calendar's range reads as 0, which makes no date.
  const double leading = rt::Val(text);
  int day = intWithin(leading, 1, 31, 0);
  int month = 0;
  int year = 0;
  // A leading number of 1 or more means the day comes first, as in "15-Mar-2024" with "-".
  // Otherwise the month name is taken to come first, as in "MARCH 15, 2024" with " ", and is split
  // off.
  if (leading >= 1) {
    const std::string rest = text.substr(text.find(separator) + separator.size());
    const auto k = rest.find(separator);
    if (k == std::string::npos) return {};
    month = monthNumberOf(rest.substr(0, k));
    year = intWithin(rt::Val(rest.substr(k + separator.size())), 1, 9999, 0);
  } else {
    const auto [rest, monthName] = splitOffMonth(upper(text));
    const auto k = rest.find(separator);
    if (k == std::string::npos) return {};
    day = intWithin(rt::Val(rest.substr(0, k)), 1, 31, 0);
    year = intWithin(rt::Val(rest.substr(k + separator.size())), 1, 9999, 0);
    month = monthNumberOf(monthName);
  }
  return rt::Date::fromYmd(year, month, day);
}

int monthNumberOf(std::string_view text) {
  // The text need only be part of a month name, tried from January on: "Mar" gives 3, "JU" gives 6
  // (JUNE), "MA" gives 3.
  const std::string t = upper(trim(text));
  if (t.empty()) return 0;
  for (int m = 0; m < 12; ++m) {
    if (std::string_view(kMonths[m]).find(t) != std::string_view::npos) return m + 1;
  }
  return 0;
}

std::pair<std::string, std::string> splitOffMonth(std::string_view input) {
  const std::string text(input);
  // The text must already be in capitals. The first month, in calendar order, whose full name
  // occurs wins; the name with a following blank or "-" is removed if present, else the bare name.
  for (const char* month : kMonths) {
    const std::string name = month;
    if (text.find(name) == std::string::npos) continue;
    std::string rest;
    if (text.find(name + " ") != std::string::npos) rest = removeFirst(text, name + " ");
    else if (text.find(name + "-") != std::string::npos) rest = removeFirst(text, name + "-");
    else rest = removeFirst(text, name);
    return {trim(rest), name};
  }
  // Without a month name the text comes back unchanged, with an empty name.
  return {text, ""};
}

std::string stripDayName(std::string_view input) {
  const std::string text(input);
  const std::string T = upper(text);
  for (const char* day : {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"}) {
    const std::string name = day;
    const auto at = T.find(name);
    if (at == std::string::npos) continue;
    // Letter case is ignored, as on a page read in capitals.
    const auto comma = T.find(name + ",");
    std::string rest = text;
    // A comma after the day name goes too: "Friday, March 15, 2024" becomes "March 15, 2024".
    if (comma != std::string::npos) rest.erase(comma, name.size() + 1);
    else rest.erase(at, name.size());
    return trim(rest);
  }
  // Without a day name the text comes back unchanged, not even trimmed.
  return text;
}

std::string twentyFourHourTime(std::string_view input) {
  std::string text = upper(input);
  // PM is checked first, so a text holding both counts as PM.
  const bool pm = text.find("PM") != std::string::npos;
  const bool am = !pm && text.find("AM") != std::string::npos;
  if (pm || am) {
    text = removeFirst(text, pm ? "PM" : "AM");
    const auto colon = text.find(':');
    if (colon != std::string::npos) {
      // An hour beyond two digits is no hour: the time is unknown.
      int hour = intWithin(rt::Val(text.substr(0, colon)), 0, 99, -1);
      if (hour < 0) return {};
      // The 12-hour clock: 12 PM is noon, 12 AM midnight.
      if (pm && hour < 12) hour += 12;
      if (am && hour == 12) hour = 0;
      char hh[16];
      std::snprintf(hh, sizeof hh, "%02d", hour);
      // The hour is rewritten with two digits and the rest kept: "9:05 AM" becomes "09:05".
      text = hh + text.substr(colon);
    }
  }
  text = trim(text);
  // Five characters mean HH:MM, so ":00" is added: "09:05" gives "09:05:00", while "9:05" without
  // AM/PM stays as it is.
  if (text.size() == 5) text += ":00";
  return text;
}

std::pair<rt::Date, std::string> httpHeaderDate(std::string_view text) {
  // Day, three-letter month, year and time are found anywhere in the text, with blanks or "-"
  // between the date parts. Example: "Fri, 15 Mar 2024 14:30:05 GMT" gives 2024-03-15 and
  // "14:30:05", and "15-Mar-24" reads as 2024.
  static const std::regex rfc(R"((\d{1,2})[ -]([A-Za-z]{3})[ -](\d{2,4}) (\d{2}):(\d{2}):(\d{2}))");
  const std::string t(text);
  std::smatch sm;
  if (!std::regex_search(t, sm, rfc)) return {};
  const rt::Date date = rt::Date::fromYmd(twoDigitYear(std::stoi(sm[3].str())), monthNumberOf(sm[2].str()),
                                          std::stoi(sm[1].str()));
  // A date the calendar rejects yields an empty date and "".
  if (date.isEmpty()) return {};
  return {date, hhmmss(std::stoi(sm[4].str()), std::stoi(sm[5].str()), std::stoi(sm[6].str()))};
}

}  // namespace vexa::update
