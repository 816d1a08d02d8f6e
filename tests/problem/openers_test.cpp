// The openers of the shared tables: their messages, the servers they keep and what they set.
#include <gtest/gtest.h>

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "platform/win/file_attributes.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::MatrixKind;

// The fixture's tables are not created here, so each opener finds its file missing.
class Openers : public TablesTest {};

// Each opener returns false and shows exactly one message with the Warning... caption and the
// Information icon; the NRC definitions text is worded differently from the others.
TEST_F(Openers, MissingTableGivesOnlyItsWarning) {
  struct Case {
    bool (*open)();
    const char* text;
  } cases[] = {
      {problem::openNutrientDefinitions, "There is no FENQBMDESC7.DBF file..!"},
      {problem::openInraNutrientDefinitions, "There is no IFUSBMDESC.DBF file..!"},
      {problem::openNasemNutrientDefinitions, "There is no NASEMBMDESC.DBF file..!"},
      {problem::openNrc2001NutrientDefinitions, "ONRC01BMDESC.DBF file does not exist..!"},
      {problem::openStandardReferenceMatrix, "There is no MATKUMAD7.DBF file..!"},
      {problem::openInraReferenceMatrix, "There is no IFUSKUMAD.DBF file..!"},
      {problem::openNasemReferenceMatrix, "There is no NASEMKUMAD.DBF file..!"},
      {problem::openNrc2001ReferenceMatrix, "There is no ONRC01KUMAD.DBF file..!"},
      {problem::openOperationsTable, "There is no FENQ_ISLETME.DBF file..!"},
  };
  // Each case gets its own ScriptedPrompter, and its shown list is checked for that opener alone.
  for (const Case& c : cases) {
    ScriptedPrompter p;
    EXPECT_FALSE(c.open());
    ASSERT_EQ(p.shown().size(), 1u) << c.text;
    EXPECT_EQ(p.shown()[0].caption, "Warning...");
    EXPECT_EQ(p.shown()[0].text, c.text);
    EXPECT_EQ(p.shown()[0].icon, MsgIcon::Information);
  }
}

// rfind with position 0 checks that the text begins with the prefix naming F1.DBF.
TEST_F(Openers, MissingRegisterIsAFailedOpenNamingTheFile) {
  operation().otherOperationsExist = true;
  ASSERT_TRUE(setCurrentOperation("F1"));
  EXPECT_FALSE(problem::openRationRegister());
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Error...");
  EXPECT_EQ(prompter_.shown()[0].text.rfind("F1.DBF Failed to open ration control database! : ", 0), 0u);
}

// The opener clears the read-only attribute before opening; the server is closed so the next test
// starts with none.
TEST_F(Openers, ReadOnlyTableIsMadeWritableAndOpened) {
  ASSERT_TRUE(problem::createNutrientDefinitionTable(MatrixKind::Nasem));
  const fs::path file = root() / "NASEMBMDESC.DBF";
  ASSERT_TRUE(win::setReadOnly(file, true));
  ASSERT_TRUE(problem::openNasemNutrientDefinitions());
  EXPECT_FALSE(win::isReadOnly(file));
  problem::closeServer(problem::nutrientDescSrv);
}

// The failing second open adds a detail after the fixed prefix, and the first server stays in
// place and open; after closeServer the same opener succeeds again.
TEST_F(Openers, SecondOpenWithoutCloseFailsAndKeepsTheFirstServer) {
  ASSERT_TRUE(problem::createStandardMatrixTable());
  ASSERT_TRUE(problem::openStandardReferenceMatrix());
  const EncipheredTableServer* first = problem::referenceMatrixServer.get();
  EXPECT_FALSE(problem::openStandardReferenceMatrix());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0].rfind("Failed to open data file MATKUMAD7.DBF! : ", 0), 0u);
  EXPECT_GT(prompter_.messages()[0].size(), std::string("Failed to open data file MATKUMAD7.DBF! : ").size());
  EXPECT_EQ(problem::referenceMatrixServer.get(), first);
  EXPECT_TRUE(problem::referenceMatrixServer->isOpen());
  problem::closeServer(problem::referenceMatrixServer);
  EXPECT_TRUE(problem::openStandardReferenceMatrix());
}

