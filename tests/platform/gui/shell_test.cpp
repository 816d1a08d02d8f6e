#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <set>

#include "platform/gui/commands.h"
#include "platform/gui/shell.h"
#include "support/screen_reach.h"

using namespace vexa::gui;

namespace {

constexpr MenuItemSpec kMenu[] = {
    {MenuKind::Popup, 0, 10500, "&File", "", "FILE", "File operations"},
    {MenuKind::Item, 1, 10501, "&New...", "Ctrl+Y", "NEWFILE", "Create and open a new data file"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 10504, "&Close", "Ctrl+P", "FILECLOSE", "Close open data file", true},
    {MenuKind::Popup, 0, 10513, "Active Problems &Entries", "", "_ACTIVE", "Active problem data is entered"},
    {MenuKind::Item, 1, 10514, "&Feed Ingredient Data", "Ctrl+Y", "FEED_ENTRY", "Feed ingredient entry"},
    {MenuKind::Popup, 0, 10545, "Reference &Matrices", "", "_RM", "Reference matrix operations"},
    {MenuKind::Popup, 1, 10546, "&Select a Matrix", "", "RM_SELECT", ""},
    {MenuKind::Item, 2, 10547, "&Program", "", "RMSELECT_PRG", "Select base program matrix"},
    {MenuKind::Item, 1, 10554, "&Add-Delete Nutrients", "", "RM_NUTRIENTEDITWIN", "Add-delete nutrients", true},
};

constexpr ToolbarButtonSpec kToolbar[] = {
    {10501, "STD_NEW", "Create and open a new data file"},
    {0},
    {10504, "STD_CLOSE", "Close open data file"},
};

constexpr AcceleratorSpec kKeys[] = {
    {"Ctrl+Y", 10501},
    {"Ctrl+P", 10504},
    {"Ctrl+Y", 10514},
};

std::unique_ptr<CommandSet> makeCommands(QWidget* owner, std::vector<std::string>* ran) {
  auto set = std::make_unique<CommandSet>(owner, kMenu, kToolbar, kKeys);
  set->setDispatcher([ran](const std::string& s) { ran->push_back(s); });
  return set;
}

}  // namespace

TEST(Commands, MenusAreBuiltFromTheTable) {
  QWidget owner;
  std::vector<std::string> ran;
  auto set = makeCommands(&owner, &ran);
  ASSERT_EQ(set->menus().size(), 3u);
  EXPECT_EQ(set->menus()[0]->title(), "&File");
  // Two items and a separator in File.
  EXPECT_EQ(set->menus()[0]->actions().size(), 3);
  EXPECT_EQ(set->action(10501)->text(), "&New...\tCtrl+Y");
  EXPECT_EQ(set->descriptionOf(10501), "Create and open a new data file");
  EXPECT_EQ(set->symbolOf(10547), "RMSELECT_PRG");
  // The sub-popup lies in its parent popup.
  QMenu* rm = set->menus()[2];
  ASSERT_NE(rm->actions()[0]->menu(), nullptr);
  EXPECT_EQ(rm->actions()[0]->menu()->actions()[0], set->action(10547));
  EXPECT_FALSE(set->isEnabled(10504));
  EXPECT_FALSE(set->isEnabled(10554));
  EXPECT_TRUE(set->isEnabled(10501));
}

TEST(Commands, ADisabledCommandDoesNothing) {
  QWidget owner;
  std::vector<std::string> ran;
  auto set = makeCommands(&owner, &ran);
  set->action(10501)->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(set->trigger(10504));
  set->action(10504)->trigger();
  QCoreApplication::processEvents();
  set->setEnabled(10504, true);
  EXPECT_TRUE(set->trigger(10504));
  EXPECT_EQ(ran, (std::vector<std::string>{"NEWFILE", "FILECLOSE"}));
}

