/*
 * Checks how each grid subclass reports data changes to its owner and reacts to mouse presses, and
 * how the clipboard helpers copy, cut, paste and clear one grid cell. FakeOwner implements
 * GridOwner by recording every flag set, handing out an in-stock list or null, and keeping the
 * Enter-navigation switch. Each test attaches an ArrayServer over a small table to a grid, drives
 * it through server calls or simulated presses, then reads back the owner, the server rows or the
 * prompter's status lines. The clipboard helpers share one clipboard across tests, so
 * ClipboardGrid empties it in its constructor.
 */
#include "common/ui/grid_subclasses.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "common/ui/grid_clipboard.h"
#include "grid_helpers.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa {
namespace {

using test::clickAt;
using test::clickCell;
using test::feedServer;
using test::textOf;

// flags is a set, so a flag raised twice still compares as one entry; inStockFlags gives null only
// when hasStock is false, otherwise the stock vector, which may be empty or shorter than the rows.
struct FakeOwner : GridOwner {
  std::set<GridFlag> flags;
  std::vector<bool> stock;
  bool hasStock = true;
  bool enterNavigation = true;
  void setGridFlag(GridFlag flag) override { flags.insert(flag); }
  const std::vector<bool>* inStockFlags() const override { return hasStock ? &stock : nullptr; }
  void setEnterNavigation(bool on) override { enterNavigation = on; }
};

// Rows with a logical CHK field, as the check lists have them.
std::shared_ptr<ArrayServer> checkServer(int rows) {
  std::vector<ArrayRow> data;
  // Every row starts unticked, so any true value a test sees was stored by a press.
  for (int i = 1; i <= rows; ++i) data.push_back({false, "Item " + std::to_string(i)});
  return std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"CHK", 'L', 1, 0}, {"NAME", 'C', 12, 0}}, data);
}

// Shows a grid over a server, large enough for a few rows.
void show(grid::Grid& g, std::shared_ptr<ArrayServer> server) {
  // The server goes in before show, and the size leaves room for a few rows so clickCell can find
  // a visible rectangle for each cell it presses.
  g.use(std::move(server));
  g.resize(400, 260);
  g.show();
}

// Wraps a subclass constructor as a Factory, so one case table can build grids of different types.
template <class G>
std::unique_ptr<grid::Grid> make(GridOwner* owner) {
  return std::make_unique<G>(owner);
}

using Factory = std::function<std::unique_ptr<grid::Grid>(GridOwner*)>;
using Change = std::function<void(ArrayServer&)>;

void putName(ArrayServer& s) { s.fieldPut("NAME", std::string("X")); }
void appendRow(ArrayServer& s) { s.append(); }
void deleteRow(ArrayServer& s) { s.deleteRow(); }
void wholeChange(ArrayServer& s) { s.notify(ArrayNotify::FileChange); }
// Moves the record away and back without touching any field; used to show that movement alone
// raises no flag.
void moveOnly(ArrayServer& s) {
  s.skip(1);
  s.goTop();
}

