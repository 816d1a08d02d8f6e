/*
 * Drives UserAccountDialog in its two modes, adding a user or changing the logged-on user's name
 * and password, and checks both the widgets and the users table behind them. Each test fills the
 * four line edits by object name and calls okClicked, or types real keys for the focus test. The
 * dialog first checks the current password, which opens the padlock reported by unlocked(), and
 * only then validates the new values and writes. SetUp must make the tables before naming the
 * current user, because the dialog checks the password of that user in the table. Warnings go
 * through the shell fixture's prompter, which records each text and caption.
 */
#include "operations/ui/user_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "app/ui/shell_fixture.h"
#include "common/operation_state.h"
#include "operations/users_table.h"
#include "support/test_support.h"

namespace vexa {
namespace {

class UserDialog : public test::ShellTest {
 protected:
  // The base SetUp runs first, then the tables are made, then the current user is set to the
  // account those tables hold.
  void SetUp() override {
    test::ShellTest::SetUp();
    makeTables();
    operation().currentUserId = "KWOB";
  }
  // Takes the values in the dialog's field order: current password, new password, retyped
  // password, new user name.
  static void fill(UserAccountDialog& d, const char* current, const char* fresh, const char* again,
                   const char* name) {
    const std::pair<const char*, const char*> fields[] = {{"currentPasswordEdit", current},
                                                          {"newPasswordEdit", fresh},
                                                          {"retypePasswordEdit", again},
                                                          {"newUserNameEdit", name}};
    for (const auto& [field, value] : fields) {
      d.findChild<QLineEdit*>(QString::fromUtf8(field))->setText(QString::fromUtf8(value));
    }
  }
  static QString field(UserAccountDialog& d, const char* name) {
    return d.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
  }
};

TEST_F(UserDialog, AddModeAppendsAUser) {
  UserAccountDialog d(nullptr, "Add New User", true);
  EXPECT_EQ(d.windowTitle(), "Add New User");
  // The lowercase current password still unlocks, and the retyped "ABC  " matches "abc", so both
  // comparisons ignore case and trailing spaces.
  fill(d, "mv57", "abc", "ABC  ", "ali");
  // The padlock stays closed until okClicked checks the current password.
  EXPECT_FALSE(d.unlocked());
  d.okClicked();
  EXPECT_TRUE(d.unlocked());
  EXPECT_EQ(d.result(), 1);
  // The new name is stored upper-cased, so "ali" becomes "ALİ", and the names come back sorted.
  EXPECT_EQ(operations::userNames(), (std::vector<std::string>{"ALİ", "KWOB"}));
  EXPECT_TRUE(operations::checkUserPassword("ALİ", "abc"));
  // Adding a user leaves the existing user's password as it was.
  EXPECT_TRUE(operations::checkUserPassword("KWOB", "MV57"));
}

TEST_F(UserDialog, WrongCurrentPasswordLocksAndEmptiesEverything) {
  UserAccountDialog d(nullptr, "Add New User", true);
  // A wrong current password keeps the padlock closed and clears all four fields, so nothing is
  // written and the dialog does not accept.
  fill(d, "nope", "abc", "abc", "ali");
  d.okClicked();
  EXPECT_FALSE(d.unlocked());
  for (const char* f : {"currentPasswordEdit", "newPasswordEdit", "retypePasswordEdit", "newUserNameEdit"}) {
    EXPECT_TRUE(field(d, f).isEmpty()) << f;
  }
  EXPECT_EQ(operations::userNames().size(), 1u);
  EXPECT_NE(d.result(), 1);
}

TEST_F(UserDialog, MismatchedRepetitionWritesNothingAndSaysWhy) {
  UserAccountDialog d(nullptr, "Add New User", true);
  fill(d, "MV57", "abc", "abd", "ali");
  d.okClicked();
  // The current password was right, so the padlock opens; the fields keep their text so the user
  // can correct the repetition.
  EXPECT_TRUE(d.unlocked());
  EXPECT_EQ(field(d, "newPasswordEdit"), "abc");
  EXPECT_EQ(field(d, "retypePasswordEdit"), "abd");
  EXPECT_EQ(operations::userNames().size(), 1u);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], kPasswordsDiffer);
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_NE(d.result(), 1);
}