TEST(Commands, TheFirstAcceleratorRowWithAKeyActs) {
  QWidget owner;
  std::vector<std::string> ran;
  auto set = makeCommands(&owner, &ran);
  EXPECT_EQ(set->commandForKey(QKeySequence("Ctrl+Y")), 10501);
  EXPECT_EQ(set->commandForKey(QKeySequence("Ctrl+P")), 10504);
  EXPECT_EQ(set->commandForKey(QKeySequence("Ctrl+Q")), 0);
  EXPECT_EQ(set->acceleratorKeys().size(), 2u);
}

TEST(Commands, ToolbarButtonsFollowTheirMenuItem) {
  QWidget owner;
  std::vector<std::string> ran;
  auto set = makeCommands(&owner, &ran);
  QAction* close = set->toolbarAction(10504);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->toolTip(), "Close open data file");
  EXPECT_EQ(close->statusTip(), "Close open data file");
  EXPECT_FALSE(close->icon().isNull());
  EXPECT_FALSE(close->isEnabled());
  set->setEnabled(10504, true);
  EXPECT_TRUE(close->isEnabled());
  close->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"FILECLOSE"}));
  // A separator stands between the two buttons.
  EXPECT_EQ(set->toolBar()->actions().size(), 3);
}

// A tooltip is no menu text: the "&" of a mnemonic written into a button's tooltip is not
// shown, while "&&" and an "&" standing alone stay an "&".
TEST(Commands, ToolbarTooltipsShowNoMnemonicMarks) {
  const struct {
    const char* written;
    const char* shown;
  } cases[] = {{"&Add new feed Ingredient", "Add new feed Ingredient"},
               {"Save && exit", "Save & exit"},
               {"Cut & paste", "Cut & paste"},
               {"Go top", "Go top"},
               {"Last &", "Last &"}};
  for (const auto& c : cases) {
    QWidget owner;
    const ToolbarButtonSpec toolbar[] = {{10501, "STD_NEW", c.written}};
    CommandSet set(&owner, kMenu, toolbar);
    ASSERT_NE(set.toolbarAction(10501), nullptr);
    EXPECT_EQ(set.toolbarAction(10501)->toolTip().toStdString(), c.shown) << c.written;
  }
}

// A later entry of a menu whose letter an earlier one has takes a free initial of its words,
// else a free letter, else none; the key it shows and its own free letter stay. The bar's
// popups and each popup at any depth are menus of their own.
TEST(Commands, EachEntryOfAMenuHasALetterOfItsOwn) {
  constexpr MenuItemSpec menu[] = {
      {MenuKind::Popup, 0, 1, "&Edit"},
      {MenuKind::Item, 1, 2, "&Cut...", "Ctrl+X"},
      {MenuKind::Item, 1, 3, "Co&py", "Ctrl+C"},
      {MenuKind::Item, 1, 4, "&Paste", "Ctrl+V"},
      {MenuKind::Separator, 1},
      {MenuKind::Item, 1, 5, "Go &Previous"},
      {MenuKind::Item, 1, 6, "&Cascade"},
      {MenuKind::Item, 1, 7, "&Ace"},
      {MenuKind::Item, 1, 8, "&Ea"},
      {MenuKind::Popup, 1, 9, "&Sub"},
      {MenuKind::Item, 2, 10, "&Cut"},
      {MenuKind::Popup, 0, 11, "&Exit"},
      {MenuKind::Popup, 0, 12, "Save && &Exit"},
  };
  QWidget owner;
  CommandSet set(&owner, menu);
  const struct {
    int id;
    const char* shown;
  } cases[] = {{2, "&Cut...\tCtrl+X"}, {3, "Co&py\tCtrl+C"}, {4, "P&aste\tCtrl+V"},
               {5, "&Go Previous"},     {6, "Ca&scade"},      {7, "Ac&e"},
               {8, "Ea"},               {9, "S&ub"},          {10, "&Cut"},
               {1, "&Edit"},            {11, "E&xit"},        {12, "&Save && Exit"}};
  for (const auto& c : cases) {
    ASSERT_NE(set.action(c.id), nullptr) << c.id;
    EXPECT_EQ(set.action(c.id)->text().toStdString(), c.shown) << c.id;
  }
}

