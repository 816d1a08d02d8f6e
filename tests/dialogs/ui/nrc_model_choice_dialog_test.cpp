// The window of the NRC model choice: three coloured check boxes acting as one choice, their
// tool tips, the CowIcon icon, OK and Cancel; a picture in build/artifacts/.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "dialogs/ui/nrc_model_choice_dialog.h"
#include "support/test_support.h"

namespace vexa::dialogs {
namespace {

QCheckBox* box(NrcModelChoiceDialog& w, const char* name) { return w.findChild<QCheckBox*>(name); }

TEST(NrcReportDlg, BoxesActAsOneChoice) {
  NrcModelChoice state;
  NrcModelChoiceDialog w(nullptr, state);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "NRC Etimation Model Selection");
  EXPECT_FALSE(w.windowIcon().isNull());
  ASSERT_NE(box(w, "dairyCattle1989Check"), nullptr);
  EXPECT_EQ(box(w, "dairyCattle2001Check")->text(), "Dairy Cattle-2001");
  EXPECT_EQ(box(w, "beefCattle2000Check")->toolTip(), "NRC-2000 beef cattle nutrient requirement estimate");
  EXPECT_TRUE(box(w, "dairyCattle1989Check")->isChecked());
  const auto picture = test::artifactDir() / "nrc_model_choice_dialog.png";
  EXPECT_TRUE(w.grab().save(QString::fromStdString(picture.string())));

  QTest::mouseClick(box(w, "dairyCattle1989Check"), Qt::LeftButton);
  EXPECT_TRUE(box(w, "dairyCattle1989Check")->isChecked()) << "the checked box stays checked";
  for (const char* name : {"dairyCattle2001Check", "beefCattle2000Check"}) EXPECT_FALSE(box(w, name)->isChecked()) << name;
  QTest::mouseClick(box(w, "beefCattle2000Check"), Qt::LeftButton);
  QTest::mouseClick(box(w, "dairyCattle2001Check"), Qt::LeftButton);
  EXPECT_TRUE(box(w, "dairyCattle2001Check")->isChecked());
  EXPECT_FALSE(box(w, "beefCattle2000Check")->isChecked());
  QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
  EXPECT_EQ(w.result(), 1);
  EXPECT_EQ(state.chosenModel(), 2);

  // The close box cancels: the choice made by the OK before is given up.
  NrcModelChoiceDialog second(nullptr, state);
  second.show();
  QApplication::processEvents();
  QTest::mouseClick(box(second, "beefCattle2000Check"), Qt::LeftButton);
  ASSERT_EQ(state.chosenModel(), 2);
  EXPECT_TRUE(second.close());
  EXPECT_FALSE(second.isVisible());
  EXPECT_EQ(second.result(), 0);
  EXPECT_EQ(state.chosenModel(), 0);
}

// Mouse clicks as a user makes them, through the dialog's window (the window finds the box under
// the pointer): whatever is clicked, exactly one box is checked, and OK gives that model.
TEST(NrcReportDlg, RealClicksAlwaysLeaveExactlyOneModel) {
  struct Case {
    const char* what;
    std::vector<const char*> clicks;
    const char* checked;
    int type;
  };
  const Case cases[] = {
      {"the box checked at opening", {"dairyCattle1989Check"}, "100", 1},
      {"the box checked at opening, twice", {"dairyCattle1989Check", "dairyCattle1989Check"}, "100", 1},
      {"2001 twice", {"dairyCattle2001Check", "dairyCattle2001Check"}, "010", 2},
      {"beef, then beef again", {"beefCattle2000Check", "beefCattle2000Check"}, "001", 3},
      {"beef, then 1989", {"beefCattle2000Check", "dairyCattle1989Check"}, "100", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NrcModelChoice state;
    NrcModelChoiceDialog w(nullptr, state);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* window = w.windowHandle();
    ASSERT_NE(window, nullptr);
    const auto click = [&](QWidget* target) {
      ASSERT_NE(target, nullptr);
      QTest::mouseClick(window, Qt::LeftButton, {}, target->mapTo(&w, QPoint(6, target->height() / 2)));
    };
    for (const char* name : c.clicks) click(box(w, name));
    std::string checked;
    for (const char* name : {"dairyCattle1989Check", "dairyCattle2001Check", "beefCattle2000Check"}) checked += box(w, name)->isChecked() ? '1' : '0';
    EXPECT_EQ(checked, c.checked);
    click(w.findChild<QWidget*>("okButton"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), 1);
    EXPECT_EQ(state.chosenModel(), c.type);
  }
}

// The boxes turned over through the accessibility interface, as a screen reader or a test
// robot does, still act as one choice.
TEST(NrcReportDlg, TheAccessibilityToggleKeepsOneChoice) {
  NrcModelChoice state;
  NrcModelChoiceDialog w(nullptr, state);
  w.show();
  QApplication::processEvents();
  const auto toggle = [&w](const char* name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box(w, name));
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
  };
  const auto checked = [&w] {
    std::string out;
    for (const char* name : {"dairyCattle1989Check", "dairyCattle2001Check", "beefCattle2000Check"}) out += box(w, name)->isChecked() ? '1' : '0';
    return out;
  };
  const std::pair<const char*, const char*> steps[] = {
      {"dairyCattle2001Check", "010"}, {"beefCattle2000Check", "001"}, {"beefCattle2000Check", "001"}, {"dairyCattle1989Check", "100"}, {"dairyCattle2001Check", "010"}};
  for (const auto& [name, after] : steps) {
    toggle(name);
    EXPECT_EQ(checked(), after) << name;
  }
  QTest::mouseClick(w.findChild<QWidget*>("okButton"), Qt::LeftButton);
  EXPECT_EQ(state.chosenModel(), 2);
}

}  // namespace
}  // namespace vexa::dialogs
