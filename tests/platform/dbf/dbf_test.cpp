/*
 * Exercises the Table API on files in a temporary home: creating layouts, opening in Exclusive,
 * Shared or ReadOnly mode, writing and reading each field type with UTF-8 text stored as CP1254,
 * xBase navigation, delete, recall, pack and zap, ordering through a transformed index, copying
 * records by field name, and the locks between openers. namesTable builds a small table to work
 * on, and walk reads NAME in the current order, leaving the table at eof. Tests check both
 * returned values and, where it matters, the bytes or files left on disk.
 */
#include "platform/dbf/dbf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/rt/utf8.h"
#include "support/test_support.h"

using namespace vexa::dbf;
using vexa::test::readFile;
using vexa::test::TempHome;

namespace {

// Twelve characters of two UTF-8 bytes each, so byte and character counts differ in width checks.
const std::string kTurkish = "ğüşıöçİĞÜŞÖÇ";

// NAME is given in lower case to show it is stored upper-cased, and YMBMAT is wider than a single
// byte can hold.
std::vector<Field> sampleFields() {
  return {{"name", FieldType::Character, 20, 0},
          {"AMOUNT", FieldType::Numeric, 10, 3},
          {"INSTOCK", FieldType::Logical, 1, 0},
          {"BORN", FieldType::Date, 8, 0},
          {"YMBMAT", FieldType::Character, 1024, 0}};
}

std::string padded(const std::string& s, std::size_t width) {
  return s + std::string(width - vexa::rt::charCount(s), ' ');
}

// A table with one C(10) field NAME holding the given values, one record each.
std::filesystem::path namesTable(const std::filesystem::path& file, const std::vector<std::string>& names) {
  // NO numbers the records 1, 2, ... in insertion order so tests can tell where a record went
  // after pack. The exclusive handle is destroyed on return, so callers can open the file again.
  Table::create(file, {{"NAME", FieldType::Character, 10, 0}, {"NO", FieldType::Numeric, 5, 0}});
  Table t = Table::open(file, OpenMode::Exclusive);
  int no = 0;
  for (const auto& n : names) {
    t.appendBlank();
    t.put("NAME", n);
    t.putNumber("NO", ++no);
  }
  return file;
}

// Follows the current order, index or physical, from top to eof. Trailing spaces are trimmed; an
// all-blank name trims to empty, since npos + 1 wraps to 0.
std::vector<std::string> walk(Table& t) {
  std::vector<std::string> out;
  for (t.goTop(); !t.eof(); t.skip()) out.push_back(t.getString("NAME"));
  for (auto& s : out) s.erase(s.find_last_not_of(' ') + 1);
  return out;
}

}  // namespace

