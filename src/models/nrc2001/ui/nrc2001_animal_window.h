#pragma once
// Nrc2001AnimalWindow, the dairy cattle input dialog: a tab control with the pages animalDescriptionPage
// ("Animal Desciripion"), yieldPage ("Yield") and managementPage
// ("Mengement/Environment") under the images AnimalInfoIcon, ManagementIcon and EnvironmentIcon, and "&Ok" and
// "&Cancel". It shows an AnimalDialog (models/nrc2001/animal_dialog.h), whose rules decide
// everything, and hands it every user event; the caption is the state's, so the NRC-2001
// evaluation window shows the same dialog under its own.
#include "models/nrc2001/animal_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::nrc2001 {

class Nrc2001AnimalWindow : public gui::Dialog {
  Q_OBJECT

 public:
  Nrc2001AnimalWindow(QWidget* owner, AnimalDialog& state);

  void okClicked();
  void cancelClicked();
  // The three pages, 1 to 3.
  QWidget* page(int number) const;
  AnimalDialog& state() { return state_; }

 protected:
  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  // Writes the state into the controls: texts, lists, checks, enabled states, the page in
  // front and the control that is to get the focus.
  void showState();
  QWidget* widgetOf(const char* name) const;

  AnimalDialog& state_;
  int shownPage_ = 1;  // the page last brought forward by the state or chosen by the user
  bool showing_ = false;
  bool showAgain_ = false;
};

}  // namespace vexa::nrc2001
