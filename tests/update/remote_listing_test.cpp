// Listings of the update server: LIST lines, the arranged listing, index pages and their dates.
#include "update/remote_listing.h"

#include <gtest/gtest.h>

#include "platform/prompt/clock.h"
#include "support/local_server.h"
#include "support/test_support.h"
#include "update/update_app.h"
#include "update/update_connection.h"

namespace vexa::update {
namespace {

rt::Date ymd(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

TEST(RemoteListing, ListLines) {
  ManualClock clock;
  // Unix LIST lines that show an hour carry no year, so it comes from this fixed now of 20 March
  // 2010. Mar 12 lands in 2010, and Dec 15, which falls later in the year than today, lands in
  // 2009.
  clock.setLocalTime(ymd(2010, 3, 20), 9, 0, 0);
  const struct {
    const char* line;
    const char* name;
    std::optional<std::uint64_t> bytes;
    rt::Date date;
    const char* time;
    const char* attributes;
  } cases[] = {
      {"-rw-r--r--   1 owner group   1234567 Mar 12 14:30 Fenq27E-setup.exe", "Fenq27E-setup.exe",
       1234567, ymd(2010, 3, 12), "14:30:00", ""},
      // A time in the future of this year's date belongs to last year.
      {"-rw-r--r-- 1 ftp ftp 10 Dec 15 23:30 old.exe", "old.exe", 10, ymd(2009, 12, 15), "23:30:00", ""},
      {"drwxr-xr-x   2 owner group      4096 Jan  5  2009 public_html", "public_html", 0,
       ymd(2009, 1, 5), "00:00:00", "D"},
      {"-rw-r--r-- 1 owner 55 Mar 01 2008 nogroup.txt", "nogroup.txt", 55, ymd(2008, 3, 1), "00:00:00", ""},
      {"lrwxrwxrwx 1 o g 7 Mar 12 10:00 link -> target", "link", 7, ymd(2010, 3, 12), "10:00:00", ""},
      {"12-15-09  11:30PM       <DIR>          folder", "folder", 0, ymd(2009, 12, 15), "23:30:00", "D"},
      {"03-12-10  12:15AM              2501 Fenq27E-setup.exe", "Fenq27E-setup.exe", 2501,
       ymd(2010, 3, 12), "00:15:00", ""},
  };
  // The cases cover the Unix form with and without a group column, and with a link arrow, where
  // the name stops before the arrow. They also cover the DOS form with <DIR> or a byte count and
  // AM/PM times. Folders get D and a byte count of 0.
  for (const auto& c : cases) {
    const auto row = parseFtpListLine(c.line);
    ASSERT_TRUE(row) << c.line;
    EXPECT_EQ(row->name, c.name) << c.line;
    EXPECT_EQ(row->bytes, c.bytes) << c.line;
    EXPECT_EQ(row->date, c.date) << c.line;
    EXPECT_EQ(row->time, c.time) << c.line;
    EXPECT_EQ(row->attributes, c.attributes) << c.line;
  }
  // A summary line and an empty line give no row at all.
  EXPECT_FALSE(parseFtpListLine("total 12"));
  EXPECT_FALSE(parseFtpListLine(""));
  // The name rule of the FTP listing: a name with a blank keeps what follows its first blank.
  const Listing rows = ftpDirectory({"total 2", "-rw-r--r-- 1 o g 5 Mar 12 2009 word  setup.exe"});
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "setup.exe");
}

TEST(RemoteListing, ArrangedListing) {
  ManualClock clock;
  // This now dates the up entry when the input has no .. row.
  clock.setLocalTime(ymd(2024, 5, 6), 7, 8, 9);
  const ListingRow dot{".", 0, "", ymd(2020, 1, 1), "01:00:00", "D"};
  const ListingRow up{"..", 0, "", ymd(2019, 2, 2), "02:00:00", "D"};
  const ListingRow folder{"tools", 0, "", ymd(2018, 3, 3), "03:00:00", "D"};
  const ListingRow bracketed{"[x]", 0, "", ymd(2018, 3, 3), "03:00:00", "D"};
  const ListingRow hidden{".cache", 0, "", ymd(2018, 3, 3), "03:00:00", "D"};
  const ListingRow file{"a.exe", 7, "", ymd(2017, 4, 4), "04:00:00", ""};
  // The rows go in unordered. The . entry and the hidden .cache folder are dropped, so six rows
  // come out as four.
  const Listing arranged = arrangeListing({file, dot, folder, up, hidden, bracketed});
  ASSERT_EQ(arranged.size(), 4u);
  // The .. row becomes the up entry [..] and comes first. It has no byte count and <Dir> as its
  // size text, and it keeps its own date and time.
  EXPECT_EQ(arranged[0], (ListingRow{"[..]", std::nullopt, "<Dir>", ymd(2019, 2, 2), "02:00:00", "D"}));
  EXPECT_EQ(arranged[1].name, "[tools]");
  EXPECT_EQ(arranged[1].shownSize(), "<Dir>");
  // A folder name already in brackets is not wrapped again, while tools becomes [tools]. Folders
  // come before files.
  EXPECT_EQ(arranged[2].name, "[x]");
  EXPECT_EQ(arranged[3], file);
  // Without a ".." row the up entry is dated now.
  const Listing alone = arrangeListing({file});
  ASSERT_EQ(alone.size(), 2u);
  EXPECT_EQ(alone[0], (ListingRow{"[..]", std::nullopt, "<Dir>", ymd(2024, 5, 6), "07:08:09", "D"}));
  // Even an empty input gets the up entry.
  EXPECT_EQ(arrangeListing({}).size(), 1u);
}

TEST(RemoteListing, ServerKindsAndPages) {
  // The Server header gives the kind in upper case and the text after the slash as the version.
  // The header name matches in any case, and a missing header gives two empty strings.
  EXPECT_EQ(serverKindFromHeaders("HTTP/1.1 200 OK\r\nServer: Microsoft-IIS/7.5\r\n"),
            (std::pair<std::string, std::string>{"IIS", "7.5"}));
  EXPECT_EQ(serverKindFromHeaders("Server: Apache/2.2 (Unix)\r\n").first, "APACHE");
  EXPECT_EQ(serverKindFromHeaders("server: LiteSpeed\r\n").first, "LITESPEED");
  EXPECT_EQ(serverKindFromHeaders("Content-Type: text/html\r\n"),
            (std::pair<std::string, std::string>{}));

  // An Apache index line.
  const std::string apache =
      "<pre><img src=\"/icons/back.gif\"> <a href=\"/\">Parent Directory</a>\n"
      "<img src=\"/icons/unknown.gif\" alt=\"[   ]\"> <a href=\"Fenq27E-setup.exe\">Fenq27E-setup.exe</a>"
      "       12-Mar-2010 14:30  1.2M  \n</pre>";
  // The Apache parser reads the date, the time and the size text that follow the link. The size
  // stays as text, here 1.2M.
  const auto row = findFileInPage(apache, "Fenq27E-setup.exe", "APACHE");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->name, "Fenq27E-setup.exe");
  EXPECT_EQ(row->date, ymd(2010, 3, 12));
  EXPECT_EQ(row->time, "14:30:00");
  EXPECT_EQ(row->sizeText, "1.2M");
  // With no server kind the file is not found, and the same holds for another name or an empty
  // page.
  EXPECT_FALSE(findFileInPage(apache, "Fenq27E-setup.exe", ""));
  EXPECT_FALSE(findFileInPage(apache, "other.exe", "APACHE"));
  EXPECT_FALSE(findFileInPage("", "x", "APACHE"));

