// The selection dialogs, notice and viewers as windows, offscreen: the widgets drive the same
// state the scripted tests fill in, and each window leaves a screenshot in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <tuple>

#include "dialogs/ui/chooser_dialogs.h"
#include "dialogs/ui/group_dialogs.h"
#include "dialogs/ui/install.h"
#include "dialogs/ui/name_match_dialog.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "dialogs/ui/small_dialogs.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "platform/gui/icons.h"
#include "platform/gui/qt_prompter.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "support/test_support.h"

namespace vexa::test {
namespace {

void snapshot(QWidget& w, const char* file) {
  w.show();
  // processEvents lets the shown window lay itself out before the grab; the picture goes to the
  // artifact directory and saving it must succeed.
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString((artifactDir() / file).string())));
}

// A left click on row `rec` (from 1), column `col` of a grid.
void clickRow(grid::Grid& g, long rec, int col) {
  QTableView* v = g.view();
  // Callers count record and column from 1; the model counts from 0.
  const QModelIndex at = v->model()->index(static_cast<int>(rec - 1), col - 1);
  // Scrolling first makes visualRect give an on-screen cell for rows below the visible part.
  v->scrollTo(at);
  // The click lands at the cell centre in the viewport, which is where the view takes mouse input.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
}

// The same seven names as the scripted chooser tests, so positions match: 5 is "CALCIUM".
const std::vector<std::string> kNames = {"DM", "DMI", "CP", "NDF", "CALCIUM", "PHOSPHORUS", "NE_L"};

TEST(ChooserWindows, ClicksAndSpaceFollowTheSingleChoiceRule) {
  dialogs::SingleChoice state("Numerator Selection", kNames);
  dialogs::SingleChoiceDialog d(nullptr, state);
  snapshot(d, "single_choice_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Numerator Selection");
  clickRow(*d.grid(), 3, 3);
  // The second row click moves the single mark from row 3 to row 5, and OK ends with result 1.
  clickRow(*d.grid(), 5, 3);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(state.chosenPosition, 5);
  EXPECT_EQ(d.result(), 1);

  dialogs::SingleChoice again("Denominator Selection", kNames);
  dialogs::SingleChoiceDialog d2(nullptr, again);
  d2.show();
  // Record 2 is made current through the grid's server, then the view takes the focus so that
  // Space reaches it.
  d2.grid()->server()->goTo(2);
  d2.grid()->setFocus();
  // processEvents lets the focus change arrive before the key is sent.
  QApplication::processEvents();
  QTest::keyClick(d2.grid()->view(), Qt::Key_Space);
  // okClicked is called directly instead of through the button.
  d2.okClicked();
  EXPECT_EQ(again.chosenPosition, 2);
}

TEST(ChooserWindows, MarkTopBottomCollectsTheTickedRows) {
  dialogs::MultiChoice state("Selec Affiliated Nut.", kNames);
  dialogs::MultiChoiceDialog d(nullptr, state);
  // Clicked in the order 4, 1, 7; OK hands them back ascending.
  for (long r : {4, 1, 7}) clickRow(*d.grid(), r, 3);
  snapshot(d, "multi_choice_dialog.png");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(state.selectedPositions, (std::vector<int>{1, 4, 7}));

  dialogs::MultiChoice all("x", kNames);
  dialogs::MultiChoiceDialog d2(nullptr, all);
  d2.control<QPushButton>("selectAllButton")->click();
  // Select All ticks all seven, then the click on row 2 unticks it, leaving {1, 3, 4, 5, 6, 7}.
  clickRow(*d2.grid(), 2, 3);
  d2.okClicked();
  EXPECT_EQ(all.selectedPositions, (std::vector<int>{1, 3, 4, 5, 6, 7}));
}

