#pragma once
// GroupParameterEntryWindow, the report-parameter dialog "Report Data": number of animals, weight and
// currency units, percent or mixer-capacity mixing results, detail or summary report. Its
// rules live in ReportParameterEntry; the dialog shows them.
#include <optional>

#include "optimizer/report_parameters.h"
#include "platform/gui/dialog.h"

namespace vexa::optimizer {

class GroupParameterEntryWindow : public gui::Dialog {
  Q_OBJECT

 public:
  explicit GroupParameterEntryWindow(QWidget* owner);

  // The record after OK (the exported fields animalCountTrimmed, weightUnitTrimmed, currencyTrimmed, mixingModeValue, reportKind).
  const std::optional<ReportParameters>& parameters() const { return parameters_; }

  void okClicked();
  void cancelClicked();

 protected:
  void editFocusChanged(const gui::ControlEvent& event) override;
  void editChanged(const gui::ControlEvent& event) override;

 private:
  void finishSetup();
  void buttonClicked();
  void readControls();

  ReportParameterEntry entry_;
  std::optional<ReportParameters> parameters_;
};

// Makes enterReportParameters show this dialog (through the prompter) for every solution report.
void installReportParameterDialog();

}  // namespace vexa::optimizer
