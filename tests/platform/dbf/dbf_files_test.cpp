// Tables as files: damaged or foreign files are refused untouched, and what we write is read
// by an independent dBASE reader.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <functional>
#include <sstream>

#include "platform/dbf/dbf.h"
#include "support/test_support.h"

using namespace vexa::dbf;
using vexa::test::readFile;
using vexa::test::runCommand;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

// A good table of two fields (C(8), N(5,1)) and three records.
std::string goodTableBytes(const std::filesystem::path& file) {
  // Fills the table through an exclusive handle in an inner scope, so the handle is gone before
  // the bytes are read; each record is 1 flag byte plus 8 plus 5, so 14 bytes.
  Table::create(file, {{"NAME", FieldType::Character, 8, 0}, {"VAL", FieldType::Numeric, 5, 1}});
  {
    Table t = Table::open(file, OpenMode::Exclusive);
    for (const char* n : {"bir", "iki", "üç"}) {
      t.appendBlank();
      t.put("NAME", n);
      t.putNumber("VAL", 1.5);
    }
  }
  return readFile(file);
}

// The bytes with one byte changed.
std::string patched(std::string b, std::size_t at, char c) {
  b.at(at) = c;
  return b;
}

}  // namespace

// Each damaged copy is opened in Exclusive and in Shared mode; each attempt must throw DbfError
// naming the file and leave the bytes exactly as written.
TEST(DbfFiles, DamagedOrForeignFilesAreRefusedAndLeftAlone) {
  TempHome home;
  const std::string good = goodTableBytes(home.path() / "GOOD.DBF");
  // Header 32 + 2*32 + 1 = 97 bytes, records of 14 bytes.
  ASSERT_EQ(good.size(), 97u + 3 * 14 + 1);
  // Offsets the damage lambdas patch: byte 4 is the record count, bytes 8-9 the little-endian
  // header length (0x7FFF after both patches), byte 10 the record length, field descriptors start
  // at 32 with the type at +11 and the width at +16, and 97 is the first record's flag. "last
  // record cut" keeps 97 + 2*14 + 7 = 132 bytes, ending halfway through record three.
  struct Case {
    const char* name;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"short", [](std::string b) { return b.substr(0, 20); }},
      {"header cut", [](std::string b) { return b.substr(0, 60); }},
      {"last record cut", [](std::string b) { return b.substr(0, 97 + 2 * 14 + 7); }},
      {"no records but counted", [](std::string b) { return b.substr(0, 97); }},
      {"count too high", [](std::string b) { return patched(b, 4, 9); }},
      {"header length too big", [](std::string b) { return patched(patched(b, 8, '\xFF'), 9, '\x7F'); }},
      {"header length too small", [](std::string b) { return patched(b, 8, 40); }},
      {"record length wrong", [](std::string b) { return patched(b, 10, 15); }},
      {"field width wrong", [](std::string b) { return patched(b, 32 + 16, 9); }},
      {"unknown field type", [](std::string b) { return patched(b, 32 + 11, 'X'); }},
      {"no end of field list", [](std::string b) { return patched(b, 96, ' '); }},
      {"foreign version byte", [](std::string b) { return patched(b, 0, 'P'); }},
      {"text file", [](std::string) { return std::string(200, 'a') + "\nhello\n"; }},
      {"record flag damaged", [](std::string b) { return patched(b, 97, 'Z'); }},
  };
  for (const auto& c : cases) {
    for (OpenMode mode : {OpenMode::Exclusive, OpenMode::Shared}) {
      // Named after the case and rewritten before each mode, so the second open sees the same
      // bytes as the first.
      const auto file = home.path() / (std::string(c.name) + ".DBF");
      const std::string bytes = c.damage(good);
      writeFile(file, bytes);
      try {
        Table t = Table::open(file, mode);
        ADD_FAILURE() << c.name << ": opened";
      } catch (const DbfError& e) {
        EXPECT_EQ(e.file(), file) << c.name;
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
      }
      EXPECT_EQ(readFile(file), bytes) << c.name;
    }
  }
  // The good bytes themselves open, and a missing file gives a message too.
  writeFile(home.path() / "COPY.DBF", good);
  EXPECT_EQ(Table::open(home.path() / "COPY.DBF").recCount(), 3);
  try {
    Table::open(home.path() / "MISSING.DBF");
    FAIL();
  } catch (const DbfError& e) {
    EXPECT_NE(std::string(e.what()).find("MISSING.DBF"), std::string::npos);
  }
}

// Byte 4 is set to 2 while three records stay on disk. The table opens with 2 records; the append
// then takes the place of the uncounted third one, and after commit record 3 reads "yeni" padded
// to the field's 8 places.
TEST(DbfFiles, ALostHeaderUpdateLosesOnlyTheLastRecord) {
  // A record written while the header still counts one less (a crash between the two writes)
  // leaves a table that opens with its earlier records.
  TempHome home;
  const auto file = home.path() / "GOOD.DBF";
  std::string b = goodTableBytes(file);
  writeFile(file, patched(b, 4, 2));
  Table t = Table::open(file, OpenMode::Exclusive);
  EXPECT_EQ(t.recCount(), 2);
  t.appendBlank();
  t.put("NAME", "yeni");
  t.commit();
  t.goTo(3);
  EXPECT_EQ(t.getString("NAME"), "yeni    ");
}

