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
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"

namespace vexa::entry {
namespace {

class Owner : public RationPaneOwner {
 public:
  Owner() : grid_(rows, library, {}) {
    library = {{101.0, std::string("Barley"), 0.0, 0.0, 0.0, 88.0}};
    rows = {{101.0, std::string("Barley"), std::string(11, ' '), std::string(11, ' '), std::string(11, ' ')}};
  }
  RationGrid& rationGrid() override { return grid_; }
  // The filter of a window that lets a minus through (the NASEM window's).
  std::string typingFilter(const std::string& text) override { return CHGALPHA1(text); }
  std::string cellTyped(long, int cell, const std::string& text) override { return rationTyped(text, cell); }
  void cellStored(int, bool) override {}
  void paneChanged() override {}
  void paneCommand(const std::string&) override {}

  std::vector<ArrayRow> rows, library;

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

}  // namespace
}  // namespace vexa::entry