TEST(Dbf, EveryFieldTypeRoundTripsWithTurkishText) {
  TempHome home;
  const auto file = home.path() / "ROUND.DBF";
  Table::create(file, sampleFields());
  const std::string wide = "Prm_" + kTurkish + std::string(1000, 'x');  // 1016 characters
  {
    Table t = Table::open(file, OpenMode::Exclusive);
    EXPECT_EQ(t.recCount(), 0);
    t.appendBlank();
    t.put("Name", kTurkish);
    t.putNumber("amount", -12.3456);
    t.putLogical("INSTOCK", true);
    t.put("BORN", "20240229");
    // Positions count from 1, so 5 is YMBMAT; fieldPos likewise returns 0 for an unknown name.
    t.put(5, wide);
    t.appendBlank();
    t.put("NAME", "€ and ✓");  // ✓ is not in CP1254
    // Numeric fields also take text, here parsed as 7.5.
    t.put("AMOUNT", "7.5");
  }
  Table t = Table::open(file, OpenMode::ReadOnly);
  ASSERT_EQ(t.fieldCount(), 5);
  EXPECT_EQ(t.fields()[0], (Field{"NAME", FieldType::Character, 20, 0}));
  EXPECT_EQ(t.fields()[4], (Field{"YMBMAT", FieldType::Character, 1024, 0}));
  EXPECT_EQ(t.fieldPos("ymbmat"), 5);
  EXPECT_EQ(t.fieldPos("NOPE"), 0);
  ASSERT_EQ(t.recCount(), 2);
  t.goTop();
  EXPECT_EQ(t.getString("NAME"), padded(kTurkish, 20));
  EXPECT_EQ(t.getString(1), padded(kTurkish, 20));
  // -12.3456 at 3 decimals rounds to -12.346, right-aligned in the 10 places.
  EXPECT_EQ(t.getString("AMOUNT"), "   -12.346");
  EXPECT_DOUBLE_EQ(t.getNumber("AMOUNT"), -12.346);
  EXPECT_TRUE(t.getLogical("INSTOCK"));
  EXPECT_EQ(t.getString("INSTOCK"), "T");
  EXPECT_EQ(t.getString("BORN"), "20240229");
  EXPECT_EQ(t.getString("YMBMAT"), padded(wide, 1024));
  t.skip();
  EXPECT_EQ(t.getString("NAME"), padded("€ and ?", 20));
  EXPECT_DOUBLE_EQ(t.getNumber("AMOUNT"), 7.5);
  EXPECT_EQ(t.getString("INSTOCK"), " ");
  EXPECT_FALSE(t.getLogical("INSTOCK"));
  EXPECT_EQ(t.getString("BORN"), "        ");
  EXPECT_EQ(t.getString("YMBMAT"), std::string(1024, ' '));

  // The bytes on disk: level-3 header, CP1254 text, wide width split over length/decimals.
  const std::string b = readFile(file);
  // That is 193 and 1064 bytes; each record has a one-byte deletion flag before its field data.
  const std::size_t headerLength = 32 + 5 * 32 + 1, recordLength = 1 + 20 + 10 + 1 + 8 + 1024;
  ASSERT_EQ(b.size(), headerLength + 2 * recordLength + 1);
  EXPECT_EQ(b[0], '\x03');
  EXPECT_EQ(static_cast<unsigned char>(b[4]), 2);
  EXPECT_EQ(static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8, headerLength);
  EXPECT_EQ(static_cast<unsigned char>(b[10]) | static_cast<unsigned char>(b[11]) << 8, recordLength);
  EXPECT_EQ(static_cast<unsigned char>(b[29]), 0xCA);
  EXPECT_EQ(b.substr(32, 5), std::string("NAME\0", 5));
  EXPECT_EQ(b[32 + 11], 'C');
  EXPECT_EQ(b[32 + 4 * 32 + 16], '\0');  // 1024 = 0x0400
  EXPECT_EQ(b[32 + 4 * 32 + 17], '\x04');
  EXPECT_EQ(b[headerLength - 1], '\x0D');
  EXPECT_EQ(b[headerLength], ' ');
  EXPECT_EQ(b.substr(headerLength + 1, 12), "\xF0\xFC\xFE\xFD\xF6\xE7\xDD\xD0\xDC\xDE\xD6\xC7");
  EXPECT_EQ(b.back(), '\x1A');
}

TEST(Dbf, ValuesThatDoNotFitAreRefusedAndChangeNothing) {
  TempHome home;
  const auto file = home.path() / "FIT.DBF";
  Table::create(file, {{"NAME", FieldType::Character, 4, 0},
                       {"AMT", FieldType::Numeric, 6, 2},
                       {"OK", FieldType::Logical, 1, 0},
                       {"DAY", FieldType::Date, 8, 0}});
  {
  Table t = Table::open(file, OpenMode::Exclusive);
  t.appendBlank();
  t.put("NAME", "ğüşı");  // four characters fit four places although they are eight UTF-8 bytes
  t.putNumber("AMT", 999.99);
  t.putLogical("OK", true);
  t.put("DAY", "20000101");
  // The refused texts: five characters for NAME's four places; 1000 and -100.5, which at 2
  // decimals need 7 places against AMT's 6; a comma as decimal point; a non-number; "yes" for a
  // logical; a date with dashes; and month 13.
  struct Case {
    const char* field;
    const char* text;
  } cases[] = {{"NAME", "ğüşıö"}, {"AMT", "1000"}, {"AMT", "-100.5"}, {"AMT", "12,5"},
               {"AMT", "abc"},    {"OK", "yes"},   {"DAY", "2000-01-01"}, {"DAY", "20001301"}};
  for (const auto& c : cases) {
    EXPECT_THROW(t.put(c.field, c.text), DbfError) << c.field << " <- " << c.text;
  }
  EXPECT_THROW(t.putNumber("AMT", 1234.5), DbfError);
  EXPECT_THROW(t.putNumber("AMT", std::nan("")), DbfError);
  EXPECT_THROW(t.putNumber("NAME", 1), DbfError);
  EXPECT_THROW(t.put("MISSING", "x"), DbfError);
  t.putNumber("AMT", -99.994);  // rounds to -99.99, which fits
  EXPECT_EQ(t.getString("AMT"), "-99.99");
  t.putNumber("AMT", 2.675);  // halves go away from zero
  EXPECT_EQ(t.getString("AMT"), "  2.68");
  t.putNumber("AMT", -0.001);
  EXPECT_EQ(t.getString("AMT"), "  0.00");
  t.putNumber("AMT", 999.99);
  }
  // Reopened after the writing handle closed: the fields hold the last accepted values, so no
  // refused write changed anything.
  Table r = Table::open(file, OpenMode::ReadOnly);
  EXPECT_EQ(r.getString("NAME"), "ğüşı");
  EXPECT_EQ(r.getString("AMT"), "999.99");
  EXPECT_TRUE(r.getLogical("OK"));
  EXPECT_EQ(r.getString("DAY"), "20000101");
}

