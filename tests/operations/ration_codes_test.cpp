// The ration-code list of the main window and its look-ups.
#include <gtest/gtest.h>

#include <functional>

#include "operations/ration_codes.h"
#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::RationEntry;

// checkBaseRegister makes TEMELRAS.DBF with the four example rations; their files are written in
// Data, one of them in lower case, so file matching must ignore letter case.
class RationCodes : public TablesTest {
 protected:
  RationCodes() {
    operations::checkBaseRegister();
    for (const char* f : {"EXAMPLE BEEF RATION.RVD", "EXAMPLE BULL RATION.RVD", "EXAMPLE HEIFER RATION.RVD",
                          "example milk ration.rvd"}) {
      writeFile(root() / "Data" / f, "");
    }
  }
  // Appends one register record holding the given code and file name.
  void addRecord(const char* code, const char* file) {
    dbf::Table t = dbf::Table::open(root() / "TEMELRAS.DBF", dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("RASCODE", code);
    t.put("FILENAME", file);
  }
  long registerRecords() {
    return dbf::Table::open(root() / "TEMELRAS.DBF", dbf::OpenMode::ReadOnly).recCount();
  }
};

TEST_F(RationCodes, ListOfTheFourExamples) {
  // The first entry is the "< Ration code >" placeholder; numbered entries begin at 1, and the
  // file name is the registered one even where the file on disk is lower case.
  const std::vector<RationEntry> expected = {
      {"< Ration code >", "< Ration code >"},
      {"    1.- EXAMPLE BEEF", "EXAMPLE BEEF RATION.RVD"},
      {"    2.- EXAMPLE BULL", "EXAMPLE BULL RATION.RVD"},
      {"    3.- EXAMPLE HEIFER", "EXAMPLE HEIFER RATION.RVD"},
      {"    4.- EXAMPLE MILK", "EXAMPLE MILK RATION.RVD"},
  };
  EXPECT_EQ(operations::getRationCodeList(), expected);
  // The next number is the last entry's number plus one: 4 gives 5.
  EXPECT_EQ(operations::nextRationNumber(expected), 5);
}

TEST_F(RationCodes, BlankRecordsLeaveTheRegisterAndAMissingFileIsMarked) {
  fs::remove(root() / "Data" / "EXAMPLE BULL RATION.RVD");
  // Of the three records added, one has no file, one has no code, and one repeats a listed code.
  addRecord("NO FILE", "");
  addRecord("", "EXAMPLE BEEF RATION.RVD");
  addRecord("EXAMPLE BEEF", "EXAMPLE HEIFER RATION.RVD");  // a code listed already
  const auto list = operations::getRationCodeList();
  // The repeated code is not listed again, so the list stays the placeholder plus four entries.
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[1].first, "    1.- EXAMPLE BEEF");
  // A missing file adds "  (file missing)" to the entry's text, and entryCode still returns the
  // bare code.
  EXPECT_EQ(list[2].first, "    2.- EXAMPLE BULL  (file missing)");
  EXPECT_TRUE(operations::entryFileMissing(list[2]));
  EXPECT_EQ(operations::entryCode(list[2]), "EXAMPLE BULL");
  EXPECT_EQ(list[3].first, "    3.- EXAMPLE HEIFER");
  EXPECT_FALSE(operations::entryFileMissing(list[3]));
  EXPECT_EQ(list[4].first, "    4.- EXAMPLE MILK");
  EXPECT_EQ(operations::nextRationNumber(list), 5);
  // The register went from 4 to 7 records; the two blank ones are dropped, leaving 5.
  EXPECT_EQ(registerRecords(), 5) << "the blank records are removed; the missing file's and the repeated code kept";
  // The marked entry is still the entry of its file.
  EXPECT_EQ(operations::rationEntryOfFile(list, (root() / "Data" / "EXAMPLE BULL RATION.RVD").string()), 3);

  // Removed only on request.
  ASSERT_TRUE(operations::removeRationRecords("example bull ration.rvd"));
  // The request matched the lower-case file name, and the register went from 5 records to 4 and
  // the list from 5 entries to 4.
  EXPECT_EQ(registerRecords(), 4);
  EXPECT_EQ(operations::getRationCodeList().size(), 4u);
}

// Every rebuild while the problem-file folder is gone, or cannot be read, keeps every record
// and marks none (the folder says nothing about the single files then).
TEST_F(RationCodes, ARebuildWithoutTheFolderKeepsEveryRecord) {
  // One case removes the Data folder and the other puts a plain file where it was.
  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"folder gone", [this] { fs::remove_all(root() / "Data"); }},
      {"a file where the folder was", [this] {
         fs::remove_all(root() / "Data");
         writeFile(root() / "Data", "");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // Three rebuilds in a row show that the keeping holds for each rebuild and not only for the
    // first.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
      const auto list = operations::getRationCodeList();
      ASSERT_EQ(list.size(), 5u);
      for (const RationEntry& e : list) EXPECT_FALSE(operations::entryFileMissing(e)) << e.first;
    }
    // The four example records remain.
    EXPECT_EQ(registerRecords(), 4);
    // The Data folder, or the file in its place, is removed so that the next case starts the same
    // way.
    fs::remove_all(root() / "Data");
  }
  // The files come back: every ration is there with its code.
  for (const char* f : {"EXAMPLE BEEF RATION.RVD", "EXAMPLE BULL RATION.RVD", "EXAMPLE HEIFER RATION.RVD",
                        "EXAMPLE MILK RATION.RVD"}) {
    writeFile(root() / "Data" / f, "");
  }
  EXPECT_EQ(operations::getRationCodeList()[4].first, "    4.- EXAMPLE MILK");
}

TEST_F(RationCodes, ACodeInOtherLettersIsListedOnce) {
  writeFile(root() / "Data" / "B.RVD", "");
  // The code "example heifer" with file B.RVD is the same code in other letters, so the
  // first-registered entry is listed once, with its own file.
  addRecord("example heifer", "B.RVD");  // "EXAMPLE HEIFER" in other letters
  const auto list = operations::getRationCodeList();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[3].first, "    3.- EXAMPLE HEIFER");
  EXPECT_EQ(list[3].second, "EXAMPLE HEIFER RATION.RVD");
}

TEST_F(RationCodes, CodeOfAFileAndItsEntry) {
  const auto list = operations::getRationCodeList();
  const std::string milk = (root() / "Data" / "Example Milk Ration.RVD").string();
  // A full path in other letters still finds its code.
  EXPECT_EQ(operations::findRationCode(milk), "EXAMPLE MILK");
  EXPECT_EQ(operations::rationEntryOfFile(list, milk), 5);
  // A file not in the register gives position 1, the placeholder, and an empty code.
  EXPECT_EQ(operations::rationEntryOfFile(list, "UNREGISTERED.RVD"), 1);
  EXPECT_EQ(operations::findRationCode("UNREGISTERED.RVD"), "");
}

TEST(RationEntries, NumbersOfAppendedEntries) {
  // A one-digit number follows four blanks and a three-digit number three.
  EXPECT_EQ(operations::rationEntryText(7, "X"), "    7.- X");
  EXPECT_EQ(operations::rationEntryText(123, "X"), "   123.- X");
  EXPECT_EQ(operations::nextRationNumber({{"< Ration code >", "< Ration code >"}}), 1);
  // Only the number in the last entry counts: 123 gives 124, and a list holding only the
  // placeholder gives 1.
  EXPECT_EQ(operations::nextRationNumber({{"< Ration code >", ""}, {"   123.- X", "X.RVD"}}), 124);
}

}  // namespace
}  // namespace vexa::test
