#pragma once
// AddRationCodeDialog, the ration register dialog over the current operation's register:
//   add mode  "Add Missing Ration Information Dialog": the problem files without ration
//             information; Enter, Space or a double click opens the ration details dialog of
//             the current row, Save adds the completed rows to the register;
//   list mode "Registered Ration Informations": every register record; Delete removes rows,
//             Save deletes their problem files and writes the register anew.
// Its rules are RationRegisterLogic.
#include <memory>

#include "common/ui/grid_subclasses.h"
#include "operations/register_dialog_logic.h"
#include "platform/gui/dialog.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::operations {

class AddRationCodeDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  AddRationCodeDialog(QWidget* owner, RationRegisterLogic::Mode mode);
  ~AddRationCodeDialog() override;

  // False when the dialog could not start (register not openable, no file to register); it
  // then ends at once without showing itself.
  bool started() const { return started_; }
  int execModal() override;

  void saveClicked();
  void cancelClicked();
  void deleteClicked();
  void addToForm();

  bool saved() const { return logic_.saved; }
  const RationRegisterLogic& logic() const { return logic_; }
  RationRegisterBrowser* grid() const { return grid_; }

  // GridOwner
  void setGridFlag(GridFlag flag) override;
  void setEnterNavigation(bool on) override { Dialog::setEnterNavigation(on); }

 private:
  void fillServer();
  void changedNow();
  long currentRow() const;

  RationRegisterLogic logic_;
  std::shared_ptr<ArrayServer> server_;
  RationRegisterBrowser* grid_ = nullptr;
  bool started_ = false;
};

// addRationInformation (add mode) and showSavedRations (list mode): shows the dialog through the
// prompter; true when it saved the register (the main window then rebuilds its ration-code
// list).
bool showRationRegister(QWidget* owner, RationRegisterLogic::Mode mode);

}  // namespace vexa::operations
