// OperationDetailDialog in its two modes.
#include "operations/ui/operation_details_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "operations/tables_fixture.h"

namespace vexa::test {
namespace {

using operations::OperationDetailDialog;

class OperationDetailsDialog : public TablesTest {
 protected:
  // Base mode shows the Base record, so the operations table with that record must exist first.
  OperationDetailsDialog() { EXPECT_TRUE(operations::isOperationExist()); }
};

TEST_F(OperationDetailsDialog, NewOperationHandsBackWhatWasTyped) {
  // The scripted prompter runs this function in place of the modal dialog, and its return value
  // becomes the dialog's result.
  prompter_.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<OperationDetailDialog&>(m);
    EXPECT_EQ(d.windowTitle(), "Open a New Operation");
    d.setText("operationCodeEdit", " F1 ");
    // Result 0 means the dialog is still open.
    d.okClicked();  // no producer yet: the dialog stays
    EXPECT_EQ(d.result(), 0);
    d.setText("producerNameEdit", "Farm One  ");
    d.setText("emailEdit", "farm@example.org");
    d.okClicked();
    return d.result();
  });
  const auto details = operations::askOperationDetails(nullptr, false);
  ASSERT_TRUE(details);
  // Only trailing spaces are dropped: " F1 " comes back as " F1", and "Farm One  " comes back as
  // "Farm One".
  EXPECT_EQ(details->code, " F1");
  EXPECT_EQ(details->producer, "Farm One");
  EXPECT_EQ(details->email, "farm@example.org");
}

TEST_F(OperationDetailsDialog, EditsAreLimitedToTheirFields) {
  OperationDetailDialog d(nullptr, false);
  // These limits are the widths of the table's fields: OPERCODE 15, PRODUCER 35 and TELNUMBR 15.
  EXPECT_EQ(d.control<QLineEdit>("operationCodeEdit")->maxLength(), 15);
  EXPECT_EQ(d.control<QLineEdit>("producerNameEdit")->maxLength(), 35);
  EXPECT_EQ(d.control<QLineEdit>("phoneEdit")->maxLength(), 15);
  d.show();
  QApplication::processEvents();
  EXPECT_TRUE(d.grab().save(QString::fromStdString((artifactDir() / "operation_details.png").string())));
}

TEST_F(OperationDetailsDialog, BaseModeShowsTheBaseRecordWithItsCodeFixed) {
  // Base mode fills the edits from the Base record and makes the code read-only. Ok then closes
  // the dialog with result 1, and the edited post code is kept.
  OperationDetailDialog d(nullptr, true);
  EXPECT_EQ(d.windowTitle(), "Base Operation Info");
  EXPECT_EQ(d.text("operationCodeEdit"), "Base");
  EXPECT_TRUE(d.control<QLineEdit>("operationCodeEdit")->isReadOnly());
  d.setText("postCodeEdit", "06100");
  d.okClicked();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.details().code, "Base");
  EXPECT_EQ(d.postCode, "06100");
}

TEST_F(OperationDetailsDialog, CancelHandsBackNothing) {
  prompter_.modal([](ModalDialog& m) {
    auto& d = dynamic_cast<OperationDetailDialog&>(m);
    d.cancelClicked();
    return d.result();
  });
  // Cancel returns an empty optional, not empty details.
  EXPECT_FALSE(operations::askOperationDetails(nullptr, false));
}

}  // namespace
}  // namespace vexa::test
