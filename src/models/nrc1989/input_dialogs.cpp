// The cattle type dialog and the three input dialogs of an NRC-1989 estimate as plain state.
#include "models/nrc1989/input_dialogs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/message_boxes.h"
#include "common/number_text.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::nrc1989 {

namespace {

// Five blanks: what a status edit shows once its status is deselected.
constexpr const char* kBlanked = "     ";

// Trimmed text that is empty, so the five blanks of a deselected status edit count as empty too.
bool blank(std::string_view text) { return rt::AllTrim(std::string(text)).empty(); }

// A number typed with "," as its decimal point reads as with ".".
double numberOf(std::string_view text) {
  // Works on a copy, so the edit's own text keeps its comma.
  std::string t(text);
  std::replace(t.begin(), t.end(), ',', '.');
  return rt::Val(t);
}

// A whole number cut toward zero.
int wholeOf(std::string_view text) {
  // Clamped to the int range before the cast, because a double outside it has no defined int
  // conversion; "2,9" reads as 2.9 and gives 2, "-2.9" gives -2.
  return static_cast<int>(std::clamp(std::trunc(numberOf(text)), double(INT_MIN), double(INT_MAX)));
}

// A remembered element, or nothing past the end of a list shorter than its layout.
const std::string* element(const std::vector<std::string>& list, std::size_t position) {
  // Positions are 1-based, as in the remembered lists: position 0 and any past the size give null,
  // and elementText turns that into an empty string.
  return position >= 1 && position <= list.size() ? &list[position - 1] : nullptr;
}
std::string elementText(const std::vector<std::string>& list, std::size_t position) {
  const std::string* e = element(list, position);
  return e ? *e : std::string();
}

// The button of a group by name: 1 to n, 0 when the name is none of them.
template <std::size_t N>
int buttonOf(const char* const (&names)[N], std::string_view name) {
  // Linear search by control name; in kSizeButtons "maleLargeBreedRadio" gives 3.
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

// --- TypeChooserWindow --------------------------------------------------------------------------------

CattleTypeDialog::CattleTypeDialog(int mode) : ModalLogic("CATTLETYPESELECTW"), mode_(mode) {
  // Report mode preselects growing cattle and a summary and enables the report buttons; the
  // remembered type is not read.
  if (mode_ == 2) {
    type = kGrowingCattle;
    report = kSummaryReport;
    reportEnabled = true;
    return;
  }
  // A remembered type outside 1 to 3 can only come from a damaged file: growing cattle, as 0.
  const int remembered = problem::activeProblem().nrc89AnimalType;
  type = remembered >= kGrowingCattle && remembered <= kAdultBull ? remembered : kGrowingCattle;
  report = 0;
  reportEnabled = false;
}

void CattleTypeDialog::buttonClicked(std::string_view name) {
  // A type button: in transfer mode only the type changes; in report mode the bull pins the report
  // to a summary and locks it, and the other types unlock it.
  if (const int t = buttonOf(kTypeButtons, name)) {
    type = t;
    if (mode_ != 2) return;
    if (t == kAdultBull) {
      report = kSummaryReport;
      reportEnabled = false;
    } else {
      reportEnabled = true;
    }
    return;
  }
  // Report buttons are ignored while disabled, which holds throughout transfer mode and after a
  // bull in report mode.
  if (!reportEnabled) return;
  if (name == "summaryRadio") report = kSummaryReport;
  if (name == "detailedRadio") report = kDetailedReport;
}

int CattleTypeDialog::okClicked() {
  // A type outside 1 to 3 gives 0, which describeAnimal treats as no animal; any report but 2
  // becomes a summary, so the unselected 0 of transfer mode turns into 1.
  animalType = type >= kGrowingCattle && type <= kAdultBull ? type : 0;
  reportKind = report == kDetailedReport ? kDetailedReport : kSummaryReport;
  return 1;
}

int CattleTypeDialog::cancelClicked() {
  animalType = 0;
  reportKind = kSummaryReport;
  return 0;
}

// --- the edits ------------------------------------------------------------------------------

RangedEdits::RangedEdits(std::vector<RangedEdit> edits) : edits_(std::move(edits)), states_(edits_.size()) {}

// Linear lookup that throws std::out_of_range for an unknown name; has answers the same question
// without throwing.
std::size_t RangedEdits::index(std::string_view name) const {
  for (std::size_t i = 0; i < edits_.size(); ++i)
    if (name == edits_[i].name()) return i;
  throw std::out_of_range("no edit " + std::string(name));
}

bool RangedEdits::has(std::string_view name) const {
  return std::any_of(edits_.begin(), edits_.end(), [&](const RangedEdit& e) { return name == e.name(); });
}

const RangedEdit& RangedEdits::edit(std::string_view name) const { return edits_[index(name)]; }

const std::string& RangedEdits::text(std::string_view name) const { return states_[index(name)].text; }

// Clearing changed means leave will not re-check this text; only check, run on OK, does.
void RangedEdits::setText(std::string_view name, std::string text) {
  State& s = states_[index(name)];
  s.text = std::move(text);
  s.changed = false;
}

bool RangedEdits::enabled(std::string_view name) const { return states_[index(name)].enabled; }
void RangedEdits::setEnabled(std::string_view name, bool on) { states_[index(name)].enabled = on; }
bool RangedEdits::isEmpty(std::string_view name) const { return blank(text(name)); }
double RangedEdits::value(std::string_view name) const { return numberOf(text(name)); }

// The filtered text replaces whatever was typed and is returned so the window can show it.
const std::string& RangedEdits::editChanged(std::string_view name, std::string_view typed) {
  State& s = states_[index(name)];
  s.text = modelTyping(typed);
  s.changed = true;
  return s.text;
}

// The whenEmpty fill counts as unchanged, so leave accepts it unchecked while check still checks
// it. A blank text always passes here; need decides whether an empty edit is allowed. An edit that
// clamps and whose text reads above its top becomes that top, e.g. pregnancies typed 5 become "3"
// (to_string of the truncated top); any other refusal keeps the text, records the focus and the
// message and returns false before normalising.
bool RangedEdits::settle(std::size_t i, bool always) {
  const RangedEdit& e = edits_[i];
  State& s = states_[i];
  if (*e.whenEmpty && blank(s.text)) {
    s.text = e.whenEmpty;
    s.changed = false;
  }
  if ((!s.changed && !always) || blank(s.text)) return true;
  const std::optional<double> v = readTypedNumber(s.text);
  if (v && *v > e.input.highest && e.clampHigh) {
    s.text = std::to_string(static_cast<long long>(e.input.highest));
  } else if (std::optional<std::string> refused = refusedInput(e.input, s.text)) {
    focus_ = e.name();
    refusal_ = std::move(*refused);
    return false;
  }
  s.text = normalNumber(s.text, e.decimals);
  s.changed = false;
  return true;
}

bool RangedEdits::leave(std::string_view name) { return settle(index(name), false); }
bool RangedEdits::check(std::string_view name) { return settle(index(name), true); }

std::string RangedEdits::takeFocusRequest() { return std::exchange(focus_, std::string()); }

InputDialog::InputDialog(std::string name, std::vector<RangedEdit> list)
    : ModalLogic(std::move(name)), edits(std::move(list)) {}

// Disabled edits, the blanked status edits of the cow, are skipped; the first failing edit's
// message is shown once, since takeRefusal empties it.
bool InputDialog::checkAll() {
  for (const RangedEdit& e : edits.edits()) {
    if (!edits.enabled(e.name()) || edits.check(e.name())) continue;
    if (const std::string refusal = edits.takeRefusal(); !refusal.empty()) showWarning(refusal);
    return false;
  }
  return true;
}

// Passes the edit's own range to the two-bound form.
bool InputDialog::need(const char* name) {
  const ModelInput& input = edits.edit(name).input;
  return need(name, input.lowest, input.highest);
}

bool InputDialog::need(const char* name, double lowest, double highest) {
  // A copy of the edit's rule, so the narrowed bounds apply to this check only and leaving the
  // edit keeps the wider range.
  ModelInput input = edits.edit(name).input;
  input.lowest = lowest;
  input.highest = highest;
  const std::optional<std::string> refused = refusedRequiredInput(input, edits.text(name));
  if (!refused) return true;
  edits.requestFocus(name);
  showWarning(*refused);
  return false;
}

// Always false, so okClicked can return its result directly.
bool InputDialog::needChoice(const char* button, const char* what) {
  edits.requestFocus(button);
  showWarning(what);
  return false;
}

// --- GrowingCattleWindow ----------------------------------------------------------------------------

GrowingCattleDialog::GrowingCattleDialog()
    : InputDialog("GROWCATLEDW", {{{energyConcentrationEdit, "Energy concentration", 0.95, 1.05}, 2, "1.00"},
                                  {{liveWeightEdit, "Live weight", 100, 800, "kg"}, 2},
                                  {{expectedWeightGainEdit, "Expected weight gain", 400, 1000, "g/day"}, 2}}) {
  // Nothing remembered selects size 1 and puts the default energy in; otherwise elements 1 to 3
  // fill the edits in okClicked's order and element 4 the size, where a blank element keeps
  // sizeType 0 and a value outside 1 to 4 selects no size.
  const std::vector<std::string>& remembered = problem::activeProblem().nrc89GrowingEntries;
  if (remembered.empty()) {
    size = 1;
    edits.setText(energyConcentrationEdit, "1.00");
  } else {
    edits.setText(energyConcentrationEdit, elementText(remembered, 1));
    edits.setText(liveWeightEdit, elementText(remembered, 2));
    edits.setText(expectedWeightGainEdit, elementText(remembered, 3));
    if (!blank(elementText(remembered, 4))) sizeType = wholeOf(elementText(remembered, 4));
    size = sizeType >= 1 && sizeType <= 4 ? sizeType : 0;
  }
  edits.requestFocus(energyConcentrationEdit);
}

void GrowingCattleDialog::buttonClicked(std::string_view name) {
  if (const int b = buttonOf(kSizeButtons, name)) size = b;
}

bool GrowingCattleDialog::okClicked() {
  // Energy concentration is not passed to need because checkAll has already given a blank energy
  // edit its "1.00"; weight and gain must be present and in range, then a size must be chosen,
  // each failure stopping at its own control.
  if (!checkAll() || !need(liveWeightEdit) || !need(expectedWeightGainEdit)) return false;
  if (size < 1 || size > 4) return needChoice(kSizeButtons[0], "Choose the size: female or male, large or small breed.");
  energyConcentration = edits.value(energyConcentrationEdit);
  liveWeight = edits.value(liveWeightEdit);
  expectedGain = edits.value(expectedWeightGainEdit);
  sizeType = size;
  problem::ActiveProblem& p = problem::activeProblem();
  // Stored in the order the constructor recalls them, the size as its whole number.
  p.nrc89GrowingEntries = {edits.text(energyConcentrationEdit), edits.text(liveWeightEdit), edits.text(expectedWeightGainEdit), std::to_string(sizeType)};
  p.animalBlockChanged = true;
  result_ = 1;
  return true;
}

// --- CowWindow ----------------------------------------------------------------------------

CowDialog::CowDialog()
    : InputDialog("LACTCATLEDW",
                  {{{energyConcentrationEdit, "Energy concentration", 0.95, 1.05}, 2, "1.00"},
                   {{liveWeightEdit, "Live weight", 400, 800, "kg"}, 2},
                   {{milkYieldEdit, "Milk yield", 0, 66, "kg"}, 2},
                   {{milkFatTestEdit, "Milk fat test", 0, 5.5, "%"}, 2},
                   {{pregnancyDayEdit, "Days in pregnancy", 0, 282, "days"}, 0},
                   {{pregnancyCountEdit, "Number of pregnancies", 0, 3}, 0, "", true},
                   {{energyMetRateEdit, "The rate at which energy needs are met by consumption", 0.7, 1.0}, 2},
                   {{expectedGainEdit, "Expected weight gain", 0, 3.0, "kg/day"}, 2}}) {
  // Nothing remembered: status 1 with both status edits blanked and disabled, no focus request
  // from showStatus, then the focus on the energy edit.
  const std::vector<std::string>& remembered = problem::activeProblem().nrc89LactatingEntries;
  if (remembered.empty()) {
    edits.setText(energyConcentrationEdit, "1.00");
    showStatus(kFeedAtRequirement, false);
    edits.requestFocus(energyConcentrationEdit);
    return;
  }
  // Elements 1 to 6 are the first six edits; okClicked stores all eight edit texts and then the
  // status, so 7 is the rate, 8 the gain and 9 the status.
  const char* const recalled[] = {energyConcentrationEdit, liveWeightEdit, milkYieldEdit, milkFatTestEdit, pregnancyDayEdit, pregnancyCountEdit};
  for (std::size_t i = 0; i < std::size(recalled); ++i) edits.setText(recalled[i], elementText(remembered, i + 1));
  feedIntake = wholeOf(elementText(remembered, 9));
  // Status 1 replaces the recalled energy with "1.00"; 2 and 3 set status directly without
  // showStatus and recall only their own edit; any other value leaves no status, so OK will ask
  // for one.
  switch (feedIntake) {
    case kFeedAtRequirement:
      edits.setText(energyConcentrationEdit, "1.00");
      showStatus(kFeedAtRequirement, false);
      edits.setText(energyMetRateEdit, "");
      edits.setText(expectedGainEdit, "");
      edits.requestFocus(energyConcentrationEdit);
      break;
    case kFeedBelowRequirement:
      status = feedIntake;
      edits.setText(energyMetRateEdit, elementText(remembered, 7));
      break;
    case kFeedAboveRequirement:
      status = feedIntake;
      edits.setText(expectedGainEdit, elementText(remembered, 8));
      break;
    default: status = 0; break;
  }
}

// Enables the selected status's own edit and blanks and disables the others, which takes them out
// of checkAll; the focus moves only on a click, not when the constructor calls this.
void CowDialog::showStatus(int selected, bool focus) {
  status = selected;
  const auto off = [this](const char* name) {
    edits.setText(name, kBlanked);
    edits.setEnabled(name, false);
  };
  switch (selected) {
    case kFeedAtRequirement:
      off(energyMetRateEdit);
      off(expectedGainEdit);
      break;
    case kFeedBelowRequirement:
      edits.setEnabled(energyMetRateEdit, true);
      if (focus) edits.requestFocus(energyMetRateEdit);
      off(expectedGainEdit);
      break;
    case kFeedAboveRequirement:
      edits.setEnabled(expectedGainEdit, true);
      if (focus) edits.requestFocus(expectedGainEdit);
      off(energyMetRateEdit);
      break;
    default: break;
  }
}

void CowDialog::buttonClicked(std::string_view name) {
  if (const int b = buttonOf(kStatusButtons, name)) showStatus(b, true);
}

// Entering a status edit that the selected status does not use moves the focus: at status 1 to the
// first status button, at status 2 or 3 to that status's own edit.
void CowDialog::enter(std::string_view name) {
  if (name == energyMetRateEdit) {
    if (status == kFeedAtRequirement) edits.requestFocus(kStatusButtons[0]);
    else if (status == kFeedAboveRequirement) edits.requestFocus(expectedGainEdit);
  } else if (name == expectedGainEdit) {
    if (status == kFeedAtRequirement) edits.requestFocus(kStatusButtons[0]);
    else if (status == kFeedBelowRequirement) edits.requestFocus(energyMetRateEdit);
  }
}

bool CowDialog::okClicked() {
  // Pregnancies are required within 1 to 3, narrower than the 0 to 3 the edit accepts on leaving,
  // and this runs before a status is checked.
  if (!checkAll() || !need(liveWeightEdit) || !need(pregnancyCountEdit, 1, 3)) return false;
  const int pregnancies = wholeOf(edits.text(pregnancyCountEdit));
  if (status < kFeedAtRequirement || status > kFeedAboveRequirement)
    return needChoice(kStatusButtons[0], "Choose how the feed meets the requirement.");
  energyConcentration = edits.value(energyConcentrationEdit);
  liveWeight = edits.value(liveWeightEdit);
  milkYield = edits.value(milkYieldEdit);
  milkFatTest = edits.value(milkFatTestEdit);
  pregnantDay = wholeOf(edits.text(pregnancyDayEdit));
  pregnancyCount = pregnancies;
  energyMetRate = edits.value(energyMetRateEdit);
  desiredGain = edits.value(expectedGainEdit);
  // An empty rate or gain is caught here, since checkAll lets blank texts pass; the warning needs
  // energy, weight and pregnancy count all non-zero as read.
  const bool needed = energyConcentration != 0 && liveWeight != 0 && pregnancyCount != 0;
  if (status == kFeedBelowRequirement && needed && edits.isEmpty(energyMetRateEdit)) {
    showWarning(emptyInputRefusal(edits.edit(energyMetRateEdit).input));
    edits.requestFocus(energyMetRateEdit);
    return false;
  }
  if (status == kFeedAboveRequirement && needed && edits.isEmpty(expectedGainEdit)) {
    showWarning(emptyInputRefusal(edits.edit(expectedGainEdit).input));
    edits.requestFocus(expectedGainEdit);
    return false;
  }
  feedIntake = status;
  std::vector<std::string> remembered;
  // Every edit's text in control order, blanked ones included, then the status: the nine elements
  // the constructor reads back.
  for (const RangedEdit& e : edits.edits()) remembered.push_back(edits.text(e.name()));
  remembered.push_back(std::to_string(feedIntake));
  problem::ActiveProblem& p = problem::activeProblem();
  p.nrc89LactatingEntries = std::move(remembered);
  p.animalBlockChanged = true;
  result_ = 1;
  return true;
}

// --- AdultBullWindow -------------------------------------------------------------------------------

BullDialog::BullDialog()
    : InputDialog("ADULTBULLDW", {{{energyConcentrationEdit, "Energy concentration", 0.95, 1.05}, 2, "1.00"},
                               {{liveWeightEdit, "Live weight", 500, 1400, "kg"}, 2}}) {
  const std::vector<std::string>& remembered = problem::activeProblem().nrc89BullEntries;
  if (remembered.empty()) {
    edits.setText(energyConcentrationEdit, "1.00");
  } else {
    edits.setText(energyConcentrationEdit, elementText(remembered, 1));
    edits.setText(liveWeightEdit, elementText(remembered, 2));
  }
  edits.requestFocus(energyConcentrationEdit);
}

bool BullDialog::okClicked() {
  if (!checkAll() || !need(liveWeightEdit)) return false;
  energyConcentration = edits.value(energyConcentrationEdit);
  liveWeight = edits.value(liveWeightEdit);
  problem::ActiveProblem& p = problem::activeProblem();
  p.nrc89BullEntries = {edits.text(energyConcentrationEdit), edits.text(liveWeightEdit)};
  p.animalBlockChanged = true;
  result_ = 1;
  return true;
}

// --- hand-over ------------------------------------------------------------------------------

Nrc1989Input growingInput(const GrowingCattleDialog& d) {
  // Only the fields of a growing animal are set; the rest keep what Nrc1989Input's default
  // construction gives them.
  Nrc1989Input in;
  in.IANIMALTYPE = kGrowingCattle;
  in.NLIVEWT = d.liveWeight;
  in.NENERGYCONC = d.energyConcentration;
  in.NDAILYGAIN = d.expectedGain;
  in.IBREEDTYPE = d.sizeType;
  return in;
}

Nrc1989Input cowInput(const CowDialog& d) {
  Nrc1989Input in;
  in.IANIMALTYPE = kCow;
  in.NLIVEWT = d.liveWeight;
  in.NENERGYCONC = d.energyConcentration;
  in.NMILKYLD = d.milkYield;
  in.NMILKFAT = d.milkFatTest;
  in.NPREGDAYS = d.pregnantDay;
  in.ILACTNO = d.pregnancyCount;
  in.IFEEDSTAT = d.feedIntake;
  // Status 1 and 3 meet the whole requirement.
  in.NNELRATIO = d.feedIntake == kFeedBelowRequirement ? d.energyMetRate : 1.0;
  // Taken at every status, from the edit's text as it stands.
  in.NWTCHANGE = d.desiredGain;
  return in;
}

Nrc1989Input bullInput(const BullDialog& d) {
  Nrc1989Input in;
  in.IANIMALTYPE = kAdultBull;
  in.NLIVEWT = d.liveWeight;
  in.NENERGYCONC = d.energyConcentration;
  return in;
}

namespace {

// Builds a fresh dialog, runs it, and reads it only when both the modal run and the dialog's own
// result are 1; otherwise nothing.
template <class Dialog>
std::optional<Nrc1989Input> entered(Nrc1989Input (*read)(const Dialog&)) {
  Dialog dialog;
  if (prompter().runModal(dialog) != 1 || dialog.result() != 1) return std::nullopt;
  return read(dialog);
}

}  // namespace

std::optional<Nrc1989Input> describeAnimal(int mode) {
  CattleTypeDialog type(mode);
  // The type dialog's run result is not used: Cancel leaves animalType 0, which falls to the
  // default case and gives nothing.
  prompter().runModal(type);
  std::optional<Nrc1989Input> in;
  switch (type.animalType) {
    case kGrowingCattle: in = entered<GrowingCattleDialog>(&growingInput); break;
    case kCow: in = entered<CowDialog>(&cowInput); break;
    case kAdultBull: in = entered<BullDialog>(&bullInput); break;
    default: return std::nullopt;
  }
  // The report kind is added only when an animal was entered.
  if (in) in->IREPKIND = type.reportKind;
  return in;
}

}  // namespace vexa::nrc1989