problem::ActiveProblem& groupProblem() {
  // Unlike the scripted version, this writes the global active problem and returns it by
  // reference; each test resets it when done.
  auto& p = problem::activeProblem();
  p = problem::ActiveProblem{};
  p.nutrientSystem = problem::kStandardSystem;
  for (const char* f : {"Arpa", "Yonca", "Mısır silajı", "Soya küspesi", "Buğday samanı", "Kepek", "Buğday"}) {
    p.feedNames.push_back(f);
  }
  p.groupNames = {"Roughages"};
  // Feeds 2 and 5 are the members of "Roughages".
  p.groupMembership = {{"0.0000", "1.0000", "0.0000", "0.0000", "1.0000", "0.0000", "0.0000"}};
  return p;
}

TEST(GroupWindows, EditModeShowsTheMembersAndSavesTheNewOnes) {
  ScriptedPrompter prompter;
  auto& p = groupProblem();
  dialogs::GroupSelection state(p, std::make_pair(1, std::string("Roughages")));
  dialogs::GroupNamingDialog d(nullptr, state);
  snapshot(d, "group_naming_dialog.png");
  // In edit mode the name box is disabled and shows the group's name.
  EXPECT_FALSE(d.control("groupNameEdit")->isEnabled());
  EXPECT_EQ(d.text("groupNameEdit"), "Roughages");
  // Rows 5 and 7 toggle: 5 leaves the group and 7 joins it, so Save hands back {2, 7} with result
  // 1.
  clickRow(*d.grid(), 5, 3);
  clickRow(*d.grid(), 7, 3);
  d.control<QPushButton>("saveButton")->click();
  EXPECT_EQ(state.dialogResult, 1);
  EXPECT_EQ(state.selectedPositions, (std::vector<int>{2, 7}));
  p = problem::ActiveProblem{};
}

TEST(GroupWindows, ADuplicateNameIsRefusedWhenTheEditLosesTheFocus) {
  ScriptedPrompter prompter;
  auto& p = groupProblem();
  dialogs::GroupSelection state(p);
  dialogs::GroupNamingDialog d(nullptr, state);
  d.show();
  // Made the active window so that focus changes are delivered offscreen.
  QApplication::setActiveWindow(&d);
  auto* name = d.control<QLineEdit>("groupNameEdit");
  name->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(name, " Roughages ");
  // Moving the focus to the grid makes the name box lose it, which runs the duplicate check;
  // processEvents delivers that focus change.
  d.grid()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{"The entered group name still exist..."});
  // The refused name is replaced by 20 spaces in the widget as well as in the state.
  EXPECT_EQ(name->text().toStdString(), std::string(20, ' '));
  p = problem::ActiveProblem{};
}

TEST(GroupWindows, AssignmentEndsOnlyByOkOrSkip) {
  dialogs::GroupAssignment state("Barley", {"Grains", "Roughages"});
  dialogs::GroupAssignmentDialog d(nullptr, state);
  snapshot(d, "group_assignment_dialog.png");
  EXPECT_EQ(d.text("feedNameLabel"), "Barley Select FI group");
  // Escape leaves the dialog open; only OK with a group or Skip ends it.
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible()) << "Escape must not end the dialog";
  d.control<QPushButton>("okButton")->click();
  EXPECT_TRUE(d.isVisible()) << "Ok without a group";
  // Combo index 1 counts from 0 and picks "Roughages", which the state records as position 2,
  // counting from 1.
  d.control<QComboBox>("groupSelectCombo")->setCurrentIndex(1);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.chosenPosition, 2u);
}

TEST(MarginWindow, TypedCommaIsAPointAndANegativeMarginIsRefused) {
  ScriptedPrompter prompter;
  dialogs::SafetyMargin state;
  dialogs::DmiSafetyMarginDialog d(nullptr, state);
  snapshot(d, "dmi_safety_margin_dialog.png");
  auto* box = d.control<QComboBox>("safetyMarginCombo");
  // Four choices, with the first, "05", shown on opening.
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->currentText(), "05");
  // selectAll makes the typed text replace the box text instead of being added to it.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "-10");
  EXPECT_EQ(box->currentText(), "-10") << "the box keeps the minus, so the refusal is seen";
  // OK with a negative margin keeps the dialog visible and shows the refusal once.
  d.control<QPushButton>("okButton")->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{dialogs::kMarginRefused});
  box->lineEdit()->selectAll();
  // The comma in "7,5" is read as a decimal point, giving "      7.500".
  QTest::keyClicks(box->lineEdit(), "7,5");
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.marginText(), "      7.500");
}