TEST(Commands, CheckMarksAreSetOnlyByTheProgram) {
  QWidget owner;
  std::vector<std::string> ran;
  auto set = makeCommands(&owner, &ran);
  EXPECT_FALSE(set->isChecked(10547));
  set->setChecked(10547, true);
  EXPECT_TRUE(set->isChecked(10547));
  set->action(10547)->trigger();  // the click runs the command but leaves the mark alone
  QCoreApplication::processEvents();
  EXPECT_TRUE(set->isChecked(10547));
  EXPECT_EQ(ran, (std::vector<std::string>{"RMSELECT_PRG"}));
}

TEST(Shell, TheActiveChildsCommandsReplaceTheMainWindows) {
  ShellWindow shell;
  std::vector<std::string> ran;
  shell.setCommands(makeCommands(&shell, &ran));
  shell.resize(800, 600);
  shell.show();
  EXPECT_EQ(shell.menuBar()->actions().size(), 3);
  EXPECT_EQ(shell.findChildren<QShortcut*>().size(), 2);

  auto* child = new ChildWindow(QStringLiteral("CHILD"));
  static constexpr MenuItemSpec kChildMenu[] = {
      {MenuKind::Popup, 0, 1, "&Grid", "", "GRID", ""},
      {MenuKind::Item, 1, 2, "&Solve", "", "SOLVE", "Solve now"},
  };
  child->setCommands(std::make_unique<CommandSet>(child, kChildMenu));
  shell.addChild(child);
  child->show();
  shell.mdiArea()->setActiveSubWindow(child);
  EXPECT_EQ(shell.activeCommands(), child->commands());
  EXPECT_EQ(shell.menuBar()->actions().size(), 1);
  EXPECT_EQ(shell.childWindows().size(), 1u);

  child->close();  // deletes itself
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shell.childWindows().empty());
  EXPECT_EQ(shell.activeCommands(), shell.commands());
  EXPECT_EQ(shell.menuBar()->actions().size(), 3);

  // An accelerator runs the command of its first row.
  for (QShortcut* s : shell.findChildren<QShortcut*>()) {
    if (s->key() == QKeySequence("Ctrl+Y")) emit s->activated();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"NEWFILE"}));
}

// One access letter, one target: a child window without menus of its own works under the main
// window's, so its button whose letter a main menu has ("&Exit..." under "Active Problems
// &Entries") gives the letter up; a button whose letter no menu has keeps it.
TEST(Shell, AChildWindowWithoutMenusGivesUpTheLettersOfTheMainMenus) {
  static constexpr TemplateSpec kLayout{"NutrientEditWindow", "Nutrient Definitions", 200, 60};
  static constexpr ControlSpec kControls[] = {
      {100, "exitButton", Kind::PushButton, "&Exit...", 4, 4, 50, 14},
      {101, "saveButton", Kind::PushButton, "&Save", 60, 4, 50, 14},
  };
  class PlainWindow : public ChildWindow {
   public:
    PlainWindow() : ChildWindow(kLayout) { build(kControls); }
  };
  ShellWindow shell;
  std::vector<std::string> ran;
  shell.setCommands(makeCommands(&shell, &ran));
  shell.resize(800, 600);
  shell.show();
  auto* child = new PlainWindow;
  shell.addChild(child);
  child->show();
  shell.mdiArea()->setActiveSubWindow(child);
  QCoreApplication::processEvents();
  EXPECT_EQ(shell.activeCommands(), shell.commands());
  EXPECT_EQ(child->control<QAbstractButton>("exitButton")->text(), "Exit...");
  EXPECT_EQ(child->control<QAbstractButton>("saveButton")->text(), "&Save");
}

