// AddRationCodeDialog over the base register and its problem-file folder.
#include "operations/ui/register_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "operations/ui/ration_details_dialog.h"
#include "platform/dbf/dbf.h"
#include "problem/problem_layout.h"
#include "platform/arrays/array_server.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::AddRationCodeDialog;
using Mode = operations::RationRegisterLogic::Mode;

// The fixture builds three empty ration files with the problem layout in the data folder. Add mode
// then lists only OWN.RVD, so the two example names count as already registered, and List mode
// shows four rows of the base register.
class RegisterDlg : public TablesTest {
 protected:
  RegisterDlg() {
    EXPECT_TRUE(operations::checkBaseRegister());
    fs::create_directories(data());
    for (const char* name : {"EXAMPLE BEEF RATION.RVD", "EXAMPLE MILK RATION.RVD", "OWN.RVD"}) {
      dbf::Table::create(data() / name, problem::rvdLayoutFields());
    }
    // The code list is shared state; emptying it keeps each test from seeing codes read by an
    // earlier one.
    operations::rationCodeList.clear();
  }
  static fs::path data() { return win::dataRoot() / "Data"; }
  // Moves the grid server's cursor to record rec and reads one field's text. The cursor stays
  // there, which the later calls that act on the current row can rely on.
  static std::string field(AddRationCodeDialog& d, long rec, const char* name) {
    ArrayServer* s = d.grid()->server();
    s->goTo(rec);
    return s->fieldText(name);
  }
};

TEST_F(RegisterDlg, AddModeCompletesARowThroughTheDetailsDialogAndSaves) {
  AddRationCodeDialog d(nullptr, Mode::Add);
  ASSERT_TRUE(d.started());
  EXPECT_EQ(d.windowTitle(), "Add Missing Ration Information Dialog");
  // An empty file has no ration code, so it is the only row lacking information.
  ASSERT_EQ(d.grid()->server()->recCount(), 1);
  EXPECT_EQ(rt::AllTrim(field(d, 1, "RAS_FNAME")), "OWN.RVD");
  EXPECT_EQ(field(d, 1, "RAS_VTYPE"), "INRA");  // an empty file has no parameter record
  // Saving stays disabled until every row has a code.
  EXPECT_FALSE(d.control("saveButton")->isEnabled());

  // Queues the handler for the next modal dialog: the details dialog shows the file name, takes a
  // code and a name, and its result lets addToForm write the code into the current row.
  prompter_.modal([](ModalDialog& m) {
    auto& details = dynamic_cast<operations::DataFileDetail&>(m);
    EXPECT_EQ(details.windowTitle(), "Ration Information Intro");
    EXPECT_EQ(details.text("dataFileNameEdit"), "OWN.RVD");
    details.setText("rationCodeEdit", "OWN");
    details.setText("rationNameEdit", "Own ration");
    details.okClicked();
    return details.result();
  });
  d.grid()->server()->goTo(1);
  d.addToForm();
  EXPECT_EQ(field(d, 1, "RAS_KODU"), "OWN");
  EXPECT_TRUE(d.control("saveButton")->isEnabled());

  // The window must be shown and its events processed before grab() can capture a laid-out
  // picture.
  d.show();
  QApplication::processEvents();
  EXPECT_TRUE(d.grab().save(QString::fromStdString((artifactDir() / "ration_register.png").string())));

  // Clicking the button goes through the signal connection instead of calling the handler
  // directly.
  d.control<QPushButton>("saveButton")->click();
  EXPECT_TRUE(d.saved());
  // The new code and file pair is appended at the end of the list.
  EXPECT_EQ(operations::rationCodeFileList().back(), std::make_pair(std::string("OWN"), std::string("OWN.RVD")));
}

TEST_F(RegisterDlg, ListModeDeletesARowAndItsFileOnSave) {
  AddRationCodeDialog d(nullptr, Mode::List);
  ASSERT_TRUE(d.started());
  EXPECT_EQ(d.windowTitle(), "Registered Ration Informations");
  ASSERT_EQ(d.grid()->server()->recCount(), 4);
  d.grid()->server()->goTo(2);
  // The Yes answers the delete confirmation that deleteClicked asks.
  prompter_.answer(Answer::Yes);
  d.deleteClicked();
  ASSERT_EQ(d.grid()->server()->recCount(), 3);
  // The numbers stay consecutive.
  EXPECT_EQ(field(d, 2, "KOD"), "  2");
  EXPECT_EQ(rt::AllTrim(field(d, 2, "RAS_KODU")), "EXAMPLE HEIFER");

  d.grid()->server()->goTo(3);  // milk
  prompter_.answer(Answer::Yes);
  d.deleteClicked();
  d.saveClicked();
  EXPECT_TRUE(d.saved());
  EXPECT_FALSE(fs::exists(data() / "EXAMPLE MILK RATION.RVD"));
  // Two of the four registered rows remain after both deletions.
  EXPECT_EQ(operations::rationCodeFileList().size(), 2u);
}

TEST_F(RegisterDlg, CancelAfterAChangeAnsweredNoKeepsTheRegister) {
  AddRationCodeDialog d(nullptr, Mode::List);
  d.grid()->server()->goTo(1);
  // Answers are used in order: Yes confirms the delete, No declines saving when cancel finds a
  // change.
  prompter_.answer(Answer::Yes).answer(Answer::No);
  d.deleteClicked();
  d.cancelClicked();
  EXPECT_FALSE(d.saved());
  EXPECT_EQ(prompter_.messages().back(), "There is a change in ration data.\n\nDo you want to save?");
  // Declining the save leaves all four entries in the register.
  EXPECT_EQ(operations::rationCodeFileList().size(), 4u);
}

TEST_F(RegisterDlg, AddModeWithNothingToRegisterDoesNotOpen) {
  // Without OWN.RVD no file lacks information, so the dialog refuses to open after a single
  // message and asks nothing else.
  fs::remove(data() / "OWN.RVD");
  EXPECT_FALSE(operations::showRationRegister(nullptr, Mode::Add));
  EXPECT_EQ(prompter_.messages(),
            std::vector<std::string>{"There is no ration file with missing information!"});
  EXPECT_TRUE(prompter_.exhausted());
}

}  // namespace
}  // namespace vexa::test
