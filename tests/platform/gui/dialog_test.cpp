/*
 * Tests the Dialog class by building dialogs from constexpr tables of controls and checking the
 * resulting widgets through Qt and QAccessible. Each table row gives an id, a name, a kind, a
 * text, a position and a size in dialog units, and optional flags. TestDialog binds its Ok and
 * Cancel buttons by name to counters and records every focus change of its edit. Tests that send
 * keys first show and activate the window. Where the platform gives no keyboard focus, those tests
 * are skipped instead of failed.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "platform/gui/dialog.h"
#include "platform/gui/fonts.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"

using namespace vexa;
using namespace vexa::gui;

namespace {

// Gives the dialog name, the window title and the size in dialog units. The second test checks the
// dialog's dialogName, its windowTitle and its pixel size against these values.
constexpr TemplateSpec kLayout{"TESTDLG", "Test dialog", 200, 120};

// The kindGroup frame spans x 4 to 94 and y 24 to 64, so it encloses oneRadio and twoRadio at x
// 10. threeRadio and fourRadio at x 110 lie outside it and form a group of their own. listCombo's
// height of 60 is the height of its dropped-down list, not of the box.
constexpr ControlSpec kControls[] = {
    {100, "nameLabel", Kind::FixedText, "Name:", 4, 7, 40, 10},
    {101, "nameEdit", Kind::Edit, "", 48, 6, 100, 12},
    {102, "kindGroup", Kind::RadioGroup, "Kind", 4, 24, 90, 40},
    {103, "oneRadio", Kind::RadioButton, "One", 10, 34, 60, 10},
    {104, "twoRadio", Kind::RadioButton, "Two", 10, 48, 60, 10},
    {105, "threeRadio", Kind::RadioButton, "Three", 110, 34, 60, 10},
    {106, "fourRadio", Kind::RadioButton, "Four", 110, 48, 60, 10},
    {107, "listCombo", Kind::ComboList, "", 100, 70, 80, 60},
    {108, "pageTabs", Kind::TabControl, "", 4, 70, 90, 26},
    {109, "okButton", Kind::DefaultButton, "&Ok", 40, 100, 46, 15},
    {110, "cancelButton", Kind::PushButton, "&Cancel", 100, 100, 46, 15},
};

// Holds the controls of the single tab page that the constructor adds to pageTabs.
constexpr ControlSpec kPage[] = {
    {200, "onThePageCheck", Kind::CheckBox, "On the page", 2, 2, 60, 10},
};

class TestDialog : public Dialog {
 public:
  explicit TestDialog(QWidget* owner = nullptr) : Dialog(owner, kLayout) {
    build(kControls);
    // Adds the page to the tab control that build made from kControls.
    // RadioButtonsHaveTheRadioRole then finds the page's check box through control().
    host().addPage("pageTabs", "firstPage", "First", kPage);
    // Binding is by control name. A click on the button, or callHandler with that name, runs the
    // member function.
    bind("okButton", &TestDialog::okClicked);
    bind("cancelButton", &TestDialog::cancelClicked);
  }
  void okClicked() {
    ++oks;
    // Sets the dialog's result to 1. ClicksReachTheHandlersBoundByName reads it back through
    // result(), and the prompter test gets it as the return value of runModal.
    endDialog(1);
  }
  void cancelClicked() {
    ++cancels;
    endDialog(0);
  }
  int oks = 0;
  int cancels = 0;
  std::vector<std::pair<QString, bool>> focusEvents;
  std::vector<bool> changedOnFocusLoss;

 protected:
  // Records each focus gain and loss of an edit. On a loss it also records whether the host
  // reports the value as changed. FocusChangesReportTheControlAndWhetherItsValueChanged expects
  // true after "abc" is typed and false for the next loss, which follows no typing.
  void editFocusChanged(const ControlEvent& e) override {
    focusEvents.emplace_back(e.name, e.gained);
    if (!e.gained) changedOnFocusLoss.push_back(host().valueChanged(e.control));
  }
};

}  // namespace

TEST(DialogUnits, ScaleByTheFontsBaseUnits) {
  const DialogUnits u(6, 13);
  // With base units 6 and 13, x is counted in quarters of 6 and y in eighths of 13. So 4 becomes
  // 6, 8 becomes 13, a width of 40 becomes 60 and a height of 16 becomes 26.
  EXPECT_EQ(u.toPixels(4, 8, 40, 16), QRect(6, 13, 60, 26));
  // Quarter and eighth units round to the nearest pixel.
  EXPECT_EQ(DialogUnits(7, 15).toPixelsX(3), 5);   // 5.25
  EXPECT_EQ(DialogUnits(7, 15).toPixelsY(3), 6);   // 5.625
  // These units are measured from the system's dialog font, so only lower bounds are checked.
  const DialogUnits measured(dialogFont());
  EXPECT_GT(measured.baseX(), 3);
  EXPECT_GT(measured.baseY(), 8);
}

TEST(Dialog, ControlsStandWhereTheLayoutPutsThemAndAreFoundByName) {
  TestDialog d;
  const DialogUnits& u = d.units();
  // The two-argument toPixels gives a rectangle whose size matches the dialog's whole layout size.
  EXPECT_EQ(d.size(), u.toPixels(200, 120));
  EXPECT_EQ(d.windowTitle(), "Test dialog");
  EXPECT_EQ(d.dialogName(), "TESTDLG");
  for (const ControlSpec& spec : kControls) {
    SCOPED_TRACE(spec.name);
    QWidget* w = d.findChild<QWidget*>(spec.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, d.control(spec.name));
    // Each control carries its table id in a ctlId property, and the host maps that id back to the
    // same widget.
    EXPECT_EQ(w->property("ctlId").toInt(), spec.id);
    EXPECT_EQ(d.host().controlById(spec.id), w);
    const QRect r = u.toPixels(spec.x, spec.y, spec.width, spec.height);
    EXPECT_EQ(w->pos(), r.topLeft());
    EXPECT_EQ(w->width(), r.width());
    // A combo box is one line high; its layout height is that of the dropped-down list.
    if (spec.kind != Kind::ComboList) {
      EXPECT_EQ(w->height(), r.height());
    }
  }
  EXPECT_NE(d.control<QLabel>("nameLabel"), nullptr);
  EXPECT_EQ(d.text("nameLabel"), "Name:");
  EXPECT_NE(d.control<QLineEdit>("nameEdit"), nullptr);
  EXPECT_TRUE(d.control<QPushButton>("okButton")->isDefault());
  EXPECT_EQ(d.control("NOSUCH"), nullptr);
  // A page's controls are found like the others.
  EXPECT_NE(d.findChild<QWidget*>("onThePageCheck"), nullptr);
  EXPECT_EQ(d.control<QTabWidget>("pageTabs")->count(), 1);
}

TEST(Dialog, RadioButtonsFormOneGroupPerFrameOrRun) {
  TestDialog d;
  auto* rb1 = d.control<QRadioButton>("oneRadio");
  auto* rb2 = d.control<QRadioButton>("twoRadio");
  auto* rb3 = d.control<QRadioButton>("threeRadio");
  auto* rb4 = d.control<QRadioButton>("fourRadio");
  // The frame's name leads to the button group shared by the two buttons inside it.
  EXPECT_EQ(d.host().radioGroup("kindGroup"), rb1->group());
  EXPECT_EQ(rb1->group(), rb2->group());
  EXPECT_NE(rb3->group(), rb1->group());
  EXPECT_EQ(rb3->group(), rb4->group());
  // Clicking twoRadio unchecks oneRadio because they share a group. Clicking threeRadio then
  // leaves twoRadio checked because threeRadio is in another group.
  rb1->click();
  rb2->click();
  EXPECT_FALSE(rb1->isChecked());
  rb3->click();
  EXPECT_TRUE(rb2->isChecked());
  EXPECT_TRUE(rb3->isChecked());
  // The frame lies beneath the buttons inside it and takes no clicks.
  const QPoint inside = rb1->geometry().center();
  // childAt returns the button and not the frame at the button's centre.
  EXPECT_EQ(d.childAt(inside), rb1);
}

// The radio buttons stay radio buttons to a screen reader, in their exclusive groups, and the
// arrow keys move the choice inside a group.
TEST(Dialog, RadioButtonsHaveTheRadioRole) {
  TestDialog d;
  for (const char* name : {"oneRadio", "twoRadio", "threeRadio", "fourRadio"}) {
    QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(d.control(name));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->role(), QAccessible::RadioButton) << name;
    // Every radio button must be checkable as seen through accessibility, not only show the radio
    // role.
    EXPECT_TRUE(radio->state().checkable) << name;
  }
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(d.control("onThePageCheck"));
  EXPECT_EQ(box->role(), QAccessible::CheckBox);
  d.show();
  d.activateWindow();
  // Key clicks below only work once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  auto* rb1 = d.control<QRadioButton>("oneRadio");
  rb1->click();
  rb1->setFocus();
  // The Down key moves the choice to twoRadio, the next button in the same group. It stops there
  // and does not reach threeRadio in the next group.
  QTest::keyClick(rb1, Qt::Key_Down);
  EXPECT_TRUE(d.control<QRadioButton>("twoRadio")->isChecked());
  EXPECT_FALSE(rb1->isChecked());
  EXPECT_FALSE(d.control<QRadioButton>("threeRadio")->isChecked()) << "the next group is left alone";
}

constexpr TemplateSpec kNamedLayout{"NAMEDDLG", "Names", 240, 100};
// Each label stands either left of its field or just above it, as pricePerUnitLabel does at y 4
// over priceEdit at y 15, both at x 130. costEdit and solutionStateButton have no label near them,
// so they can only be named through their tooltips.
constexpr ControlSpec kNamedControls[] = {
    {100, "weightLabel", Kind::FixedText, "&Weight (kg):", 4, 6, 50, 10},
    {101, "weightEdit", Kind::Edit, "", 58, 5, 40, 12},
    {102, "breedLabel", Kind::FixedText, "Breed:", 4, 24, 50, 10},
    {103, "breedCombo", Kind::ComboList, "", 58, 23, 60, 50},
    {104, "pricePerUnitLabel", Kind::FixedText, "Price per unit", 130, 4, 60, 10},
    {105, "priceEdit", Kind::Edit, "", 130, 15, 40, 12},
    {106, "calculateFromBreedLabel", Kind::FixedText, "Calculate from breed:", 4, 42, 80, 10},
    {107, "calculateFromBreedCheck", Kind::CheckBox, "", 88, 42, 12, 10},
    {108, "costEdit", Kind::Edit, "", 4, 60, 40, 12, kReadOnly},
    {109, "solutionStateButton", Kind::PushButton, "", 60, 58, 20, 16},
    {110, "okButton", Kind::DefaultButton, "&Ok", 180, 80, 46, 15},
};

class NamedDialog : public Dialog {
 public:
  NamedDialog() : Dialog(nullptr, kNamedLayout) { build(kNamedControls); }
};

// What a screen reader names a control by: a label beside it or above it (its buddy, whose
// text it reads), else the control's tooltip, which it follows; a text button by its text.
TEST(Dialog, FieldsAreNamedByTheirLabelsOrTips) {
  NamedDialog d;
  auto labelOf = [&d](const char* name) -> QString {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.control(name));
    // Uses the first Label relation of the control, or an empty string when the control has none.
    const auto labels = field->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
  };
  // The & mnemonic in "&Weight (kg):" does not appear in the name.
  EXPECT_EQ(labelOf("weightEdit"), "Weight (kg):");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control("weightEdit"))->text(QAccessible::Name),
            "Weight (kg):");
  EXPECT_EQ(labelOf("breedCombo"), "Breed:");
  EXPECT_EQ(labelOf("priceEdit"), "Price per unit") << "a label just above the field";
  EXPECT_EQ(labelOf("calculateFromBreedCheck"), "Calculate from breed:") << "a check box without a text of its own";
  EXPECT_EQ(d.control<QLabel>("weightLabel")->buddy(), d.control("weightEdit"));

  // costEdit has no name until setControlToolTip gives it one.
  EXPECT_TRUE(d.control("costEdit")->accessibleName().isEmpty());
  d.setControlToolTip("costEdit", "Solution cost");
  EXPECT_EQ(d.control("costEdit")->accessibleName(), "Solution cost");
  d.setControlToolTip("solutionStateButton", "No solution made");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control("solutionStateButton"))->text(QAccessible::Name),
            "No solution made");
  d.setControlToolTip("solutionStateButton", "Solution is optimum");
  EXPECT_EQ(d.control("solutionStateButton")->accessibleName(), "Solution is optimum") << "the name follows the tip";
  d.setControlToolTip("okButton", "Accept");
  // A button with its own text keeps that text, without the &, as its name over the tip "Accept".
  EXPECT_EQ(QAccessible::queryAccessibleInterface(d.control("okButton"))->text(QAccessible::Name), "Ok");
  d.setControlToolTip("weightEdit", "Live weight");
  EXPECT_EQ(labelOf("weightEdit"), "Weight (kg):") << "a label outranks a tip";
}

constexpr TemplateSpec kListsLayout{"LISTSDLG", "Animal Description", 240, 160};
// localFileList at y 30 lies just below localFolderEdit, which ends at y 27 and is labelled by
// localFilesLabel. questionLabel starts empty and stands beside matchCombo. rowList and sheetEdit
// have no label above them.
constexpr ControlSpec kListsControls[] = {
    {100, "localFilesLabel", Kind::FixedText, "Local Files:", 4, 4, 60, 10},
    {101, "localFolderEdit", Kind::Edit, "", 4, 16, 90, 11},
    {102, "localFileList", Kind::ListView, "", 4, 30, 90, 50},
    {103, "questionLabel", Kind::FixedText, "", 100, 4, 60, 20},
    {104, "matchCombo", Kind::ComboEdit, "", 164, 4, 70, 60},
    {105, "rowList", Kind::ListView, "", 100, 40, 134, 60},
    {106, "sheetEdit", Kind::MultiEdit, "", 4, 104, 230, 30, kReadOnly},
    {107, "okButton", Kind::DefaultButton, "&Ok", 180, 140, 46, 15},
};

class ListsDialog : public Dialog {
 public:
  ListsDialog() : Dialog(nullptr, kListsLayout) { build(kListsControls); }
};

// A list or a text area with no label of its own: one right under a labelled field is read by
// that label (a folder's files under the folder's field), a combo box beside a text the window
// fills in by that text, and any other by the window's title, which it follows while no other
// name is given to it.
TEST(Dialog, ListsAndTextAreasWithoutLabelsAreNamedByTheirPlace) {
  ListsDialog d;
  const auto name = [&d](const char* control) {
    return QAccessible::queryAccessibleInterface(d.control(control))->text(QAccessible::Name);
  };
  EXPECT_EQ(name("localFileList"), "Local Files:");
  // The text is set at run time, and the combo's label relation carries the new text.
  d.setText("questionLabel", "Feed \"Barley\" is not known:");
  const auto labels = QAccessible::queryAccessibleInterface(d.control("matchCombo"))->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Feed \"Barley\" is not known:");

  d.show();
  QApplication::processEvents();
  // These title-based names are checked after the dialog is shown and its events are processed.
  EXPECT_EQ(name("rowList"), "Animal Description");
  EXPECT_EQ(name("sheetEdit"), "Animal Description");
  // matchCombo is an editable combo, and its inner line edit gets the label's text as its own
  // accessible name.
  EXPECT_EQ(d.control<QComboBox>("matchCombo")->lineEdit()->accessibleName(), "Feed \"Barley\" is not known:");
  d.setWindowTitle("Producer-Ration Details");
  EXPECT_EQ(name("rowList"), "Producer-Ration Details") << "the name follows a title set later";
  // This name and this tip are set before the title changes. The checks below show that neither
  // name is replaced by the new title.
  d.control("sheetEdit")->setAccessibleName("Help text");
  d.setControlToolTip("rowList", "Requirements of the animal");
  d.setWindowTitle("Details");
  EXPECT_EQ(name("sheetEdit"), "Help text") << "a name given otherwise stays";
  EXPECT_EQ(name("rowList"), "Requirements of the animal") << "a tip outranks the title";
  EXPECT_EQ(name("localFileList"), "Local Files:");
}

constexpr TemplateSpec kPagedLayout{"PAGEDDLG", "Pages", 200, 120};
// The tab control comes first in the tab order, before the buttons.
constexpr ControlSpec kPagedControls[] = {
    {100, "pageTabs", Kind::TabControl, "", 4, 4, 150, 90},
    {101, "okButton", Kind::DefaultButton, "&Ok", 160, 4, 36, 15},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 160, 24, 36, 15},
};
// costEdit is listed before weightEdit even though it lies below it. Because costEdit is
// read-only, the focus is expected to pass over it to weightEdit.
constexpr ControlSpec kPagedPage[] = {
    {200, "weightLabel", Kind::FixedText, "Weight:", 4, 6, 40, 10},
    {201, "costEdit", Kind::Edit, "", 48, 24, 40, 12, kReadOnly},
    {202, "weightEdit", Kind::Edit, "", 48, 5, 40, 12},
};

// A dialog that puts the focus nowhere itself opens in its first field (the first that takes
// a value: not the tab bar, a button or a read-only edit before it).
TEST(Dialog, OpensInItsFirstField) {
  // Uses Dialog itself with no subclass and builds the dialog through host().
  Dialog d(nullptr, kPagedLayout);
  d.host().build(kPagedControls);
  d.host().addPage("pageTabs", "firstPage", "First", kPagedPage);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.control("weightEdit"));
}

TEST(Dialog, ClicksReachTheHandlersBoundByName) {
  TestDialog d;
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.oks, 1);
  EXPECT_EQ(d.result(), 1);
  // callHandler returns true only when a handler is bound to that name, and it runs that handler.
  EXPECT_TRUE(d.callHandler("cancelButton"));
  EXPECT_EQ(d.cancels, 1);
  EXPECT_FALSE(d.callHandler("NOSUCH"));
}

TEST(Dialog, EscapeAndTheTitleBarRunTheCancelHandler) {
  TestDialog d;
  d.show();
  // Escape in an edit runs the cancel handler and hides the dialog. Closing the shown dialog runs
  // the handler again, which makes the count 2.
  test::pressKey(d.control("nameEdit"), Qt::Key_Escape);
  EXPECT_EQ(d.cancels, 1);
  EXPECT_FALSE(d.isVisible());
  d.show();
  d.close();
  EXPECT_EQ(d.cancels, 2);
}

TEST(Dialog, FocusChangesReportTheControlAndWhetherItsValueChanged) {
  TestDialog d;
  QWidget* edit = d.control("nameEdit");
  // The steps gain, type, lose, gain and lose make four focus events, two of which are losses.
  test::gainFocus(edit);
  test::typeText(edit, "abc");
  test::loseFocus(edit);
  test::gainFocus(edit);
  test::loseFocus(edit);
  ASSERT_EQ(d.focusEvents.size(), 4u);
  EXPECT_EQ(d.focusEvents[0], std::make_pair(QString("nameEdit"), true));
  EXPECT_EQ(d.focusEvents[1], std::make_pair(QString("nameEdit"), false));
  EXPECT_EQ(d.changedOnFocusLoss, (std::vector<bool>{true, false}));
  EXPECT_EQ(d.text("nameEdit"), "abc");
}

TEST(Dialog, EnterMovesToTheNextControlWhenNavigationIsOn) {
  TestDialog d;
  // With navigation on, Return in an edit moves the focus on instead of pressing the default
  // okButton.
  d.setEnterNavigation(true);
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  QWidget* edit = d.control("nameEdit");
  edit->setFocus();
  QApplication::processEvents();
  // Where no window can take keyboard focus, as offscreen, the test skips so that nothing is
  // checked against focus that never arrived.
  if (QApplication::focusWidget() != edit) GTEST_SKIP() << "no keyboard focus offscreen";
  test::pressKey(edit, Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), edit);
  EXPECT_EQ(d.oks, 0);  // Enter did not press the default button
  d.control("okButton")->setFocus();
  test::pressKey(d.control("okButton"), Qt::Key_Return);
  EXPECT_EQ(d.oks, 1);  // a focused push button takes Enter
}

TEST(Dialog, EnterPressesTheFocusedButtonNotTheDefault) {
  TestDialog d;
  d.show();
  d.activateWindow();
  QApplication::processEvents();
  QWidget* cancel = d.control("cancelButton");
  cancel->setFocus();
  QApplication::processEvents();
  if (QApplication::focusWidget() != cancel) GTEST_SKIP() << "no keyboard focus offscreen";
  // Return on the focused Cancel runs the cancel handler, even though Ok is the default button.
  test::pressKey(cancel, Qt::Key_Return);
  EXPECT_EQ(d.cancels, 1);
  EXPECT_EQ(d.oks, 0);
}

TEST(Dialog, TheScriptedPrompterFillsADialogWithoutAModalLoop) {
  ScriptedPrompter p;
  // While p is alive, runModal hands the dialog to this callback instead of running a modal loop.
  // The callback fills the dialog, presses Ok and returns the result, 1, which runModal passes
  // back.
  p.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<TestDialog&>(m);
    d.setText("nameEdit", "typed");
    d.okClicked();
    return d.result();
  });
  TestDialog d;
  EXPECT_EQ(prompter().runModal(d), 1);
  EXPECT_EQ(d.text("nameEdit"), "typed");
  ASSERT_EQ(p.shown().size(), 1u);
  EXPECT_EQ(p.shown()[0].kind, "modal");
  // The recorded caption is the dialog's name TESTDLG, not its window title.
  EXPECT_EQ(p.shown()[0].caption, "TESTDLG");
}

TEST(Fonts, WindowsFamiliesMapToInstalledOnes) {
  // Sans-serif Windows families map to DejaVu Sans, and Courier New maps to the monospaced family.
  EXPECT_EQ(mapFontFamily("MS Sans Serif"), "DejaVu Sans");
  EXPECT_EQ(mapFontFamily("Tahoma"), "DejaVu Sans");
  EXPECT_EQ(mapFontFamily("Arial"), "DejaVu Sans");
  EXPECT_EQ(mapFontFamily("Courier New"), "DejaVu Sans Mono");
  // windowsFont maps the family and keeps the requested point size and the bold setting.
  const QFont f = windowsFont("Microsoft Sans Serif", 8, true);
  EXPECT_EQ(f.family(), "DejaVu Sans");
  EXPECT_TRUE(f.bold());
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 8.0);
}

namespace {

// The dropped-down list of a combo box narrower than its entries is as wide as its widest
// entry, so no entry (a feed category in a feed form) is cut short; filled or refilled later.
TEST(DialogCombos, TheDroppedDownListShowsEveryEntryWhole) {
  // listCombo is 80 dialog units wide, and the check at 476 confirms that the long entry is wider
  // than the box.
  TestDialog d;
  auto* box = d.control<QComboBox>("listCombo");
  ASSERT_NE(box, nullptr);
  const QString longest = QStringLiteral("Fatty Acid Supplement and By-Product/Other");
  box->addItems({QStringLiteral("Energy"), longest, QStringLiteral("Protein")});
  d.show();
  box->showPopup();
  QApplication::processEvents();
  QAbstractItemView* list = box->view();
  const int needed = list->fontMetrics().horizontalAdvance(longest);
  EXPECT_GT(needed, box->width()) << "the entry is wider than the box";
  // The shown list must be at least as wide as its widest entry, and it must not elide any entry.
  EXPECT_GE(list->viewport()->width(), needed);
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
  box->hidePopup();
  // After the list is cleared and refilled with one short entry, its minimum width drops below the
  // old need. This shows the width is worked out again from the new entries.
  box->clear();
  box->addItem(QStringLiteral("Energy"));
  EXPECT_LT(list->minimumWidth(), needed) << "a refilled list fits its new entries";
}

}  // namespace