TEST(Dbf, NavigationFollowsXbaseRules) {
  TempHome home;
  const auto file = home.path() / "NAV.DBF";
  Table::create(file, {{"NAME", FieldType::Character, 10, 0}});
  {
    // On the empty table, goTop sets both bof and eof and puts recNo at recCount + 1, which is 1.
    Table t = Table::open(file);
    t.goTop();
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_THROW(t.put("NAME", "x"), DbfError);  // no record to write into
  }
  namesTable(home.path() / "N3.DBF", {"A", "B", "C"});
  Table t = Table::open(home.path() / "N3.DBF");
  EXPECT_EQ(t.recNo(), 1);
  t.skip(2);
  EXPECT_EQ(t.recNo(), 3);
  t.skip();
  EXPECT_TRUE(t.eof());
  EXPECT_EQ(t.recNo(), 4);
  EXPECT_EQ(t.getString("NAME"), std::string(10, ' '));
  t.skip(-1);
  EXPECT_FALSE(t.eof());
  EXPECT_EQ(t.recNo(), 3);
  t.goTop();
  t.skip(-1);
  EXPECT_TRUE(t.bof());
  EXPECT_EQ(t.recNo(), 1);
  EXPECT_EQ(t.getString("NAME"), "A         ");
  t.goBottom();
  EXPECT_EQ(t.recNo(), 3);
  EXPECT_TRUE(t.goTo(2));
  EXPECT_EQ(t.getString("NAME"), "B         ");
  EXPECT_FALSE(t.goTo(0));
  EXPECT_TRUE(t.eof());
  EXPECT_FALSE(t.goTo(9));
  EXPECT_EQ(t.recNo(), 4);
}

TEST(Dbf, DeleteRecallPackAndZap) {
  TempHome home;
  const auto file = namesTable(home.path() / "PACK.DBF", {"A", "B", "C", "D", "E"});
  {
    // The default open is shared: it may mark deletions, but pack and zap need an exclusive
    // handle.
    Table shared = Table::open(file);
    shared.goTo(2);
    shared.deleteRecord();
    EXPECT_TRUE(shared.deleted());
    EXPECT_THROW(shared.pack(), DbfError);
    EXPECT_THROW(shared.zap(), DbfError);
  }
  Table t = Table::open(file, OpenMode::Exclusive);
  t.goTo(2);
  EXPECT_TRUE(t.deleted());
  t.goTo(4);
  t.deleteRecord();
  t.goTo(5);
  t.deleteRecord();
  t.recall();
  EXPECT_FALSE(t.deleted());
  t.goTo(1);
  // Records 2 and 4 are deleted and 5 is recalled, so pack keeps A, C and E, renumbered 1 to 3; NO
  // still shows E's original 5.
  t.pack();
  EXPECT_EQ(t.recCount(), 3);
  EXPECT_EQ(walk(t), (std::vector<std::string>{"A", "C", "E"}));
  t.goTo(3);
  EXPECT_DOUBLE_EQ(t.getNumber("NO"), 5);
  // The packed table still takes writes through the same object, and nothing is left beside it.
  t.appendBlank();
  t.put("NAME", "F");
  t.commit();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
  EXPECT_EQ(t.recCount(), 4);
  {
    // The lock moved with the table: nobody else gets in after the pack.
    EXPECT_THROW(Table::open(file), DbfError);
  }
  t.zap();
  EXPECT_EQ(t.recCount(), 0);
  EXPECT_TRUE(t.eof());
  // Zap leaves just the header for two fields, 32 + 2 * 32 + 1 = 97 bytes, plus the trailing byte.
  EXPECT_EQ(readFile(file).size(), 32u + 2 * 32 + 1 + 1);
}

