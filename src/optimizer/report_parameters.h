#pragma once
// The report parameters: for how many animals and how a solution report is printed. The
// report-parameter dialog GroupParameterEntryWindow asks for them before every solution report of the
// least-cost optimizers and of the manual window; ReportParameterEntry holds the dialog's
// state and rules without any widget, so the dialog and the tests share them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompt/prompter.h"

namespace vexa {
struct AppSettings;
namespace problem {
struct ActiveProblem;
}
}  // namespace vexa

namespace vexa::optimizer {

// The mixing-result mode that means "percent of the as-fed mixture"; any other mode value is
// a mixer capacity in kg (none of the capacities offered is 100).
inline constexpr double kPercentMode = 100.0;

inline constexpr const char* kNoMixerCapacity =
    "No mixer capacity selected...\r\n\r\nChoose the capacity of the mixer, or Percent (%).";

// Report types.
inline constexpr std::uint16_t kSummaryReport = 1;
inline constexpr std::uint16_t kDetailReport = 2;

struct ReportParameters {
  std::string animalCountTrimmed;            // number of animals, trimmed ("25.000")
  std::string weightUnitTrimmed;            // weight unit, trimmed
  std::string currencyTrimmed;            // currency unit, trimmed
  double mixingModeValue = kPercentMode;  // mixing-result mode: 100 percent, else mixer capacity in kg
  std::uint16_t reportKind = kDetailReport;

  bool percentMode() const { return mixingModeValue == kPercentMode; }
};

// The entries of the capacity list: a placeholder, then 1000 to 10000 kg.
const std::vector<std::string>& mixerCapacityEntries();
// The entry of the capacity list for the mixer capacity of the settings ("4000.00" gives
// " 4000"): right-aligned in 5 like the list's; empty when the setting holds no whole number
// of kilograms above 0.
std::string mixerCapacityEntry(const std::string& setting);

// The parameter items of a problem made new: kind "G", number of animals 1, the currency and
// weight-unit settings (else "TL" and "Kg"), the saved cost and total blank, "1" and the
// nutrient-system digit. The number of animals never takes the mixer capacity.
std::vector<std::string> newProblemParameters(const AppSettings& settings, int nutrientSystem);

// The dialog's state. It is itself a modal dialog without a window ("GroupParameterEntryWindow"), which
// is what the core shows when no windowed dialog is installed (tests fill it in through the
// scripted prompter).
class ReportParameterEntry : public ModalDialog {
 public:
  // Opening: number of animals from item 2 of the problem parameters, currency and weight
  // unit from the settings when set, else from items 3 and 4; percent mode, the capacity list
  // on the mixer capacity of the settings (the placeholder when none is set), so that "In the
  // mixer" offers it at once; the detail report. Remembers the parameters' changed flag.
  ReportParameterEntry(problem::ActiveProblem& problem, const AppSettings& settings);

  std::string dialogName() const override { return "GROUPPARAMENTRY_WIN"; }
  int execModal() override { return 0; }

  std::string animals;
  std::string currency;
  std::string weightUnit;
  bool percent = true;
  // The capacity list: the placeholder, 1000 to 10000 kg, and the mixer capacity of the
  // settings when it is another whole number of kilograms.
  std::vector<std::string> capacities;
  std::string capacity;  // the current entry of the capacity list: the settings' capacity when set
  bool summary = false;

  // A change typed into one of the three edits marks the problem parameters changed.
  void edited();
  // The number of animals leaves its field after a change: normalised to 3 decimals.
  void animalsLeft();
  // OK: the record, and the number of animals and the currency into the problem parameters
  // when they are marked changed. The weight unit is the report's: the prices are shown per
  // it, while item 4 of the parameters stays the unit the prices were typed in. Nothing (the dialog stays open) when the mixer mode is
  // chosen without a capacity: the user is told (kNoMixerCapacity).
  std::optional<ReportParameters> ok();
  // Cancel: nothing is written, and the parameters' changed flag is what it was when the
  // dialog opened (a change made before still gets saved, one typed here does not).
  void cancel();

 private:
  problem::ActiveProblem& problem_;
  bool changedBefore_;
};

// Asks for the report parameters; nothing when the user cancelled. The program installs the
// windowed dialog; without one the entry above is shown through the prompter.
using ReportParameterAsker = std::function<std::optional<ReportParameters>()>;
void setReportParameterAsker(ReportParameterAsker asker);
std::optional<ReportParameters> enterReportParameters();

}  // namespace vexa::optimizer
