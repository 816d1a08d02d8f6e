#pragma once
// BeefDescriptionWindow, the beef description dialog: a tab control with the pages
// animalPage ("Animal defination"), lactationPage ("Continue...", cows and heifers only),
// managementPage ("Managemant") and environmentPage ("Environment"), and "&Ok" and
// "&Cancel"; LiveWeightEstimateWindow, the live-weight estimate. Each shows its state
// (models/nrcbeef/tab_dialog.h), whose rules decide everything, and hands it every user event.
#include <map>

#include "models/nrcbeef/tab_dialog.h"
#include "platform/gui/dialog.h"

namespace vexa::nrcbeef {

class BeefDescriptionWindow : public gui::Dialog {
  Q_OBJECT

 public:
  BeefDescriptionWindow(QWidget* owner, BeefTabDialog& state);

  void okClicked();
  void cancelClicked();
  // A page (1 to 4); nullptr for page 4 of a type without it.
  QWidget* page(int number) const;
  BeefTabDialog& state() { return state_; }

 protected:
  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void showState();
  QWidget* widgetOf(const char* name) const;

  BeefTabDialog& state_;
  std::map<int, QWidget*> pages_;
  int shownPage_ = 1;
  bool showing_ = false;
  bool showAgain_ = false;
};

class LiveWeightEstimateWindow : public gui::Dialog {
  Q_OBJECT

 public:
  LiveWeightEstimateWindow(QWidget* owner, LiveWeightDialog& state);
  void okClicked();
  void cancelClicked();

 protected:
  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;

 private:
  void showState();
  LiveWeightDialog& state_;
};

}  // namespace vexa::nrcbeef