TEST(Notice, StandsForHalfASecondOfTheProgramClock) {
  gui::QtPrompter qt;
  // With the Qt prompter in place and the dialogs installed, the prompter() call below reaches a
  // real notice.
  dialogs::installDialogs();
  ManualClock clock;
  const auto start = clock.now();
  prompter().notice("Allready open!", 500);
  // The notice's half second is measured on the manual clock, so the check is an exact 500 ms with
  // no real waiting.
  EXPECT_EQ(clock.now() - start, std::chrono::milliseconds(500));
  // The notice window is also built on its own, for the screenshot and its label text.
  dialogs::OpenFilesDialog notice(nullptr);
  snapshot(notice, "open_files_dialog.png");
  EXPECT_EQ(notice.text("alreadyOpenLabel"), "Allready open!");
}

TEST(Viewers, ShowSnapshotsOfTheProblem) {
  auto& p = problem::activeProblem();
  p = problem::ActiveProblem{};
  p.nutrientSystem = problem::kStandardSystem;
  const char* feeds[] = {"Arpa", "Yonca", "Soya küspesi"};
  // "Yonca" has an empty solution amount.
  const char* amounts[] = {"      4.000", "", "      2.000"};
  for (int i = 0; i < 3; ++i) {
    p.feedNames.push_back(feeds[i]);
    problem::Row row(problem::feedCell::CELLS, std::string(11, ' '));
    row[problem::feedCell::NAME] = rt::PadR(feeds[i], 30);
    row[problem::feedCell::SOLUTION] = amounts[i];
    p.feedEntry.push_back(row);
  }
  p.nutrientNames = {"DM", "DMI", "CP"};
  p.nutrientUnits = {"%", "Kg/Day", "g/Day"};
  // One row per nutrient and one column per feed, in feedNames order; row 3 holds the CP values.
  p.activeMatrix = {{"    88.0000", "    90.0000", "    89.0000"},
                {"1.0000     ", "1.0000     ", "1.0000     "},
                {"   115.0000", "   185.0000", "   440.0000"}};
  p.animalDescriptionLines = {"Holstein cow, 650 kg live weight", "Milk 32 kg/day, fat 3.6 %", "Days in milk 90"};

  // The CP total 1340 equals 4 × 115 + 2 × 440, the two solution amounts times their CP values,
  // and the list has 2 records, one for each of those feeds.
  auto* c = dialogs::showContribution(nullptr, "CP", "   1340.000");
  // Not modal, so several viewers can stay open together.
  EXPECT_FALSE(c->isModal());
  EXPECT_EQ(c->grid()->server()->recCount(), 2);
  snapshot(*c, "feeds_in_ration_dialog.png");
  auto* f = dialogs::showFeedContent(nullptr, "Arpa");
  EXPECT_EQ(f->grid()->server()->recCount(), 2);
  snapshot(*f, "feed_nutrient_viewer_dialog.png");
  auto* a = dialogs::showAnimalDescription(nullptr);
  EXPECT_EQ(a->control<QTreeWidget>("animalDescriptionList")->topLevelItemCount(), 3);
  snapshot(*a, "animal_description_viewer.png");
  auto* r = dialogs::showAdjustments(nullptr, {{"Ration TDN Rate (%DMI)", "      68.20"},
                                                {"Roughage NDF Ratio (%DMI)", "      21.50"}});
  snapshot(*r, "adjustment_data_viewer.png");
  // Several may be open at once; Ok closes one.
  auto* c2 = dialogs::showContribution(nullptr, "CP", "   1340.000");
  // The QPointer becomes null once the widget is deleted.
  QPointer<QWidget> gone(c2);
  c2->control<QPushButton>("okButton")->click();
  QApplication::processEvents();
  // Deferred deletions are flushed here, so a dialog that Ok deletes through a deferred delete is
  // gone before the check.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  // The remaining viewers are closed and the global problem is reset.
  for (QWidget* w : std::initializer_list<QWidget*>{c, f, a, r}) w->close();
  p = problem::ActiveProblem{};
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

TEST(MatchWindow, ListsSortedAndAnswersWithTheCallersPosition) {
  // The caller's list is unsorted; returned positions count from 1 in this order.
  dialogs::NameMatch state("BARLEY", {"b", "A", "c"});
  dialogs::NameMatchDialog d(nullptr, state);
  snapshot(d, "name_match_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Matching Dialog");
  EXPECT_EQ(d.text("requestLabel"), "BARLEY ->\nSelect Match:");
  auto* box = d.control<QComboBox>("nameCombo");
  // The combo lists the names sorted, so "A" comes first.
  EXPECT_EQ(box->itemText(0), "A");
  d.control<QPushButton>("okButton")->click();
  EXPECT_TRUE(d.isVisible()) << "OK without a choice";
  // Sorted index 1 is "b", which is position 1 in the caller's list, so chosenPosition is 1 and
  // not the combo index.
  box->setCurrentIndex(1);
  d.control<QPushButton>("okButton")->click();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.chosenPosition, 1);

  dialogs::NameMatch other("BARLEY", {"b", "A"});
  dialogs::NameMatchDialog escape(nullptr, other);
  escape.show();
  // Escape ends with result 0 and no position.
  QTest::keyClick(&escape, Qt::Key_Escape);
  EXPECT_EQ(escape.result(), 0);
  EXPECT_EQ(other.chosenPosition, 0);
}

