// The active matrix rebuilt from the reference matrix.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/matrix_rebuild.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"
#include "problem/problem_reader.h"
#include "common/record_image.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::ActiveProblem;
using problem::MatrixKind;
using Record = std::map<std::string, std::string>;

// Eleven spaces, the width of every cell; a cell the rebuild gives no value stays this blank, as
// Yonca's NE_L does in the standard test below.
const std::string kBlank(11, ' ');

// Each test writes a reference matrix and its definition table under root(), fills p_ with
// problemOf, and runs the rebuild through reader_; answerMatches decides how unknown names are
// handled.
class MatrixRebuild : public TablesTest {
 protected:
  // The match dialog is set through a static setter and its lambda captures this, so it is cleared
  // here; a test that sets none then runs with no dialog, as the missing-name test needs.
  ~MatrixRebuild() override { problem::ProblemReader::setNameMatchDialog({}); }

  // A matrix of `kind` with these records, written through the enciphering server, and its
  // nutrient definitions with these units in column order (dry matter first).
  void reference(MatrixKind kind, const std::vector<Record>& records, const std::vector<const char*>& units) {
    // ASSERT_TRUE in a void helper returns from the helper only, so a failed creation leaves the
    // test running without the records below.
    ASSERT_TRUE(problem::createMatrixTable(kind));
    ASSERT_TRUE(problem::createNutrientDefinitionTable(kind));
    {
      // The block ends the server before the definition table is opened in exclusive mode.
      EncipheredTableServer m(root() / problem::matrixInfo(kind).matrixFile, false, false);
      // A created matrix already holds one starting record, so the first record is written in
      // place and each later one goes into an appended blank record.
      m->goTop();
      for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
          ASSERT_TRUE(m.appendBlankRecord());
        }
        // Fields a record does not name stay blank; Yonca, for example, has no FIATI and no NE_L.
        for (const auto& [f, v] : records[i]) m.writeField(f, v);
      }
    }
    // The created table already holds the reserved dry-matter row with NUM 1, so units[0] is not
    // written; row i gets NUM i+1. For units {"%", "%", "Mcal/kg"} the rows added are NUM 2 "%"
    // and NUM 3 "Mcal/kg".
    dbf::Table defs = dbf::Table::open(root() / problem::matrixInfo(kind).definitionFile, dbf::OpenMode::Exclusive);
    for (std::size_t i = 1; i < units.size(); ++i) {
      defs.appendBlank();
      defs.putNumber("NUM", static_cast<double>(i + 1));
      defs.put("UNIT", units[i]);
    }
  }
  // A problem of these feeds (price 9.999) and nutrients with their unit cells.
  void problemOf(int system, std::vector<std::string> feeds, std::vector<std::pair<std::string, std::string>> nutrients) {
    // The reader of an empty file stands for the reader whose matching steps the rebuild uses.
    reader_ = std::make_unique<problem::ProblemReader>(image_, p_, false);
    // Each call starts from an empty problem; besides the rows built below, only the nutrient
    // system is set.
    p_ = ActiveProblem{};
    p_.nutrientSystem = system;
    for (const auto& f : feeds) {
      p_.feedNames.push_back(f);
      // Every other cell of the row stays blank; the price 9.999 lets a test see whether a matrix
      // price replaced it.
      problem::Row row(problem::feedCell::CELLS, kBlank);
      row[problem::feedCell::NAME] = rt::PadR(f, problem::kFeedNameWidth);
      row[problem::feedCell::PRICE] = "      9.999";
      p_.feedEntry.push_back(row);
    }
    for (const auto& [n, unit] : nutrients) {
      p_.nutrientNames.push_back(n);
      p_.nutrientUnits.push_back(unit);
      // The unit cell is padded to 11, the same width as the expected rebuilt cells such as "g/Day
      // ".
      problem::Row row(problem::nutrientCell::READ_CELLS, kBlank);
      row[problem::nutrientCell::NAME] = rt::PadR(n, problem::kNutrientNameWidth);
      row[problem::nutrientCell::UNIT] = rt::PadR(unit, 11);
      p_.nutrientEntry.push_back(row);
    }
  }
  // It returns false when the rebuild fails: a cancelled match, no dialog for an unknown name, or
  // a missing or foreign definition table.
  bool rebuild() { return problem::rebuildFromReferenceMatrix(*reader_, p_); }
  // Answers every matching dialog with `answer` and records the names it was asked about.
  void answerMatches(problem::MatchAnswer answer) {
    // The first and third arguments are ignored; the label is the feed or nutrient name being
    // matched, so asked_ lists them in the order they were asked.
    problem::ProblemReader::setNameMatchDialog(
        [this, answer](const std::string&, const std::string& label, const std::vector<std::string>&) {
          asked_.push_back(label);
          return answer;
        });
  }

  // An empty record image, given to the reader in problemOf.
  RecordImage image_;
  ActiveProblem p_;
  std::unique_ptr<problem::ProblemReader> reader_;
  std::vector<std::string> asked_;
};