TEST(Shell, ACommandThatReplacesItsOwnMenuRunsAfterTheClick) {
  // The command behind the item swaps the main menu for another one, as the report editor
  // does. It must not run while the item's own action is still handling the click, and the
  // replaced menu must outlive that click.
  ShellWindow shell;
  std::vector<std::string> ran;
  QPointer<QAction> item;
  std::function<void()> replace = [&] {
    shell.setCommands(makeCommands(&shell, &ran));
    EXPECT_FALSE(item.isNull());  // the old menu is still there while its command runs
  };
  auto set = makeCommands(&shell, &ran);
  set->setDispatcher([&](const std::string& symbol) {
    ran.push_back(symbol);
    replace();
  });
  shell.setCommands(std::move(set));
  item = shell.commands()->action(10501);
  ASSERT_FALSE(item.isNull());
  item->trigger();
  EXPECT_TRUE(ran.empty()) << "the command ran inside the click";
  EXPECT_FALSE(item.isNull());
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"NEWFILE"}));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(item.isNull()) << "the replaced menu is dropped once the event is over";
}

TEST(Shell, StatusBarLeftPaneAndClock) {
  ShellWindow shell;
  shell.statusMessage("Window sizes saved...");
  EXPECT_EQ(shell.currentStatus(), "Window sizes saved...");
  auto* pane = new QWidget;
  shell.setLeftPane(pane, 158);
  shell.show();
  EXPECT_TRUE(shell.leftPaneShown());
  shell.showLeftPane(false);
  EXPECT_FALSE(shell.leftPaneShown());
  shell.showClock(true);
  auto* clock = shell.findChild<QLabel*>("clock");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->text().size(), 8);  // HH:mm:ss
}

// What a window's command put into the status bar goes when another window is taken up; a
// return to the same window, or a text shown in the window now active, keeps it.
TEST(Shell, AStatusTextGoesWhenAnotherWindowBecomesActive) {
  ShellWindow shell;
  shell.resize(800, 600);
  shell.show();
  auto* a = new ChildWindow(QStringLiteral("A"));
  auto* b = new ChildWindow(QStringLiteral("B"));
  for (ChildWindow* w : {a, b}) {
    w->setWidget(new QWidget);
    shell.addChild(w);
    w->show();
  }
  shell.mdiArea()->setActiveSubWindow(a);
  shell.statusMessage("File saved successfully!");
  shell.mdiArea()->setActiveSubWindow(a);
  EXPECT_EQ(shell.currentStatus(), "File saved successfully!");
  shell.mdiArea()->setActiveSubWindow(b);
  EXPECT_EQ(shell.currentStatus(), "");
  shell.statusMessage("File saved successfully...");
  shell.mdiArea()->setActiveSubWindow(b);
  EXPECT_EQ(shell.currentStatus(), "File saved successfully...");
  // The window that showed it closes: the one taken up next is another.
  b->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  shell.mdiArea()->setActiveSubWindow(a);
  EXPECT_EQ(shell.currentStatus(), "");
}

TEST(Shell, AChildWindowCanRefuseToClose) {
  class Stubborn : public ChildWindow {
   public:
    Stubborn() : ChildWindow(QStringLiteral("STUBBORN")) {}
    bool allow = false;

   protected:
    bool confirmClose() override { return allow; }
  };
  ShellWindow shell;
  auto* child = new Stubborn;
  shell.addChild(child);
  child->show();
  EXPECT_FALSE(child->close());
  EXPECT_EQ(shell.childWindows().size(), 1u);
  child->allow = true;
  EXPECT_TRUE(child->close());
}

TEST(Shell, AChildWindowIsBuiltFromItsLayout) {
  static constexpr TemplateSpec kLayout{"FEED_ENTRY_WIN", "Feed Ingredient Data", 300, 150};
  static constexpr ControlSpec kControls[] = {
      {100, "solutionStateLabel", Kind::FixedText, "No solution made", 4, 4, 100, 10},
      {101, "solveButton", Kind::PushButton, "Solve", 4, 20, 50, 14},
  };
  class EntryWindow : public ChildWindow {
   public:
    EntryWindow() : ChildWindow(kLayout) {
      build(kControls);
      bind("solveButton", &EntryWindow::solveClicked);
    }
    void solveClicked() { ++solved; }
    int solved = 0;
  };
  ShellWindow shell;
  auto* w = new EntryWindow;
  shell.addChild(w);
  w->show();
  EXPECT_EQ(w->windowTitle(), "Feed Ingredient Data");
  EXPECT_EQ(w->windowName(), "FEED_ENTRY_WIN");
  EXPECT_EQ(w->findChild<QLabel*>("solutionStateLabel")->text(), "No solution made");
  EXPECT_EQ(w->control("solveButton")->geometry(), w->units().toPixels(4, 20, 50, 14));
  static_cast<QAbstractButton*>(w->control("solveButton"))->click();
  EXPECT_EQ(w->solved, 1);
  EXPECT_GE(w->surface()->width(), w->units().toPixelsX(300));
}

