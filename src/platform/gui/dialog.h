#pragma once
// The base of every dialog: builds its controls from a layout table, finds them by name, and
// routes clicks, edits, list selections and focus changes to handlers bound by control name:
//
//   MyDialog::MyDialog(QWidget* owner) : Dialog(owner, kTemplate) {
//     build(kControls);
//     bind("okButton", &MyDialog::okButton);
//   }
//
// It is a vexa::ModalDialog, so the program shows it with prompter().runModal(dialog) and a test
// fills it in through a ScriptedPrompter without a modal loop.
#include <QDialog>
#include <QPointer>
#include <string>

#include "platform/gui/control_access.h"
#include "platform/gui/pointer_tracking.h"
#include "platform/prompt/prompter.h"

namespace vexa::gui {

class Dialog : public QDialog, public vexa::ModalDialog, public ControlAccess {
  Q_OBJECT

 public:
  Dialog(QWidget* owner, const TemplateSpec& layout);
  ~Dialog() override;

  // ModalDialog
  std::string dialogName() const override { return name_; }
  int execModal() override;

  const TemplateSpec& layout() const { return layout_; }

  // Ends the dialog with a result (modal or not).
  void endDialog(int result);

  // Enter moves the focus to the next control instead of pressing the default button, as
  // the Enter-key navigation mode of the dialogs does. A focused push button still takes Enter.
  void setEnterNavigation(bool on) { enterNavigation_ = on; }
  bool enterNavigation() const { return enterNavigation_; }

  // Closing by Escape or the title bar runs the Cancel handler bound to cancelButton when there is one.
  void reject() override;

  // Pointer tracking (pointer_tracking.h): a control that implements HoverAware is told when
  // the pointer enters it and when it leaves it (the one left first). Off unless switched on.
  void setHoverTracking(bool on) { tracker_->setEnabled(on); }
  // Tells the controls about a pointer at that screen position (the tracking calls it for
  // every pointer move over the dialog).
  void trackPointer(const QPoint& globalPos) { tracker_->track(globalPos); }
  QWidget* controlUnderPointer() const { return tracker_->controlUnderPointer(); }

 protected:
  // Dialog-wide events; the defaults do nothing.
  virtual void editFocusChanged(const ControlEvent& event) { (void)event; }
  virtual void editChanged(const ControlEvent& event) { (void)event; }
  virtual void listSelectionChanged(const ControlEvent& event) { (void)event; }

  void keyPressEvent(QKeyEvent* event) override;
  // A dialog that has not put the focus anywhere itself opens with it in its first field (not
  // on a tab control's bar or a button before it).
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  TemplateSpec layout_;
  std::string name_;
  bool enterNavigation_ = false;
  bool ending_ = false;
  PointerTracker* tracker_;
  QObject* pageKeys_;
};

}  // namespace vexa::gui
