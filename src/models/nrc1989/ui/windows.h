#pragma once
// The windows of an NRC-1989 estimate: TypeChooserWindow ("Cattle Type") and the input dialogs
// GrowingCattleWindow, CowWindow and AdultBullWindow. Each shows its state (models/nrc1989/input_dialogs.h),
// whose rules decide everything, and hands it every user event.
#include <QString>

#include "models/nrc1989/input_dialogs.h"
#include "platform/gui/dialog.h"

namespace vexa::nrc1989 {

class TypeChooserWindow : public gui::Dialog {
  Q_OBJECT

 public:
  TypeChooserWindow(QWidget* owner, CattleTypeDialog& state);
  void okClicked();
  void cancelClicked();

 private:
  void showState();
  CattleTypeDialog& state_;
};

// What the three input windows share: the filtered edits, the range check on leaving, said by a
// message naming the field and its range, with the focus put back (never over a click on Cancel
// or OK), OK and Cancel, and the focus the state asks for.
class InputWindow : public gui::Dialog {
  Q_OBJECT

 public:
  InputWindow(QWidget* owner, const gui::TemplateSpec& layout, InputDialog& state);
  void okClicked();
  void cancelClicked();

 protected:
  // After build(): fonts, tooltips, handlers, the state shown.
  void finish(bool toolTips);
  // A group box on a background of its own, behind the controls it frames.
  void paintGroup(const char* name, const QColor& colour);
  // Selects one radio button of a group, or none.
  void checkRadio(const char* name, bool on);
  // Writes the state into the controls and moves the focus where the state asks.
  void showState();
  virtual void showButtons() {}
  virtual bool acceptInputs() = 0;
  virtual void entered(const std::string& name) { (void)name; }

  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;

  InputDialog& state_;

 private:
  void focusLater(const QString& name);
  bool showing_ = false;
};

class GrowingCattleWindow : public InputWindow {
  Q_OBJECT

 public:
  GrowingCattleWindow(QWidget* owner, GrowingCattleDialog& state);

 private:
  void showButtons() override;
  bool acceptInputs() override { return grow_.okClicked(); }
  GrowingCattleDialog& grow_;
};

class CowWindow : public InputWindow {
  Q_OBJECT

 public:
  CowWindow(QWidget* owner, CowDialog& state);

 private:
  void showButtons() override;
  bool acceptInputs() override { return cow_.okClicked(); }
  void entered(const std::string& name) override { cow_.enter(name); }
  CowDialog& cow_;
};

class AdultBullWindow : public InputWindow {
  Q_OBJECT

 public:
  AdultBullWindow(QWidget* owner, BullDialog& state);

 private:
  bool acceptInputs() override { return bull_.okClicked(); }
  BullDialog& bull_;
};

}  // namespace vexa::nrc1989