// The flag depends on the subclass, the change and sometimes the current column: ManualFeedBrowser
// raises rowsChanged only at column 2, and NutrientDefinitionGrid adds definitionStructureChanged
// for column 3 or a delete.
TEST(GridSubclasses, OwnerFlagsOnDataChanges) {
  using F = GridFlag;
  struct Case {
    const char* what;
    Factory factory;
    int currentColumn;
    Change change;
    std::set<GridFlag> expected;
  } cases[] = {
      {"feed field", make<FeedBrowser>, 1, putName, {F::rowsChanged}},
      {"two-pane feed append", make<TwoPaneFeedBrowser>, 1, appendRow, {F::rowsChanged}},
      {"nutrient delete", make<NutrientBrowser>, 1, deleteRow, {F::rowsChanged}},
      {"ratio whole", make<RatioBrowser>, 1, wholeChange, {F::rowsChanged}},
      {"feed group move only", make<FeedGroupBrowser>, 1, moveOnly, {}},
      {"active matrix field", make<ActiveMatrixBrowser>, 1, putName, {F::rowsChanged}},
      {"ration field", make<RationBrowser>, 1, putName, {F::rowsChanged}},
      {"two-pane nutrient field", make<TwoPaneNutrientBrowser>, 1, putName, {F::rowsChanged}},
      {"reference matrix field", make<ReferenceMatrixBrowser>, 1, putName, {F::referenceMatrixChanged}},
      {"feed form field", make<FeedFormBrowser>, 1, putName, {F::feedFormChanged}},
      {"feed form append", make<FeedFormBrowser>, 1, appendRow, {F::feedFormChanged}},
      {"feed form delete", make<FeedFormBrowser>, 1, deleteRow, {F::feedFormChanged}},
      {"ration register field", make<RationRegisterBrowser>, 1, putName, {F::registerChanged}},
      {"feed picker field", make<FeedPickerBrowser>, 1, putName, {F::checksChanged}},
      {"group member field", make<GroupMemberBrowser>, 1, putName, {F::checksChanged}},
      {"nutrient picker field", make<NutrientPickerBrowser>, 1, putName, {F::checksChanged}},
      {"multiple choice field", make<MultiChoiceBrowser>, 1, putName, {}},
      {"single choice field", make<SingleChoiceBrowser>, 1, putName, {}},
      {"manual amount column", make<ManualFeedBrowser>, 2, putName, {F::rowsChanged}},
      {"manual other column", make<ManualFeedBrowser>, 1, putName, {}},
      {"nutrient definition append", make<NutrientDefinitionGrid>, 3, appendRow, {}},
      {"nutrient definition delete", make<NutrientDefinitionGrid>, 1, deleteRow, {F::definitionsChanged, F::definitionStructureChanged}},
      {"nutrient definition column 2", make<NutrientDefinitionGrid>, 2, putName, {F::definitionsChanged}},
      {"nutrient definition column 3", make<NutrientDefinitionGrid>, 3, putName, {F::definitionsChanged, F::definitionStructureChanged}},
      {"nutrient definition whole, column 3", make<NutrientDefinitionGrid>, 3, wholeChange, {F::definitionsChanged, F::definitionStructureChanged}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh owner and server for each case keep flags from one case out of the next.
    FakeOwner owner;
    auto g = c.factory(&owner);
    auto server = feedServer();
    g->use(server);
    // Set before the change, because some subclasses choose the flag by the current column at the
    // moment the server notifies.
    g->setCurrentColumn(c.currentColumn);
    c.change(*server);  // written by the owner's own code: marks as a user's edit would
    EXPECT_EQ(owner.flags, c.expected);
  }
}

// Each case runs against three feed browsers. In "no flags" hasStock stays true, so the owner
// returns an empty list rather than null; in "row without a flag" the third row (index 2) lies
// past the two-entry list, and both expect no notice.
TEST(GridSubclasses, StockNoticeOnLeftPressOfAnOutOfStockFeed) {
  struct Case {
    const char* what;
    std::vector<bool> stock;
    int row;  // 0-based grid row clicked
    Qt::MouseButton button;
    bool notice;
  } cases[] = {
      {"out of stock", {true, false, true}, 1, Qt::LeftButton, true},
      {"in stock", {true, false, true}, 0, Qt::LeftButton, false},
      {"right button", {true, false, true}, 1, Qt::RightButton, false},
      {"no flags", {}, 1, Qt::LeftButton, false},
      {"row without a flag", {true, true}, 2, Qt::LeftButton, false},
  };
  for (const Case& c : cases) {
    for (Factory factory : {Factory(make<FeedBrowser>), Factory(make<TwoPaneFeedBrowser>),
                            Factory(make<ManualFeedBrowser>)}) {
      SCOPED_TRACE(c.what);
      ScriptedPrompter prompter;
      FakeOwner owner;
      owner.stock = c.stock;
      auto g = factory(&owner);
      show(*g, feedServer());
      // The row is 0-based but the column 1-based; clickCell turns column 1 into model column 0.
      clickCell(*g, c.row, 1, c.button);
      std::vector<std::string> statuses;
      // Only status prompts are compared, so other kinds the grid may show do not affect the
      // result.
      for (const auto& s : prompter.shown()) {
        if (s.kind == "status") statuses.push_back(s.text);
      }
      EXPECT_EQ(statuses, c.notice ? std::vector<std::string>{kOutOfStockNotice}
                                   : std::vector<std::string>{});
    }
  }
}

// Pressing row 1 (record 2) ticks its CHK field; the registered client reads the lock at the
// FieldChange notice, showing the value is stored while record 2 is locked and that the lock is
// released to 0 afterwards.
TEST(GridSubclasses, CheckToggleUnderTheRecordLock) {
  FakeOwner owner;
  GroupMemberBrowser g(&owner);
  auto server = checkServer(3);
  show(g, server);
  long lockedWhileStored = -1;
  server->registerClient([&](ArrayNotify code, const std::string&) -> std::optional<bool> {
    if (code == ArrayNotify::FieldChange) lockedWhileStored = server->lockedRecord();
    return std::nullopt;
  });
  clickCell(g, 1, 2);
  EXPECT_EQ(server->data()[1][0], ArrayValue(true));
  EXPECT_EQ(lockedWhileStored, 2);
  EXPECT_EQ(server->lockedRecord(), 0);
  EXPECT_EQ(owner.flags, std::set<GridFlag>{GridFlag::checksChanged});
  // Pressing the check column itself toggles the same mark back; the flag set still holds one
  // entry.
  clickCell(g, 1, 1);
  EXPECT_EQ(server->data()[1][0], ArrayValue(false));  // two clicks restore the mark
  EXPECT_EQ(owner.flags, std::set<GridFlag>{GridFlag::checksChanged});

  // Neither a right press on a row nor a left press below the last row ticks anything, so every
  // row stays false.
  clickCell(g, 0, 2, Qt::RightButton);
  clickAt(g, QPoint(5, g.view()->viewport()->height() - 3));  // below the last row
  for (const ArrayRow& row : server->data()) EXPECT_EQ(row[0], ArrayValue(false));
}

// The multiple-choice list ticks the row like the check lists but raises no flag on its owner.
TEST(GridSubclasses, TopBottomListTogglesWithoutMarking) {
  FakeOwner owner;
  MultiChoiceBrowser g(&owner);
  auto server = checkServer(2);
  show(g, server);
  clickCell(g, 0, 2);
  EXPECT_EQ(server->data()[0][0], ArrayValue(true));
  EXPECT_TRUE(owner.flags.empty());
}

// Both presses end in column 3; only the left press, here on column 2, toggles the tick, while the
// right press leaves record 2 unticked.
TEST(GridSubclasses, FeedPickerMovesToColumnThreeOnEveryPress) {
  FakeOwner owner;
  FeedPickerBrowser g(&owner);
  auto server = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"CHK", 'L', 1, 0}, {"CODE", 'C', 4, 0}, {"NAME", 'C', 12, 0}},
      std::vector<ArrayRow>{{false, std::string("1"), std::string("Barley")},
                            {false, std::string("2"), std::string("Hay")}});
  show(g, server);
  clickCell(g, 1, 1, Qt::RightButton);
  EXPECT_EQ(g.currentColumn(), 3);
  EXPECT_EQ(server->data()[1][0], ArrayValue(false));
  clickCell(g, 1, 2);
  EXPECT_EQ(g.currentColumn(), 3);
  EXPECT_EQ(server->data()[1][0], ArrayValue(true));
}

