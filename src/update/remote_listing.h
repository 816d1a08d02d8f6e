#pragma once
// Listings of the update server: the FTP LIST lines and the folder index pages of web servers
// turned into listing rows, and the arranging of a listing for the update window's lists.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "update/listing.h"

namespace vexa::update {

// --- FTP -------------------------------------------------------------------------------------

// One LIST line in the Unix form ("-rw-r--r-- 1 user group 1234 Dec 15 23:30 name", a year in
// place of the time for older files) or the DOS form ("12-15-09  11:30PM  <DIR>  name"); a
// folder gets "D". Nothing for a line of neither form ("total 12"). A size too large for 64
// bits leaves the row's size unknown (no bytes, size text "?").
std::optional<ListingRow> parseFtpListLine(std::string_view line);
// The FTP listing (listFolder): the rows of the LIST lines; a name that still holds a blank
// after trimming keeps what follows its first blank.
Listing ftpDirectory(const std::vector<std::string>& lines);

// Arranges a raw listing: the up entry "[..]" (from the ".." row, else
// dated now by appClock()), the folders in brackets with the size "<Dir>", then the files;
// "." and other names starting with "." that are folders are dropped.
Listing arrangeListing(const Listing& rows);

// --- web servers --------------------------------------------------------------------------

// The server kind and version named by the response headers: {"APACHE", ""}, {"IIS", "7.5"},
// {"LITESPEED", ""}; {"", ""} when no SERVER line names one of them.
std::pair<std::string, std::string> serverKindFromHeaders(std::string_view headers);

// The row of `name` in an index page (findFileInPage), parsed by the server kind; nothing when
// the page does not hold it. `ftpPage`: the page is an FTP folder page (ftpFolderPageRows).
std::optional<ListingRow> findFileInPage(std::string_view page, std::string_view name,
                                         std::string_view kind, bool ftpPage = false);
// The rows of an FTP folder page: one per line with a link.
Listing ftpFolderPageRows(std::string_view page);
// The row of `name` found in a page from 20 characters before it (findFileNearName).
std::optional<ListingRow> findFileNearName(std::string_view page, std::string_view name);

// Entry parsers of one line: of an Apache or LiteSpeed index page, of an IIS page, of an FTP
// folder page; `anchor` is the 1-based position of "<A HREF=" in it.
std::optional<ListingRow> parseIndexPageLine(std::string_view line, std::size_t anchor);
std::optional<ListingRow> parseIisPageLine(std::string_view line);
std::optional<ListingRow> parseFtpPageLine(std::string_view line, std::size_t anchor);
// The last part of a link target; a folder's closing "/" dropped first.
std::string nameOfLinkTarget(std::string_view target, bool isFolder);
// A size text with thousands commas ("1,234,567") as the row's size; attributes "A". A size
// too large for 64 bits leaves the size unknown (no bytes, size text "?").
void readFileSize(std::string_view sizeText, ListingRow& row);

// Date and time texts of index pages. A day, month or year out of the calendar's range (any
// number of digits may stand there) gives the empty date.
rt::Date indexPageDate(std::string_view text, std::string_view separator);
int monthNumberOf(std::string_view text);
std::pair<std::string, std::string> splitOffMonth(std::string_view text);
std::string stripDayName(std::string_view text);
// "10:20" 10:20:00, "02:30PM" 14:30:00, "12:15PM" 12:15:00, "12:15AM" 00:15:00; "" for an
// hour of the 12-hour clock beyond two digits.
std::string twentyFourHourTime(std::string_view time);
// The date and time of an HTTP date header ("Tue, 15 Dec 2009 23:30:05 GMT"); an empty date
// and "" when it cannot be read.
std::pair<rt::Date, std::string> httpHeaderDate(std::string_view text);

}  // namespace vexa::update
