#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "platform/gui/commands.h"
#include "platform/gui/shell.h"

using namespace vexa::gui;

namespace {

constexpr MenuItemSpec kMenu[] = {
    {MenuKind::Popup, 0, 10500, "&File", "", "FILE", "File operations"},
    {MenuKind::Item, 1, 10501, "&New...", "Ctrl+Y", "YENIDOSYAGIR", "Create and open a new data file"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 10504, "&Close", "Ctrl+P", "FILECLOSE", "Close open data file", true},
    {MenuKind::Popup, 0, 10513, "Active Problems &Entries", "", "_ACTIVE", "Active problem data is entered"},
    {MenuKind::Item, 1, 10514, "&Feed Ingredient Data", "Ctrl+Y", "YM_GIRIS", "Feed ingredient entry"},
    {MenuKind::Popup, 0, 10545, "Reference &Matrices", "", "_RM", "Reference matrix operations"},
    {MenuKind::Popup, 1, 10546, "&Select a Matrix", "", "RM_SELECT", ""},
    {MenuKind::Item, 2, 10547, "&Program", "", "RMSEC_PRG", "Select base program matrix"},
    {MenuKind::Item, 1, 10554, "&Add-Delete Nutrients", "", "RM_BMEDITWIN", "Add-delete nutrients", true},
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
  EXPECT_EQ(set->symbolOf(10547), "RMSEC_PRG");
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
  EXPECT_EQ(ran, (std::vector<std::string>{"YENIDOSYAGIR", "FILECLOSE"}));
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
  EXPECT_EQ(ran, (std::vector<std::string>{"RMSEC_PRG"}));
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
  EXPECT_EQ(ran, (std::vector<std::string>{"YENIDOSYAGIR"}));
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
  EXPECT_EQ(ran, (std::vector<std::string>{"YENIDOSYAGIR"}));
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
    bool QUERYCLOSE() override { return allow; }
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
  static constexpr TemplateSpec kLayout{"YM_GIRIS_WIN", "Feed Ingredient Data", 300, 150};
  static constexpr ControlSpec kControls[] = {
      {100, "FTSTATE", Kind::FixedText, "No solution made", 4, 4, 100, 10},
      {101, "PBCOZUM", Kind::PushButton, "Solve", 4, 20, 50, 14},
  };
  class EntryWindow : public ChildWindow {
   public:
    EntryWindow() : ChildWindow(kLayout) {
      build(kControls);
      bind("PBCOZUM", &EntryWindow::PBCOZUM);
    }
    void PBCOZUM() { ++solved; }
    int solved = 0;
  };
  ShellWindow shell;
  auto* w = new EntryWindow;
  shell.addChild(w);
  w->show();
  EXPECT_EQ(w->windowTitle(), "Feed Ingredient Data");
  EXPECT_EQ(w->windowName(), "YM_GIRIS_WIN");
  EXPECT_EQ(w->findChild<QLabel*>("FTSTATE")->text(), "No solution made");
  EXPECT_EQ(w->control("PBCOZUM")->geometry(), w->units().toPixels(4, 20, 50, 14));
  static_cast<QAbstractButton*>(w->control("PBCOZUM"))->click();
  EXPECT_EQ(w->solved, 1);
  EXPECT_GE(w->surface()->width(), w->units().toPixelsX(300));
}
