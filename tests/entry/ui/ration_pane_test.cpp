// The ration pane of the evaluation windows refuses a negative amount, percent or price: typed
// with a minus, the minus does not reach the cell and the tone sounds; an edit ending with a
// minus leaves the cell as it was. The window's own filter and store run for what is taken.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/ui/grid_clipboard.h"
#include "entry/ui/ration_pane.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/arrays/array_server.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

class Owner : public RationPaneOwner {
 public:
  Owner() : grid_(rows, library, {}) {
    library = {{101.0, std::string("Barley"), 0.0, 0.0, 0.0, 88.0},
               {102.0, std::string("Hay"), 0.0, 0.0, 0.0, 86.0}};
    rows = {{101.0, std::string("Barley"), std::string(11, ' '), std::string(11, ' '), std::string(11, ' ')},
            {102.0, std::string("Hay"), std::string(11, ' '), std::string(11, ' '), std::string(11, ' ')}};
  }
  RationGrid& rationGrid() override { return grid_; }
  bool amountsOnDryMatter() override { return dryMatter; }
  std::string cellTyped(long, int cell, const std::string& text) override { return rationTyped(text, cell); }
  void cellStored(int cell, bool) override { grid_.footersAfterStore(cell, dryMatter); }
  void paneChanged() override {}
  void paneCommand(const std::string&) override {}

  std::vector<ArrayRow> rows, library;
  bool dryMatter = true;

 private:
  RationGrid grid_;
};

TEST(RationPane, ANegativeAmountPercentOrPriceIsRefused) {
  ScriptedPrompter prompter;
  Owner owner;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  RationBrowser* grid = pane.grid();
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "4.5"));
  EXPECT_EQ(rt::AllTrim(owner.rationGrid().text(1, kRationAmount)), "4.500");
  for (int cell : {kRationAmount, kRationPercent, kRationPrice}) {
    SCOPED_TRACE(cell);
    const std::string before = owner.rationGrid().text(1, cell);
    const int beeps = prompter.beeps();
    grid->editCell(1, cell, "-4.5");
    EXPECT_EQ(owner.rationGrid().text(1, cell), before) << "never 4.500";
    EXPECT_EQ(prompter.beeps(), beeps + 1);
  }
  // While typing, nothing is dropped: the cell is refused as a whole when the edit ends, never
  // stored as another number than the one typed.
  const int beeps = prompter.beeps();
  const QModelIndex amount = grid->model()->index(0, kRationAmount - 1);
  for (const char* typed : {"-4,5", "1e3", "abc"}) {
    EXPECT_EQ(grid->model()->typing(amount, typed), typed);
  }
  EXPECT_EQ(prompter.beeps(), beeps);
}

// What is not a plain number of the cell's range is refused in every cell that takes typed
// input, typed with the model dialogs' rule and message, pasted with the paste's own words for
// a text that is no number; the cell keeps its value.
TEST(RationPane, TextsThatAreNoPlainNumberAreRefusedWithTheModelDialogsMessage) {
  ScriptedPrompter prompter;
  Owner owner;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  RationBrowser* grid = pane.grid();
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "4.5"));
  ASSERT_TRUE(grid->editCell(1, kRationPercent, "20"));
  ASSERT_TRUE(grid->editCell(1, kRationPrice, "0.25"));
  struct Case {
    int cell;
    const char* typed;
    const char* message;
    const char* pasted = kPasteNotNumberText;  // the paste's own words for a text no number
  };
  const Case cases[] = {
      {kRationAmount, "abc",
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"abc\" is "
       "not a number."},
      {kRationAmount, "1e3",
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"1e3\" is "
       "not a number."},
      {kRationAmount, "-5", "An amount on the dry matter basis must lie between 0 and 100 kg/day; it is -5.",
       "An amount on the dry matter basis must lie between 0 and 100 kg/day; it is -5."},
      {kRationAmount, "1.2.3",
       "An amount on the dry matter basis must be a number between 0 and 100 kg/day; \"1.2.3\" "
       "is not a number."},
      {kRationPercent, "12a", "A share of the ration must be a number between 0 and 100 %; \"12a\" is not a number."},
      {kRationPercent, "150", "A share of the ration must lie between 0 and 100 %; it is 150.",
       "A share of the ration must lie between 0 and 100 %; it is 150."},
      {kRationPrice, "-0.5", "A price must lie between 0 and 99999999.99; it is -0.5.",
       "A price must lie between 0 and 99999999.99; it is -0.5."},
  };
  for (const bool paste : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + (paste ? " pasted" : " typed"));
      const std::string before = owner.rationGrid().text(1, c.cell);
      const int beeps = prompter.beeps();
      if (paste) {
        grid->setCurrentColumn(c.cell);
        grid->server()->goTo(1);
        gridClipboard().set(c.typed);
        pane.pasteClipboard();
      } else {
        grid->editCell(1, c.cell, c.typed);
      }
      EXPECT_EQ(owner.rationGrid().text(1, c.cell), before);
      EXPECT_EQ(prompter.beeps(), beeps + 1);
      ASSERT_FALSE(prompter.messages().empty());
      EXPECT_EQ(prompter.messages().back(), paste ? c.pasted : c.message);
    }
  }
  // A plain number with a comma or a sign of its own is what it says.
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "+2,25"));
  EXPECT_EQ(rt::AllTrim(owner.rationGrid().text(1, kRationAmount)), "2.250");
}