// The offset is the dry-matter column's index when the kind's dry-matter field is present, or else
// a default per kind. For example, DM first gives 0 for the standard kind, FD_DM second gives 1
// for NASEM, and a table with only KOD gives 4.
TEST_F(Openers, DescriptiveFieldCountComesFromTheDryMatterColumn) {
  struct Case {
    MatrixKind kind;
    std::vector<dbf::Field> fields;
    int expected;
  } cases[] = {
      {MatrixKind::Program, problem::dryMatterMatrixFields(), 4},
      {MatrixKind::Program, {{"DM", dbf::FieldType::Character, 11, 0}, {"KOD", dbf::FieldType::Numeric, 4, 0}}, 0},
      {MatrixKind::Program, {{"KOD", dbf::FieldType::Numeric, 4, 0}}, 4},
      {MatrixKind::Inra, {{"KOD", dbf::FieldType::Numeric, 4, 0}}, 8},
      {MatrixKind::Nasem, problem::nasemMatrixFields(), 7},
      {MatrixKind::Nasem, {{"DM", dbf::FieldType::Character, 11, 0}, {"FD_DM", dbf::FieldType::Character, 11, 0}}, 1},
      {MatrixKind::Nrc, {{"CODE", dbf::FieldType::Numeric, 4, 0}}, 5},
  };
  for (const Case& c : cases) {
    const fs::path file = root() / problem::matrixInfo(c.kind).matrixFile;
    fs::remove(file);
    dbf::Table::create(file, c.fields);
    // 99 is set first, so a result equal to it shows that the opener did not set the offset.
    problem::nutrientDefinitionOffset = 99;
    ASSERT_TRUE(problem::openMatrixTable(c.kind));
    EXPECT_EQ(problem::nutrientDefinitionOffset, c.expected) << file.filename();
    // The server leaves plain the same fields the kind's info lists.
    EXPECT_EQ(problem::referenceMatrixServer->unencryptedFields(), problem::matrixInfo(c.kind).plainFields);
    problem::closeServer(problem::referenceMatrixServer);
  }
  // Opening a definition table does not touch the offset set by a matrix opener.
  ASSERT_TRUE(problem::createNutrientDefinitionTable(MatrixKind::Program));
  problem::nutrientDefinitionOffset = 42;
  ASSERT_TRUE(problem::openNutrientDefinitions());
  EXPECT_EQ(problem::nutrientDefinitionOffset, 42) << "definition openers leave it alone";
}

// The lower-case matrix file is found and deciphered with the matrix's key, then ends up with its
// upper-case name after closing; the operations table keeps its mixed-case name.
TEST_F(Openers, TablesOfAWindowsFolderAreFoundInAnyLetterCase) {
  ASSERT_TRUE(problem::createStandardMatrixTable());
  {
    EncipheredTableServer m(root() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    m.writeField("FIATI", "      1.250");
  }
  fs::rename(root() / "MATKUMAD7.DBF", root() / "matkumad7.dbf");
  ASSERT_TRUE(operations::isOperationExist());
  fs::rename(root() / "FENQ_ISLETME.DBF", root() / "Fenq_Isletme.dbf");

  ASSERT_TRUE(problem::openStandardReferenceMatrix());
  problem::referenceMatrixServer->table().goTop();
  EXPECT_EQ(problem::referenceMatrixServer->readField("FIATI"), "      1.250") << "deciphered with the matrix's own key";
  problem::closeServer(problem::referenceMatrixServer);
  EXPECT_TRUE(fs::exists(root() / "MATKUMAD7.DBF")) << "a matrix takes its canonical name";

  ASSERT_TRUE(problem::openOperationsTable());
  EXPECT_EQ(problem::operationSrv->path().filename(), "Fenq_Isletme.dbf");
  problem::closeServer(problem::operationSrv);
  EXPECT_TRUE(prompter_.messages().empty());
}

}  // namespace
}  // namespace vexa::test
