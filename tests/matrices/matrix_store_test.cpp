/*
 * Exercises MatrixStore and the code around it against real DBF tables in a temporary home:
 * loading, normalising typed and pasted values, row commands, saving, the feed-form hand-over, the
 * rebuild after a definition change, and backups. MatrixFixture resets the operation state and
 * builds the tables, and each test then loads a store with MatrixStore::load. Results are checked
 * both in the store's in-memory rows and in the table on disk, read back through
 * EncipheredTableServer. ScriptedPrompter records every window and message box, so their counts
 * and texts serve as assertions too. Global hooks (setFeedForms, setSaveStepFailure,
 * win::setCopyGroupHook) are installed only inside the test that needs them and are cleared before
 * it ends.
 */
#include "matrices/matrix_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/data_servers.h"
#include "common/operation_state.h"
#include "matrices/feed_form.h"
#include "matrices/matrix_backup.h"
#include "matrices/nutrient_save.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

namespace fs = std::filesystem;
using problem::MatrixKind;

// A program matrix of `n` feeds "F1".."Fn" (KOD 1..n, DM "  <i>.0000", CP blank) and its
// definitions DM and CP, in the current operation's folder.
class MatrixFixture : public ::testing::Test {
 protected:
  // The operation state is reset before the folder is made, so currentFolder() names a fresh
  // operation. The folder is created even when no table is written, which the missing-table test
  // relies on.
  void SetUp() override {
    resetOperationState();
    fs::create_directories(folder());
  }

  // Evaluated on every call rather than cached, so it always follows currentFolder().
  fs::path folder() const { return currentFolder(); }

  // codeWidth lets a test create KOD narrower than the usual N(4). With n = 0 the table has its
  // fields but no records.
  void makeProgramMatrix(int n, int codeWidth = 4) {
    const fs::path file = folder() / "MATKUMAD7.DBF";
    fs::create_directories(folder());
    dbf::Table::create(file, {{"KOD", dbf::FieldType::Numeric, codeWidth, 0},
                              {"YM_ADI", dbf::FieldType::Character, 30, 0},
                              {"FIATI", dbf::FieldType::Character, 11, 0},
                              {"GRUBU", dbf::FieldType::Character, 11, 0},
                              {"DM", dbf::FieldType::Character, 11, 0},
                              {"CP", dbf::FieldType::Character, 11, 0}});
    // Record-level calls (appendBlank, putNumber) go through the server's underlying table via ->,
    // and column text goes through writeField. CP is never written, so it stays blank in every
    // row.
    EncipheredTableServer s(file, false);
    for (int i = 1; i <= n; ++i) {
      s->appendBlank();
      s->putNumber("KOD", i);
      s.writeField("YM_ADI", "F" + std::to_string(i));
      s.writeField("FIATI", "      1.000");
      s.writeField("GRUBU", "Grain");
      // The value is left-padded to the field width of 11, so row 2 holds "     2.0000" (5 blanks
      // and 6 characters).
      s.writeField("DM", rt::PadL(std::to_string(i) + ".0000", 11));
    }
    // Closed before the definitions are written and before any store loads the table.
    s.close();
    // The two definitions match the DM and CP columns: DM has 4 decimals and CP has 2.
    makeDefinitions(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4}, {2, "Crude Protein", "CP", "%", 2}});
  }

  // Creates the definition file named by matrixInfo(kind) with the shared definition fields, then
  // appends one record per definition in the given order.
  void makeDefinitions(MatrixKind kind, const std::vector<NutrientDefinition>& defs) {
    const fs::path file = folder() / problem::matrixInfo(kind).definitionFile;
    dbf::Table::create(file, problem::nutrientDefinitionFields());
    dbf::Table t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    for (const auto& d : defs) {
      t.appendBlank();
      t.putNumber("NUM", d.number);
      t.put("NAME", d.name);
      t.put("ABRRE", d.abrre);
      t.put("UNIT", d.unit);
      t.putNumber("DECIM", d.decimals);
    }
  }

  // Names (trimmed) and codes of the store's rows, "F3:3".
  static std::vector<std::string> rows(const MatrixStore& m) {
    // Reads the store's in-memory rows, not the disk. Rows run 1..recCount(). KOD comes back as a
    // double and is printed as an int, and a blank row's name prints as "", so it shows as ":11".
    // std::get fails the test if a cell holds the other alternative.
    std::vector<std::string> out;
    const ArrayServer& s = m.server();
    for (long r = 1; r <= s.recCount(); ++r) {
      const ArrayValue name = s.valueAt(r, s.fieldPos("YM_ADI"));
      const ArrayValue number = s.valueAt(r, s.fieldPos("KOD"));
      out.push_back(rt::AllTrim(std::get<std::string>(name)) + ":" +
                    std::to_string(static_cast<int>(std::get<double>(number))));
    }
    return out;
  }

  // The plain names and codes of the table on disk, read back through the cipher server.
  std::vector<std::string> tableRows() {
    std::vector<std::string> out;
    // Reads the table as saved, so it tells what a save wrote apart from what the store holds.
    EncipheredTableServer s(folder() / "MATKUMAD7.DBF", true, true);
    for (s->goTop(); !s->eof(); s->skip()) {
      out.push_back(rt::AllTrim(*s.readField("YM_ADI")) + ":" + std::to_string(static_cast<int>(s->getNumber("KOD"))));
    }
    return out;
  }

  // Each fixture gets its own temporary home, so tables from one test never reach another.
  test::TempHome home;
  // Records every window shown and every message, and supplies the scripted answers to questions.
  ScriptedPrompter prompts;
  ManualClock clock;  // the wait window's pause passes at once
};

