/*
 * Tests the operation entry dialog against the tables made at set-up. It lists the operations and
 * users from the tables, checks the password only when Ok is pressed, counts failed attempts up to
 * a limit, and on acceptance makes the chosen operation current. Accepting sets the shared
 * operation state (code, operation path, problem folder) and the program's search path, and the
 * tests read these back. The helpers reach the dialog's widgets by their object names and add
 * operation records straight into the table before a dialog is built.
 */
#include "operations/ui/login_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QComboBox>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/program_folders.h"
#include "app/ui/shell_fixture.h"
#include "common/operation_state.h"
#include "operations/operations_table.h"
#include "operations/users_table.h"
#include "platform/dbf/dbf.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class Login : public test::ShellTest {
 protected:
  void SetUp() override {
    test::ShellTest::SetUp();
    // makeTables runs after the shell's own set-up, so every dialog built in a test finds the
    // operations and users tables.
    makeTables();
  }
  static QLineEdit* password(OperationEntryDialog& d) {
    // findChild returns null when no child has that object name, so renaming a widget in the
    // dialog makes these lookups fail.
    return d.findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
  }
  static QComboBox* combo(OperationEntryDialog& d, const char* name) {
    return d.findChild<QComboBox*>(QString::fromUtf8(name));
  }
  static void addOperation(const std::string& code) {
    // Only OPERCODE is filled in. The commit writes the record before the test builds the dialog
    // that reads the table.
    dbf::Table t = dbf::Table::open(operations::operationsTablePath(), dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("OPERCODE", code);
    t.commit();
  }
};

TEST_F(Login, FirstStartListsTheBaseOperationAndTheDefaultUser) {
  OperationEntryDialog d;
  // A first start has only the Base operation and the default user KWOB.
  ASSERT_EQ(combo(d, "operationSelectCombo")->count(), 1);
  EXPECT_EQ(combo(d, "operationSelectCombo")->currentText(), "Base");
  ASSERT_EQ(combo(d, "usernameCombo")->count(), 1);
  EXPECT_EQ(combo(d, "usernameCombo")->currentText(), "KWOB");
  EXPECT_FALSE(d.unlocked());
  const fs::path shot = test::artifactDir() / "login_dialog.png";
  fs::create_directories(shot.parent_path());
  EXPECT_TRUE(d.grab().save(QString::fromStdString(shot.string())));
}

TEST_F(Login, PadlockShowsTheCheckAfterOkNotWhileTyping) {
  OperationEntryDialog d;
  QLineEdit* pw = password(d);
  pw->setText(QStringLiteral(" mv57 "));
  // setText does not emit textEdited in Qt, so the signal is emitted by hand to stand in for
  // typing.
  emit pw->textEdited(pw->text());
  EXPECT_FALSE(d.unlocked());
  // The padded, lower-case password is accepted on Ok. For Base, the operation path is the data
  // root itself and the problem folder is its Data folder.
  d.okClicked();
  EXPECT_TRUE(d.unlocked());
  EXPECT_TRUE(d.passwordAccepted());
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.loggedOnUser(), "KWOB");
  const OperationState& op = operation();
  EXPECT_EQ(op.currentOperationCode, "Base");
  EXPECT_EQ(op.operationPath, win::dataRoot());
  EXPECT_EQ(op.problemFolder, win::dataRoot() / "Data");
}

// Enter in the password field presses Ok, as the default button of the dialog.
TEST_F(Login, EnterInThePasswordFieldPressesOk) {
  OperationEntryDialog d;
  d.show();
  QLineEdit* pw = password(d);
  pw->setFocus();
  QTest::keyClicks(pw, QStringLiteral("mv57"));
  EXPECT_FALSE(d.unlocked()) << "nothing is checked while typing";
  QTest::keyClick(pw, Qt::Key_Return);
  EXPECT_TRUE(d.passwordAccepted());
  EXPECT_EQ(d.result(), 1);
  auto* ok = d.findChild<QPushButton*>(QStringLiteral("okButton"));
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->isDefault());
}

// The two drop-down lists open at their boxes: the list lies at the box (the style may put it a
// little aside, or over the box with the current entry on it), never a window's width away.
TEST_F(Login, DropDownListsOpenAtTheirBoxes) {
  OperationEntryDialog d;
  d.show();
  // The window must be exposed before mapToGlobal and the popup's geometry give screen positions.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (const char* name : {"operationSelectCombo", "usernameCombo"}) {
    QComboBox* box = combo(d, name);
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(popup->isVisible()) << name;
    const QPoint boxAt = box->mapToGlobal(QPoint(0, 0));
    // The popup may be up to 40 pixels to the left or right of the box, and up to the box's height
    // plus 40 above or below it.
    EXPECT_LE(std::abs(popup->geometry().left() - boxAt.x()), 40) << name;
    EXPECT_LE(std::abs(popup->geometry().top() - boxAt.y()), box->height() + 40) << name;
    box->hidePopup();
  }
}

