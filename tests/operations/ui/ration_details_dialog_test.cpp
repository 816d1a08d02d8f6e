// DataFileDetail: its controls, the New command's question and the register mode.
#include "operations/ui/ration_details_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/gui/gui_test_util.h"
#include "problem/active_problem.h"

namespace vexa::test {
namespace {

using operations::DataFileDetail;

class RationDetailsDialog : public TablesTest {
 protected:
  RationDetailsDialog() {
    EXPECT_TRUE(operations::checkBaseRegister());
    operation().currentOperationCode = "Base";
    problem::activeProblem() = problem::ActiveProblem{};
    problem::activeProblem().nutrientSystem = problem::kStandardSystem;
    operations::rationCodeList.clear();
  }
  ~RationDetailsDialog() override { problem::activeProblem() = problem::ActiveProblem{}; }
};

TEST_F(RationDetailsDialog, ControlsAsBuilt) {
  DataFileDetail d(nullptr);
  EXPECT_EQ(d.windowTitle(), "Open New Data File");
  EXPECT_EQ(d.text("operationCodeEdit"), "Base");
  EXPECT_TRUE(d.control<QLineEdit>("operationCodeEdit")->isReadOnly());
  auto* box = d.control<QComboBox>("databaseCombo");
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemText(0), "NRC");
  EXPECT_EQ(box->itemText(1), "INRA");
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(d.control<QLineEdit>("rationCodeEdit")->maxLength(), 15);
  EXPECT_EQ(d.control<QLineEdit>("rationNameEdit")->maxLength(), 20);
  EXPECT_EQ(d.text("enterDateInformationAsLabel"), "Enter the date information as '25/05/15'.");
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);

  d.show();
  QApplication::processEvents();
  EXPECT_TRUE(d.grab().save(QString::fromStdString((artifactDir() / "ration_details.png").string())));
}

TEST_F(RationDetailsDialog, NewFileQuestionHandsBackTheTrimmedDetails) {
  prompter_.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<DataFileDetail&>(m);
    d.setText("rationCodeEdit", " DAIRY 1 ");
    d.setText("rationNameEdit", "Dairy cows");
    auto* box = d.control<QComboBox>("databaseCombo");
    box->setCurrentIndex(1);
    emit box->activated(1);
    d.setText("startDateEdit", "01/03/24");
    d.setText("dataFileNameEdit", " dairy one ");
    d.okClicked();
    return d.result();
  });
  const auto details = operations::askNewRationDetails(nullptr);
  ASSERT_TRUE(details);
  EXPECT_EQ(details->rationCodeField, "DAIRY 1");
  EXPECT_EQ(details->databaseType, "INRA");
  EXPECT_EQ(details->startDate, "01/03/24");
  EXPECT_EQ(details->endDate, "");
  EXPECT_EQ(details->dataFileName, "dairy one");
  // The New command sets the nutrient system once the open problem is saved or given up.
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
}

TEST_F(RationDetailsDialog, CancelAfterChoosingADatabaseKeepsTheNutrientSystem) {
  prompter_.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<DataFileDetail&>(m);
    auto* box = d.control<QComboBox>("databaseCombo");
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
    d.control<QPushButton>("cancelButton")->click();
    return d.result();
  });
  EXPECT_FALSE(operations::askNewRationDetails(nullptr));
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
}

TEST_F(RationDetailsDialog, ARegisteredCodeIsBlankedWhenTheEditIsLeft) {
  DataFileDetail d(nullptr);
  QWidget* code = d.control("rationCodeEdit");
  d.setText("rationCodeEdit", "example beef");
  loseFocus(code);
  EXPECT_EQ(d.text("rationCodeEdit"), QString(15, ' '));
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Warning...");

  // OK with the blanked code says so and stays open.
  d.setText("dataFileNameEdit", "X");
  d.okClicked();
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(d.rationCodeField, "");
  ASSERT_EQ(prompter_.shown().size(), 2u);
  EXPECT_EQ(prompter_.shown()[1].text, "Ration code not entered...");
}

