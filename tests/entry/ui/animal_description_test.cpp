// The animal-description block of the nutrient window and the combined windows, opened from
// the menu over each feeding system's richest description: every line is there, whole, on no
// other line, and within reach (the block scrolls sideways); pictures in build/artifacts/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include "app/ui/small_ration_fixture.h"
#include "common/command_ids.h"
#include "entry/ui/animal_description_panel.h"
#include "entry/ui/composite_window.h"
#include "entry/ui/nutrient_window.h"
#include "platform/gui/shell.h"
#include "problem/active_problem.h"

namespace vexa::entry {
namespace {

using problem::activeProblem;

struct Description {
  const char* system;
  std::vector<std::string> lines;
};

// The longest description each requirement model hands over.
const Description kDescriptions[] = {
    {"nrc_beef_cow",
     {"TYPE: PREGNANT/LACTATING/DRY COW", "AGE (month): 60", "LIVE WEIGHT (Kg): 533",
      "ADULT LIVE WEIGHT (Kg): 533.000", "CALF BIRTH WEIGHT (Kg): 36.000", "CALVING AGE (month): 24.000",
      "CAVLVING INTERVAL (month): 12", "PEAK MILK YIELD (Kg): 8.000", "PEAK YIELD TIME (Week): 8.500",
      "MILK FAT (%): 4.000", "MILK PROTEIN (%): 3.400", "MILK DM RATIO (%): 8.300",
      "GENOTTYPE: Angus X Hereford X Simmental"}},
    {"nrc2001_lactating_cow",
     {"Type: Pregnant/Lactating Cow", "Age (month): 65", "Genotype: Holstein", "Live Weight (Kg): 680",
      "Condition Score (CS): 3.00", "Milk Production Period (day): 120", "Milk Yield (Kg/day): 45.0",
      "Milk Fat Test (%): 3.50", "Number of Days in Pregnancy: 40", "Number of Lactations: 3"}},
    {"nrc1989_lactating_cow",
     {"TYPE: PREGNANT/LACT. COW", "ENERGY CONC.(Fed./NRC Est.): 1.72", "LIVE WEIGHT (Kg): 650",
      "MILK PRODUCTION (Kg): 35", "MILK FAT TEST (%): 3.50", "DAYS IN PREGNANCY: 120",
      "NUMBER OF LACTATIONS: 3", "FEED NEL/REQUI.NEL RATIO: 1.00", "LAC. WEIGHT CHANGE (Kg): -0.250"}},
    {"inra_dairy_cow",
     {"TYPE: PREGNANT/LACTATING COW", "AGE (month): 48", "LIVE WEIGHT (Kg): 650",
      "BODY CONDITION SCORE (0-5): 2.5", "MILK YIELD (Kg/Day): 35.00", "PEAK MILK YIELD (Kg/Day): 42.00",
      "MILK FAT TEST (g/Kg): 40.00", "MILK PROTEIN TEST (g/Kg): 32.00", "PREGNANCY DURATION (Weeks): 12",
      "NUMBER OF LACTATIONS (Parity): >=2"}},
    {"nasem_lactating_cow",
     {"Type: Pregnant/Lact. Cow", "Age (month): 48", "Genotype: Holstein", "Live Weight (Kg): 700",
      "Condition Score (CS): 3.00", "Milk Prod. Period (day): 100", "Milk Yield (Kg/day): 40.00",
      "Milk Fat (%): 3.80", "Days in Pregnancy: 20"}},
};

class AnimalDescription : public test::SmallRationWindowTest {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    activeProblem().parameterItems = {"1", "1", "TL", "Kg"};
    window->show();
  }

  gui::ChildWindow* open(int command) {
    window->enableMenuCommands();
    QAction* item = menu().action(command);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    const auto windows = window->dataWindows();
    return windows.empty() ? nullptr : windows.back();
  }