// On the as-fed basis an amount is also its dry-matter equivalent: 999 kg of a feed with 35.4 %
// dry matter is 353.6 kg of dry matter, which no animal eats, though 999 kg as fed is within
// the as-fed limit.
TEST(RationPane, AnAsFedAmountIsCheckedByItsDryMatter) {
  ScriptedPrompter prompter;
  Owner owner;
  owner.library[0][5] = 35.4;
  owner.dryMatter = false;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  RationBrowser* grid = pane.grid();
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "250"));
  grid->editCell(1, kRationAmount, "999");
  EXPECT_EQ(rt::AllTrim(owner.rationGrid().text(1, kRationAmount)), "250.000");
  EXPECT_EQ(prompter.messages().back(),
            "No animal eats 999.000 kg of this feed a day: with 35.4 % dry matter it is 353.646 kg "
            "of dry matter, and an amount must not be above 100 kg of dry matter a day.");
  // The hay of 86 % dry matter: 116 kg is 99.76 kg of dry matter and taken, 117 kg is not.
  ASSERT_TRUE(grid->editCell(2, kRationAmount, "116"));
  grid->editCell(2, kRationAmount, "117");
  EXPECT_EQ(rt::AllTrim(owner.rationGrid().text(2, kRationAmount)), "116.000");
}

// The shares on screen follow an amount as it is stored: the grid shows every percent cell the
// owner recomputed, not only the row typed into.
TEST(RationPane, TheSharesOnScreenFollowATypedAmount) {
  ScriptedPrompter prompter;
  Owner owner;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  RationBrowser* grid = pane.grid();
  const auto shown = [grid](long row, int cell) {
    return rt::AllTrim(std::get<std::string>(grid->server()->valueAt(row, cell)));
  };
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "1"));
  EXPECT_EQ(shown(1, kRationPercent), "100.00");
  ASSERT_TRUE(grid->editCell(2, kRationAmount, "3"));
  EXPECT_EQ(shown(1, kRationPercent), "25.00");
  EXPECT_EQ(shown(2, kRationPercent), "75.00");
  EXPECT_EQ(rt::AllTrim(grid->footer(kRationPercent)), "100.00");
}

// An amount no animal eats is refused as it is typed: the tone, a message naming the limit of
// the basis in force, and the cell as it was.
TEST(RationPane, AnAmountNoAnimalEatsIsRefusedAtEntry) {
  ScriptedPrompter prompter;
  Owner owner;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  RationBrowser* grid = pane.grid();
  ASSERT_TRUE(grid->editCell(1, kRationAmount, "12"));
  for (const bool dryMatter : {true, false}) {
    SCOPED_TRACE(dryMatter);
    owner.dryMatter = dryMatter;
    const int beeps = prompter.beeps();
    grid->editCell(1, kRationAmount, "99999999");
    EXPECT_EQ(rt::AllTrim(owner.rationGrid().text(1, kRationAmount)), "12.000");
    EXPECT_EQ(prompter.beeps(), beeps + 1);
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back(),
              dryMatter ? "No animal eats 99999999.000 kg of one feed a day: an amount on the dry "
                          "matter basis must not be above 100 kg/day."
                        : "No animal eats 99999999.000 kg of one feed a day: an amount on the "
                          "as-fed basis must not be above 1000 kg/day.");
  }
  // A price or a share of that size is no amount: it is taken.
  ASSERT_TRUE(grid->editCell(1, kRationPrice, "99999"));
}

}  // namespace
}  // namespace vexa::entry