// DM 88.000 becomes "    88.0000" with four decimals, CP 11.500 under unit % becomes 115.0000 for
// the g/Day row, the DMI row is 1.0000 aligned left, and NE_L's 1.900 is copied as it stands.
TEST_F(MatrixRebuild, StandardSystemConvertsValuesAndTakesPricesAndUnits) {
  // The first unit belongs to the reserved dry-matter row; the other six become definition rows
  // NUM 2 to 7.
  reference(MatrixKind::Program,
            {{{"YM_ADI", "Arpa"}, {"FIATI", "      0.250"}, {"DM", "     88.000"}, {"CP", "     11.500"},
              {"NE_L", "      1.900"}},
             {{"YM_ADI", "Yonca"}, {"DM", "     90.000"}, {"CP", "     18.500"}}},
            {"%", "%", "Mcal/kg", "Mcal/kg", "Mcal/kg", "Mcal/kg", "%"});
  problemOf(problem::kStandardSystem, {"Arpa", "Yonca"},
            {{"DM", "%"}, {"DMI", "Kg"}, {"CP", " g/Day "}, {"NE_L", "Mcal/Day"}});
  ASSERT_TRUE(rebuild());
  EXPECT_TRUE(asked_.empty());
  const std::vector<problem::Cells> expected = {
      {"    88.0000", "    90.0000"},
      {"1.0000     ", "1.0000     "},
      {"   115.0000", "   185.0000"},
      {"      1.900", kBlank},
  };
  EXPECT_EQ(p_.activeMatrix, expected);
  EXPECT_EQ(p_.feedEntry[0][problem::feedCell::PRICE], "      0.250");
  EXPECT_EQ(p_.feedEntry[1][problem::feedCell::PRICE], "      9.999") << "a blank matrix price keeps the problem's";
  EXPECT_EQ(p_.nutrientUnits, (std::vector<std::string>{"%", "Kg/Day", "g/Day", "Mcal/Day"}));
  EXPECT_EQ(p_.nutrientEntry[2][problem::nutrientCell::UNIT], "g/Day      ");
  EXPECT_EQ(p_.nutrientEntry[1][problem::nutrientCell::UNIT], "Kg/Day     ");
  EXPECT_TRUE(p_.feedChanged && p_.nutrientChanged && p_.matChanged);
  // After a successful rebuild both shared servers are reset.
  EXPECT_FALSE(problem::referenceMatrixServer);
  EXPECT_FALSE(problem::nutrientDescSrv);
}

// The values stay per kg of feed; the nutrient row's unit says the daily need, as the reader's.
TEST_F(MatrixRebuild, InraSystemTakesValuesUnconverted) {
  // The INRA value 0.910 is copied unchanged, the DMI cell is "1.00" with two decimals, and the
  // price "    0.12" comes back right-aligned to eleven characters.
  reference(MatrixKind::Inra, {{{"INR_FKOD", "FV001"}, {"YM_ADI", "Ray-grass"}, {"FIATI", "    0.12"}, {"UFL", "      0.910"}}},
            {"%", "UFL/kg"});
  problemOf(problem::kInraSystem, {"FV001"}, {{"DMI", "Kg"}, {"UFL", "UFL"}});
  ASSERT_TRUE(rebuild());
  EXPECT_EQ(p_.activeMatrix, (std::vector<problem::Cells>{{"1.00       "}, {"      0.910"}}));
  EXPECT_EQ(p_.feedEntry[0][problem::feedCell::PRICE], "       0.12");
  EXPECT_EQ(p_.nutrientEntry[1][problem::nutrientCell::UNIT], "UFL/Day    ");
  EXPECT_EQ(p_.nutrientUnits[1], "UFL/Day");
}

// "Arpa ezmesi" begins with "Arpa", yet Arpa is still asked about; the answer {2, -1} removes both
// feeds, which leaves DM as one row with no cells.
TEST_F(MatrixRebuild, UnknownFeedsGoToTheMatchingStepWhichMayRemoveThem) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa ezmesi"}, {"DM", "     88.000"}}}, {"%"});
  problemOf(problem::kStandardSystem, {"Arpa", "Mısır"}, {{"DM", "%"}});
  answerMatches({2, -1});
  ASSERT_TRUE(rebuild());
  EXPECT_EQ(asked_, (std::vector<std::string>{"Arpa", "Mısır"})) << "a key's beginning is no match";
  EXPECT_TRUE(p_.feedNames.empty());
  EXPECT_EQ(p_.activeMatrix, (std::vector<problem::Cells>{{}}));
}