// The rows "Fi:i" in the order given: every feed keeps its code; a 0 is a new blank row, whose
// code is the next one above the highest in use (new rows numbered in the order given).
std::vector<std::string> names(std::initializer_list<int> order) {
  // The first pass sets free to one above the highest code in the list. Example: names({1, 0, 2,
  // 3, 0}) starts free at 4 and yields "F1:1", ":4", "F2:2", "F3:3", ":5". An empty list gives an
  // empty vector.
  std::vector<std::string> out;
  int free = 1;
  for (int i : order) free = std::max(free, i + 1);
  for (int i : order) out.push_back(i ? "F" + std::to_string(i) + ":" + std::to_string(i) : ":" + std::to_string(free++));
  return out;
}

TEST_F(MatrixFixture, EachMatrixOpensWithItsLayout) {
  struct Case {
    MatrixKind kind;
    int descriptive;
    int frozen;
    bool editable;
    bool hasNote;
  };
  // Each kind gets a table with one row from createMatrixTable, and its own expected count of
  // descriptive fields, frozen columns, editability and note.
  for (const Case& c : {Case{MatrixKind::Program, 4, 2, true, true}, Case{MatrixKind::Inra, 8, 4, true, true},
                        Case{MatrixKind::Nasem, 7, 4, true, true}, Case{MatrixKind::Nrc, 5, 2, false, false}}) {
    SCOPED_TRACE(problem::matrixInfo(c.kind).tag);
    ASSERT_TRUE(problem::createMatrixTable(c.kind));
    // The count is taken before the load, so only the window opened by this load is counted.
    const std::size_t before = prompts.shown().size();
    auto m = MatrixStore::load(c.kind);
    ASSERT_TRUE(m);
    // The wait window stood while the rows were read, and is gone.
    ASSERT_EQ(prompts.shown().size(), before + 1);
    EXPECT_EQ(prompts.shown().back().kind, "wait");
    EXPECT_EQ(prompts.shown().back().caption, "Transaction Message...");
    EXPECT_EQ(prompts.shown().back().text, "Data is being read! Please wait...");
    // The wait window has been closed again by the time load returns.
    EXPECT_EQ(prompts.waitsOpen(), 0);
    EXPECT_EQ(m->descriptiveFields(), c.descriptive);
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->layout().frozenColumns, c.frozen);
    EXPECT_EQ(m->layout().editable, c.editable);
    // note is a character pointer, so an empty note counts as no note.
    EXPECT_EQ(*m->layout().note != 0, c.hasNote);
  }
  // None of the four loads raised a message box.
  EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MatrixFixture, MissingTableIsReportedAndNothingOpens) {
  // SetUp made the folder, but no table exists in it.
  EXPECT_EQ(MatrixStore::load(MatrixKind::Program), nullptr);
  ASSERT_EQ(prompts.shown().size(), 1u) << "no wait window for a table that did not open";
  ASSERT_EQ(prompts.messages().size(), 1u);
  EXPECT_NE(prompts.messages()[0].find("There is no MATKUMAD7.DBF file..!"), std::string::npos);
}

// Columns are 1-based field positions. In the program matrix 2 is YM_ADI, 3 FIATI, 5 DM and 6 CP.
// In INRA 8 is the price and 9 is DM.
TEST_F(MatrixFixture, TypedNumbersAreNormalisedByColumn) {
  makeProgramMatrix(1);
  ASSERT_TRUE(problem::createMatrixTable(MatrixKind::Inra));
  auto prog = MatrixStore::load(MatrixKind::Program);
  auto inra = MatrixStore::load(MatrixKind::Inra);
  ASSERT_TRUE(prog && inra);
  // Reads back the definitions that makeProgramMatrix wrote.
  prog->setDefinitions(*readDefinitions(MatrixKind::Program));  // DM 4 decimals, CP 2
  inra->setDefinitions({{1, "Dry Matter", "DM", "%", 4}});
  struct Case {
    const MatrixStore* m;
    int column;
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {prog.get(), 5, "12,3456", "    12.3456"},  // the definition's 4 decimals
      {prog.get(), 6, "12,5", "      12.50"},     // CP: written with its 2
      {prog.get(), 6, "12.3400", "      12.34"},  // trailing zeros are no digits lost
      {inra.get(), 9, "12,3456", "    12.3456"},  // no cap below the definition
      {prog.get(), 3, "7,5", "      7.500"},      // price: 3 decimals
      {inra.get(), 8, "1234,5", "1234.50"},       // INRA price fits FIATI C(8) trimmed
      {prog.get(), 3, "0,0455", "     0.0455"},   // a price keeps the decimals typed
      {inra.get(), 8, "0.045", "0.045"},          // (never cut to 0.04)
      {prog.get(), 2, "  Barley  ", "Barley"},    // a name keeps its text
      {prog.get(), 5, "   ", ""},                 // a cleared cell holds no value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const MatrixStore::Typed t = c.m->typedValue(c.column, c.typed);
    EXPECT_EQ(t.text, c.stored);
    EXPECT_EQ(t.refusal, std::nullopt);
  }
  // A price whose decimals do not fit its field is refused, not cut.
  const MatrixStore::Typed wide = inra->typedValue(8, "0.0451234");
  EXPECT_EQ(wide.text, "");
  ASSERT_TRUE(wide.refusal.has_value());
  EXPECT_NE(wide.refusal->find("has 7 decimals; its field holds 6 decimals for it (at most 8 characters)."),
            std::string::npos)
      << *wide.refusal;
  // Filtering is on for the price and nutrient columns and off for the name column.
  EXPECT_TRUE(prog->filtersTyping(3));
  EXPECT_TRUE(prog->filtersTyping(6));
  EXPECT_FALSE(prog->filtersTyping(2));
}

