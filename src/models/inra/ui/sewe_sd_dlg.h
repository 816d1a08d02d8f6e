/*
 * Declares SEWE_SD_DLG, a DescriptionDialog over an EweDescription held by reference; its
 * list-selection override and enableDistances keep the two distance edits in step with the grazing
 * choice.
 */
#pragma once
// SEWE_SD_DLG, "Lactating / Suckling Sheep", over EweDescription.
#include "models/inra/ewe_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class SEWE_SD_DLG : public DescriptionDialog {
  Q_OBJECT

 public:
  SEWE_SD_DLG(QWidget* owner, EweDescription& state);
  void okButton();
  void cancelButton();

 protected:
  void LISTBOXSELECT(const gui::ControlEvent& event) override;

 private:
  void enableDistances();
  EweDescription& state_;
};

}  // namespace vexa::inra