TEST(GridSubclasses, FeedFormsSwitchEnterNavigationOff) {
  for (Factory factory : {Factory(make<FeedFormBrowser>), Factory(make<RationRegisterBrowser>)}) {
    FakeOwner owner;
    auto g = factory(&owner);
    show(*g, feedServer());
    // Makes the grid's window active so the press can give it the keyboard focus, which is when
    // the owner's Enter navigation is switched off.
    QApplication::setActiveWindow(g.get());
    clickCell(*g, 0, 1);  // the press gives the grid the focus
    EXPECT_FALSE(owner.enterNavigation);
  }
}

// A check column opened at position 1 shifts NAME to 2. Record 5 starts ticked; pressing record 2
// moves the single mark there, a second press clears it to zero marks, and cellClicked after
// goTo(4) ticks record 4 without any press.
TEST(GridSubclasses, ChoiceListKeepsOneCheckedRow) {
  FakeOwner owner;
  SingleChoiceBrowser g(&owner);
  auto server = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"NAME", 'C', 12, 0}},
      std::vector<ArrayRow>{{std::string("A")}, {std::string("B")}, {std::string("C")},
                            {std::string("D")}, {std::string("E")}});
  show(g, server);
  grid::Column chk;
  chk.kind = grid::ColumnKind::Check;
  chk.name = "CHK";
  g.openColumn(chk, 1);
  g.setChecked(1, 5, true);
  clickCell(g, 1, 2);
  EXPECT_TRUE(g.checked(1, 2));
  EXPECT_EQ(g.checkedCount(1), 1);
  clickCell(g, 1, 2);
  EXPECT_EQ(g.checkedCount(1), 0);
  server->goTo(4);
  g.cellClicked();  // called by the owner, as for a key
  EXPECT_TRUE(g.checked(1, 4));
  EXPECT_EQ(g.checkedCount(1), 1);
}

// ---------------------------------------------------------------------------------------------
// Grid clipboard