  // An IIS line between <br>s.
  const std::string iis =
      "<pre><br>Friday, March 12, 2010  2:30 PM        12345 <A HREF=\"/public_html/Fenq27E-setup.exe\">"
      "Fenq27E-setup.exe</A><br>Monday, March 15, 2010 10:00 AM <dir> <A HREF=\"/x/\">x</A><br></pre>";
  // The name is sought in lower case and found, and the row keeps it as the link shows it. 2:30 PM
  // becomes 14:30:00.
  const auto fromIis = findFileInPage(iis, "fenq27e-setup.exe", "IIS");
  ASSERT_TRUE(fromIis);
  EXPECT_EQ(fromIis->name, "Fenq27E-setup.exe");
  EXPECT_EQ(fromIis->date, ymd(2010, 3, 12));
  EXPECT_EQ(fromIis->time, "14:30:00");
  EXPECT_EQ(fromIis->sizeText, "12345");

  // An FTP folder page.
  const std::string ftp =
      "03/12/10 02:30PM       12,345 <A HREF=\"/pub/Fenq27E-setup.exe\">Fenq27E-setup.exe</A>\n"
      "03/15/10 10:00AM       Directory <A HREF=\"/pub/tools/\">tools</A>\n";
  // Each line gives a row: 12,345 is read as 12345 with the A letter, and Directory gives a D row.
  const Listing rows = ftpFolderPageRows(ftp);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].bytes, 12345u);
  EXPECT_EQ(rows[0].attributes, "A");
  EXPECT_EQ(rows[0].date, ymd(2010, 3, 12));
  EXPECT_EQ(rows[1].name, "tools");
  EXPECT_EQ(rows[1].attributes, "D");
  // With true and no server kind, the page is searched as an FTP folder page, again ignoring case.
  EXPECT_TRUE(findFileInPage(ftp, "FENQ27E-SETUP.EXE", "", true));

  // The search anchors on the name followed by the closing quote and bracket of its link.
  const auto found = findFileNearName(apache, "Fenq27E-setup.exe\">");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "Fenq27E-setup.exe");
}