TEST_F(Login, ThreeWrongPasswordsAreToldTheFourthEnds) {
  OperationEntryDialog d;
  for (int i = 1; i <= 3; ++i) {
    password(d)->setText(QStringLiteral("wrong"));
    d.okClicked();
    EXPECT_EQ(d.attempts(), i);
    // After each refusal the field is reset to 15 spaces.
    EXPECT_EQ(password(d)->text(), QString(15, QLatin1Char(' ')));
    EXPECT_FALSE(d.unlocked());
  }
  // Each of the first three refusals shows "Invalid password!" under the caption "Error...".
  EXPECT_EQ(prompter.messages(), std::vector<std::string>(3, "Invalid password!"));
  EXPECT_EQ(prompter.shown()[0].caption, "Error...");
  // The fourth wrong password shows no message and ends the dialog with result 0.
  password(d)->setText(QStringLiteral("wrong"));
  d.okClicked();
  EXPECT_EQ(prompter.messages().size(), 3u);
  EXPECT_FALSE(d.passwordAccepted());
  EXPECT_EQ(d.result(), 0);
}

TEST_F(Login, RightPasswordAtTheFourthTryLogsOn) {
  OperationEntryDialog d;
  // Three failures followed by the right password still log on, so the fourth attempt is checked
  // before the dialog gives up.
  for (const char* pw : {"a", "b", "c", "MV57"}) {
    password(d)->setText(QString::fromUtf8(pw));
    d.okClicked();
  }
  EXPECT_TRUE(d.passwordAccepted());
  EXPECT_EQ(d.result(), 1);
}

TEST_F(Login, EmptyPasswordIsNoAttempt) {
  OperationEntryDialog d;
  // A field of only spaces is not counted as an attempt and gets no message.
  password(d)->setText(QStringLiteral("   "));
  d.okClicked();
  EXPECT_EQ(d.attempts(), 0);
  EXPECT_TRUE(prompter.messages().empty());
  EXPECT_FALSE(d.passwordAccepted());
}

TEST_F(Login, AnotherOperationBecomesCurrentWithItsFolders) {
  addOperation("F1");
  OperationEntryDialog d;
  ASSERT_EQ(combo(d, "operationSelectCombo")->count(), 2);
  combo(d, "operationSelectCombo")->setCurrentIndex(1);
  password(d)->setText(QStringLiteral("mv57"));
  d.okClicked();
  ASSERT_TRUE(d.passwordAccepted());
  const OperationState& op = operation();
  EXPECT_EQ(op.currentOperationCode, "F1");
  // An operation other than Base gets its own folder, Isletme/<code> under the data root, with a
  // Data folder inside it.
  EXPECT_EQ(op.operationPath, win::dataRoot() / "Isletme" / "F1");
  EXPECT_EQ(op.problemFolder, win::dataRoot() / "Isletme" / "F1" / "Data");
  const std::string& search = programFolders().searchPath;
  // The program folder, the operation path and the problem folder must appear in that order, each
  // preceded by a semicolon.
  const std::string expected = ";" + win::programFolder().string() + ";" + op.operationPath.string() +
                               ";" + op.problemFolder.string();
  EXPECT_NE(search.find(expected), std::string::npos) << search;
}

TEST_F(Login, AnotherUserLogsOnWithOwnPassword) {
  // The name typed as "ali" is listed as "ALİ", upper-cased with the dotted capital İ.
  ASSERT_EQ(operations::addUser("ali", "pw9"), operations::UserChange::Done);
  OperationEntryDialog d;
  QComboBox* users = combo(d, "usernameCombo");
  ASSERT_EQ(users->count(), 2);
  users->setCurrentIndex(users->findText(QStringLiteral("ALİ")));
  // The default user's password is refused for this user; only the user's own password passes.
  password(d)->setText(QStringLiteral("MV57"));
  d.okClicked();
  EXPECT_FALSE(d.passwordAccepted());
  password(d)->setText(QStringLiteral("pw9"));
  d.okClicked();
  EXPECT_TRUE(d.passwordAccepted());
  EXPECT_EQ(d.loggedOnUser(), "ALİ");
}

TEST_F(Login, EmptyOperationsTableGetsABaseRecord) {
  fs::remove(operations::operationsTablePath());
  // The table is created with its fields but no records. Building the dialog adds the Base record.
  dbf::Table::create(operations::operationsTablePath(), operations::operationsTableFields());
  OperationEntryDialog d;
  ASSERT_EQ(combo(d, "operationSelectCombo")->count(), 1);
  EXPECT_EQ(combo(d, "operationSelectCombo")->currentText(), "Base");
}

TEST_F(Login, WithoutOperationsNoPasswordPasses) {
  fs::remove(operations::operationsTablePath());
  OperationEntryDialog d;
  // With no operations table the list stays empty, and even the default password is refused but
  // still counted as an attempt.
  EXPECT_EQ(combo(d, "operationSelectCombo")->count(), 0);
  password(d)->setText(QStringLiteral("MV57"));
  d.okClicked();
  EXPECT_FALSE(d.passwordAccepted());
  EXPECT_EQ(d.attempts(), 1);
}

}  // namespace
}  // namespace vexa