namespace {

// A window of 400 by 200 dialog units with a button at each far corner.
constexpr TemplateSpec kWideLayout{"WIDE_WIN", "Wide", 400, 200};
constexpr ControlSpec kWideControls[] = {
    {100, "topLeftButton", Kind::PushButton, "Top left", 4, 4, 50, 14},
    {101, "topRightButton", Kind::PushButton, "Top right", 340, 4, 50, 14},
    {102, "bottomRightButton", Kind::PushButton, "Bottom right", 340, 180, 50, 14},
};
// The same window with two buttons above a wide "grid" that follows the window's size (16 units
// free at its right in the layout, 4 at its left), and a panel that lies over the grid.
constexpr ControlSpec kGridControls[] = {
    {100, "topLeftButton", Kind::PushButton, "Top left", 4, 4, 50, 14},
    {101, "topMiddleButton", Kind::PushButton, "Top middle", 120, 4, 50, 14},
};

class WideWindow : public ChildWindow {
 public:
  explicit WideWindow(bool withGrid = false) : ChildWindow(kWideLayout) {
    if (!withGrid) {
      build(kWideControls);
      return;
    }
    build(kGridControls);
    grid = new QWidget(surface());
    grid->setObjectName(QStringLiteral("placeholderGrid"));
    grid->setGeometry(units().toPixels(4, 22, 380, 150));
    panel = new QWidget(surface());
    panel->setGeometry(units().toPixels(10, 30, 100, 20));
  }
  QWidget* grid = nullptr;
  QWidget* panel = nullptr;
  std::vector<QSize> surfaceSizes;

 protected:
  void surfaceResized() override { surfaceSizes.push_back(surface()->size()); }
};

}  // namespace

TEST(Shell, AWindowSmallerThanItsLayoutScrollsToEveryControl) {
  ShellWindow shell;
  shell.resize(900, 700);
  shell.show();
  auto* w = new WideWindow;
  shell.addChild(w);
  w->show();
  QCoreApplication::processEvents();
  const QSize layout = w->units().toPixels(400, 200);
  // Where there is room, it opens at its layout's size and shows no scroll bar.
  EXPECT_EQ(w->surface()->size(), layout);
  auto* scroller = w->findChild<QScrollArea*>(QStringLiteral("surfaceScroller"));
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->widget(), w->surface());
  EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
  EXPECT_EQ(w->surfaceSizes.back(), layout);
  // Smaller than its layout, the window stays as small as it is made, and scrolls.
  w->resize(layout / 3);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->size(), layout / 3);
  EXPECT_EQ(w->surface()->size(), layout);
  for (const char* name : {"topLeftButton", "topRightButton", "bottomRightButton"}) {
    EXPECT_TRUE(vexa::test::reachable(*w->control(name))) << name;
  }
  // Larger, the surface takes the room, and the window learns its size.
  w->resize(layout + QSize(200, 100));
  QCoreApplication::processEvents();
  EXPECT_GT(w->surface()->width(), layout.width());
  EXPECT_EQ(w->surfaceSizes.back(), w->surface()->size());
}

