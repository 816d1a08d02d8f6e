/*
 * Tests NutrientDefinitionList, the editable list of nutrient definitions behind a reference
 * matrix, together with the helpers of its property dialog. Each test builds the list from a
 * four-row fixture whose first row, DM, is reserved, and moves the cursor with go. It then
 * deletes, inserts, appends, edits or shifts rows and checks the short names, the 1-based
 * numbering and the two change flags. Edits are refused for duplicate or key-column short names,
 * for names that cannot name a column, and for decimals outside 0 to 6.
 */
#include "matrices/nutrient_definition_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "matrices/nutrient_values.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {
namespace {

std::vector<NutrientDefinition> fixture() {
  return {{1, "Dry Matter", "DM", "%", 4}, {2, "Crude Protein", "HP", "%", 2}, {3, "Fat", "YAG", "%", 2},
          {4, "Ash", "KUL", "%", 2}};
}

std::vector<std::string> shortNames(const NutrientDefinitionList& l) {
  std::vector<std::string> out;
  for (const auto& r : l.rows()) out.push_back(r.abrre);
  return out;
}

// Numbers must run 1, 2, 3 in row order after every structural change.
void expectNumbered(const NutrientDefinitionList& l) {
  for (size_t i = 0; i < l.rows().size(); ++i) EXPECT_EQ(l.rows()[i].number, static_cast<int>(i) + 1);
}

TEST(NutrientDefinitionList, DeleteRefusesTheReservedRowAndRenumbersBelow) {
  NutrientDefinitionList l(MatrixKind::Program, fixture());
  // A new list's cursor is on row 0, the reserved DM, so the refusal message names it and the
  // delete fails.
  EXPECT_EQ(l.deleteRefusal(), "DM reserved nutrient, don't delete!");
  EXPECT_FALSE(l.deleteCurrentRow());
  l.go(1);
  ASSERT_TRUE(l.deleteCurrentRow());
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "YAG", "KUL"}));
  expectNumbered(l);
  EXPECT_TRUE(l.definitionsChanged() && l.definitionStructureChanged());
  l.go(2);
  ASSERT_TRUE(l.deleteCurrentRow());
  // Deleting the last row of three moves the cursor onto the row before it.
  EXPECT_EQ(l.current(), 1);  // the new last row
}

TEST(NutrientDefinitionList, InsertNeverGoesAboveTheReservedRowAndLosesNoRow) {
  NutrientDefinitionList l(MatrixKind::Program, fixture());
  // The cursor is on the reserved row 0, so the blank row goes in below it, at index 1, and the
  // cursor follows it.
  ASSERT_TRUE(l.insertBlankRow());
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "", "HP", "YAG", "KUL"}));
  EXPECT_EQ(l.current(), 1);
  expectNumbered(l);
  // A blank row alone does not count as a changed definition. deleteRowsWithoutShortName then
  // removes it again.
  EXPECT_FALSE(l.definitionsChanged());
  l.deleteRowsWithoutShortName();
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "HP", "YAG", "KUL"}));
  NutrientDefinitionList empty(MatrixKind::Program, {});
  EXPECT_FALSE(empty.insertBlankRow());
}

TEST(NutrientDefinitionList, AddReusesTheFirstEmptyRow) {
  NutrientDefinitionList l(MatrixKind::Program, fixture());
  // The first call appends a blank row at index 4. The second finds that blank row and reuses it,
  // so the size stays 5.
  l.goToBlankRow();
  EXPECT_EQ(l.rows().size(), 5u);
  EXPECT_EQ(l.current(), 4);
  l.go(0);
  l.goToBlankRow();
  EXPECT_EQ(l.rows().size(), 5u);
  EXPECT_EQ(l.current(), 4);
  EXPECT_TRUE(l.rowsAdded());
}

TEST(NutrientDefinitionList, ShortNamesCompareWithoutCaseAndKeyColumnsAreRefused) {
  struct Case {
    MatrixKind kind;
    const char* abrre;
    bool refused;
  };
  // "hp" collides with HP in any case, and KOD and FD_INDEX are key columns of their matrix kinds.
  // "Fd_Ndf" is free in a Nasem matrix.
  const Case cases[] = {{MatrixKind::Program, "hp", true},         {MatrixKind::Program, "KOD", true},
                        {MatrixKind::Program, "NEW1", false},      {MatrixKind::Nasem, "FD_INDEX", true},
                        {MatrixKind::Nasem, "Fd_Ndf", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.abrre);
    NutrientDefinitionList l(c.kind, fixture());
    l.goToBlankRow();
    NutrientEdit e{true, true, "New", c.abrre, "g", "3"};
    const std::string warning = l.applyEdit(e);
    EXPECT_EQ(!warning.empty(), c.refused);
    // The edit goes to the row goToBlankRow appended, so a refusal leaves its name empty.
    const auto& row = l.rows()[l.current()];
    if (c.refused) {
      EXPECT_EQ(warning, "The entered nutrient is available in the Reference Matrix!");
      EXPECT_EQ(row.name, "");  // nothing of the dialog is written
      EXPECT_FALSE(l.definitionStructureChanged());
    } else {
      EXPECT_EQ(row.abrre, c.abrre);
      EXPECT_EQ(row.decimals, 3);
      EXPECT_TRUE(l.definitionStructureChanged() && l.definitionsChanged());
    }
  }
}