// A message box that stays on the screen while events go on: `during` runs while the box is
// shown (the click that Alt+O started arrives then), and the scripted prompter answers it.
class BoxWithEvents final : public Prompter {
 public:
  BoxWithEvents(ScriptedPrompter& answers, std::function<void()> during)
      : answers_(answers), during_(std::move(during)) {
    previous_ = setPrompter(this);
  }
  ~BoxWithEvents() override { setPrompter(previous_); }
  Answer message(const std::string& caption, const std::string& text, MsgButtons buttons,
                 MsgIcon icon) override {
    if (during_) std::exchange(during_, {})();
    return answers_.message(caption, text, buttons, icon);
  }
  int runModal(ModalDialog& dialog) override { return answers_.runModal(dialog); }
  std::optional<std::string> openFile(const FileRequest& r) override { return answers_.openFile(r); }
  std::optional<std::string> saveFile(const FileRequest& r) override { return answers_.saveFile(r); }
  std::optional<std::string> chooseFolder(const std::string& c, const std::string& f) override {
    return answers_.chooseFolder(c, f);
  }
  std::optional<FontChoice> chooseFont(const FontChoice& f) override { return answers_.chooseFont(f); }
  std::unique_ptr<Progress> startProgress(const std::string& c, const std::string& t) override {
    return answers_.startProgress(c, t);
  }
  void notice(const std::string& t, int ms) override { answers_.notice(t, ms); }
  void status(const std::string& t) override { answers_.status(t); }

 private:
  ScriptedPrompter& answers_;
  std::function<void()> during_;
  Prompter* previous_ = nullptr;
};

// Alt+O with a registered code in its edit: the focus goes to OK, the code's warning comes up,
// and the click of the mnemonic arrives while the warning is shown. The dialog stays, with the
// code blanked, after one warning, as after a mouse click on OK.
TEST_F(RationDetailsDialog, AltOWithARegisteredCodeStaysInTheDialog) {
  DataFileDetail d(nullptr);
  d.show();
  QApplication::processEvents();
  auto* code = d.control<QLineEdit>("rationCodeEdit");
  d.setText("dataFileNameEdit", "NEW FILE");
  code->setText("example beef");
  auto* ok = d.control<QPushButton>("okButton");
  BoxWithEvents box(prompter_, [ok] { ok->click(); });
  loseFocus(code);  // Alt+O takes the focus to OK before it clicks
  QApplication::processEvents();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.isHidden()) << "the dialog stays open";
  EXPECT_EQ(d.text("rationCodeEdit"), QString(15, ' '));
  ASSERT_EQ(prompter_.messages().size(), 1u) << ::testing::PrintToString(prompter_.messages());
  EXPECT_EQ(prompter_.messages()[0], "There is a ration available that receives this code!\r\n\r\nPlease change this code...");

  // OK itself refuses a registered code that reaches it, and stays.
  code->setText("EXAMPLE MILK");
  d.okClicked();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.isHidden());
  EXPECT_EQ(prompter_.messages().size(), 2u);
  EXPECT_EQ(prompter_.messages()[1], prompter_.messages()[0]);
}

// Alt+O pressed in the code edit with a registered code: OK's check says so once. The box it
// shows comes in front of the dialog and takes the focus from the edit for a while, which is no
// leave of the edit: its own check does not say it a second time.
TEST_F(RationDetailsDialog, AltOWithARegisteredCodeShowsOneBox) {
  DataFileDetail d(nullptr);
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  auto* code = d.control<QLineEdit>("rationCodeEdit");
  d.setText("dataFileNameEdit", "NEW FILE");
  code->setFocus();
  code->setText("example beef");
  QApplication::processEvents();
  ASSERT_TRUE(code->hasFocus());
  BoxWithEvents box(prompter_, [code] {
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(code, &away);
  });
  QTest::keyClick(code, Qt::Key_O, Qt::AltModifier);
  // The button shows itself pressed for a moment before it clicks.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !prompter_.messages().empty(); }));
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(code, &back);
  QApplication::processEvents();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.isHidden());
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{
                                      "There is a ration available that receives this code!\r\n\r\nPlease change this code..."});
}

