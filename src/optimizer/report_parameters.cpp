/*
 * Builds the report-parameter dialog's state from the active problem and the settings. It then
 * turns that state into a ReportParameters record. The constructor fills the fields from the
 * problem's parameter items and the settings, and edited and animalsLeft react to typing. ok
 * returns the record or nothing, and writes the animal count and currency back into the problem
 * only when the parameters are marked changed. cancel restores the changed flag saved at
 * construction. enterReportParameters calls an installed asker when there is one; otherwise it
 * shows the entry through the prompter and calls cancel when the dialog is not confirmed or ok
 * refuses.
 */
#include "optimizer/report_parameters.h"

#include "common/default_units.h"
#include "common/number_text.h"
#include "common/settings_store.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::optimizer {

namespace {

// Positions of the items in the problem parameters.
constexpr std::size_t kAnimalsItem = 1;
constexpr std::size_t kCurrencyItem = 2;
constexpr std::size_t kWeightItem = 3;

// An index past the end gives an empty string, so a short parameter list opens the dialog with
// blank fields instead of failing.
std::string item(const std::vector<std::string>& items, std::size_t i) {
  return i < items.size() ? items[i] : std::string();
}

// One function-local asker for the whole program; it stays empty until setReportParameterAsker
// installs one.
ReportParameterAsker& installedAsker() {
  static ReportParameterAsker asker;
  return asker;
}

}  // namespace

const std::vector<std::string>& mixerCapacityEntries() {
  static const std::vector<std::string> entries = {"----Kg/Kg----", " 1000", " 2000", " 3000",
                                                   " 4000",         " 5000", " 6000", " 7000",
                                                   " 8000",         " 9000", "10000"};
  return entries;
}

std::string mixerCapacityEntry(const std::string& setting) {
  const std::string text = rt::AllTrim(setting);
  // Only digits and dots pass, so a sign, an inner blank or unit text gives no entry; "4000.00"
  // passes.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return {};
  const double kg = rt::Val(text);
  // The round trip through long rejects fractions: "4000.00" passes as 4000, while "1500.5", "0"
  // and "100000" give an empty entry.
  if (kg < 1 || kg > 99999 || kg != static_cast<double>(static_cast<long>(kg))) return {};
  // Width 5 matches the list's own entries, so the constructor can compare values and show the
  // text alongside them.
  return rt::PadL(std::to_string(static_cast<long>(kg)), 5);
}

std::vector<std::string> newProblemParameters(const AppSettings& settings, int nutrientSystem) {
  const std::string blank(kNumberTextWidth, ' ');
  return {"G",
          "1.000",
          settings.currencyUnit.empty() ? kDefaultCurrency : settings.currencyUnit,
          settings.weightUnit.empty() ? kDefaultWeightUnit : settings.weightUnit,
          blank,
          blank,
          "1",
          std::to_string(nutrientSystem)};
}

ReportParameterEntry::ReportParameterEntry(problem::ActiveProblem& problem,
                                           const AppSettings& settings)
    : problem_(problem), changedBefore_(problem.parametersChanged) {
  animals = item(problem.parameterItems, kAnimalsItem);
  currency =
      settings.currencyUnit.empty() ? item(problem.parameterItems, kCurrencyItem) : settings.currencyUnit;
  weightUnit =
      settings.weightUnit.empty() ? item(problem.parameterItems, kWeightItem) : settings.weightUnit;
  capacities = mixerCapacityEntries();
  capacity = capacities.front();
  // Example: the setting "4500" becomes " 4500". The loop stops at " 5000", the values differ, and
  // " 4500" is inserted before it. "3000" stops on " 3000" itself, so nothing is inserted. "20000"
  // runs to the end and is appended. The search starts after the placeholder.
  if (const std::string set = mixerCapacityEntry(settings.mixerCapacity); !set.empty()) {
    // A capacity between the list's entries takes its place in their order.
    auto at = capacities.begin() + 1;
    while (at != capacities.end() && rt::Val(*at) < rt::Val(set)) ++at;
    // insert returns an iterator to the new element, so capacity takes the inserted text.
    if (at == capacities.end() || rt::Val(*at) != rt::Val(set)) at = capacities.insert(at, set);
    capacity = *at;
  }
}

void ReportParameterEntry::edited() { problem_.parametersChanged = true; }

void ReportParameterEntry::animalsLeft() { animals = normalNumber(animals, 3); }

std::optional<ReportParameters> ReportParameterEntry::ok() {
  ReportParameters p;
  p.animalCountTrimmed = rt::AllTrim(animals);
  p.currencyTrimmed = rt::AllTrim(currency);
  p.weightUnitTrimmed = rt::AllTrim(weightUnit);
  p.reportKind = summary ? kSummaryReport : kDetailReport;
  if (percent) {
    p.mixingModeValue = kPercentMode;
  } else {
    const std::string kg = rt::AllTrim(capacity);
    // The placeholder and any text with a decimal point fail this test, so mixer mode without a
    // chosen capacity shows the warning and writes nothing.
    if (kg.empty() || kg.find_first_not_of("0123456789") != std::string::npos) {
      infoBox(kNoMixerCapacity, "Warning...");
      return {};
    }
    p.mixingModeValue = rt::Val(kg);
  }
  // The record is returned whether or not the flag is set; only the write-back depends on it.
  if (problem_.parametersChanged) {
    // The weight unit is the report's alone: item 4 is the unit the problem's prices were
    // typed in (problem::kilogramsPerPriceUnit), which a report never changes.
    auto& items = problem_.parameterItems;
    // Growing a short list makes indices 1 and 2 exist; a longer list is left as it is.
    if (items.size() <= kCurrencyItem) items.resize(kCurrencyItem + 1);
    items[kAnimalsItem] = p.animalCountTrimmed;
    items[kCurrencyItem] = p.currencyTrimmed;
  }
  return p;
}

void ReportParameterEntry::cancel() { problem_.parametersChanged = changedBefore_; }

void setReportParameterAsker(ReportParameterAsker asker) { installedAsker() = std::move(asker); }

std::optional<ReportParameters> enterReportParameters() {
  if (installedAsker()) return installedAsker()();
  ReportParameterEntry entry(problem::activeProblem(), settings());
  // Any result other than 1 counts as cancelled.
  if (prompter().runModal(entry) != 1) {
    entry.cancel();
    return {};
  }
  auto result = entry.ok();
  // ok refuses before touching the problem's items, so cancel only has to reset the changed flag.
  if (!result) entry.cancel();
  return result;
}

}  // namespace vexa::optimizer
