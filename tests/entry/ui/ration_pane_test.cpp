// The ration pane of the evaluation windows refuses a negative amount, percent or price: typed
// with a minus, the minus does not reach the cell and the tone sounds; an edit ending with a
// minus leaves the cell as it was. The window's own filter and store run for what is taken.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "common/trtext.h"
#include "entry/ui/ration_pane.h"
#include "platform/grid/grid.h"
#include "platform/grid/gridmodel.h"
#include "platform/arrays/barrayserver.h"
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
  // The filter of a window that lets a minus through (the NASEM window's).
  std::string typingFilter(const std::string& text) override { return CHGALPHA1(text); }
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
  ORNMAT_BBROWSER* grid = pane.grid();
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
  // While typing, the minus is refused with the tone before the window's filter could keep it.
  const int beeps = prompter.beeps();
  const QModelIndex amount = grid->model()->index(0, kRationAmount - 1);
  EXPECT_EQ(grid->model()->typing(amount, "-4,5"), "4.5");
  EXPECT_EQ(prompter.beeps(), beeps + 1);
  EXPECT_EQ(grid->model()->typing(amount, "4,5"), "4.5");
  EXPECT_EQ(prompter.beeps(), beeps + 1);
}

// The shares on screen follow an amount as it is stored: the grid shows every percent cell the
// owner recomputed, not only the row typed into.
TEST(RationPane, TheSharesOnScreenFollowATypedAmount) {
  ScriptedPrompter prompter;
  Owner owner;
  RationPane pane(owner, {}, nullptr);
  pane.rebuild();
  ORNMAT_BBROWSER* grid = pane.grid();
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
  ORNMAT_BBROWSER* grid = pane.grid();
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