// OK keeps the dialog while no name of the list is chosen, and says why: nothing chosen, or a
// typed name that is none of the list's. A name of the list typed in whole is taken.
TEST(MatchWindow, OkSaysWhyItRefusesATypedName) {
  ScriptedPrompter prompter;
  dialogs::NameMatch state("BARLEY", {"Arpa", "Yulaf"});
  dialogs::NameMatchDialog d(nullptr, state);
  d.show();
  auto* box = d.control<QComboBox>("nameCombo");
  auto* ok = d.control<QPushButton>("okButton");
  const std::string choose = "Choose the name of the list that matches \"BARLEY\", or Skip to leave it out.";
  // The two refusals are an empty box and "Arp", a prefix of a listed name, which is not taken as
  // a match.
  const std::pair<QString, std::string> refused[] = {
      {"", "No name is chosen. " + choose},
      {"Arp", "\"Arp\" is not a name of the list: only a listed name can match. " + choose},
  };
  for (const auto& [typed, said] : refused) {
    SCOPED_TRACE(typed.toStdString());
    box->setEditText(typed);
    ok->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back(), said);
  }
  // The message count is kept to check that the accepted name adds no message.
  const std::size_t said = prompter.messages().size();
  box->setEditText("Yulaf");
  ok->click();
  EXPECT_EQ(prompter.messages().size(), said);
  EXPECT_EQ(d.result(), 1);
  // "Yulaf" typed in full is position 2 of the caller's list.
  EXPECT_EQ(state.chosenPosition, 2);
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

