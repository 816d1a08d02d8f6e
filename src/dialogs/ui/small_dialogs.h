#pragma once
// DmiSafetyMarginDialog, the DMI safety-margin dialog over its state (dialogs/safety_margin.h), and
// OpenFilesDialog, the notice "Allready open!".
#include "dialogs/safety_margin.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class DmiSafetyMarginDialog : public gui::Dialog {
  Q_OBJECT

 public:
  DmiSafetyMarginDialog(QWidget* owner, SafetyMargin& state);
  void okClicked();
  void cancelClicked();
  SafetyMargin& state() const { return state_; }

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  SafetyMargin& state_;
};

// A window without title bar or buttons: the notice stands over its owner while the main
// window brings an already open window forward. It runs no modal loop of its own.
class OpenFilesDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit OpenFilesDialog(QWidget* owner);
  int execModal() override { return 0; }
};

}  // namespace vexa::dialogs