TEST(Shell, AFollowerShrinksWithTheWindowDownToItsLeastSize) {
  ShellWindow shell;
  shell.resize(1200, 900);
  shell.show();
  auto* w = new WideWindow(true);
  shell.addChild(w);
  w->show();
  QCoreApplication::processEvents();
  const DialogUnits& u = w->units();
  const QRect place = w->grid->geometry();
  const QSize least = u.toPixels(200, 60);
  w->followSize(w->grid, least);
  const int margin = u.toPixelsX(4);  // as much as is free at its left
  // The surface's least size: the follower at its least with its margins, or a control that
  // keeps its place (with a gap of 4 units after it); the panel over the follower goes with it.
  EXPECT_EQ(w->surface()->minimumWidth(), place.x() + least.width() + margin);
  EXPECT_EQ(w->surface()->minimumHeight(), place.y() + least.height() + place.y());
  w->control("topMiddleButton")->move(u.toPixels(240, 4, 1, 1).topLeft());
  w->followSize(w->grid, least);
  EXPECT_EQ(w->surface()->minimumWidth(), u.toPixels(240, 4, 50, 14).right() + 1 + u.toPixelsX(4));
  w->control("topMiddleButton")->move(u.toPixels(120, 4, 1, 1).topLeft());
  w->followSize(w->grid, least);
  const QSize layout = u.toPixels(400, 200);
  auto* scroller = w->findChild<QScrollArea*>(QStringLiteral("surfaceScroller"));
  ASSERT_NE(scroller, nullptr);
  w->resize(layout * 2);
  QCoreApplication::processEvents();
  // The window's title bar and frame.
  const QSize chrome = w->size() - scroller->viewport()->size();
  const struct {
    const char* what;
    QSize room;  // for the surface, inside the window's frame
    int width;   // of the follower; 0: not looked at
    int height;
  } cases[] = {
      {"larger than the layout: as laid out", layout + QSize(300, 200), place.width(), place.height()},
      {"the layout's size: as laid out", layout, place.width(), place.height()},
      {"narrower: its right edge 4 units from the window's", QSize(layout.width() - 100, 2 * layout.height()),
       layout.width() - 100 - margin - place.x(), place.height()},
      {"narrower than it can be: its least width, and the window scrolls",
       QSize(50, 2 * layout.height()), least.width(), 0},
      {"lower than it can be: its least height, and the window scrolls",
       QSize(2 * layout.width(), 20), 0, least.height()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    w->resize(c.room + chrome);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->grid->pos(), place.topLeft());
    if (c.width) EXPECT_EQ(w->grid->width(), c.width);
    if (c.height) EXPECT_EQ(w->grid->height(), c.height);
  }
  // Placed anew by its window, the follower narrows from its new place.
  w->resize(layout + chrome);
  QCoreApplication::processEvents();
  const QRect moved = u.toPixels(4, 40, 300, 100);
  w->grid->setGeometry(moved);
  w->resize(layout + chrome + QSize(100, 100));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->grid->geometry(), moved);
  w->resize(QSize(moved.right() + 1, layout.height()) + chrome);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->grid->geometry(), QRect(moved.topLeft(), QSize(moved.width() - margin, moved.height())));
}

TEST(Shell, TileAndCascadeKeepEveryChildInsideTheWorkingArea) {
  ShellWindow shell;
  shell.resize(700, 500);
  shell.show();
  std::vector<WideWindow*> windows;
  for (int i = 0; i < 3; ++i) {
    windows.push_back(new WideWindow);
    shell.addChild(windows.back());
    windows.back()->show();
    windows.back()->resize(1000, 700);
  }
  QCoreApplication::processEvents();
  const QRect area = shell.mdiArea()->viewport()->rect();
  ASSERT_GT(windows.front()->width(), area.width());
  shell.tileChildren();
  for (WideWindow* w : windows) EXPECT_TRUE(area.contains(w->geometry())) << vexa::test::rectText(w->geometry());
  shell.cascadeChildren();
  std::set<int> corners;
  for (WideWindow* w : windows) {
    EXPECT_TRUE(area.contains(w->geometry())) << vexa::test::rectText(w->geometry());
    corners.insert(w->x());
  }
  EXPECT_EQ(corners.size(), windows.size());  // still a cascade
}

TEST(Shell, APaneLiesOnItsSurfaceWithoutAScrollArea) {
  QWidget owner;
  auto* pane = new WideWindow;
  pane->setParent(&owner);
  pane->becomePane();
  EXPECT_EQ(pane->widget(), pane->surface());
  EXPECT_EQ(pane->findChild<QScrollArea*>(QStringLiteral("surfaceScroller")), nullptr);
}
