#pragma once
// The base of every dialog: builds its controls from a layout table, finds them by name, and
// routes clicks, edits, list selections and focus changes to handlers bound by control name:
//
//   MyDialog::MyDialog(QWidget* owner) : Dialog(owner, kTemplate) {
//     build(kControls);
//     bind("PBTAMAM", &MyDialog::PBTAMAM);
//   }
//
// It is a vexa::ModalDialog, so the program shows it with prompter().runModal(dialog) and a test
// fills it in through a ScriptedPrompter without a modal loop.
#include <QDialog>
#include <QPointer>
#include <string>

#include "platform/gui/control_access.h"
#include "platform/prompt/prompter.h"

namespace vexa::gui {

// A control that wants to know when the pointer enters and leaves it.
class HoverAware {
 public:
  virtual ~HoverAware() = default;
  virtual void MOUSEENTER() = 0;
  virtual void MOUSEEXIT() = 0;
};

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

  // Closing by Escape or the title bar runs the Cancel handler PBIPTAL when there is one.
  void reject() override;

  // Pointer tracking: a control that implements HoverAware is told when the pointer enters
  // it and when it leaves it (the one left first). Off unless switched on.
  void setHoverTracking(bool on);
  // Tells the controls about a pointer at that screen position (the tracking calls it for
  // every pointer move over the dialog).
  void trackPointer(const QPoint& globalPos);
  QWidget* controlUnderPointer() const { return underPointer_; }

 protected:
  // Dialog-wide events; the defaults do nothing.
  virtual void EDITFOCUSCHANGE(const ControlEvent& event) { (void)event; }
  virtual void EDITCHANGE(const ControlEvent& event) { (void)event; }
  virtual void LISTBOXSELECT(const ControlEvent& event) { (void)event; }

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TemplateSpec layout_;
  std::string name_;
  bool enterNavigation_ = false;
  bool ending_ = false;
  bool hoverTracking_ = false;
  bool tracking_ = false;  // set while the tracking runs, so that it is not entered again
  QPointer<QWidget> underPointer_;
};

}  // namespace vexa::gui