// OK without a file name names what is missing; Return in the file-name edit presses OK.
TEST_F(RationDetailsDialog, ReturnInTheFileNamePressesOk) {
  DataFileDetail d(nullptr);
  d.show();
  QApplication::processEvents();
  d.setText("rationCodeEdit", "NEW ONE");
  auto* file = d.control<QLineEdit>("dataFileNameEdit");
  file->setFocus();
  QApplication::processEvents();
  QTest::keyClick(file, Qt::Key_Return);
  EXPECT_EQ(d.result(), 0);
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter_.shown()[0].text, "File name not entered...");

  // A registered file name is refused as when the edit is left.
  file->setText("example milk ration");
  QTest::keyClick(file, Qt::Key_Return);
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(file->text(), QString(25, ' '));
  EXPECT_EQ(prompter_.shown().back().text,
            "There is a file with the same name...\r\n\r\nPlease change this file name...");

  file->setText("new one");
  QTest::keyClick(file, Qt::Key_Return);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.dataFileName, "new one");
  EXPECT_EQ(d.rationCodeField, "NEW ONE");
}

TEST_F(RationDetailsDialog, RegisterModeFixesFileAndDatabase) {
  DataFileDetail d(nullptr, "Ration Information Intro");
  d.setDetails({"OLD", "Old ration", "INRA", "05/05/1998", "19/05/1998", "OLD.RVD"});
  d.showRegisterMode();
  EXPECT_EQ(d.windowTitle(), "Ration Information Intro");
  EXPECT_TRUE(d.control<QLineEdit>("dataFileNameEdit")->isReadOnly());
  EXPECT_FALSE(d.control("databaseCombo")->isEnabled());
  EXPECT_EQ(d.text("databaseCombo"), "INRA");
  // The register's dates are shown in the edits' picture.
  EXPECT_EQ(d.text("startDateEdit"), "05/05/98");
  d.okClicked();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.details().endDate, "19/05/98");
  EXPECT_EQ(problem::activeProblem().nutrientSystem, problem::kStandardSystem);
}

// The date edits take only digits into the picture dd/mm/yy; OK refuses a date that is not a
// real day, or a finish before the start, naming it, and the dialog stays open on that edit.
TEST_F(RationDetailsDialog, DatesAreTypedIntoThePictureAndUnreadableOnesAreRefused) {
  struct Case {
    const char* start;
    const char* finish;
    const char* message;   // "" when OK closes the dialog
    const char* focused;   // the edit that has the focus after a refusal
    const char* handedStart;
  };
  const Case cases[] = {
      {"01x1226", "", "", "", "01/12/26"},
      {"3112", "", "The start date \"31/12/\" is not a date.\r\n\r\nEnter the date information as '25/05/15'.",
       "startDateEdit", ""},
      {"010126", "310226", "The finish date \"31/02/26\" is not a date.\r\n\r\nEnter the date information as '25/05/15'.",
       "endDateEdit", ""},
      {"010226", "310126", "The finish date 31/01/2026 is before the start date 01/02/2026.", "endDateEdit", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const std::size_t before = prompter_.shown().size();
    DataFileDetail d(nullptr);
    d.show();
    QApplication::processEvents();
    d.setText("rationCodeEdit", "NEW ONE");
    d.setText("dataFileNameEdit", "new one");
    for (const auto& [name, typed] : {std::pair{"startDateEdit", c.start}, std::pair{"endDateEdit", c.finish}}) {
      auto* edit = d.control<QLineEdit>(name);
      edit->setFocus();
      edit->home(false);
      QTest::keyClicks(edit, QString::fromUtf8(typed));
    }
    d.control<QPushButton>("okButton")->click();
    QApplication::processEvents();
    if (*c.message) {
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.result(), 0);
      ASSERT_EQ(prompter_.shown().size(), before + 1);
      EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
      EXPECT_EQ(prompter_.shown().back().text, c.message);
      EXPECT_EQ(QApplication::focusWidget(), d.control(c.focused));
    } else {
      EXPECT_EQ(d.result(), 1);
      EXPECT_EQ(prompter_.shown().size(), before);
      EXPECT_EQ(d.startDate, c.handedStart);
    }
  }
}

}  // namespace
}  // namespace vexa::test
