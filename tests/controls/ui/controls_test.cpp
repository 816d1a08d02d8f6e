/*
 * Exercises the numeric formatted edit's typing rules, the two-state bitmap button logic, picture
 * button drawing, folder-and-name joining and the path edit's dialogs. Dialogs are answered either
 * by a ScriptedPrompter or by RequestRecorder, which replaces the process prompter for its
 * lifetime and records every file request so that the filters passed along can be checked.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "controls/bitmap_button_state.h"
#include "controls/file_path.h"
#include "controls/ui/path_edit.h"
#include "controls/ui/formatted_edit.h"
#include "controls/ui/picture_button.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"

using namespace vexa;
using namespace vexa::controls;

TEST(FormattedEdit, TypingIntoANumericEditFollowsTheFilter) {
  ScriptedPrompter p;
  FormattedEdit edit;
  // A field 10 characters wide with 2 decimals, right-aligned, so 12.50 shows as five spaces then
  // "12.50".
  edit.setNumericField(NumericField{10, 2});
  edit.setText("     12.50");
  edit.setCursorPosition(3);
  test::typeText(&edit, "7");  // the first key replaces the whole value
  EXPECT_EQ(edit.text(), "      7.00");
  // Caret 8 is just after the decimal point of "      7.00", so the next two digits fill the
  // decimals.
  edit.setCursorPosition(8);
  test::typeText(&edit, "25");
  EXPECT_EQ(edit.text(), "      7.25");
  EXPECT_DOUBLE_EQ(edit.value(), 7.25);
  EXPECT_TRUE(edit.isModified());
  // The text is the control character a Ctrl+V press produces, and the field ignores it.
  test::pressKey(&edit, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
  EXPECT_EQ(edit.text(), "      7.25");  // pasting goes nowhere
  test::doubleClick(&edit, QPoint(5, 5));
  EXPECT_TRUE(edit.replaceOnNextKey);
  test::typeText(&edit, "-3");
  EXPECT_EQ(edit.text(), "     -3.00");
  // The zero-padded form keeps the sign first and fills the rest of the 10-character width with
  // zeros.
  EXPECT_EQ(edit.zeroPaddedText(), "-000003.00");
  // A digit that does not fit is refused with a tone.
  edit.setText("1234567.00");
  edit.setCursorPosition(3);
  test::typeText(&edit, "9");
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(edit.text(), "1234567.00");
}

TEST(FormattedEdit, WhatIsTypedIsTheNumberEntered) {
  ScriptedPrompter p;
  // Typing starts with the caret in the decimals, in the integer part, or over a zero value.
  const struct {
    const char* start;
    int caret;
    bool replaceAll;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"     12.50", 9, true, "12.5", "     12.50"},
      {"     12.50", 9, true, "-12.5", "    -12.50"},
      {"     12.50", 3, true, "-0.5", "     -0.50"},
      {"     12.50", 9, true, "-0.05", "     -0.05"},
      {"      0.00", 7, false, "-5", "     -5.00"},
      {"      0.00", 7, false, "-5+", "      5.00"},
      {"     12.50", 0, true, "1,5", "      1.50"},
      {"     12.50", 9, true, "3,25", "      3.25"},
  };
  for (const auto& c : cases) {
    FormattedEdit edit;
    edit.setNumericField(NumericField{10, 2});
    edit.setText(c.start);
    edit.setCursorPosition(c.caret);
    edit.replaceOnNextKey = c.replaceAll;
    test::typeText(&edit, c.typed);
    EXPECT_EQ(edit.text().toStdString(), c.shown) << c.typed << " from caret " << c.caret;
  }
  EXPECT_EQ(p.beeps(), 0);
}

TEST(FormattedEdit, ShiftWithACaretKeyExtendsTheSelection) {
  ScriptedPrompter p;
  FormattedEdit edit;
  edit.setNumericField(NumericField{10, 2});
  edit.setText("    123.50");
  edit.replaceOnNextKey = false;
  edit.setCursorPosition(7);
  // From caret 7 of "    123.50", two shift-lefts select positions 5 and 6, the "23".
  test::pressKey(&edit, Qt::Key_Left, Qt::ShiftModifier);
  test::pressKey(&edit, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(edit.selectedText(), "23");
  test::typeText(&edit, "9");  // the selection gives way to the digit
  // The digit replaces the selected "23", leaving 19.50 right-aligned.
  EXPECT_EQ(edit.text(), "     19.50");
  // A plain caret key still moves the caret.
  test::pressKey(&edit, Qt::Key_End);
  EXPECT_FALSE(edit.hasSelectedText());
}

// Without a numeric field any character is accepted, and disable and enable map to read-only.
TEST(FormattedEdit, WithoutAFieldItIsAPlainEdit) {
  FormattedEdit edit;
  test::typeText(&edit, "abc,1");
  EXPECT_EQ(edit.text(), "abc,1");
  edit.disable();
  EXPECT_TRUE(edit.isReadOnly());
  edit.enable();
  EXPECT_FALSE(edit.isReadOnly());
}

// In two-state mode each full press and release toggles a latched state: while pressed the button
// is always drawn down, and after release it stays down on every other click.
TEST(BitmapButtonState, PlainAndTwoStateModes) {
  BitmapButtonState plain;
  plain.setPressed(true);
  EXPECT_TRUE(plain.down);
  plain.setPressed(false);
  EXPECT_FALSE(plain.down);

  BitmapButtonState toggle;
  toggle.twoState = true;
  const std::vector<std::pair<bool, bool>> clicks = {
      {true, true}, {false, true}, {true, true}, {false, false}, {true, true}, {false, true}};
  for (const auto& [pressed, drawnDown] : clicks) {
    toggle.setPressed(pressed);
    EXPECT_EQ(toggle.down, drawnDown);
  }
}

// The button is smaller than its 22×21 picture; the checks sample its blue top-left corner and its
// red body.
TEST(PictureButton, DrawsItsPictureUncutNeverStretched) {
  PictureButton b;
  QPixmap up(22, 21);
  up.fill(Qt::red);
  {
    QPainter p(&up);
    p.fillRect(0, 0, 5, 5, Qt::blue);
  }
  b.upPicture = up;
  b.downPicture = QPixmap(22, 21);
  b.downPicture.fill(Qt::green);
  b.resize(10, 8);
  QImage shot = b.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(10, 8));
  EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(Qt::blue));
  EXPECT_EQ(QColor(shot.pixel(8, 6)), QColor(Qt::red));
  // Two-state: the first click leaves it pressed, the second releases it.
  b.setTwoState(true);
  test::mouseClick(&b, QPoint(2, 2));
  EXPECT_TRUE(b.drawnDown());
  EXPECT_EQ(QColor(b.grab().toImage().pixel(1, 1)), QColor(Qt::green));
  test::mouseClick(&b, QPoint(2, 2));
  EXPECT_FALSE(b.drawnDown());
}

// A separator is added only when the folder does not already end with one, and an empty name
// returns the folder unchanged.
TEST(FilePath, AFolderAndTheNameToAppend) {
  EXPECT_EQ(joinFolderAndName("/Data", "X.DBF"), "/Data/X.DBF");
  EXPECT_EQ(joinFolderAndName("/", "X.DBF"), "/X.DBF");
  EXPECT_EQ(joinFolderAndName("/Data/", "X.DBF"), "/Data/X.DBF");
  EXPECT_EQ(joinFolderAndName("/Data", ""), "/Data");
}

namespace {
// Remembers the file requests it was given.
class RequestRecorder final : public Prompter {
 public:
  // Installs itself as the prompter and keeps the one it replaced, which the destructor puts back.
  RequestRecorder() : previous_(setPrompter(this)) {}
  ~RequestRecorder() override { setPrompter(previous_); }
  std::vector<std::pair<std::string, FileRequest>> requests;
  Answer message(const std::string&, const std::string&, MsgButtons, MsgIcon) override {
    return Answer::Ok;
  }
  int runModal(ModalDialog&) override { return 0; }
  // Every open request is answered with the same fixed path, while every save request is
  // cancelled.
  std::optional<std::string> openFile(const FileRequest& r) override {
    requests.emplace_back("open", r);
    return "/picked/open.DBF";
  }
  std::optional<std::string> saveFile(const FileRequest& r) override {
    requests.emplace_back("save", r);
    return std::nullopt;
  }
  std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
  std::unique_ptr<Progress> startProgress(const std::string&, const std::string&) override {
    return nullptr;
  }
  void notice(const std::string&, int) override {}
  void status(const std::string&) override {}

 private:
  Prompter* previous_;
};
}  // namespace

TEST(PathEdit, TheFolderDialogWritesTheFolderAndTheName) {
  ScriptedPrompter p;
  // Three folder answers are queued: two folders and then a cancel.
  p.path(std::string("/Data")).path(std::string("/")).path(std::nullopt);
  PathEdit edit;
  edit.dialogType = 2;
  edit.folderDialogCaption = "Select a folder";
  edit.folderFileName = "X.DBF";
  edit.runDoubleClickAction();
  EXPECT_EQ(edit.text(), "/Data/X.DBF");
  edit.runDoubleClickAction();
  // For the root folder no second separator is added, so the result is "/X.DBF".
  EXPECT_EQ(edit.text(), "/X.DBF");
  edit.runDoubleClickAction();  // cancelled
  EXPECT_EQ(edit.text(), "/X.DBF");
  ASSERT_EQ(p.shown().size(), 3u);
  EXPECT_EQ(p.shown()[0].kind, "folder");
  EXPECT_EQ(p.shown()[0].caption, "Select a folder");
}

TEST(PathEdit, FileDialogsByTypeWithTheirFilters) {
  RequestRecorder r;
  PathEdit edit;
  // A fresh edit opens a file with the default filter list.
  edit.runDoubleClickAction();  // type 1: open, default filter
  EXPECT_EQ(edit.text(), "/picked/open.DBF");
  edit.fileFilter = "*.DBF";
  // Types 0 and 3 both lead to a save request.
  for (int type : {0, 3}) {
    edit.dialogType = type;
    edit.runDoubleClickAction();
  }
  ASSERT_EQ(r.requests.size(), 3u);
  EXPECT_EQ(r.requests[0].first, "open");
  EXPECT_EQ(r.requests[0].second.filters,
            (std::vector<std::pair<std::string, std::string>>{{"All FIles", "*.*"}}));
  EXPECT_EQ(r.requests[1].first, "save");
  EXPECT_EQ(r.requests[2].first, "save");
  // A filter without a description is passed without one.
  EXPECT_EQ(r.requests[1].second.filters,
            (std::vector<std::pair<std::string, std::string>>{{"", "*.DBF"}}));
  // Both save requests were cancelled, so the text from the open request remains.
  EXPECT_EQ(edit.text(), "/picked/open.DBF");  // a cancelled save leaves the text
}

TEST(PathEditWithButton, TheButtonSitsAtTheRightEndAndRespectsReadOnly) {
  ScriptedPrompter p;
  p.path(std::string("/Backup"));
  QWidget owner;
  auto* edit = new PathEditWithButton(&owner);
  edit->setGeometry(10, 20, 200, 22);
  edit->attachButton();
  FileBrowseButton* button = edit->button();
  ASSERT_NE(button, nullptr);
  // The button's x is 10 + 200 - 28 = 182 and it is one pixel taller than the edit, while the edit
  // shrinks by 30 to 170.
  EXPECT_EQ(button->geometry(), QRect(182, 20, 30, 23));
  EXPECT_EQ(edit->width(), 170);
  EXPECT_EQ(button->ownerEdit, edit);
  EXPECT_FALSE(button->upPicture.isNull());
  edit->dialogType = 2;
  edit->setReadOnly(true);
  // On a read-only edit the button shows no dialog, but a double click on the edit still opens one
  // and writes the chosen folder.
  button->click();
  EXPECT_TRUE(p.shown().empty());  // the button of a read-only edit does nothing
  test::doubleClick(edit, QPoint(5, 5));  // the edit itself still opens the dialog
  EXPECT_EQ(edit->text(), "/Backup");
  edit->setReadOnly(false);
  p.path(std::string("/Other"));
  button->click();
  EXPECT_EQ(edit->text(), "/Other");
}