struct ClipboardGrid {
  // Declared before grid, so the owner exists when the grid is built from its address and outlives
  // it on destruction.
  FakeOwner owner;
  std::shared_ptr<ArrayServer> server = feedServer();
  FeedBrowser grid{&owner};
  int afterStores = 0;
  ClipboardGrid() {
    gridClipboard().clear();
    grid.use(server);
    // Makes PRICE editable; the rules below take effect once columnChanged(2) is called.
    grid::Column& price = grid.column(2);
    price.editable = true;
    // The typed-input check: a comma becomes a point, the number 11 wide with 3 decimals.
    price.rules.end = [](const grid::CellContext&, const std::string& typed, bool) {
      std::string t = typed;
      for (char& c : t) c = c == ',' ? '.' : c;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%11.3f", std::strtod(t.c_str(), nullptr));
      return std::string(buf);
    };
    // Counts stores so a test can check that a paste ran the after-store step once.
    price.rules.afterStore = [this](const grid::CellContext&) { ++afterStores; };
    grid.columnChanged(2);
  }
  void at(long recno, int pos) {
    server->goTo(recno);
    grid.setCurrentColumn(pos);
  }
  // recno is 1-based, hence the minus one; field 1 is PRICE.
  std::string price(long recno) { return textOf(server->data()[static_cast<std::size_t>(recno - 1)][1]); }
};

// Copy takes record 1's price, paste writes it into record 3, running afterStore and raising
// rowsChanged. Cut blanks the 11-wide cell yet keeps the value on the clipboard; clear blanks the
// cell and leaves the clipboard as it was.
TEST(GridClipboard, CopyCutPasteClear) {
  ClipboardGrid c;
  c.at(1, 2);
  EXPECT_TRUE(copyGridCell(c.grid));
  EXPECT_EQ(gridClipboard().value(), std::optional<std::string>("      2.000"));
  c.at(3, 2);
  EXPECT_TRUE(pasteGridCell(c.grid));
  EXPECT_EQ(c.price(3), "      2.000");
  EXPECT_EQ(c.afterStores, 1);
  EXPECT_TRUE(c.owner.flags.count(GridFlag::rowsChanged));

  EXPECT_TRUE(cutGridCell(c.grid));
  EXPECT_EQ(c.price(3), std::string(11, ' '));
  EXPECT_EQ(gridClipboard().value(), std::optional<std::string>("      2.000"));

  // The pasted "2,5" passes through rules.end and lands as "      2.500".
  gridClipboard().set("2,5");  // goes through the typed-input check
  EXPECT_TRUE(pasteGridCell(c.grid));
  EXPECT_EQ(c.price(3), "      2.500");

  EXPECT_TRUE(clearGridCell(c.grid));
  EXPECT_EQ(c.price(3), std::string(11, ' '));
  EXPECT_EQ(gridClipboard().value(), std::optional<std::string>("2,5"));
}

// On the read-only name column all four helpers return false and change neither the cell nor the
// clipboard. Copying a blank cell succeeds but leaves the clipboard empty, so the next paste
// returns false and record 1 keeps its price.
TEST(GridClipboard, NothingHappensOnReadOnlyColumnsOrWithAnEmptyClipboard) {
  ClipboardGrid c;
  gridClipboard().set("      9.000");
  c.at(1, 1);  // the name column is not editable
  EXPECT_FALSE(copyGridCell(c.grid));
  EXPECT_FALSE(cutGridCell(c.grid));
  EXPECT_FALSE(pasteGridCell(c.grid));
  EXPECT_FALSE(clearGridCell(c.grid));
  EXPECT_EQ(textOf(c.server->data()[0][0]), "Barley");
  EXPECT_EQ(gridClipboard().value(), std::optional<std::string>("      9.000"));

  c.at(2, 2);
  ASSERT_TRUE(clearGridCell(c.grid));
  ASSERT_TRUE(copyGridCell(c.grid));  // a blank cell: the clipboard counts as empty
  EXPECT_TRUE(gridClipboard().empty());
  c.at(1, 2);
  EXPECT_FALSE(pasteGridCell(c.grid));
  EXPECT_EQ(c.price(1), "      2.000");
}

TEST(GridClipboard, ColumnPasteCheckCanRefuse) {
  ClipboardGrid c;
  // A column paste hook can refuse a record by returning nullopt; what it returns is stored as it
  // stands, so "7,7" skips the rules.end reformatting.
  c.grid.column(2).paste = [](const grid::CellContext& ctx,
                              const std::string& clip) -> std::optional<std::string> {
    if (ctx.recno == 2) return std::nullopt;
    return clip;  // unchanged, no normalisation
  };
  gridClipboard().set("7,7");
  c.at(2, 2);
  EXPECT_FALSE(pasteGridCell(c.grid));
  EXPECT_EQ(c.price(2), "      1.500");
  c.at(1, 2);
  EXPECT_TRUE(pasteGridCell(c.grid));
  EXPECT_EQ(c.price(1), "7,7");
}

}  // namespace
}  // namespace vexa