  // Every line shown whole in its own place, inside the frame, within reach of the scroll bar.
  static void expectReadable(gui::ChildWindow& w, const std::vector<std::string>& lines) {
    auto* panel = w.findChild<AnimalDescriptionPanel*>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    auto* frame = qobject_cast<QGroupBox*>(panel->frame());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->parentWidget(), panel->parentWidget());
    EXPECT_TRUE(frame->geometry().contains(panel->geometry()));
    ASSERT_EQ(panel->labels().size(), lines.size());
    QWidget* sheet = panel->widget();
    const QScrollBar* across = panel->horizontalScrollBar();
    const QScrollBar* down = panel->verticalScrollBar();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      QLabel* label = panel->labels()[i];
      SCOPED_TRACE(lines[i]);
      EXPECT_EQ(label->text().toStdString(), lines[i]);
      EXPECT_EQ(label->objectName(), QStringLiteral("descriptionLine%1Label").arg(i + 1));
      const QFontMetrics fm(label->font());
      EXPECT_LE(fm.horizontalAdvance(label->text()), label->width());
      EXPECT_LE(fm.height(), label->height());
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(label->geometry().intersects(panel->labels()[j]->geometry()));
      // The part of the sheet the viewport can be scrolled over holds the label.
      const QRect reach(0, 0, panel->viewport()->width() + (across->isVisible() ? across->maximum() : 0),
                        panel->viewport()->height() + (down->isVisible() ? down->maximum() : 0));
      const QRect place(label->mapTo(sheet, QPoint(0, 0)), label->size());
      EXPECT_TRUE(reach.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x"
                                         << place.height() << " in " << reach.width() << "x" << reach.height();
    }
  }

  // The description frame with the block over it.
  static void picture(const AnimalDescriptionPanel& panel, const std::string& name) {
    QApplication::processEvents();
    const std::filesystem::path shot = test::artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(panel.parentWidget()->grab(panel.frame()->geometry()).save(QString::fromStdString(shot.string())));
  }
};