TEST(RemoteListing, DatesAndTimes) {
  EXPECT_EQ(indexPageDate("12-Mar-2010", "-"), ymd(2010, 3, 12));
  EXPECT_EQ(indexPageDate("MARCH 12, 2010", " "), ymd(2010, 3, 12));
  // The separator must be the one the text uses: blanks with - given yield the empty date, and so
  // does a day the month lacks.
  EXPECT_EQ(indexPageDate("12 March 2010", "-"), rt::Date());
  EXPECT_EQ(indexPageDate("31-Feb-2010", "-"), rt::Date());
  const struct {
    const char* text;
    int month;
  } months[] = {{"MAR", 3}, {"MA", 3}, {"JU", 6}, {"XYZ", 0}, {" dec ", 12}, {"", 0}};
  // A month is found by its leading letters, with blanks dropped and case ignored. MA gives March
  // before May and JU gives June before July; no match gives 0.
  for (const auto& m : months) EXPECT_EQ(monthNumberOf(m.text), m.month) << m.text;
  // The month word is removed along with one separator beside it, and it is returned second, after
  // the rest.
  EXPECT_EQ(splitOffMonth("MARCH 12, 2010"), (std::pair<std::string, std::string>{"12, 2010", "MARCH"}));
  EXPECT_EQ(splitOffMonth("12-MARCH-2010"), (std::pair<std::string, std::string>{"12-2010", "MARCH"}));
  EXPECT_EQ(splitOffMonth("12 2010"), (std::pair<std::string, std::string>{"12 2010", ""}));
  // A leading day name and its comma are removed; text without one is unchanged.
  EXPECT_EQ(stripDayName("FRIDAY, MARCH 12, 2010"), "MARCH 12, 2010");
  EXPECT_EQ(stripDayName("MARCH 12"), "MARCH 12");
  const struct {
    const char* in;
    const char* out;
  } times[] = {{"10:20", "10:20:00"},  {"02:30AM", "02:30:00"}, {"02:30PM", "14:30:00"},
               {"12:15PM", "12:15:00"}, {"12:15AM", "00:15:00"}, {"02:30 PM", "14:30:00"},
               {"2:30pm", "14:30:00"},  {"10:20:30", "10:20:30"}};
  // 12 PM stays 12 and 12 AM becomes 00. A blank before the marker, lower case and given seconds
  // are all accepted.
  for (const auto& t : times) EXPECT_EQ(twentyFourHourTime(t.in), t.out) << t.in;
  // true marks a folder link, whose trailing slash is dropped before the last part is taken.
  EXPECT_EQ(nameOfLinkTarget("pub/tools/", true), "tools");
  EXPECT_EQ(nameOfLinkTarget("pub/setup.exe", false), "setup.exe");
  ListingRow row;
  // The commas are dropped from the digits and the row is marked A.
  readFileSize("1,234,567", row);
  EXPECT_EQ(row.bytes, 1234567u);
  EXPECT_EQ(row.attributes, "A");
  EXPECT_EQ(httpHeaderDate("Tue, 15 Dec 2009 23:30:05 GMT"),
            (std::pair<rt::Date, std::string>{ymd(2009, 12, 15), "23:30:05"}));
  EXPECT_EQ(httpHeaderDate("soon").first, rt::Date());
}