// A value that would lose digits, or that no feed can have, is refused with a message naming
// the feed, the nutrient and the rule, and the cell keeps its value.
TEST_F(MatrixFixture, TypedNutrientValuesOutsideTheirDefinitionAreRefused) {
  makeProgramMatrix(1);
  auto m = MatrixStore::load(MatrixKind::Program);
  ASSERT_TRUE(m);
  // The definitions are set directly instead of being read from the file, so the expected bounds
  // and decimals do not depend on disk.
  m->setDefinitions({{1, "Dry Matter", "DM", "%", 4},
                     {2, "Crude Protein", "CP", "%", 2}});
  struct Case {
    int column;
    const char* typed;
    std::string refusal;
  };
  // The bounds are 0 to 100 for DM and 0 to 625 for CP. A value with more decimals than its
  // definition allows is refused instead of rounded.
  const Case cases[] = {
      {5, "250", "DM (Dry Matter, %) takes values from 0 to 100: 250 is refused."},
      {5, "100.0001", "DM (Dry Matter, %) takes values from 0 to 100: 100.0001 is refused."},
      {6, "-5", "CP (Crude Protein, %) takes values from 0 to 625: -5 is refused."},
      {6, "12,345", "CP (Crude Protein, %) is kept with 2 decimals: 12.345 would lose digits."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const MatrixStore::Typed t = m->typedValue(c.column, c.typed);
    EXPECT_EQ(t.text, "");
    ASSERT_TRUE(t.refusal);
    // The message quotes the cell's current value, trimmed: row 1 holds DM "1.0000", and CP is
    // blank.
    const std::string kept = c.column == 5 ? "1.0000" : "";
    // The full message has a fixed form: the feed name, the nutrient's rule, then the value the
    // cell keeps.
    EXPECT_EQ(*t.refusal, "The feed ingredient \"F1\": " + c.refusal + " The cell keeps \"" + kept + "\".");
  }
  // The ends of the range are values a feed can have; crude protein, nitrogen x 6.25, goes
  // beyond 100 % in a non-protein nitrogen source.
  EXPECT_EQ(m->typedValue(5, "100").text, "   100.0000");
  EXPECT_EQ(m->typedValue(6, "0").text, "       0.00");
  EXPECT_EQ(m->typedValue(6, "281").text, "     281.00");
  EXPECT_TRUE(m->typedValue(6, "700").refusal);
}

TEST_F(MatrixFixture, PasteTakesOnlyWhatFitsTheColumn) {
  makeProgramMatrix(1);
  auto m = MatrixStore::load(MatrixKind::Program);
  ASSERT_TRUE(m);
  m->setDefinitions(*readDefinitions(MatrixKind::Program));  // DM 4 decimals, CP 2
  struct Case {
    int column;
    std::string clip;
    std::optional<int> copiedFrom;
    std::optional<std::string> stored;
  };
  // copiedFrom is the clip's source column. nullopt means nothing is pasted, and no message comes
  // back. A clip that goes back into its own column is kept byte for byte, padding included.
  // Nutrient text pasted into a nutrient or price column of the same width goes through
  // typed-value normalisation.
  const Case cases[] = {
      {6, "    12.3400", 5, "      12.34"},  // nutrient to nutrient of the same width, as typed
      {4, "    12.3400", 5, std::nullopt},   // never into GRUBU, though as wide
      {4, "Roughage   ", 4, "Roughage   "},  // back into the column it came from
      {5, "Roughage   ", 4, std::nullopt},   // a name is not a number
      {6, "12.34", 5, std::nullopt},         // another width
      {6, "           ", 5, std::nullopt},   // blanks: nothing to paste
      {3, "       2,55", 5, "      2.550"},  // a price normalised as typed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    const auto v = m->pasteValue(c.column, c.clip, c.copiedFrom);
    // The text is compared only when a value came back, because an absent result has none.
    EXPECT_EQ(v ? std::optional<std::string>(v->text) : std::nullopt, c.stored);
    if (v) EXPECT_EQ(v->refusal, std::nullopt);
  }
  // A pasted value the nutrient cannot have is refused as a typed one.
  const auto refused = m->pasteValue(5, "   250.0000", 6);
  ASSERT_TRUE(refused && refused->refusal);
  EXPECT_NE(refused->refusal->find("takes values from 0 to 100: 250.0000 is refused."), std::string::npos);
}

TEST_F(MatrixFixture, RowCommandsKeepEveryRowAndEveryCode) {
  struct Case {
    const char* name;
    std::function<void(MatrixStore&)> act;
    std::vector<std::string> expected;
    long current;
  };
  // Deleting leaves the cursor on the same position, or on the new last row. Inserting puts a row
  // with code 11 at the cursor. Shifting moves the marked row to the cursor position. Moving row 3
  // down to position 8 lands it at 7, because its removal closes the gap above.
  const Case cases[] = {
      {"delete row 3", [](MatrixStore& m) { m.server().goTo(3); m.deleteCurrentRow(); },
       names({1, 2, 4, 5, 6, 7, 8, 9, 10}), 3},
      {"delete the last row", [](MatrixStore& m) { m.server().goTo(10); m.deleteCurrentRow(); },
       names({1, 2, 3, 4, 5, 6, 7, 8, 9}), 9},
      {"insert at row 1", [](MatrixStore& m) { m.server().goTo(1); m.insertBlankFeedRow(); },
       names({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 1},
      {"shift 8 up to 3", [](MatrixStore& m) { m.server().goTo(8); m.markFeedRow(); m.server().goTo(3); m.shiftFeedRow(); },
       names({1, 2, 8, 3, 4, 5, 6, 7, 9, 10}), 3},
      {"shift 3 down to 8", [](MatrixStore& m) { m.server().goTo(3); m.markFeedRow(); m.server().goTo(8); m.shiftFeedRow(); },
       names({1, 2, 4, 5, 6, 7, 3, 8, 9, 10}), 7},
      {"shift onto itself", [](MatrixStore& m) { m.server().goTo(4); m.markFeedRow(); m.shiftFeedRow(); },
       names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 4},
  };
  // Built once, because no case saves and each case loads a fresh store from the unchanged table.
  makeProgramMatrix(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MatrixStore::load(MatrixKind::Program);
    ASSERT_TRUE(m);
    c.act(*m);
    EXPECT_EQ(rows(*m), c.expected);
    EXPECT_EQ(m->current(), c.current);
    // The mark is cleared after every command, including those that never set one.
    EXPECT_EQ(m->markedRow(), 0);
  }
}

TEST_F(MatrixFixture, NewRowsOfKeyedLibrariesGetAFreeCode) {
  ASSERT_TRUE(problem::createMatrixTable(MatrixKind::Nasem));
  ASSERT_TRUE(problem::createMatrixTable(MatrixKind::Nrc));
  for (MatrixKind kind : {MatrixKind::Nasem, MatrixKind::Nrc}) {
    auto m = MatrixStore::load(kind);
    ASSERT_TRUE(m);
    // NASEM keeps its key in FD_INDEX and NRC in Code. The codes come back as doubles.
    const int code = m->server().fieldPos(kind == MatrixKind::Nasem ? "FD_INDEX" : "Code");
    m->server().goTo(1);
    // The cursor stays on the inserted row, so the second insert lands above the first. Each new
    // row takes one above the highest code in use, which gives the order 3, 2, 1.
    m->insertBlankFeedRow();  // above the only row, whose code is 1
    m->insertBlankFeedRow();
    std::vector<double> codes;
    for (long r = 1; r <= m->rowCount(); ++r) codes.push_back(std::get<double>(m->server().valueAt(r, code)));
    EXPECT_EQ(codes, (std::vector<double>{3, 2, 1}));
  }
}

TEST_F(MatrixFixture, SearchFindsTheFirstNameBeginningWithTheText) {
  // Starts from an empty table.
  makeProgramMatrix(0);
  auto m = MatrixStore::load(MatrixKind::Program);
  ASSERT_TRUE(m);
  for (const char* n : {"Ar", "arpa kepeği", "Buğday", "ıspanak", "Arpa"}) {
    m->insertBlankFeedRow();
    m->server().goBottom();
    m->server().fieldPut("YM_ADI", std::string(n));
    // Moving past the last row makes the next insertBlankFeedRow append at the end.
    m->server().goTo(m->rowCount() + 1);
  }
  // Rows in order: Ar, arpa kepeği, Buğday, ıspanak, Arpa (each appended at the end).
  const std::pair<const char*, long> cases[] = {
      {"arp", 2}, {"ARPA K", 2}, {"buğ", 3}, {"ISP", 4}, {"Arx", 0}, {"", 0}, {"Ar", 1}, {"  arpa ", 2}};
  for (const auto& [text, row] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(m->findByName(text), row);
  }
}

TEST_F(MatrixFixture, SaveRewritesTheTableInDisplayOrder) {
  struct Case {
    const char* name;
    int rows;
    std::function<void(MatrixStore&)> act;
    std::vector<std::string> expected;
  };
  // After deletes and inserts, the table on disk must hold exactly the store's rows in display
  // order, with new rows keeping the codes they were given. Deleting every row leaves an empty
  // table.
  const Case cases[] = {
      {"fewer rows", 5, [](MatrixStore& m) { for (int i = 0; i < 3; ++i) { m.server().goTo(1); m.deleteCurrentRow(); } },
       names({4, 5})},
      {"more rows", 3, [](MatrixStore& m) { m.server().goTo(2); m.insertBlankFeedRow(); m.server().goTo(5); m.insertBlankFeedRow(); },
       names({1, 0, 2, 3, 0})},
      {"no rows left", 3, [](MatrixStore& m) { while (m.rowCount()) m.deleteCurrentRow(); }, {}},
      {"into an empty table", 0, [](MatrixStore& m) { m.insertBlankFeedRow(); m.server().fieldPut("YM_ADI", std::string("F1")); },
       names({1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table is recreated for each case, so every case starts from its own row count.
    makeProgramMatrix(c.rows);
    auto m = MatrixStore::load(MatrixKind::Program);
    ASSERT_TRUE(m);
    c.act(*m);
    const SaveOutcome out = saveMatrix(*m);
    EXPECT_TRUE(out.saved) << out.error;
    EXPECT_EQ(tableRows(), c.expected);
    // A fresh load must show the same rows, so the save round-trips.
    EXPECT_EQ(rows(*MatrixStore::load(MatrixKind::Program)), c.expected);
  }
}

TEST_F(MatrixFixture, SavedTableIsReadableByAnIndependentReader) {
  makeProgramMatrix(3);
  auto m = MatrixStore::load(MatrixKind::Program);
  m->server().goTo(2);
  m->server().fieldPut("FIATI", std::string("     12.500"));
  m->server().fieldPut("DM", std::string("    88.0000"));
  ASSERT_TRUE(saveMatrix(*m).saved);
  int status = 0;
  // dbfread reads the file without the cipher, which shows the saved table is a well-formed DBF
  // with KOD, YM_ADI and GRUBU in plain text.
  const std::string out = test::runCommand(
      std::string(test::kSystemPython) + " -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1]);"
      "[print(r['KOD'], r['YM_ADI'], r['GRUBU']) for r in t]\" '" + (folder() / "MATKUMAD7.DBF").string() + "'",
      &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out, "1 F1 Grain\n2 F2 Grain\n3 F3 Grain\n");
  // The price and value columns stay enciphered on disk and read back plain.
  EncipheredTableServer s(folder() / "MATKUMAD7.DBF", true, true);
  s->goTo(2);
  // The raw field differs from the plain text, but readField deciphers it to the value put in the
  // store.
  EXPECT_NE(s->getString("DM"), "    88.0000");
  EXPECT_EQ(*s.readField("DM"), "    88.0000");
  EXPECT_EQ(*s.readField("FIATI"), "     12.500");
}

TEST_F(MatrixFixture, SaveThatCannotWriteLeavesTheTable) {
  makeProgramMatrix(2);
  auto m = MatrixStore::load(MatrixKind::Program);
  m->server().goTo(1);
  // The save must fail rather than cut the name to 30 characters.
  m->server().fieldPut("YM_ADI", std::string(40, 'x'));  // wider than C(30): never cut
  const std::string before = test::readFile(folder() / "MATKUMAD7.DBF");
  const SaveOutcome out = saveMatrix(*m);
  EXPECT_FALSE(out.saved);
  EXPECT_FALSE(out.error.empty());
  // The file is byte-identical, so a failed save writes nothing.
  EXPECT_EQ(test::readFile(folder() / "MATKUMAD7.DBF"), before);
}

// Two stores read from one matrix: the second save finds the table changed since it read it
// and asks; No keeps the first store's table, Yes writes its own. A store's own save is no
// change for its next save.
TEST_F(MatrixFixture, ASaveOverAChangeMadeSinceTheReadAsksFirst) {
  makeProgramMatrix(3);
  auto first = MatrixStore::load(MatrixKind::Program);
  auto second = MatrixStore::load(MatrixKind::Program);
  first->server().goTo(1);
  first->server().fieldPut("YM_ADI", std::string("First"));
  // The first store's save changes the table after the second store read it.
  ASSERT_TRUE(saveMatrix(*first).saved);
  second->server().goTo(3);
  second->server().fieldPut("YM_ADI", std::string("Second"));

  // The scripted No answers the question the next save asks.
  prompts.answer(Answer::No);
  SaveOutcome out = saveMatrix(*second);
  EXPECT_FALSE(out.saved);
  // declined with an empty error tells a refusal by the user apart from a write failure.
  EXPECT_TRUE(out.declined);
  EXPECT_TRUE(out.error.empty());
  ASSERT_EQ(prompts.messages().size(), 1u);
  // The question is the file name followed by kMatrixChangedSinceRead.
  EXPECT_EQ(prompts.messages()[0], "MATKUMAD7.DBF" + std::string(kMatrixChangedSinceRead));
  EXPECT_EQ(tableRows(), (std::vector<std::string>{"First:1", "F2:2", "F3:3"}));

  prompts.answer(Answer::Yes);
  out = saveMatrix(*second);
  EXPECT_TRUE(out.saved) << out.error;
  EXPECT_EQ(prompts.messages().size(), 2u);
  // Yes writes all of the second store's rows, including the F1 it read before, which replaces
  // "First".
  EXPECT_EQ(tableRows(), (std::vector<std::string>{"F1:1", "F2:2", "Second:3"}));

  // Saved again from the same store: nothing to ask.
  second->server().goTo(2);
  second->server().fieldPut("YM_ADI", std::string("Again"));
  // The second store's own save has become its new baseline, so this save asks nothing.
  EXPECT_TRUE(saveMatrix(*second).saved);
  EXPECT_EQ(prompts.messages().size(), 2u);
  EXPECT_EQ(tableRows(), (std::vector<std::string>{"F1:1", "Again:2", "Second:3"}));
}

// A save killed part way leaves its temporary table and scratch folder beside the matrix: the
// next save removes them, and so does the start (settleMatrixCopies).
TEST_F(MatrixFixture, LeftoversOfAKilledSaveAreRemovedAtTheNextSaveAndAtStart) {
  makeProgramMatrix(2);
  const auto leaveLeftovers = [&] {
    // The leftovers follow the pattern "." + table name + a suffix, plus a ".d" scratch folder.
    // The Ef34Gh folder has no matching temporary file and must still go.
    test::writeFile(folder() / ".MATKUMAD7.DBF.Ab12Cd", "half a table");
    test::writeFile(folder() / ".MATKUMAD7.DBF.Ab12Cd.d" / "MATKUMAD7.DBF", "half a table");
    test::writeFile(folder() / ".MATKUMAD7.DBF.Ef34Gh.d" / "MATKUMAD7.DBF", std::string(4096, 'x'));
  };
  // Shadows the free function names() within this test and lists the folder sorted.
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> clean = {"FENQBMDESC7.DBF", "MATKUMAD7.DBF"};
  leaveLeftovers();
  auto m = MatrixStore::load(MatrixKind::Program);
  // Marks the store as changed without editing any row.
  m->setChanged(true);
  ASSERT_TRUE(saveMatrix(*m).saved);
  EXPECT_EQ(names(), clean);

  leaveLeftovers();
  // Starting up clears the leftovers on its own, without a save, and leaves the table's rows
  // intact.
  EXPECT_TRUE(settleMatrixCopies(folder()));
  EXPECT_EQ(names(), clean);
  EXPECT_EQ(tableRows(), (std::vector<std::string>{"F1:1", "F2:2"}));
}

// ---- feed-form hand-over --------------------------------------------------------------------

FeedFormResult programFeed(const char* name) {
  // dialogResult 1 means the form was confirmed. The nutrient values are in definition order: DM,
  // then CP.
  FeedFormResult r;
  r.dialogResult = 1;
  r.formFeedName = name;
  r.formPrice = "      2.000";
  r.formGroup = "Roughage";
  r.formNutrientValues = {"    90.0000", "    12.0000"};
  return r;
}

TEST_F(MatrixFixture, FormResultsLandWhereTheCommandSays) {
  makeProgramMatrix(10);
  struct Case {
    const char* name;
    long at;
    bool newFeed;
    FeedFormResult result;
    std::vector<std::string> expected;
  };
  FeedFormResult saveAs = programFeed("F5 changed");
  saveAs.isSaveAs = true;
  FeedFormResult cancel = programFeed("ignored");
  cancel.dialogResult = 0;
  const std::string longName(30, 'L');
  FeedFormResult longAs = programFeed(longName.c_str());
  longAs.isSaveAs = true;
  // A new feed is inserted at the cursor with the next free code, 11. Save overwrites the current
  // row and keeps its code. Save as inserts below the current row with "-2" added to the name and
  // code 11. A 30-character name is cut to 28 characters, so that with "-2" it fits C(30).
  const Case cases[] = {
      {"new feed", 5, true, programFeed("New"),
       {"F1:1", "F2:2", "F3:3", "F4:4", "New:11", "F5:5", "F6:6", "F7:7", "F8:8", "F9:9", "F10:10"}},
      {"save", 5, false, programFeed("F5 changed"),
       {"F1:1", "F2:2", "F3:3", "F4:4", "F5 changed:5", "F6:6", "F7:7", "F8:8", "F9:9", "F10:10"}},
      {"save as", 5, false, saveAs,
       {"F1:1", "F2:2", "F3:3", "F4:4", "F5:5", "F5 changed-2:11", "F6:6", "F7:7", "F8:8", "F9:9", "F10:10"}},
      {"save as on the last row, long name", 10, false, longAs,
       {"F1:1", "F2:2", "F3:3", "F4:4", "F5:5", "F6:6", "F7:7", "F8:8", "F9:9", "F10:10", std::string(28, 'L') + "-2:11"}},
      {"cancel", 5, false, cancel, names({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MatrixStore::load(MatrixKind::Program);
    m->server().goTo(c.at);
    // nullopt means the result was written without refusal.
    EXPECT_EQ(writeFormResult(*m, c.result, c.newFeed), std::nullopt);
    EXPECT_EQ(rows(*m), c.expected);
    // Only a confirmed form marks the store as changed.
    EXPECT_EQ(m->changed(), c.result.dialogResult != 0);
    if (c.result.dialogResult) {
      // The row the result landed on is left current, holding the form's DM and its group padded
      // to 11.
      EXPECT_EQ(m->server().fieldText("DM"), "    90.0000");
      EXPECT_EQ(m->server().fieldText("GRUBU"), "Roughage   ");
    } else {
      // After a cancel the cursor has not moved.
      EXPECT_EQ(m->current(), c.at);
    }
  }
}

// A form standing in for the feed-form windows: answers with a fixed result.
class FixtureForm : public FeedForm {
 public:
  explicit FixtureForm(FeedFormResult r) : r_(std::move(r)) {}
  // The row and flag arguments are ignored. Moving to the top checks that editFeedInForm restores
  // the position afterwards.
  FeedFormResult run(MatrixStore& store, long, bool) override {
    store.server().goTop();  // forms may move the store; the hand-over puts it back
    return r_;
  }

 private:
  FeedFormResult r_;
};

TEST_F(MatrixFixture, EachKindTakesItsFormThroughTheInstalledForms) {
  struct Case {
    MatrixKind kind;
    FeedFormResult result;
    const char* nameField;
    std::string name;
    std::optional<std::string> refusal;
  };
  FeedFormResult inra;
  inra.dialogResult = 1;
  inra.formReferenceFeedName = "Hay";
  inra.formInraPrice = "      12.50";
  FeedFormResult inraTooDear = inra;
  inraTooDear.formInraPrice = "123456789.5";
  FeedFormResult nasem;
  nasem.dialogResult = 1;
  nasem.formNasemFeedName = "Corn silage";
  // This index is already taken, so the stored FD_INDEX is expected to be the free code 2.
  nasem.formNasemFeedIndex = "1";  // the index of the row already there
  nasem.formNasemUid = "NRC16F";
  FeedFormResult nrc;
  nrc.dialogResult = 1;
  nrc.formReferenceFeedName = "Alfalfa";
  const Case cases[] = {
      {MatrixKind::Inra, inra, "YM_ADI", "Hay", std::nullopt},
      {MatrixKind::Inra, inraTooDear, "YM_ADI", "", "The value \"123456789.5\" does not fit the field Price (at most 8 characters)."},
      {MatrixKind::Nasem, nasem, "FD_NAME", "Corn silage", std::nullopt},
      {MatrixKind::Nrc, nrc, "FeedName", "Alfalfa", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(problem::matrixInfo(c.kind).tag);
    // The table is removed and recreated, so each case starts from a single row.
    fs::remove(problem::tablePath(folder(), problem::matrixInfo(c.kind).matrixFile));
    ASSERT_TRUE(problem::createMatrixTable(c.kind));
    auto m = MatrixStore::load(c.kind);
    // The factory is replaced for each case. The lambda captures c by reference, which is valid
    // only during this iteration.
    setFeedForms([&](MatrixKind, bool) { return std::make_unique<FixtureForm>(c.result); });
    m->server().goTo(1);
    EXPECT_EQ(editFeedInForm(*m, true), c.refusal);
    if (c.refusal) {
      EXPECT_EQ(m->rowCount(), 1);
      EXPECT_FALSE(m->changed());
      continue;
    }
    ASSERT_EQ(m->rowCount(), 2);
    // The new feed was inserted above the original row, and the cursor stays on it at row 1.
    EXPECT_EQ(m->current(), 1);
    EXPECT_EQ(rt::AllTrim(m->server().fieldText(c.nameField)), c.name);
    // The INRA price is trimmed and left-aligned in its 8 characters.
    if (c.kind == MatrixKind::Inra) EXPECT_EQ(m->server().fieldText("FIATI"), "12.50   ");
    if (c.kind == MatrixKind::Nasem) EXPECT_EQ(std::get<double>(m->server().fieldGet("FD_INDEX")), 2);
  }
  // Clears the factory so later tests get the default forms.
  setFeedForms({});
}

// ---- nutrient definitions and the matrix rebuild ----------------------------------------------

std::vector<std::string> fieldNames(const fs::path& file) {
  std::vector<std::string> out;
  dbf::Table t = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
  // Each field is written as name + N or C + width, for example "KODN4".
  for (const auto& f : t.fields()) out.push_back(f.name + (f.type == dbf::FieldType::Numeric ? "N" : "C") + std::to_string(f.width));
  return out;
}

TEST_F(MatrixFixture, RebuildFollowsTheShortNames) {
  struct Case {
    const char* name;
    std::vector<NutrientDefinition> defs;
    std::vector<std::string> columns;  // after the keys
    std::vector<std::string> dmOfRow2;  // values of those columns in row 2, plain
  };
  // Columns follow the definitions' short names, in order and after the four key fields. A column
  // that is added or renamed starts empty, because values are carried over by name. A repeated
  // name (case aside), a key name or a blank name adds no column, yet every definition is still
  // kept.
  const Case cases[] = {
      {"a column added empty", {{1, "Dry Matter", "DM", "%", 4}, {2, "Ash", "ASH", "%", 2}, {3, "CP", "CP", "%", 2}},
       {"DMC11", "ASHC11", "CPC11"}, {"     2.0000", "", ""}},
      {"a column removed with its values", {{1, "Dry Matter", "DM", "%", 4}}, {"DMC11"}, {"     2.0000"}},
      {"a renamed one empty", {{1, "Dry Matter", "DMX", "%", 4}, {2, "CP", "CP", "%", 2}}, {"DMXC11", "CPC11"}, {"", ""}},
      {"duplicates and keys once", {{1, "Dry Matter", "DM", "%", 4}, {2, "again", "dm", "%", 2}, {3, "k", "KOD", "", 0},
                                    {4, "blank", "", "", 0}},
       {"DMC11"}, {"     2.0000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // KOD is created as N(3) to show that the rebuild recreates it as N(4).
    makeProgramMatrix(3, 3);  // KOD created narrower than the rebuild's N(4)
    const DefinitionSaveOutcome out = saveProblem(MatrixKind::Program, c.defs, true, true);
    ASSERT_TRUE(out.ok) << out.message;
    std::vector<std::string> expected{"KODN4", "YM_ADIC30", "FIATIC11", "GRUBUC11"};
    expected.insert(expected.end(), c.columns.begin(), c.columns.end());
    EXPECT_EQ(fieldNames(folder() / "MATKUMAD7.DBF"), expected);
    auto m = MatrixStore::load(MatrixKind::Program);
    ASSERT_EQ(m->rowCount(), 3);
    m->server().goTo(2);
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
      // Field 5 is the first column after the four keys.
      EXPECT_EQ(rt::AllTrim(m->server().fieldText(static_cast<int>(5 + i))), rt::AllTrim(c.dmOfRow2[i]));
    }
    auto defs = readDefinitions(MatrixKind::Program);
    ASSERT_TRUE(defs);
    // The definition file keeps all of c.defs, duplicates included.
    EXPECT_EQ(defs->size(), c.defs.size());
    EXPECT_FALSE(fs::exists(sysDataPath() / "Temp_Data" / "NEWMAT.DBF"));
    EXPECT_FALSE(fs::exists(sysDataPath() / "Temp_Data" / "MATKUMAD7.DBF"));
    // Nothing of the save is left in Temp_Data, nor beside the tables.
    EXPECT_TRUE(fs::is_empty(sysDataPath() / "Temp_Data"));
    for (const auto& entry : fs::directory_iterator(folder())) {
      // Temporary entries begin with ".", so none may remain beside the tables.
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
  }
}

TEST_F(MatrixFixture, AFailedRebuildStepLeavesBothTablesAsTheyWere) {
  for (SaveStep step : {SaveStep::Definitions, SaveStep::CreateScratch, SaveStep::CopyMatrix, SaveStep::CarryRows,
                        SaveStep::Replace}) {
    SCOPED_TRACE(static_cast<int>(step));
    makeProgramMatrix(3);
    const std::string matrix = test::readFile(folder() / "MATKUMAD7.DBF");
    const std::string defs = test::readFile(folder() / "FENQBMDESC7.DBF");
    // Makes only the chosen step fail.
    setSaveStepFailure([step](SaveStep s) { return s == step; });
    const DefinitionSaveOutcome out = saveProblem(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4}}, true, true);
    // Cleared right after the call, so that no later step or test inherits the failure.
    setSaveStepFailure({});
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(out.message.empty());
    // Both files must be byte-identical, whichever step failed.
    EXPECT_EQ(test::readFile(folder() / "MATKUMAD7.DBF"), matrix);
    EXPECT_EQ(test::readFile(folder() / "FENQBMDESC7.DBF"), defs);
  }
}

// A step that fails on the disk says why, naming the file, after the step's own text (the
// reason is the system's: a full disk, a folder the program may not write to ...). Here a
// folder stands where the step's file goes.
TEST_F(MatrixFixture, AFailedRebuildStepSaysWhyNamingTheFile) {
  struct Case {
    const char* blocked;  // in the save's scratch folder in Temp_Data
    const char* step;
  };
  const Case cases[] = {{"NEWMAT.DBF", "Unable to create new RM file.\r\n\r\n"},
                        {"MATKUMAD7.DBF", "File copy failed!\r\n\r\n"},
                        {"FENQBMDESC7.DBF", "Nutrient definitions could not be written: "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    makeProgramMatrix(3);
    const std::string matrix = test::readFile(folder() / "MATKUMAD7.DBF");
    // A folder, with a file inside it, is put where the step would write its file. That makes the
    // write fail, and the system gives the reason.
    const fs::path blocker = win::ownScratchFolder(sysDataPath() / "Temp_Data") / c.blocked;
    test::writeFile(blocker / "inside", "a folder in the way");
    const DefinitionSaveOutcome out = saveProblem(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4}}, true, true);
    // Removed before the checks, so the next case starts without it.
    fs::remove_all(blocker);
    EXPECT_FALSE(out.ok);
    // rfind(step, 0) == 0 tests that the message starts with the step's text.
    EXPECT_EQ(out.message.rfind(c.step, 0), 0u) << out.message;
    EXPECT_NE(out.message.find(blocker.string()), std::string::npos) << out.message;
    // The message must be longer than the step text plus the path, so the system's reason is
    // present too.
    EXPECT_GT(out.message.size(), std::string(c.step).size() + blocker.string().size() + 4) << out.message;
    ASSERT_FALSE(prompts.shown().empty());
    // The same text was shown in the last window.
    EXPECT_EQ(prompts.shown().back().text, out.message);
    EXPECT_EQ(test::readFile(folder() / "MATKUMAD7.DBF"), matrix);
  }
}

TEST_F(MatrixFixture, BackupCopiesBothTablesAndKeepsOtherMatrices) {
  makeProgramMatrix(2);
  win::createFolderTree(matrixBackupFolder());
  test::writeFile(matrixBackupFolder() / "NASEMKUMAD.DBF", "other matrix");
  test::writeFile(matrixBackupFolder() / "MATKUMAD7.DBF", "old backup");
  // Both tables replace the old backup, and the other matrix's file in the backup folder is left
  // alone.
  EXPECT_TRUE(backUpReferenceMatrices(MatrixKind::Program));
  EXPECT_EQ(test::readFile(matrixBackupFolder() / "MATKUMAD7.DBF"), test::readFile(folder() / "MATKUMAD7.DBF"));
  EXPECT_EQ(test::readFile(matrixBackupFolder() / "FENQBMDESC7.DBF"), test::readFile(folder() / "FENQBMDESC7.DBF"));
  EXPECT_EQ(test::readFile(matrixBackupFolder() / "NASEMKUMAD.DBF"), "other matrix");
  // Two messages are raised, the first reporting the backup.
  ASSERT_EQ(prompts.messages().size(), 2u);
  EXPECT_NE(prompts.messages()[0].find("RM file Backed up to"), std::string::npos);
}

// The backup after a rebuild copies the pair as one change: killed between the two renames,
// the backup folder is completed to the new pair by the next copy into it (or by a restore).
TEST_F(MatrixFixture, AKilledBackupOfThePairIsCompletedNeverLeftMixed) {
  makeProgramMatrix(2);
  // Makes an older pair in the backup folder.
  ASSERT_TRUE(backUpMatrix(MatrixKind::Program));
  const std::string oldDefs = test::readFile(matrixBackupFolder() / "FENQBMDESC7.DBF");
  // The current pair now differs from the backup in both tables.
  makeProgramMatrix(3);
  makeDefinitions(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4}});
  const std::string matrix = test::readFile(folder() / "MATKUMAD7.DBF");
  const std::string defs = test::readFile(folder() / "FENQBMDESC7.DBF");
  ASSERT_NE(defs, oldDefs);
  struct Killed {};
  win::setCopyGroupHook([](int renamed) {
    // Throws on the hook call whose argument is 1, stopping the backup between its renames.
    if (renamed == 1) throw Killed{};
  });
  EXPECT_THROW(backUpMatrix(MatrixKind::Program), Killed);
  win::setCopyGroupHook({});
  // Settling completes the backup folder to the new pair.
  ASSERT_TRUE(settleMatrixCopies(matrixBackupFolder()));
  EXPECT_EQ(test::readFile(matrixBackupFolder() / "MATKUMAD7.DBF"), matrix);
  EXPECT_EQ(test::readFile(matrixBackupFolder() / "FENQBMDESC7.DBF"), defs);
  // Neither backUpMatrix nor settleMatrixCopies raised a message.
  EXPECT_TRUE(prompts.messages().empty());
}

}  // namespace
}  // namespace vexa::matrices
