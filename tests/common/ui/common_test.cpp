/*
 * Checks the shared window helpers. Message boxes are recorded by the scripted prompter with their
 * captions, icons, buttons and beeps. Window placement is tested as plain arithmetic and inside a
 * Qt MDI area. Further tests cover frame-button removal, Escape handling in an edit and a list
 * box, a check-box list view that toggles only on its box, fitting column widths, and reading a
 * menu command's check mark.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "common/message_boxes.h"
#include "common/ui/control_additions.h"
#include "common/ui/window_moves.h"
#include "common/window_placement.h"
#include "platform/gui/commands.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"

using namespace vexa;

TEST(MessageBoxes, CaptionsIconsAndTheRecordedAnswers) {
  ScriptedPrompter p;
  // The one queued Yes is used by askYesNo. exhausted() at the end shows that no scripted answer
  // was left over.
  p.answer(Answer::Yes);
  EXPECT_TRUE(askYesNo("Overwrite?"));
  showError("There is no MATKUMAD7.DBF file..!");
  // With two arguments the first is the caption, and an empty caption stays empty instead of
  // becoming "Error...".
  showError("", "empty caption stays empty");
  showError("Own caption", "text");
  showWarning("Careful");
  // The numeric forms show the number as text under "Message..." with the information icon, so 5
  // shows as "5" and 2.5 as "2.5".
  showMessage(5);
  showMessage(2.5);
  showMessage("plain text");
  showError("second error");
  showWarningNoBeep("second warning");
  const auto& s = p.shown();
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s[0].caption, "Warning...");
  EXPECT_EQ(s[0].text, "Overwrite?");
  EXPECT_EQ(s[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(s[1].caption, "Error...");
  EXPECT_EQ(s[1].icon, MsgIcon::Stop);
  EXPECT_EQ(s[2].caption, "");
  EXPECT_EQ(s[3].caption, "Own caption");
  EXPECT_EQ(s[4].caption, "Warning...");
  EXPECT_EQ(s[4].icon, MsgIcon::Warning);
  EXPECT_EQ(s[5].caption, "Message...");
  EXPECT_EQ(s[5].text, "5");
  EXPECT_EQ(s[5].icon, MsgIcon::Information);
  EXPECT_EQ(s[6].text, "2.5");
  EXPECT_EQ(s[7].text, "plain text");
  EXPECT_EQ(s[8].caption, "Error...");
  EXPECT_EQ(s[9].caption, "Warning...");
  playErrorTone();
  // None of the boxes above added to the beep count, so the single beep comes from playErrorTone.
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_TRUE(p.exhausted());
}

// Mode 1 is top-left, 2 top-right, 3 centre, 4 bottom-right and 5 bottom-left. Any other mode, or
// none, gives the default place. Offsets count by their absolute value and are clamped to the free
// space. For example, bottom-right with 5 and 6 gives 300-5=295 and 220-6=214. In the default
// place a negative dy is added to y, so 32+20=52.
TEST(WindowPlacement, CornersCentreAndTheDefaultPlace) {
  struct Case {
    const char* what;
    std::optional<int> mode;
    std::optional<double> dx, dy;
    int x, y;
  };
  // Area 400 x 300, window 100 x 80: free width 300, free height 220.
  const std::vector<Case> cases = {
      {"top-left without offsets", 1, {}, {}, 0, 0},
      {"top-right moved in by 10 and 10", 2, 10.0, 10.0, 290, 10},
      {"offsets beyond the free space stop at the other side", 2, 1000.0, 1000.0, 0, 220},
      {"the sign of an offset is ignored", 1, -20.0, -30.0, 20, 30},
      {"centre", 3, 50.0, 50.0, 150, 110},
      {"bottom-right", 4, 5.0, 6.0, 295, 214},
      {"bottom-left", 5, 5.0, 6.0, 5, 214},
      {"default: centred, a seventh of the free height above", {}, 0.0, 0.0, 150, 32},
      {"default: a negative vertical offset moves it down", 0, 0.0, -20.0, 150, 52},
      {"default: a positive vertical offset is ignored", 9, 0.0, 20.0, 150, 32},
      {"an absent offset counts as 0", 4, {}, {}, 300, 220},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowOrigin o = placeWindow(400, 300, 100, 80, c.mode, c.dx, c.dy);
    EXPECT_EQ(o.x, c.x);
    EXPECT_EQ(o.y, c.y);
  }
  // With a free height of 70, 10 pixels stand above the window.
  EXPECT_EQ(placeWindow(400, 150, 100, 80, std::nullopt, 0.0, 0.0).y, 10);
  // A window larger than the area starts at its edges.
  const WindowOrigin big = placeWindow(100, 100, 300, 300, 4);
  EXPECT_EQ(big.x, 0);
  EXPECT_EQ(big.y, 0);
}

// The free space is the MDI viewport size minus the child size. The helper moves the child and
// returns the new position, which the test compares with pos().
TEST(WindowPlacement, JQMOVEWINDOWPlacesAChildInTheMdiArea) {
  QMdiArea area;
  area.resize(600, 400);
  area.show();
  auto* child = area.addSubWindow(new QWidget);
  child->resize(200, 100);
  child->show();
  // The viewport is used rather than the area's own size, because the area's frame and scroll bars
  // are not space the child can use.
  const QSize free = area.viewport()->size() - child->size();
  EXPECT_EQ(moveWindowInsideOwner(child, 1), QPoint(0, 0));
  EXPECT_EQ(child->pos(), QPoint(0, 0));
  const QPoint p = moveWindowInsideOwner(child, 2, 10, 10);
  EXPECT_EQ(p, QPoint(free.width() - 10, 10));
  EXPECT_EQ(child->pos(), p);
}

TEST(WindowPlacement, FrameBoxesAndScreenSize) {
  QWidget w;
  w.setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // By default the minimise and maximise hints go and close stays. Passing true instead brings
  // minimise back and removes close.
  removeFrameBoxes(&w);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  removeFrameBoxes(&w, true);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(screenSize().isEmpty());
}

// Both the edit and the list box pass Escape to the owner's "cancelButton" handler once per press.
// Other keys reach the edit as typed.
TEST(CancelOnEscapeLineEdit, EscapeCallsTheOwnersCancelHandlerOnce) {
  static constexpr gui::TemplateSpec kLayout{"ESCDLG", "Escape", 100, 40};
  static constexpr gui::ControlSpec kControls[] = {
      {100, "escapeEdit", gui::Kind::Edit, "", 4, 4, 60, 12, gui::kNone, &gui::make<CancelOnEscapeLineEdit>},
      {101, "LB", gui::Kind::ListBox, "", 4, 20, 60, 16, gui::kNone, &gui::make<CancelOnEscapeListBox>},
  };
  gui::Dialog d(nullptr, kLayout);
  d.host().build(kControls);
  int cancels = 0;
  d.host().bind("cancelButton", [&] { ++cancels; });
  test::pressKey(d.control("escapeEdit"), Qt::Key_Escape);
  EXPECT_EQ(cancels, 1);
  test::pressKey(d.control("LB"), Qt::Key_Escape);
  EXPECT_EQ(cancels, 2);
  // Other keys reach the edit unchanged.
  test::typeText(d.control("escapeEdit"), "ab");
  EXPECT_EQ(d.text("escapeEdit"), "ab");
  EXPECT_EQ(cancels, 2);
}

// Only a click on the box toggles the check state; a click on the label leaves it alone. Once
// check boxes are switched off, no point counts as on a box.
TEST(LSTVIEW, OnlyAClickOnTheCheckBoxTogglesIt) {
  CheckBoxListView view;
  view.setColumnCount(2);
  view.setHeaderLabels({"Nutrient", "Unit"});
  view.setCheckBoxes(true);
  QTreeWidgetItem* item = view.addRow({"Crude protein", "%"});
  view.resize(300, 200);
  view.show();
  const QRect r = view.visualItemRect(item);
  // Find a point on the check box and one on the label.
  QPoint onBox;
  // The box's place depends on the style, so the first 40 pixels of the row are scanned for a
  // point the view calls on-box.
  for (int x = r.left(); x < r.left() + 40 && onBox.isNull(); ++x) {
    if (view.isOnCheckBox(QPoint(x, r.center().y()))) onBox = QPoint(x, r.center().y());
  }
  ASSERT_FALSE(onBox.isNull());
  const QPoint onLabel(r.left() + 100, r.center().y());
  EXPECT_FALSE(view.isOnCheckBox(onLabel));
  test::mouseClick(view.viewport(), onLabel);
  EXPECT_EQ(item->checkState(0), Qt::Unchecked);
  test::mouseClick(view.viewport(), onBox);
  EXPECT_EQ(item->checkState(0), Qt::Checked);
  test::mouseClick(view.viewport(), onBox);
  EXPECT_EQ(item->checkState(0), Qt::Unchecked);
  view.setCheckBoxes(false);
  EXPECT_FALSE(view.isOnCheckBox(onBox));
}

// Each column must be at least as wide as the wider of its caption and its cell text. The +40
// bound shows that column 0 is not stretched much beyond its caption.
TEST(fitColumnsToContents, ColumnsTakeTheWiderOfContentsAndCaption) {
  QTreeWidget view;
  view.setColumnCount(2);
  view.setHeaderLabels({"A very long caption for a column", "B"});
  new QTreeWidgetItem(&view, {"x", "a much longer cell text than the caption"});
  view.setColumnWidth(0, 5);
  view.setColumnWidth(1, 5);
  fitColumnsToContents(&view);
  const QFontMetrics fm(view.font());
  EXPECT_GE(view.columnWidth(0), fm.horizontalAdvance("A very long caption for a column"));
  EXPECT_GE(view.columnWidth(1), fm.horizontalAdvance("a much longer cell text than the caption"));
  EXPECT_LT(view.columnWidth(0), fm.horizontalAdvance("A very long caption for a column") + 40);
}

TEST(isCommandChecked, TellsTheCheckMarkOfAMenuCommand) {
  // Two nested popups holding two items with ids 10547 and 10549. Only 10549 is checked below.
  static constexpr gui::MenuItemSpec kMenu[] = {
      {gui::MenuKind::Popup, 0, 1, "&Matrices", "", "M", ""},
      {gui::MenuKind::Popup, 1, 2, "&Select", "", "S", ""},
      {gui::MenuKind::Item, 2, 10547, "&Program", "", "RMSELECT_PRG", ""},
      {gui::MenuKind::Item, 2, 10549, "&NRC-2001", "", "RMSELECT_NRC", ""},
  };
  QWidget owner;
  gui::CommandSet set(&owner, kMenu);
  set.setChecked(10549, true);
  // The check can read the whole command set or a single top menu and its submenus. An id that is
  // absent reads as unchecked.
  EXPECT_TRUE(isCommandChecked(set, 10549));
  EXPECT_FALSE(isCommandChecked(set, 10547));
  EXPECT_TRUE(isCommandChecked(set.menus()[0], 10549));
  EXPECT_FALSE(isCommandChecked(set.menus()[0], 10547));
  EXPECT_FALSE(isCommandChecked(set.menus()[0], 999));
}