TEST(Dbf, IndexOrdersSeeksAndKeepsUpWithWrites) {
  TempHome home;
  const auto file = namesTable(home.path() / "IDX.DBF", {"pear", "Apple", "fig", "apple", "Şeftali", "FIG"});
  Table t = Table::open(file, OpenMode::Exclusive);
  auto upper = [](const std::string& s) {
    std::string o = s;
    for (char& c : o) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return o;
  };
  // The key is NAME through upper, not unique: keys order APPLE, APPLE, FIG, FIG, PEAR, then the
  // Şeftali key, with equal keys in record order (2 before 4, 3 before 6).
  t.setIndex({"name", upper, false});
  EXPECT_EQ(walk(t), (std::vector<std::string>{"Apple", "apple", "fig", "FIG", "pear", "Şeftali"}));
  EXPECT_TRUE(t.seek("fi"));  // prefix match, transform applied to the key too
  EXPECT_EQ(t.recNo(), 3);
  t.skip();
  EXPECT_EQ(t.recNo(), 6);
  EXPECT_TRUE(t.seek("Şef"));
  EXPECT_EQ(t.recNo(), 5);
  EXPECT_FALSE(t.seek("KIWI"));
  EXPECT_TRUE(t.eof());
  t.skip(-1);
  EXPECT_EQ(t.recNo(), 5);  // from the end, back to the last key
  // A changed key moves its record; an appended record joins the order.
  t.goTo(1);
  // Record 1 changes from pear to banana and moves; cherry, appended as record 7, is placed by its
  // key.
  t.put("NAME", "banana");
  t.appendBlank();
  t.put("NAME", "cherry");
  t.goTop();
  EXPECT_EQ(walk(t), (std::vector<std::string>{"Apple", "apple", "banana", "cherry", "fig", "FIG", "Şeftali"}));
  EXPECT_TRUE(t.seek("BAN"));
  EXPECT_EQ(t.recNo(), 1);

  // The unique index keeps only the first record of each key, so record 2 stands for APPLE and
  // records 4 and 6 are left out.
  t.setIndex({"NAME", upper, true});
  EXPECT_EQ(walk(t), (std::vector<std::string>{"Apple", "banana", "cherry", "fig", "Şeftali"}));
  EXPECT_TRUE(t.seek("APPLE"));
  EXPECT_EQ(t.recNo(), 2);
  // From a record the unique index leaves out, skipping goes on to the next key.
  t.goTo(4);
  t.skip();
  EXPECT_EQ(t.getString("NAME"), "banana    ");

  t.clearIndex();
  EXPECT_EQ(walk(t), (std::vector<std::string>{"banana", "Apple", "fig", "apple", "Şeftali", "FIG", "cherry"}));
  EXPECT_THROW(t.seek("A"), DbfError);
}

TEST(Dbf, AppendFromCopiesFieldsByName) {
  TempHome home;
  const auto src = home.path() / "SRC.DBF";
  Table::create(src, {{"EXTRA", FieldType::Character, 3, 0},
                      {"AMT", FieldType::Numeric, 8, 3},
                      {"NAME", FieldType::Character, 5, 0},
                      {"OK", FieldType::Logical, 1, 0}});
  {
    Table s = Table::open(src, OpenMode::Exclusive);
    for (int i = 1; i <= 3; ++i) {
      s.appendBlank();
      s.put("EXTRA", "x");
      // 1.125 becomes 1.13 in the destination's 2-decimal AMT, halves going away from zero.
      s.putNumber("AMT", i + 0.125);
      s.put("NAME", i == 2 ? "çığ" : " ab" + std::to_string(i));
      s.putLogical("OK", i != 2);
      // Record 3 is deleted in the source, and the copy keeps that flag.
      if (i == 3) s.deleteRecord();
    }
  }
  const auto dst = home.path() / "DST.DBF";
  Table::create(dst, {{"NAME", FieldType::Character, 10, 0},
                      {"OK", FieldType::Logical, 1, 0},
                      {"AMT", FieldType::Numeric, 6, 2},
                      {"OTHER", FieldType::Character, 2, 0}});
  Table d = Table::open(dst, OpenMode::Exclusive);
  d.appendBlank();
  d.put("NAME", "first");
  // Fields match by name: EXTRA has no destination and is dropped, OTHER has no source and stays
  // blank, and the leading space of " ab1" is kept.
  d.appendFrom(src);
  ASSERT_EQ(d.recCount(), 4);
  d.goTo(2);
  EXPECT_EQ(d.getString("NAME"), " ab1      ");
  EXPECT_EQ(d.getString("AMT"), "  1.13");
  EXPECT_TRUE(d.getLogical("OK"));
  EXPECT_EQ(d.getString("OTHER"), "  ");
  d.goTo(3);
  EXPECT_EQ(d.getString("NAME"), "çığ       ");
  EXPECT_FALSE(d.getLogical("OK"));
  EXPECT_FALSE(d.deleted());
  d.goTo(4);
  EXPECT_TRUE(d.deleted());

  // A value too long for our field stops the whole append before anything is written.
  const auto narrow = home.path() / "NARROW.DBF";
  Table::create(narrow, {{"NAME", FieldType::Character, 3, 0}});
  // NAME here has 3 places, so " ab1" (4 characters) cannot fit, and the error names the source
  // file.
  Table n = Table::open(narrow, OpenMode::Exclusive);
  const std::string before = readFile(narrow);
  try {
    n.appendFrom(src);
    FAIL() << "a too long value was accepted";
  } catch (const DbfError& e) {
    EXPECT_NE(std::string(e.what()).find("SRC.DBF"), std::string::npos) << e.what();
  }
  EXPECT_EQ(n.recCount(), 0);
  EXPECT_EQ(readFile(narrow), before);
  EXPECT_THROW(n.appendFrom(home.path() / "NONE.DBF"), DbfError);
}