// Numbers of any length where a size, day, year or hour belongs (lines a fuzzer found, one of
// each kind): the row is kept with what cannot be held left unknown, never a wrapped number.
TEST(RemoteListing, NumbersBeyondTheirRangeAreUnknown) {
  ManualClock clock;
  clock.setLocalTime(ymd(2010, 3, 20), 9, 0, 0);
  // Ninety digits, far beyond any 64-bit number.
  const std::string huge(90, '6');
  // LIST lines: a size beyond 64 bits.
  for (const std::string& line :
       {"-rw-r--r-- 1 o g " + huge + " Mar 12 14:30 big.exe", "12-15-09  11:30PM  " + huge + " big.exe"}) {
    const auto row = parseFtpListLine(line);
    ASSERT_TRUE(row) << line;
    EXPECT_EQ(row->name, "big.exe");
    // The row survives with no byte count and ? as its size text.
    EXPECT_FALSE(row->bytes) << line;
    EXPECT_EQ(row->sizeText, "?");
  }
  // One more than the largest 64-bit size; the largest itself is held.
  EXPECT_FALSE(parseFtpListLine("-rw-r--r-- 1 o g 18446744073709551616 Mar 12 14:30 a")->bytes);
  EXPECT_EQ(parseFtpListLine("-rw-r--r-- 1 o g 18446744073709551615 Mar 12 14:30 a")->bytes,
            18446744073709551615u);
  // An FTP folder page: the size.
  const auto ftp = findFileInPage("12/15/2009 11:30PM " + huge + " <A HREF=\"/x/big.exe\">big.exe</A>\n",
                                  "big.exe", "", true);
  ASSERT_TRUE(ftp);
  // The size is unknown, but the date on the same line is still read.
  EXPECT_FALSE(ftp->bytes);
  EXPECT_EQ(ftp->date, ymd(2009, 12, 15));
  // Index pages: the day and the year, in both orders, and the hour.
  const struct {
    std::string date;
    const char* separator;
  } dates[] = {{"44444444444444444444444444-Dec-2009", "-"},
               {"15-Dec-" + huge, "-"},
               {"DECEMBER " + huge + " 2009", " "},
               {"DECEMBER 15 " + huge, " "},
               {"-" + huge + "-Dec-2009", "-"}};
  // Each overlong day or year, before or after the month, empties the whole date instead of
  // wrapping.
  for (const auto& d : dates) EXPECT_EQ(indexPageDate(d.date, d.separator), rt::Date()) << d.date;
  EXPECT_EQ(twentyFourHourTime(huge + ":30PM"), "");
  // Only an hour too long to read empties the result; 99 is passed through as written.
  EXPECT_EQ(twentyFourHourTime("99:30AM"), "99:30:00");
  const std::string page = "<a href=\"Fenq27E-setup.exe\">Fenq27E-setup.exe</a>  1" + huge +
                           "-Dec-2009 " + huge + ":30PM  1.2M\n";
  for (const char* kind : {"APACHE", "LITESPEED"}) {
    const auto row = findFileInPage(page, "Fenq27E-setup.exe", kind);
    ASSERT_TRUE(row) << kind;
    EXPECT_EQ(row->date, rt::Date()) << kind;
    EXPECT_EQ(row->time, "") << kind;
    // Both kinds keep the row, with an empty date and time and the size text as found.
    EXPECT_EQ(row->sizeText, "1.2M") << kind;
  }
}

// The same page sent by a web server: the update window's listing still finds the setup file
// and takes its size from the file's own headers.
TEST(RemoteListing, AnIndexPageWithNumbersBeyondRangeStillListsTheFile) {
  test::TempHome home;
  const std::string huge(90, '6');
  const auto root = home.path() / "www";
  test::writeFile(root / "index.html", "<html><body><pre>\n<a href=\"Fenq27E-setup.exe\">Fenq27E-setup.exe</a>  1" +
                                           huge + "-Dec-2009 " + huge + ":30PM  " + huge + "\n</pre></body></html>\n");
  test::writeFile(root / kSetupFile, std::string(4000, 'x'));
  // The server names itself LiteSpeed, so the page is read as that kind of index.
  test::LocalServer server("http_server.py", {"--root", root.string(), "--log",
                                              (home.path() / "log").string(), "--server", "LiteSpeed"});
  ASSERT_TRUE(server.started());
  const auto http = makeMYHTTP();
  ASSERT_TRUE(http->connectToServer("http://" + server.hostPort(), "", ""));
  const Listing rows = http->listFolder("*.*");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, kSetupFile);
  // 4000 is the real length of the file, which appears nowhere on the page.
  EXPECT_EQ(rows[0].bytes, 4000u);
  EXPECT_FALSE(rows[0].date.isEmpty());  // from the file's Last-Modified header
  // The log shows a HEAD request for the file, which is where its size and date come from.
  EXPECT_NE(test::readFile(home.path() / "log").find("HEAD /Fenq27E-setup.exe"), std::string::npos);
}

}  // namespace
}  // namespace vexa::update
