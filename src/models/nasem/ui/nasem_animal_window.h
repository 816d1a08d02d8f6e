#pragma once
// NasemAnimalWindow: the NASEM animal entry dialog, two tab pages ("Animal
// Description/Management", "Production") over the plain state NasemAnimalEntry, which decides
// the defaults, the open fields, what typing and leaving a field do, and the checks of OK.
#include "models/nasem/nasem_animal_entry.h"
#include "platform/gui/dialog.h"

class QTabWidget;

namespace vexa::nasem {

class NasemAnimalWindow : public gui::Dialog {
  Q_OBJECT

 public:
  explicit NasemAnimalWindow(QWidget* owner);

  NasemAnimalEntry& entry() { return entry_; }
  QTabWidget* tabs() const;
  int dialogResult() const { return entry_.dialogResult; }

  // OK: the checks of the type; the first failing field gets the focus on its page.
  void okClicked();
  void cancelClicked();
  // Shows the state in the controls.
  void refresh();

 protected:
  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void listChosen(const QString& list, int index);
  void buttonClicked(const QString& name);

  NasemAnimalEntry entry_;
};

}  // namespace vexa::nasem