// Limits the size of files this process may write, so that writes fail as on a full disk.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the process;
  // only the soft limit changes, and the destructor puts back the limits saved in old_.
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit l = old_;
    l.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &l);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};

// The header is 32 + 32 + 1 = 65 bytes and there are 50 records of 11 bytes plus one trailing
// byte, so before.size() is 616.
TEST(DbfFiles, FailedWritesLeaveTheTableReadable) {
  TempHome home;
  const auto file = home.path() / "FULL.DBF";
  Table::create(file, {{"NAME", FieldType::Character, 10, 0}});
  Table t = Table::open(file, OpenMode::Exclusive);
  for (int i = 0; i < 50; ++i) {
    t.appendBlank();
    t.put("NAME", "kayıt" + std::to_string(i));
  }
  t.goTo(1);
  t.deleteRecord();
  t.commit();
  const std::string before = readFile(file);
  {
    // The limit is 516 bytes while the packed file needs 65 + 49 * 11 + 1 = 605, so pack must
    // fail.
    FileSizeLimit limit(before.size() - 100);  // the packed copy cannot be written whole
    EXPECT_THROW(t.pack(), DbfError);
  }
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
  EXPECT_EQ(t.recCount(), 50);
  {
    // The limit is 621 bytes, 5 more than the file, so another 11-byte record cannot fit.
    FileSizeLimit limit(before.size() + 5);  // room for part of one more record only
    EXPECT_THROW(t.appendBlank(), DbfError);
  }
  EXPECT_EQ(t.recCount(), 50);
  // The record count starts at byte 4, so equal first 8 bytes mean the header still counts 50.
  EXPECT_EQ(readFile(file).substr(0, 8), before.substr(0, 8));  // the header still counts 50
  t.goTo(50);
  t.put("NAME", "son");
  // With the limits restored, the same handle still writes and packs: record 1 goes, 49 remain,
  // and the last one is the renamed record 50.
  t.pack();
  EXPECT_EQ(t.recCount(), 49);
  t.goBottom();
  EXPECT_EQ(t.getString("NAME"), "son       ");
}

// Read back by the Python dbfread package, decoding cp1254 with strict errors so that any byte
// outside that code page fails the run.
TEST(DbfFiles, IndependentReaderReadsOurTable) {
  TempHome home;
  const auto file = home.path() / "INTEROP.DBF";
  Table::create(file, {{"ADI", FieldType::Character, 20, 0},
                       {"MIKTAR", FieldType::Numeric, 11, 3},
                       {"ADET", FieldType::Numeric, 4, 0},
                       {"STOK", FieldType::Logical, 1, 0},
                       {"TARIH", FieldType::Date, 8, 0}});
  {
    Table t = Table::open(file, OpenMode::Exclusive);
    t.appendBlank();
    t.put("ADI", "ğüşıöçİĞÜŞÖÇ");
    t.putNumber("MIKTAR", 1234.5);
    t.putNumber("ADET", -12);
    t.putLogical("STOK", true);
    t.put("TARIH", "20240131");
    t.appendBlank();
    t.put("ADI", "Yonca kuru otu");
    t.putLogical("STOK", false);
    t.appendBlank();
    t.deleteRecord();
  }
  const std::string script =
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')\n"
      "for f in t.fields: print('F', f.name, f.type, f.length, f.decimal_count, sep='|')\n"
      "for r in t: print('R', *[v.isoformat() if hasattr(v, 'isoformat') else repr(v) for v in r.values()], "
      "sep='|')\n"
      "print('N', len(t.deleted))\n";
  writeFile(home.path() / "read.py", script);
  int status = -1;
  // PYTHONIOENCODING makes the printed Turkish UTF-8 like the expected text; 2>&1 puts any
  // traceback into out for the failure message.
  const std::string out = runCommand("PYTHONIOENCODING=utf-8 " + std::string(vexa::test::kSystemPython) + " " +
                                         (home.path() / "read.py").string() + " " + file.string() + " 2>&1",
                                     &status);
  ASSERT_EQ(status, 0) << out;
  // Fields never set on the second record read as None, while STOK, set to false, reads False; the
  // deleted third record shows only in the N count.
  EXPECT_EQ(out,
            "F|ADI|C|20|0\n"
            "F|MIKTAR|N|11|3\n"
            "F|ADET|N|4|0\n"
            "F|STOK|L|1|0\n"
            "F|TARIH|D|8|0\n"
            "R|'ğüşıöçİĞÜŞÖÇ'|1234.5|-12|True|2024-01-31\n"
            "R|'Yonca kuru otu'|None|None|False|None\n"
            "N 1\n");
}
