/*
 * Sets up the two program-matrix feed forms and their models. Both derive from ProgramFeedForm,
 * which declares the four key fields and serves the group list to the group combo. Each readStore
 * fills groups_ from the matrix's distinct GRUBU texts. The new-feed form takes its code from the
 * store's free code and runs the energy and DCAD calculators over the grid rows. The existing-feed
 * form copies code, name, price and group from the selected record.
 */
#include "matrices/program_feed_forms.h"

#include <algorithm>
#include <chrono>

#include "matrices/library/energy_calculator.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

const FeedFormClass kFeedWriteWindow = {"FEED_WRITE_WIND", MatrixKind::Program, true, 3, 4, "DM", 4, kNoDryMatter,
                                    kFeedItemChanged, ""};
const FeedFormClass kFeedWriteSaveAsPlainDialog = {
    "FEED_WRITE_SAVEAS_DLG", MatrixKind::Program, false, 4, 3, "DM", 4, kNoDryMatter, kFeedItemChanged,
    "Feed ingredient content will be recorded differently...\n\nDo you confirm..."};

namespace {

using R = FeedFormResult;

// The code entry has no result member, so it is shown only. A -1 marks a text field, which the
// dialog limits by its typed length; the price is a number with 3 decimals.
std::vector<KeyField> programKeys(bool newFeed) {
  return {
      {"codeEdit"},
      {"feedNameEdit", &R::formFeedName, -1, true, 30},
      // The new-feed form hands the price over trimmed, the selected-feed form as shown.
      {"priceEdit", &R::formPrice, 3, newFeed, 11},
      {"groupCombo", &R::formGroup, -1, false, 11},
  };
}

constexpr auto kWaitTime = std::chrono::milliseconds(500);

}  // namespace

ProgramFeedForm::ProgramFeedForm(const FeedFormClass& formClass)
    : FeedFormModel(formClass, programKeys(formClass.newFeed)) {}

std::vector<std::string> ProgramFeedForm::choices(std::string_view control) const {
  // Only the group combo has choices; every other control gets an empty list.
  return control == std::string_view("groupCombo") ? groups_ : std::vector<std::string>{};
}

// ---- FeedWriteWindow --------------------------------------------------------------------------------

ProgramNewFeedForm::ProgramNewFeedForm() : ProgramFeedForm(kFeedWriteWindow) {}

// The record number is unused because a new feed has no row yet.
void ProgramNewFeedForm::readStore(MatrixStore& store, long) {
  groups_ = distinctTexts(store, "GRUBU");
  // The code the editor gives the new row.
  setKey("codeEdit", codeText(static_cast<double>(store.freeCode())));
}

bool ProgramNewFeedForm::hasAnyValue() const {
  const std::vector<std::string> all = values();
  if (std::all_of(all.begin(), all.end(), [](const std::string& v) { return rt::IsBlank(v); })) {
    infoBox("No data has been entered yet...", "Warning...");
    return false;
  }
  return true;
}

template <class Calc>
void ProgramNewFeedForm::calculate(Calc calc) {
  ArrayServer& s = *rows();
  // The rows are committed first, so the values read below include the last edit.
  s.commit();
  std::vector<library::NutrientValue> list;
  for (long r = 1; r <= rowCount(); ++r) {
    const ArrayValue unit = s.valueAt(r, kUnitField);
    // A unit that is not text is passed to the calculator as an empty string.
    list.push_back({shortName(r), std::get_if<std::string>(&unit) ? std::get<std::string>(unit) : "", value(r)});
  }
  calc(list);
  std::vector<ArrayRow> data = s.data();
  const auto v = static_cast<std::size_t>(valueField() - 1);
  // Values go back by position, which relies on `list` following rows 1 to rowCount; valueField is
  // 1-based, hence the -1.
  for (std::size_t i = 0; i < data.size() && i < list.size(); ++i) data[i][v] = list[i].value;
  s.replaceRows(std::move(data));
  s.goTop();
  setChanged(true);
}

bool ProgramNewFeedForm::calculateEnergyValues(const std::string& group) {
  if (!askYesNo("Can some nutrients\nbe calculated by applying general formulas?")) return false;
  // The wait window stays open while `wait` lives, until the function returns. With no showWait
  // installed, nothing is shown.
  std::shared_ptr<void> wait = showWait ? showWait() : nullptr;
  appClock().sleepFor(kWaitTime);
  calculate([&group](std::vector<library::NutrientValue>& list) { library::calculateEnergyValues(list, group); });
  return true;
}

void ProgramNewFeedForm::fillDcadValues() {
  calculate([](std::vector<library::NutrientValue>& list) { library::fillDcadValues(list); });
}

void ProgramNewFeedForm::calculateClicked() {
  if (!hasAnyValue()) return;
  const std::string group = key("groupCombo");
  if (!formulasOn_) return;
  if (basis() == Basis::AirDry) {
    // Air-dry values are converted to dry matter before any formula runs; a failed conversion
    // stops the calculation.
    if (!convertToDryMatterBasis()) return;
    setChanged(true);
  }
  // The form is open only while the program matrix is selected: its calculator always runs.
  if (calculateEnergyValues(group)) formulasOn_ = false;
  fillDcadValues();
}

// ---- FeedWriteSaveAsPlainDialog -------------------------------------------------------------------------

ProgramExistingFeedForm::ProgramExistingFeedForm() : ProgramFeedForm(kFeedWriteSaveAsPlainDialog) {}

void ProgramExistingFeedForm::readStore(MatrixStore& store, long recno) {
  groups_ = distinctTexts(store, "GRUBU");
  setKey("codeEdit", codeText(numericField(store, recno, "KOD")));
  setKey("feedNameEdit", rowText(store, recno, "YM_ADI"));
  // The price as the matrix holds it: the selected-feed form hands it over as shown.
  setKey("priceEdit", rowText(store, recno, "FIATI"));
  setKey("groupCombo", rowText(store, recno, "GRUBU"));
}

}  // namespace vexa::matrices