// XYZ is removed through the same answer, while DMI is kept and never asked about; DMI's cell is
// 1.0000 and DM's is 88.0000.
TEST_F(MatrixRebuild, RemovingAnUnknownNutrientBeforeDmiKeepsDmi) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa"}, {"DM", "     88.000"}}}, {"%"});
  problemOf(problem::kStandardSystem, {"Arpa"}, {{"XYZ", "%"}, {"DMI", "Kg"}, {"DM", "%"}});
  answerMatches({2, -1});
  ASSERT_TRUE(rebuild());
  EXPECT_EQ(asked_, std::vector<std::string>{"XYZ"}) << "\"DMI\" is never looked up in the matrix";
  EXPECT_EQ(p_.nutrientNames, (std::vector<std::string>{"DMI", "DM"}));
  EXPECT_EQ(p_.activeMatrix, (std::vector<problem::Cells>{{"1.0000     "}, {"    88.0000"}}));
}

// The answer {0, -1} cancels, so the rebuild fails with the matrix server reset and every cell of
// the two nutrient rows left at kBlank.
TEST_F(MatrixRebuild, CancelledMatchingFailsWithTheMatrixClosed) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa"}}}, {"%"});
  problemOf(problem::kStandardSystem, {"Arpa"}, {{"DM", "%"}, {"XYZ", "%"}});
  answerMatches({0, -1});
  EXPECT_FALSE(rebuild());
  EXPECT_EQ(asked_, std::vector<std::string>{"XYZ"});
  EXPECT_FALSE(problem::referenceMatrixServer);
  EXPECT_EQ(p_.activeMatrix, (std::vector<problem::Cells>{{kBlank}, {kBlank}}));
}

// No dialog is set here, so the single message names the feed and the feed list is left as it was.
TEST_F(MatrixRebuild, WithoutAMatchingDialogTheMissingNameIsToldAndTheRebuildFails) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa"}}}, {"%"});
  problemOf(problem::kStandardSystem, {"Mısır"}, {{"DM", "%"}});
  EXPECT_FALSE(rebuild());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0],
            "The feed ingredient \"Mısır\" is not in the reference matrix, so the problem could "
            "not be opened.");
  EXPECT_EQ(p_.feedNames, std::vector<std::string>{"Mısır"}) << "nothing is dropped";
}

// reference() is not called here, so no table exists; with no nutrients the rebuild succeeds
// without a message and matChanged stays false.
TEST_F(MatrixRebuild, NothingToRebuildWithoutFeedsOrNutrients) {
  problemOf(problem::kStandardSystem, {"Arpa"}, {});
  EXPECT_TRUE(rebuild());
  EXPECT_TRUE(prompter_.messages().empty()) << "no table is opened";
  EXPECT_FALSE(p_.matChanged);
}

// Only the definition table is removed, so the matrix server must be reset on this failure path
// too.
TEST_F(MatrixRebuild, MissingDefinitionTableFailsAfterClosingTheMatrix) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa"}}}, {"%"});
  fs::remove(root() / "FENQBMDESC7.DBF");
  problemOf(problem::kStandardSystem, {"Arpa"}, {{"DM", "%"}});
  EXPECT_FALSE(rebuild());
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"There is no FENQBMDESC7.DBF file..!"});
  EXPECT_FALSE(problem::referenceMatrixServer);
}

// A table holding only a NUM field, with ten blank rows, stands in place of the layout the rebuild
// reads; the one message must contain the file name.
TEST_F(MatrixRebuild, DefinitionTableOfAForeignLayoutIsReportedByName) {
  reference(MatrixKind::Program, {{{"YM_ADI", "Arpa"}, {"CP", "     11.500"}}}, {"%"});
  fs::remove(root() / "FENQBMDESC7.DBF");
  dbf::Table::create(root() / "FENQBMDESC7.DBF", {{"NUM", dbf::FieldType::Numeric, 3, 0}});
  {
    dbf::Table defs = dbf::Table::open(root() / "FENQBMDESC7.DBF", dbf::OpenMode::Exclusive);
    for (int i = 0; i < 10; ++i) defs.appendBlank();
  }
  problemOf(problem::kStandardSystem, {"Arpa"}, {{"CP", "g/Day"}});
  EXPECT_FALSE(rebuild());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("FENQBMDESC7.DBF"), std::string::npos) << prompter_.messages()[0];
  EXPECT_FALSE(problem::referenceMatrixServer);
  EXPECT_FALSE(problem::nutrientDescSrv);
}

}  // namespace
}  // namespace vexa::test
