#pragma once
// DataFileDetail, "Open New Data File": the ration details of a problem file (code, name,
// database, feeding period, file name). The New command shows it before a new problem file is
// made; the ration register dialog shows it in the register mode (showRegisterMode) for a file that has
// no register record. Its rules are RationDetailsLogic; it writes nothing to the register.
#include <optional>
#include <string>

#include "operations/ration_details.h"
#include "platform/gui/dialog.h"

namespace vexa::operations {

class DataFileDetail : public gui::Dialog {
  Q_OBJECT

 public:
  // A caption replaces "Open New Data File".
  explicit DataFileDetail(QWidget* owner, const std::string& caption = {});

  // Register mode: shows the exported fields set by the creator, fixes the file name and the
  // database.
  void showRegisterMode();
  void okClicked();
  void cancelClicked();

  // Exported fields.
  std::string rationCodeField, rationNameField, databaseType, startDate, endDate, dataFileName;
  RationDetails details() const { return {rationCodeField, rationNameField, databaseType, startDate, endDate, dataFileName}; }
  void setDetails(const RationDetails& d);

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;
  // Return in the file-name edit presses OK (after the file name's own check).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  RationDetailsLogic logic_;
  // True while an edit's check on leaving runs (its warning may be on the screen): a click on
  // OK that arrives meanwhile, as the one Alt+O starts when it takes the focus from the edit,
  // is dropped, as a mouse click on OK is by the warning that its press brings up.
  bool checking_ = false;
};

// The New command's question: the dialog owned by `owner`, shown through the prompter; the
// details after OK with a file name, nullopt otherwise.
std::optional<RationDetails> askNewRationDetails(QWidget* owner);

}  // namespace vexa::operations