TEST_F(AnimalDescription, EveryLineOfEachSystemIsReadableInTheNutrientAndFourPaneWindows) {
  const std::pair<int, const char*> windows[] = {{cmd::ID_NUTRIENT_DATA, "nutrient_window"},
                                                 {cmd::ID_QUADRUPLE, "four_pane"},
                                                 {cmd::ID_FEED_NUTRIENT, "feed_nutrient"}};
  for (const auto& [command, windowName] : windows) {
    for (const Description& d : kDescriptions) {
      SCOPED_TRACE(std::string(windowName) + " " + d.system);
      activeProblem().animalDescriptionLines = d.lines;
      gui::ChildWindow* w = open(command);
      ASSERT_NE(w, nullptr);
      w->showMaximized();
      QApplication::processEvents();
      expectReadable(*w, d.lines);
      auto* panel = w->findChild<AnimalDescriptionPanel*>();
      picture(*panel, std::string("animal_description_") + windowName + "_" + d.system + ".png");
      panel->horizontalScrollBar()->setValue(panel->horizontalScrollBar()->maximum());
      picture(*panel,
              std::string("animal_description_") + windowName + "_" + d.system + "_scrolled.png");
      w->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// The mouse reaches the block through the window, as a user's does: the window finds the widget
// under the pointer, so a frame or anything else over the block that swallows the press shows.
class MouseOnTheWindow {
 public:
  explicit MouseOnTheWindow(QWidget& target) : target_(target), window_(target.window()->windowHandle()) {}
  bool ready() const { return window_ != nullptr; }

  void press(QPoint at) { QTest::mousePress(window_, Qt::LeftButton, {}, onWindow(at)); }
  void move(QPoint at) { QTest::mouseMove(window_, onWindow(at)); }
  void release(QPoint at) { QTest::mouseRelease(window_, Qt::LeftButton, {}, onWindow(at)); }
  void click(QPoint at) {
    press(at);
    release(at);
  }
  // One notch of the wheel turned towards the user, given to the widget the window finds under
  // the pointer (what takes no mouse events is passed over) and passed on to its parents.
  void wheel(QPoint at) {
    QWidget* top = target_.window();
    const QPoint point = onWindow(at);
    QWidget* under = top->childAt(point);
    if (!under) under = top;
    const QPointF local = under->mapFrom(top, QPointF(point));
    QWheelEvent turn(local, under->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // As from the window system: a wheel event goes on to the parents of a widget that ignores it.
    // (sendEvent would mark it as the program's own; notify keeps it as it is).
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(under, &turn);
    QApplication::processEvents();
  }

 private:
  QPoint onWindow(QPoint at) const { return target_.mapTo(target_.window(), at); }
  QWidget& target_;
  QWindow* window_;
};

// Where a part of a scroll bar (arrow, trough, slider) is drawn.
QRect scrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  option.subControls = QStyle::SC_All;
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// A beef milking cow's last column, beyond the frame's right edge, is reached by the mouse in
// every window that shows the block: a click on the scroll bar's right arrow, a click in its
// trough, a drag of its slider, and the wheel turned over the lines.
TEST_F(AnimalDescription, TheMouseScrollsTheBlockInEveryWindow) {
  const std::pair<int, const char*> windows[] = {{cmd::ID_NUTRIENT_DATA, "nutrient_window"},
                                                 {cmd::ID_QUADRUPLE, "four_pane"},
                                                 {cmd::ID_FEED_NUTRIENT, "feed_nutrient"}};
  // The whole of each child window within the main window's screen, where a pointer reaches.
  window->resize(1600, 1000);
  QApplication::processEvents();
  for (const auto& [command, windowName] : windows) {
    SCOPED_TRACE(windowName);
    activeProblem().animalDescriptionLines = kDescriptions[0].lines;
    gui::ChildWindow* w = open(command);
    ASSERT_NE(w, nullptr);
    w->showMaximized();
    QApplication::processEvents();
    auto* panel = w->findChild<AnimalDescriptionPanel*>();
    ASSERT_NE(panel, nullptr);
    QScrollBar* bar = panel->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    MouseOnTheWindow mouse(*bar);
    ASSERT_TRUE(mouse.ready());
    ASSERT_TRUE(bar->window()->rect().contains(QRect(bar->mapTo(bar->window(), QPoint(0, 0)), bar->size())));

    const QRect arrow = scrollBarPart(*bar, QStyle::SC_ScrollBarAddLine);
    ASSERT_FALSE(arrow.isEmpty());
    mouse.click(arrow.center());
    EXPECT_EQ(bar->value(), bar->singleStep()) << "right arrow";

    bar->setValue(0);
    const QRect trough = scrollBarPart(*bar, QStyle::SC_ScrollBarAddPage);
    ASSERT_FALSE(trough.isEmpty());
    mouse.click(trough.center());
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum())) << "trough";

    bar->setValue(0);
    const QRect slider = scrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
    mouse.press(slider.center());
    mouse.move(slider.center() + QPoint(bar->width() / 2, 0));
    mouse.move(QPoint(bar->width() + 40, slider.center().y()));
    mouse.release(QPoint(bar->width() + 40, slider.center().y()));
    EXPECT_EQ(bar->value(), bar->maximum()) << "slider dragged to the right end";

    bar->setValue(0);
    MouseOnTheWindow(*panel->viewport()).wheel(panel->viewport()->rect().center());
    EXPECT_GT(bar->value(), 0) << "wheel over the lines; down " << panel->verticalScrollBar()->maximum();
    const int afterOneNotch = bar->value();
    for (int i = 0; i < 40; ++i) MouseOnTheWindow(*panel->viewport()).wheel(panel->viewport()->rect().center());
    EXPECT_EQ(bar->value(), bar->maximum()) << "wheel " << afterOneNotch;

    // At the right end the last column is in view.
    QApplication::processEvents();
    QLabel* last = panel->labels().back();
    const QRect seen(last->mapTo(panel->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(panel->viewport()->rect().contains(seen)) << seen.x() << "+" << seen.width() << " in "
                                                          << panel->viewport()->width();
    EXPECT_TRUE(w->grab().save(QString::fromStdString(
        (test::artifactDir() / (std::string("animal_description_") + windowName + "_mouse_window.png")).string())));
    w->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A shorter description after a longer one leaves none of the longer one's lines behind.
TEST_F(AnimalDescription, AShorterDescriptionReplacesTheLongerOne) {
  activeProblem().animalDescriptionLines = kDescriptions[0].lines;
  auto* w = dynamic_cast<NutrientEntryWindow*>(open(cmd::ID_NUTRIENT_DATA));
  ASSERT_NE(w, nullptr);
  activeProblem().animalDescriptionLines = {"TYPE: BREEDING BULL", "AGE (month): 36"};
  w->showAnimalDescriptionLabels();
  QApplication::processEvents();
  expectReadable(*w, activeProblem().animalDescriptionLines);
  EXPECT_EQ(w->findChild<QLabel*>("descriptionLine3Label"), nullptr);
}

}  // namespace
}  // namespace vexa::entry