TEST(Dbf, LocksKeepExclusiveOpensApart) {
  TempHome home;
  const auto file = namesTable(home.path() / "LOCK.DBF", {"A"});
  {
    Table ex = Table::open(file, OpenMode::Exclusive);
    try {
      // While the exclusive handle lives, a second open in any mode and a create over the file are
      // all refused.
      Table::open(file, OpenMode::Exclusive);
      FAIL() << "second exclusive open succeeded";
    } catch (const DbfError& e) {
      EXPECT_EQ(e.file(), file);
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
    }
    EXPECT_THROW(Table::open(file, OpenMode::Shared), DbfError);
    EXPECT_THROW(Table::open(file, OpenMode::ReadOnly), DbfError);
    EXPECT_THROW(Table::create(file, {{"X", FieldType::Character, 1, 0}}), DbfError);
  }
  {
    Table a = Table::open(file);
    Table b = Table::open(file, OpenMode::ReadOnly);
    EXPECT_THROW(Table::open(file, OpenMode::Exclusive), DbfError);
    // Two shared openers append without overwriting each other.
    a.appendBlank();
    a.put("NAME", "fromA");
    a.commit();
    Table c = Table::open(file);
    c.appendBlank();
    c.put("NAME", "fromC");
    a.appendBlank();
    a.put("NAME", "againA");
    // c appends before a's second append and commits first; the records end as fromA, fromC,
    // againA, numbers 2 to 4, none overwriting another.
    c.commit();
    a.commit();
    EXPECT_TRUE(b.goTo(4));
    EXPECT_EQ(b.getString("NAME"), "againA    ");
    EXPECT_THROW(b.put("NAME", "x"), DbfError);
    EXPECT_THROW(b.appendBlank(), DbfError);
    EXPECT_THROW(b.deleteRecord(), DbfError);
  }
  Table after = Table::open(file, OpenMode::Exclusive);
  EXPECT_EQ(walk(after), (std::vector<std::string>{"A", "fromA", "fromC", "againA"}));
  // Moving the table object keeps it open and locked.
  Table moved = std::move(after);
  EXPECT_EQ(moved.recCount(), 4);
  EXPECT_THROW(Table::open(file), DbfError);
}

TEST(Dbf, CreateRefusesBadLayouts) {
  TempHome home;
  const auto file = home.path() / "BAD.DBF";
  // Each layout is refused: no fields, an 11-character name, a '-' in a name, zero width, 4
  // decimals in a width of 5, a logical or date wider than its fixed width, and two names equal
  // except for case.
  const std::vector<std::vector<Field>> layouts = {
      {},
      {{"TOOLONGNAME", FieldType::Character, 5, 0}},
      {{"BAD-NAME", FieldType::Character, 5, 0}},
      {{"A", FieldType::Character, 0, 0}},
      {{"A", FieldType::Numeric, 5, 4}},
      {{"A", FieldType::Logical, 10, 0}},
      {{"A", FieldType::Date, 10, 0}},
      {{"A", FieldType::Character, 5, 0}, {"a", FieldType::Character, 5, 0}},
  };
  for (const auto& l : layouts) EXPECT_THROW(Table::create(file, l), DbfError);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}