// A short name becomes a column name of the matrix table: a letter of another alphabet, a
// letter with a mark that has no plain form here, or a control character is refused with a
// message, and the row keeps what it had.
TEST(NutrientDefinitionList, ShortNamesThatCannotNameAColumnAreRefused) {
  struct Case {
    const char* typed;
    bool refused;
  };
  // "ca p" and "çğış" pass once normalised. An accented Latin letter with no plain form here, a
  // Greek word, a tab or a control character is refused.
  const Case cases[] = {{"ca p", false},  {"çğış", false},    {"CAFÉ", true},     {"ÄSCHE", true},
                        {"ΒΙΤ", true},    {"A\tB", true},     {"A\x01", true},    {"LYS_2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string normalised = normaliseShortName(c.typed);
    const std::optional<std::string> refusal = shortNameRefusal(normalised);
    EXPECT_EQ(refusal.has_value(), c.refused) << normalised;
    NutrientDefinitionList l(MatrixKind::Program, fixture());
    l.goToBlankRow();
    const std::string warning = l.applyEdit({true, true, "New", normalised, "g", "3"});
    EXPECT_EQ(warning, refusal.value_or(""));
    EXPECT_EQ(l.rows()[l.current()].abrre, c.refused ? "" : normalised);
    EXPECT_EQ(l.definitionStructureChanged(), !c.refused);
  }
  EXPECT_EQ(shortNameRefusal("CAFÉ").value_or(""),
            "The short name \"CAFÉ\" cannot name a column of the Reference Matrix: use at most 10 of the "
            "letters A to Z, the digits 0 to 9 and \"_\".");
  // The message shows a tab as "?".
  EXPECT_EQ(shortNameRefusal("A\tB").value_or("").substr(0, 21), "The short name \"A?B\" ");
}

// A number of decimals a value cell cannot be written with is refused and changes nothing.
TEST(NutrientDefinitionList, DecimalsOutsideZeroToSixAreRefused) {
  struct Case {
    const char* typed;
    bool refused;
  };
  // "2.5" leaves the field as 2, as the dialog normalises it.
  const Case cases[] = {{"-2", true}, {"7", true}, {"2.5", false}, {"0", false}, {"6", false}, {"3", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NutrientDefinitionList l(MatrixKind::Program, fixture());
    l.go(1);
    const std::string warning = l.applyEdit({false, true, "Crude Protein", "", "%", normaliseDecimals(c.typed)});
    EXPECT_EQ(!warning.empty(), c.refused) << warning;
    EXPECT_EQ(l.rows()[1].decimals, c.refused ? 2 : static_cast<int>(rt::Val(c.typed)));
    EXPECT_EQ(l.definitionsChanged(), !c.refused);
  }
  EXPECT_EQ(decimalsRefusal("-2").value_or(""),
            "The number of decimal digits is a whole number from 0 to 6: -2 is refused.");
  // Blank decimals are not refused.
  EXPECT_EQ(decimalsRefusal("   "), std::nullopt);
}

TEST(NutrientDefinitionList, ShiftMovesTheChosenRowAboveTheCursor) {
  NutrientDefinitionList l(MatrixKind::Program, fixture());
  l.go(0);
  EXPECT_FALSE(l.selectNutrientRow());  // the reserved row cannot be chosen
  l.go(3);
  ASSERT_TRUE(l.selectNutrientRow());
  // Shifting while the cursor is on the reserved row puts the chosen KUL directly below it, at
  // index 1.
  l.go(0);  // onto the reserved row: the chosen row becomes row 2
  ASSERT_TRUE(l.shiftNutrientRow());
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "KUL", "HP", "YAG"}));
  expectNumbered(l);
  l.go(1);
  ASSERT_TRUE(l.selectNutrientRow());
  // KUL at index 1 moves down to sit above YAG. Once it leaves, YAG is at index 3, KUL lands at 2,
  // and the cursor follows KUL.
  l.go(3);  // downwards: directly above the cursor row, the cursor on it
  ASSERT_TRUE(l.shiftNutrientRow());
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "HP", "KUL", "YAG"}));
  EXPECT_EQ(l.current(), 2);
  l.go(2);
  ASSERT_TRUE(l.selectNutrientRow());
  EXPECT_FALSE(l.shiftNutrientRow());  // onto itself: nothing moves
  EXPECT_EQ(shortNames(l), (std::vector<std::string>{"DM", "HP", "KUL", "YAG"}));
}

TEST(NutrientPropertyDialog, InputAndNormalising) {
  // Blank fields are padded to the widths 30, 15, 11 and 5, and decimals are right-aligned in the
  // last one.
  EXPECT_EQ(dialogInput({1, "", "", "", 0}),
            (std::vector<std::string>{std::string(30, ' '), std::string(15, ' '), std::string(11, ' '), "     "}));
  EXPECT_EQ(dialogInput({1, "Fat", "YAG", "%", 2})[3], "    2");
  // Trimmed, upper-cased, with spaces and dots turned into "_" and ş into S.
  EXPECT_EQ(normaliseShortName(" fd ndf.ş "), "FD_NDF_S");
  // Decimals keep the whole part before a comma, and text with no number gives an empty field.
  EXPECT_EQ(rt::AllTrim(normaliseDecimals("2,7")), "2");
  EXPECT_EQ(rt::AllTrim(normaliseDecimals("abc")), "");
}

}  // namespace
}  // namespace vexa::matrices