// The animal-type selection as it is laid out: 208 x 122 dialog units, the six kinds in the
// tinted frame "Ruminate Types" in animalKind order, OK and Cancel right of it (OK the default,
// Escape cancels), bold buttons and the cow icon.
TEST(InraTypeWindow, LaidOutAsItsTemplate) {
  dialogs::InraTypeChoice state;
  dialogs::InraAnimalTypeDialog d(nullptr, state);
  snapshot(d, "inra_animal_type_dialog.png");
  EXPECT_EQ(d.windowTitle(), "Animal Type Selection");
  const gui::DialogUnits& du = d.units();
  // Template sizes go through the dialog's own unit conversion, so expected and actual rectangles
  // are compared in the same pixels.
  EXPECT_EQ(d.size(), du.toPixels(208, 122));
  const std::tuple<const char*, const char*, QRect> places[] = {
      {"animalTypeGroup", "Ruminate Types", du.toPixels(8, 7, 136, 107)},
      {"lactatingCowRadio", "Lactating Cow", du.toPixels(16, 22, 80, 11)},
      {"beefCowRadio", "Beef Cow", du.toPixels(16, 36, 82, 13)},
      {"growFinishCattleRadio", "Growing/Fattening Cattle", du.toPixels(16, 51, 96, 11)},
      {"cullCowRadio", "Cull cow", du.toPixels(16, 66, 82, 12)},
      {"sheepRadio", "Sheep", du.toPixels(16, 81, 82, 12)},
      {"goatRadio", "Goat", du.toPixels(16, 96, 82, 12)},
      {"okButton", "&Ok", du.toPixels(152, 44, 47, 15)},
      {"cancelButton", "&Cancel", du.toPixels(152, 62, 48, 15)},
  };
  QWidget* frame = d.findChild<QWidget*>("animalTypeGroup");
  ASSERT_NE(frame, nullptr);
  for (const auto& [name, text, place] : places) {
    QWidget* w = d.findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    // The group box shows its caption through "title", the buttons through "text".
    EXPECT_EQ(w->property("title").isValid() ? w->property("title").toString() : w->property("text").toString(),
              QString::fromUtf8(text))
        << name;
    // Each place is taken relative to the dialog, so the frame's children are checked in dialog
    // coordinates too.
    EXPECT_EQ(QRect(w->mapTo(&d, QPoint(0, 0)), w->size()), place) << name;
  }
  EXPECT_TRUE(frame->autoFillBackground());
  // The frame fills its own background in a colour other than the dialog's, which is the tint.
  EXPECT_NE(frame->palette().color(QPalette::Window), d.palette().color(QPalette::Window));
  auto* ok = d.control<QPushButton>("okButton");
  auto* cancel = d.control<QPushButton>("cancelButton");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_FALSE(cancel->isDefault());
  EXPECT_TRUE(ok->font().bold() && cancel->font().bold());
  EXPECT_EQ(ok->toolTip(), "Okey");
  EXPECT_EQ(cancel->toolTip(), "Cancel");
  EXPECT_EQ(d.findChild<QRadioButton*>("goatRadio")->toolTip(), "Goat breeding/feeding");
  // Icons are compared as 32 × 32 ARGB images, because QIcon objects have no value comparison.
  const auto image = [](const QIcon& i) { return i.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); };
  EXPECT_EQ(image(d.windowIcon()), image(gui::CowIcon()));
  EXPECT_NE(image(d.windowIcon()), image(gui::ApplicationIcon()));

  // One kind at a time, the first checked on opening; Enter presses OK.
  auto* growing = d.findChild<QRadioButton*>("growFinishCattleRadio");
  EXPECT_TRUE(d.findChild<QRadioButton*>("lactatingCowRadio")->isChecked());
  // A click on a button's circle.
  const auto click = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); };
  click(d.findChild<QRadioButton*>("beefCowRadio"));
  EXPECT_TRUE(d.findChild<QRadioButton*>("beefCowRadio")->isChecked());
  click(growing);
  int checked = 0;
  for (QRadioButton* b : d.findChildren<QRadioButton*>()) checked += b->isChecked() ? 1 : 0;
  // Radio buttons sharing a parent are auto-exclusive, so after two clicks exactly one is checked.
  EXPECT_EQ(checked, 1);
  growing->setFocus();
  // Return presses the default OK even with the focus on a radio button, ending with result 1 and
  // kind 3 for growing cattle.
  QTest::keyClick(&d, Qt::Key_Return);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(state.animalKind(), 3);

  // Escape cancels: no kind.
  dialogs::InraTypeChoice second;
  dialogs::InraAnimalTypeDialog e(nullptr, second);
  e.show();
  QApplication::processEvents();
  // Escape rejects: result 0, the window hidden, the kind left at 0.
  QTest::keyClick(&e, Qt::Key_Escape);
  EXPECT_EQ(e.result(), 0);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(second.animalKind(), 0);
}

}  // namespace
}  // namespace vexa::test
