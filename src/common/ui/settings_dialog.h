#pragma once
// ProgramSettingsDialog, "Settings Dialog": the formula data source, units and mixer capacity, the
// saving of the main-window position, the report viewer, the sections of the detail report and
// the update check at start. Save writes each group to the settings store and the program.
#include "common/ui/settings_dialog_model.h"
#include "platform/gui/dialog.h"

namespace vexa {

class ProgramSettingsDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit ProgramSettingsDialog(QWidget* owner);

  // The choices the controls show now.
  SettingsChoices choices() const;
  bool changed() const { return changed_; }

  void okClicked();
  void cancelClicked();
  void selectAllClicked();
  void deselectAllClicked();

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;
  void editChanged(const gui::ControlEvent& event) override;
  void listSelectionChanged(const gui::ControlEvent& event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void finishSetup();
  // A click on one box of a two-way pair ticks it and clears the other.
  void choosePair(const char* ticked, const char* cleared);
  void chooseViewer(const char* name);
  void setSections(bool on);
  // Save: false when a field refuses its value (the dialog stays open, nothing written).
  bool save();
  // On the title-bar close: offers to save a change; false when the save asked for was
  // refused.
  bool askToSave();

  bool changed_ = false;
  bool saving_ = false;
};

}  // namespace vexa
