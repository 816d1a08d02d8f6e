// The navigation bar widget with the pane's groups and items: clicks reach the handler, disabled
// items stay silent, hover and press show, palette changes re-apply the style, and a screenshot.
#include "app/ui/navbar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include "app/navbar/navigation_table.h"
#include "app/navbar/paint_geometry.h"
#include "app/ui/navbar_contents.h"
#include "support/test_support.h"

namespace vexa {
namespace {

using navbar::Rgb;
using navbar::PixelRect;

// Midpoint by integer division: left 10, right 51, top 20, bottom 41 gives (30, 30).
QPoint centreOf(const PixelRect& r) { return QPoint((r.leftX + r.rightX) / 2, (r.topY + r.bottomY) / 2); }

// Sent synchronously, with the global position mapped from the widget point, so the bar's state
// can be checked as soon as the call returns.
void send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

void press(QWidget& w, QPoint at) { send(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
void release(QWidget& w, QPoint at) { send(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
void hover(QWidget& w, QPoint at) { send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
// A press and release at one point, which the bar takes as a click.
void click(QWidget& w, QPoint at) {
  press(w, at);
  release(w, at);
}

QColor pixel(const QImage& img, QPoint p) { return img.pixelColor(p); }

// Each test gets a fresh 200 by 600 bar filled with the program's groups, whose handler records
// clicked names.
class NavigationBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillNavigationBar(bar);
    bar.resize(200, 600);
    bar.setItemClickedHandler([this](const std::string& name) { clicked.push_back(name); });
    bar.show();
    QApplication::processEvents();
    image = bar.grab().toImage();  // paints, so the layout is in place
  }
  // Item areas are valid only once the bar is laid out, which is why tests grab the bar after a
  // resize or group change before reading them.
  QPoint itemPoint(const char* name) {
    const navbar::NavBarItem* item = bar.bar().findItem(name);
    EXPECT_NE(item, nullptr) << name;
    return centreOf(item->area());
  }
  QPoint headerPoint(const char* name) { return centreOf(bar.bar().headerNamed(name)->area()); }

  NavigationBar bar;
  // Names the handler received, in order; tests compare it whole, so an extra or missing run
  // fails.
  std::vector<std::string> clicked;
  // The bar as first painted, used by the Screenshot test.
  QImage image;
};

TEST_F(NavigationBarTest, PaneContentsAtStart) {
  const navbar::NavBarModel& b = bar.bar();
  ASSERT_EQ(b.headerCount(), 5);
  int items = 0;
  std::vector<std::string> enabled;
  for (int i = 0; i < b.headerCount(); ++i) {
    const navbar::NavBarHeader& h = b.header(i);
    // Item positions count from 1; items advances once per item across all five headers, giving
    // 16.
    for (int j = 1; j <= h.itemCount(); ++j, ++items)
      if (h.itemAtPosition(j)->isEnabled()) enabled.push_back(h.itemAtPosition(j)->elementName());
  }
  EXPECT_EQ(items, 16);
  EXPECT_EQ(enabled, (std::vector<std::string>{"NRCSAMPLEFEED", "NRC_NUT_REQ_REP", "INRA_NUT_REQ_REP", "ASFEDPRICELIST"}));
  EXPECT_EQ(b.activeHeaderName(), "ACTIVE_PROBLEM_ENTRIES");
  EXPECT_EQ(b.style(), navbar::Style::Flat);
  EXPECT_EQ(b.itemSpacing(), 8);
  EXPECT_EQ(b.backgroundColor(), (Rgb{127, 127, 127}));
  EXPECT_EQ(b.highlightBackgroundColor(), (Rgb{127, 127, 127}));
  EXPECT_EQ(bar.imageList().size(), 19);
  // imageIndex counts from 1, so index 19 is list entry 18, the last of 19.
  EXPECT_FALSE(bar.imageList()[18].isNull());  // the four-pane item's picture, index 19
  EXPECT_EQ(b.findItem("QUADRUPLEWINDOW")->imageIndex(), 19);
}

TEST_F(NavigationBarTest, ClickOnAnEnabledItemRunsItsCommand) {
  QStringList signalled;
  // The name must reach both the handler set in SetUp and the itemClicked signal, once each.
  QObject::connect(&bar, &NavigationBar::itemClicked, [&](const QString& name) { signalled << name; });
  ASSERT_TRUE(bar.setItemEnabled("FEED_ENTRY", true));
  click(bar, itemPoint("FEED_ENTRY"));
  EXPECT_EQ(clicked, (std::vector<std::string>{"FEED_ENTRY"}));
  EXPECT_EQ(signalled, QStringList{"FEED_ENTRY"});
}

// An item disabled at start is neither pressed nor run, and enabling then disabling it must return
// it to that state.
TEST_F(NavigationBarTest, DisabledItemDoesNotFire) {
  click(bar, itemPoint("NUTRIENT_ENTRY"));
  EXPECT_FALSE(bar.bar().findItem("NUTRIENT_ENTRY")->isPressed());
  bar.setItemEnabled("NUTRIENT_ENTRY", true);
  bar.setItemEnabled("NUTRIENT_ENTRY", false);
  click(bar, itemPoint("NUTRIENT_ENTRY"));
  EXPECT_TRUE(clicked.empty());
}

TEST_F(NavigationBarTest, OpeningAnotherGroupAndRunningItsCommand) {
  QStringList opened;
  QObject::connect(&bar, &NavigationBar::headerChanged, [&](const QString& name) { opened << name; });
  click(bar, headerPoint("SOLUTIONS"));
  EXPECT_EQ(opened, QStringList{"SOLUTIONS"});
  EXPECT_EQ(bar.bar().activeHeaderName(), "SOLUTIONS");
  // Repaints so the newly opened group's item areas are laid out before their centres are read.
  bar.grab();
  click(bar, itemPoint("NRCSAMPLEFEED"));
  click(bar, itemPoint("OPTIMAL_SOLUTION"));  // disabled until a problem is open
  EXPECT_EQ(clicked, (std::vector<std::string>{"NRCSAMPLEFEED"}));
}

// The keyboard alone: the bar takes the focus, Down and Up move among the open group's items,
// Right and Left open the next and previous group, Enter runs an enabled item (a disabled one
// runs nothing).
TEST_F(NavigationBarTest, TheKeyboardMovesOpensGroupsAndRunsItems) {
  // The window must be active for the key clicks below to reach the focused bar.
  EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
  bar.setFocus();
  bar.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
  EXPECT_EQ(bar.focusItem(), "FEED_ENTRY") << "the open group's first item";
  QTest::keyClick(&bar, Qt::Key_Down);
  EXPECT_EQ(bar.focusItem(), "NUTRIENT_ENTRY");
  // Return on the disabled second item runs nothing; Up goes back to the first, which Space runs
  // once enabled.
  QTest::keyClick(&bar, Qt::Key_Return);
  EXPECT_TRUE(clicked.empty()) << "a disabled item runs nothing";
  QTest::keyClick(&bar, Qt::Key_Up);
  bar.setItemEnabled("FEED_ENTRY", true);
  QTest::keyClick(&bar, Qt::Key_Space);
  EXPECT_EQ(clicked, (std::vector<std::string>{"FEED_ENTRY"}));

  QStringList opened;
  QObject::connect(&bar, &NavigationBar::headerChanged, [&](const QString& name) { opened << name; });
  // Three Right presses from the first group open the second, third and fourth in turn, each
  // reported by headerChanged.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&bar, Qt::Key_Right);
  EXPECT_EQ(bar.bar().activeHeaderName(), "SOLUTIONS");
  EXPECT_EQ(opened, (QStringList{"DUAL_WINDOWS", "MULTIPLE_WINDOWS", "SOLUTIONS"}));
  QTest::keyClick(&bar, Qt::Key_Down);
  QTest::keyClick(&bar, Qt::Key_Down);
  // Enter here is the keypad key, unlike Return above; both run the focused item.
  QTest::keyClick(&bar, Qt::Key_Enter);
  EXPECT_EQ(clicked, (std::vector<std::string>{"FEED_ENTRY", "NRCSAMPLEFEED"}));
  QTest::keyClick(&bar, Qt::Key_Left);
  EXPECT_EQ(bar.bar().activeHeaderName(), "MULTIPLE_WINDOWS");
  const auto shot = test::artifactDir() / "navbar_keyboard.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(bar.grab().save(QString::fromStdString(shot.string())));
}

// A short pane scrolls to keep the item the keyboard stands on in sight.
TEST_F(NavigationBarTest, TheKeyboardScrollsAShortPane) {
  // At 250 pixels the open group no longer fits, so moving focus down must scroll it: the first
  // visible item passes 1 while the last reaches at least 5.
  bar.resize(200, 250);
  bar.grab();
  const navbar::NavBarHeader& open = *bar.bar().activeHeader();
  bar.setFocus();
  for (int i = 0; i < 5; ++i) QTest::keyClick(&bar, Qt::Key_Down);
  EXPECT_EQ(bar.focusItem(), "FEEDGROUP_ENTRY");
  EXPECT_GE(open.lastVisibleItem(), 5);
  EXPECT_GT(open.firstVisibleItem(), 1);
}

// A screen reader finds the groups as tabs with their items, each named, its state as the bar
// shows it; "press" opens a group and runs an item.
TEST_F(NavigationBarTest, GroupsAndItemsAreInTheAccessibilityTree) {
  // The bar is a tab list of five groups, each tab holding its items; parent and index links must
  // agree both ways.
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&bar);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->role(), QAccessible::PageTabList);
  ASSERT_EQ(tree->childCount(), 5);
  QAccessibleInterface* entries = tree->child(0);
  EXPECT_EQ(entries->role(), QAccessible::PageTab);
  EXPECT_EQ(entries->text(QAccessible::Name), "Active Problem Entries");
  EXPECT_TRUE(entries->state().selected);
  EXPECT_EQ(tree->indexOfChild(entries), 0);
  EXPECT_EQ(entries->parent(), tree);
  ASSERT_EQ(entries->childCount(), 5);
  QAccessibleInterface* feeds = entries->child(0);
  EXPECT_EQ(feeds->role(), QAccessible::ListItem);
  EXPECT_EQ(feeds->text(QAccessible::Name), "Feed Ingredient Data");
  EXPECT_TRUE(feeds->state().disabled);
  EXPECT_FALSE(feeds->state().invisible);
  EXPECT_EQ(feeds->parent(), entries);
  // Accessible rectangles are in screen coordinates, so the item's centre is mapped to global
  // first.
  EXPECT_TRUE(feeds->rect().contains(bar.mapToGlobal(itemPoint("FEED_ENTRY"))));

  QAccessibleInterface* solution = tree->child(3);
  EXPECT_EQ(solution->text(QAccessible::Name), "Solution Processes");
  EXPECT_FALSE(solution->state().selected);
  QAccessibleInterface* nrc = solution->child(2);
  EXPECT_EQ(nrc->text(QAccessible::Name), "NRC-2001 Dairy");
  EXPECT_TRUE(nrc->state().invisible) << "its group is closed";
  ASSERT_NE(nrc->actionInterface(), nullptr);
  // Pressing an item of a closed group opens that group, then runs the item, moving the selected
  // state from the first group to the fourth.
  nrc->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(bar.bar().activeHeaderName(), "SOLUTIONS");
  EXPECT_EQ(clicked, (std::vector<std::string>{"NRCSAMPLEFEED"}));
  EXPECT_TRUE(solution->state().selected);
  EXPECT_FALSE(entries->state().selected);
}

TEST_F(NavigationBarTest, HoverAndPressChangeTheLook) {
  bar.setItemEnabled("FEED_ENTRY", true);
  bar.grab();
  const navbar::NavBarItem& item = *bar.bar().findItem("FEED_ENTRY");
  const QPoint at = itemPoint("FEED_ENTRY");
  const QPoint label(centreOf(item.labelArea()));
  // Hover over the label of an enabled item: caption in the selection colour, underlined.
  const QImage before = bar.grab().toImage();
  hover(bar, label);
  EXPECT_EQ(bar.bar().hotItem(), "FEED_ENTRY");
  const QImage hot = bar.grab().toImage();
  const QRect labelRect(item.labelArea().leftX, item.labelArea().topY, item.labelArea().width(), item.labelArea().height());
  const QColor highlight = bar.palette().color(QPalette::Highlight);
  // Every pixel of the label rectangle is scanned for the palette's highlight colour, as only its
  // presence is checked.
  bool hasHighlightText = false;
  for (int x = labelRect.left(); x <= labelRect.right(); ++x)
    for (int y = labelRect.top(); y <= labelRect.bottom(); ++y)
      if (pixel(hot, {x, y}) == highlight) hasHighlightText = true;
  EXPECT_TRUE(hasHighlightText);
  EXPECT_NE(before.copy(labelRect), hot.copy(labelRect));

  // Pressed: the icon moves one pixel down.
  press(bar, at);
  EXPECT_TRUE(item.isPressed());
  // The Flat style's image position drops one pixel while pressed; the region compare below checks
  // the drawn icon changed too.
  EXPECT_EQ(navbar::itemImagePos(item, navbar::Style::Flat).y, item.area().topY + 1);
  const QImage pressed = bar.grab().toImage();
  const QRect iconRect(item.area().leftX, item.area().topY, 32, 33);
  EXPECT_NE(hot.copy(iconRect), pressed.copy(iconRect));
  release(bar, at);
  EXPECT_FALSE(item.isPressed());

  // Leaving the bar takes the highlight away.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&bar, &leave);
  // An empty name means no item is hot.
  EXPECT_EQ(bar.bar().hotItem(), "");
}

TEST_F(NavigationBarTest, ShortPaneScrollsWithTheArrows) {
  bar.resize(200, 250);
  bar.grab();
  const navbar::NavBarHeader& open = *bar.bar().activeHeader();
  ASSERT_TRUE(open.downArrowShown());
  // One click on the down arrow scrolls one item, to first visible 2; the wheel's +120 angle
  // delta, one notch up, scrolls back to 1.
  click(bar, centreOf(open.downArrow().area()));
  EXPECT_EQ(open.firstVisibleItem(), 2);
  QWheelEvent wheel(QPointF(100, 100), QPointF(bar.mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&bar, &wheel);
  EXPECT_EQ(open.firstVisibleItem(), 1);
}

TEST_F(NavigationBarTest, PaletteChangeReappliesTheStyleASecondLater) {
  EXPECT_FALSE(bar.themeRefreshPending());  // showing the bar is no theme change
  const QPalette old = QApplication::palette();
  QPalette changed = old;
  changed.setColor(QPalette::Button, QColor(10, 20, 30));
  QApplication::setPalette(changed);
  QApplication::processEvents();
  // The palette change only marks a refresh as pending; the colours stay grey until reapplyStyle
  // runs.
  EXPECT_TRUE(bar.themeRefreshPending());
  EXPECT_EQ(bar.bar().backgroundColor(), (Rgb{127, 127, 127}));  // not yet
  bar.reapplyStyle();  // what the one-shot timer runs
  EXPECT_FALSE(bar.themeRefreshPending());
  // Both backgrounds follow the palette's Button colour, here (10, 20, 30).
  EXPECT_EQ(bar.bar().backgroundColor(), (Rgb{10, 20, 30}));
  EXPECT_EQ(bar.bar().highlightBackgroundColor(), (Rgb{10, 20, 30}));
  // The application palette is shared by every test, so it is restored and the style reapplied to
  // clear the refresh this change raised.
  QApplication::setPalette(old);
  QApplication::processEvents();
  bar.reapplyStyle();
}

TEST_F(NavigationBarTest, Screenshot) {
  // The pane at start: grey background, raised headers, the open group's items greyed out.
  const QColor face = bar.palette().color(QPalette::Button);
  EXPECT_EQ(pixel(image, {5, 300}), QColor(127, 127, 127));
  EXPECT_EQ(pixel(image, {100, 10}), face);
  const navbar::NavBarHeader& last = bar.bar().header(4);
  // With the bar 600 high the last header ends on row 599, so the headers stack against the bottom
  // edge.
  EXPECT_EQ(last.area().bottomY, 599);
  EXPECT_EQ(pixel(image, {100, last.area().topY + 5}), face);

  // Beside it, the same pane with a problem open, the pointer on an item and another group
  // pressed, and a short pane with scroll arrows.
  for (const auto& group : navbar::navigationGroups())
    for (const auto& item : group.items) bar.setItemEnabled(item.name, true);
  hover(bar, itemPoint("ACTIVEMATRIX_ENTRY"));
  press(bar, headerPoint("SOLUTIONS"));
  const QImage open = bar.grab().toImage();
  // Released over the background, away from the pressed header.
  release(bar, QPoint(5, 300));

  NavigationBar shortBar;
  fillNavigationBar(shortBar);
  // A second bar with another group open and cut to 250 pixels supplies the scroll-arrow picture.
  shortBar.bar().activeHeaderName("DUAL_WINDOWS");
  shortBar.resize(200, 250);
  shortBar.show();
  const QImage shortImage = shortBar.grab().toImage();
  const navbar::NavBarHeader& dual = *shortBar.bar().activeHeader();
  EXPECT_TRUE(dual.downArrowShown());

  // Three 200-pixel images at x 0, 210 and 420, 10-pixel white gaps between: 420 + 200 = 620 wide.
  QImage sheet(620, 600, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    // The painter is scoped so its painting ends before the sheet is saved.
    QPainter p(&sheet);
    p.drawImage(0, 0, image);
    p.drawImage(210, 0, open);
    p.drawImage(420, 0, shortImage);
  }
  const auto dir = test::artifactDir();
  ASSERT_TRUE(image.save(QString::fromStdString((dir / "navbar.png").string())));
  ASSERT_TRUE(sheet.save(QString::fromStdString((dir / "navbar_states.png").string())));
}

}  // namespace
}  // namespace vexa