// The padlock opens as the user leaves the current password when it is right, in both modes;
// a wrong one keeps it closed and the next field sends the focus back with everything emptied.
TEST_F(UserDialog, ThePadlockOpensWhenTheRightCurrentPasswordIsLeft) {
  // Runs the same key sequence in add mode and in change mode.
  for (const bool addUser : {true, false}) {
    SCOPED_TRACE(addUser ? "Add New User" : "Change Name-Password");
    UserAccountDialog d(nullptr, addUser ? "Add New User" : "Change Name-Password", addUser);
    d.show();
    // Focus and key events only land once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* current = d.findChild<QLineEdit*>(QStringLiteral("currentPasswordEdit"));
    auto* fresh = d.findChild<QLineEdit*>(QStringLiteral("newPasswordEdit"));
    // The dialog starts with the focus on the current password.
    ASSERT_TRUE(current->hasFocus());
    // A wrong password: leaving the field with Tab must not unlock.
    QTest::keyClicks(current, QStringLiteral("mv56"));
    QTest::keyClick(current, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(d.unlocked());
    EXPECT_TRUE(current->hasFocus()) << "a closed padlock keeps the later fields shut";
    EXPECT_TRUE(current->text().isEmpty());

    // The right password, typed again into the emptied field, opens the padlock and lets Tab move
    // on.
    QTest::keyClicks(current, QStringLiteral("mv57"));
    QTest::keyClick(current, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(d.unlocked());
    EXPECT_TRUE(fresh->hasFocus());
    const auto shot = test::artifactDir() / (addUser ? "user_dialog_unlocked.png" : "user_dialog_change_unlocked.png");
    std::filesystem::create_directories(shot.parent_path());
    EXPECT_TRUE(d.grab().save(QString::fromStdString(shot.string())));
    // Cancel closes this mode's dialog before the loop builds the next one.
    d.cancelClicked();
  }
}

TEST_F(UserDialog, ATakenNameIsRefused) {
  UserAccountDialog d(nullptr, "Add New User", true);
  // The leading space and lower case still clash with the existing name, so names are trimmed and
  // upper-cased before the uniqueness check.
  fill(d, "MV57", "abc", "abc", " kwob");
  d.okClicked();
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "There is a user with the same name!");
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_EQ(operations::userNames().size(), 1u);
}

TEST_F(UserDialog, ChangeModeRenamesTheLoggedOnUser) {
  UserAccountDialog d(nullptr, "Change Name-Password", false);
  // Change mode renames the current user instead of adding one, so the table still holds a single
  // name.
  fill(d, "MV57", "x1", "x1", "boss");
  d.okClicked();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(operations::userNames(), std::vector<std::string>{"BOSS"});
  EXPECT_TRUE(operations::checkUserPassword("BOSS", "X1"));
  // The rename follows the logged-on user, so a second change in the same run finds him.
  EXPECT_EQ(operation().currentUserId, "BOSS");
  UserAccountDialog again(nullptr, "Change Name-Password", false);
  // The second change must give the password set by the first change as its current password.
  fill(again, "x1", "y2", "y2", "boss");
  again.okClicked();
  EXPECT_TRUE(operations::checkUserPassword("BOSS", "Y2"));
}

TEST_F(UserDialog, ChangeModeRefusesAnEmptyName) {
  UserAccountDialog d(nullptr, "Change Name-Password", false);
  // A name of only spaces trims to empty and is refused, leaving the old name and password valid.
  fill(d, "MV57", "x1", "x1", "  ");
  d.okClicked();
  EXPECT_NE(d.result(), 1);
  EXPECT_TRUE(operations::checkUserPassword("KWOB", "MV57"));
}

}  // namespace
}  // namespace vexa
