// The window of the dairy cattle input dialog: three tabs with their images, the state shown in
// the controls, user events reaching the rules (typing, a field left, a type or breed chosen in
// its list, a box clicked, OK with an empty field), and pictures of the pages of a lactating
// cow and of a calf in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "models/nrc2001/ui/nrdcatle2001.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

using namespace ctl;

class DialogWindow : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem{}; }

  // Shows the window active, as a user sees it.
  static void show(NRDCATLE2001& w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // A click on a check box's square (the boxes have no caption).
  static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }
  template <class W>
  static W* find(NRDCATLE2001& w, int page, const char* name) {
    return w.page(page)->findChild<W*>(QString::fromUtf8(name));
  }
  static QTabWidget* tabs(NRDCATLE2001& w) { return w.findChild<QTabWidget*>("ODCTABCONTROL1"); }
  // A list item chosen as a user chooses it; the rules run once the selection has been handled.
  static void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
    QApplication::processEvents();
  }
  static void pictures(NRDCATLE2001& w, const std::string& prefix) {
    for (int page = 0; page < 3; ++page) {
      tabs(w)->setCurrentIndex(page);
      QApplication::processEvents();
      EXPECT_EQ(tabs(w)->currentIndex(), page);
      const auto file = test::artifactDir() / (prefix + "_page" + std::to_string(page + 1) + ".png");
      EXPECT_TRUE(w.grab().save(QString::fromStdString(file.string())));
    }
    tabs(w)->setCurrentIndex(0);
  }
};

TEST_F(DialogWindow, PagesOfALactatingCowAndOfACalf) {
  AnimalDialog state;
  NRDCATLE2001 w(nullptr, state);
  show(w);
  EXPECT_EQ(w.windowTitle(), "Dairy Cattle Nutrient Requirements Estimate");
  ASSERT_EQ(tabs(w)->count(), 3);
  EXPECT_EQ(tabs(w)->tabText(0), "Animal Desciripion");
  EXPECT_EQ(tabs(w)->tabText(1), "Yield");
  EXPECT_EQ(tabs(w)->tabText(2), "Mengement/Environment");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(tabs(w)->tabIcon(i).isNull()) << i;
  EXPECT_EQ(find<QComboBox>(w, 1, ODCCB_HAYTIPI)->currentText(), "Lactating Cow");
  EXPECT_EQ(find<QLineEdit>(w, 1, ODCSLE_BLAMAYASI)->text(), "24");
  EXPECT_EQ(find<QLineEdit>(w, 2, ODCSLE_SPROTEINI)->text(), "3.40");
  EXPECT_EQ(find<QComboBox>(w, 3, ODCCB_BTDN)->currentText(), "60");
  EXPECT_FALSE(find<QLineEdit>(w, 1, ODCSLE_ADG)->isEnabled());
  EXPECT_EQ(find<QLabel>(w, 3, ODCFIXEDTEXT5)->text(), AnimalDialog::kPastureDistance);
  QTest::keyClicks(find<QLineEdit>(w, 1, ODCSLE_YAS), "48");
  pictures(w, "nrdcatle2001_lactating_cow");

  choose(find<QComboBox>(w, 1, ODCCB_HAYTIPI), 3);
  EXPECT_EQ(state.typeText(), "Calf/Veal");
  EXPECT_FALSE(w.page(2)->isEnabled());
  EXPECT_FALSE(w.page(3)->isEnabled());
  EXPECT_TRUE(find<QLineEdit>(w, 1, ODCSLE_BCA)->isEnabled());
  EXPECT_FALSE(find<QLineEdit>(w, 1, ODCSLE_YAS)->isEnabled());
  EXPECT_EQ(find<QLineEdit>(w, 1, ODCSLE_YAS)->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, 1, ODCSLE_ADG));
  pictures(w, "nrdcatle2001_calf");
}

// Typing, leaving a field, a breed chosen, a box clicked and OK, through the widgets.
TEST_F(DialogWindow, UserEventsReachTheRules) {
  AnimalDialog state;
  NRDCATLE2001 w(nullptr, state);
  show(w);
  QLineEdit* age = find<QLineEdit>(w, 1, ODCSLE_YAS);
  age->setFocus();
  QTest::keyClicks(age, "12a");
  EXPECT_EQ(age->text(), "12");
  QLineEdit* weight = find<QLineEdit>(w, 1, ODCSLE_CA);
  weight->setFocus();  // leaves the age
  QTest::keyClicks(weight, "650.7");
  EXPECT_EQ(state.control(ODCSLE_CA).text, "650.7");
  QLineEdit* gestation = find<QLineEdit>(w, 1, ODCSLE_GEBSUR);
  gestation->setFocus();  // leaves the weight
  QApplication::processEvents();
  EXPECT_EQ(weight->text(), "650");
  QTest::keyClicks(gestation, "100");

  tabs(w)->setCurrentIndex(1);
  tick(find<QCheckBox>(w, 2, ODCCB_ERAGIRKORTHES));
  EXPECT_TRUE(state.control(ODCCB_ERAGIRKORTHES).checked);
  EXPECT_EQ(find<QLineEdit>(w, 2, ODCSLE_ERGAG)->text(), "682");
  tick(find<QCheckBox>(w, 2, ODCCB_BDAG_ERAGHES));
  EXPECT_EQ(find<QLineEdit>(w, 2, ODCSLE_BDOGAG)->text(), "42.8");
  choose(find<QComboBox>(w, 2, ODCCB_HIRKI), 4);
  EXPECT_EQ(find<QLineEdit>(w, 2, ODCSLE_ERGAG)->text(), "454.00");
  EXPECT_EQ(find<QLineEdit>(w, 2, ODCSLE_BDOGAG)->text(), "28.49");

  // A TDN box left blank falls back to its first item.
  tabs(w)->setCurrentIndex(2);
  QApplication::processEvents();
  QComboBox* tdn = find<QComboBox>(w, 3, ODCCB_BTDN);
  tdn->setFocus();
  tdn->lineEdit()->selectAll();
  QTest::keyClick(tdn->lineEdit(), Qt::Key_Delete);
  EXPECT_EQ(state.control(ODCCB_BTDN).text, "");
  find<QLineEdit>(w, 3, ODCSLE_FAT)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(tdn->currentText(), "50");

  // OK with the days in milk empty, page 3 in front: page 1 comes forward, the field focused.
  QTest::mouseClick(w.findChild<QWidget*>("PBTAMAM"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(tabs(w)->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(w, 1, ODCSLE_SVSURE));
  EXPECT_TRUE(problem::activeProblem().G_NRC01_P1.empty());
}

}  // namespace
}  // namespace vexa::nrc2001
