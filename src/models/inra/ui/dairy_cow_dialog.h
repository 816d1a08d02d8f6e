#pragma once
// DairyCowDialog, "Milking Cow": lactating or dry, parity, activity and the ten numeric
// inputs of the INRA dairy cow, over DairyCowDescription.
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/ui/description_dialog.h"

namespace vexa::inra {

class DairyCowDialog : public DescriptionDialog {
  Q_OBJECT

 public:
  DairyCowDialog(QWidget* owner, DairyCowDescription& state);
  void saveClicked();
  void cancelClicked();

 protected:
  std::string typed(const std::string& name, const std::string& text) override;
  void left(const std::string& name) override;
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void buttonClicked(bool lactating);
  DairyCowDescription& state_;
};

}  // namespace vexa::inra
