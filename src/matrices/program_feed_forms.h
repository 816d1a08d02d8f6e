#pragma once
// The rules of the program matrix's two feed forms: FeedWriteWindow (a new feed, with the energy
// and nutrient calculator) and FeedWriteSaveAsPlainDialog (the selected feed, with Save As). Key
// fields: the code (shown only), the name, the price (3 decimals) and the group, chosen from
// the groups the matrix uses or typed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matrices/feed_form_model.h"

namespace vexa::matrices {

extern const FeedFormClass kFeedWriteWindow;
extern const FeedFormClass kFeedWriteSaveAsPlainDialog;

// Shared by both forms: the code, name, price and group fields and the group list.
class ProgramFeedForm : public FeedFormModel {
 public:
  explicit ProgramFeedForm(const FeedFormClass& formClass);
  std::vector<std::string> choices(std::string_view control) const override;

 protected:
  std::vector<std::string> groups_;
};

// FeedWriteWindow.
class ProgramNewFeedForm final : public ProgramFeedForm {
 public:
  ProgramNewFeedForm();

  // "General Formulas in Action": the Calculate button is enabled while it is ticked.
  bool formulasOn() const { return formulasOn_; }
  void setFormulasOn(bool on) { formulasOn_ = on; }
  bool calculateEnabled() const { return formulasOn_; }

  // hasAnyValue: false, with its notice, when every value is blank.
  bool hasAnyValue() const;
  // calculateButton, the Calculate button: converts air-dry values first, then runs the calculator
  // with the group's text and the cation-anion difference.
  void calculateClicked();
  // calculateEnergyValues: asks, shows the wait window for 500 ms, fills the empty derived values.
  // False when the user declines.
  bool calculateEnergyValues(const std::string& group);
  void fillDcadValues();

  // Shows the wait window "Transaction Message..." while the calculator runs; the window
  // closes when the returned object is dropped. The dialog installs it.
  std::function<std::shared_ptr<void>()> showWait;

 protected:
  void readStore(MatrixStore& store, long recno) override;

 private:
  template <class Calc>
  void calculate(Calc calc);

  bool formulasOn_ = false;
};

// FeedWriteSaveAsPlainDialog.
class ProgramExistingFeedForm final : public ProgramFeedForm {
 public:
  ProgramExistingFeedForm();

 protected:
  void readStore(MatrixStore& store, long recno) override;
};

}  // namespace vexa::matrices
