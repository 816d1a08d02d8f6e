/*
 * Builds the two per-system run profiles and picks one by the problem's nutrient system. Each
 * profile is built once, on first use, by an immediately invoked lambda. The standard profile uses
 * the standard model profile, derives WATER from dry matter and reuses the shared no-limit text.
 * The INRA profile keeps WATER summed and words all three of its messages itself. Each profile's
 * report writer forwards to writeOptimalReport with the style its reportStyle points to, so a run
 * needs only the profile to know how to report.
 */
#include "optimizer/optimizer_profile.h"

#include "version.h"
#include "optimizer/report_solution.h"
#include "problem/active_problem.h"

namespace vexa::optimizer {

// A function-local static is initialised once, thread-safe since C++11, so the returned reference
// stays valid for the rest of the program.
const OptimizerProfile& OptimizerProfile::standard() {
  static const OptimizerProfile profile = [] {
    OptimizerProfile p;
    p.model = ModelProfile::standard();
    p.waterFromDryMatter = true;
    // The program name and version are joined in when the profile is built, so the text follows
    // whatever the version header defines.
    p.priceMessage = std::string("Prices were not given for feed items...\n\n") +
                     "NOTE: " + kProgramName + " " + kProgramVersion +
                     " executes the solutions at Lowest Cost. To obtain\n"
                     "a solution, at least two feed items must be priced. Other feed "
                     "ingredients \n"
                     "for which prices are not given not included in the calculation\n"
                     "and not included in the final report.";
    p.dryMatterMessage =
        "There is no Dry Matter Ratio (DM, %) in the Nutrient List...\n\n"
        "NOTE: This ratio is required to calculate the amount of feed to be\n"
        "given per day and the unit DM price. Now, with the air dry price,\n"
        "a solution for DM will be obtained. Obtain a new solution by \n"
        "adding DM to the nutrient entry. ";
    // The standard wording comes from noNutrientLimitMessage. It therefore matches the text
    // refuseWithoutNutrientLimits falls back to when it is given an empty message.
    p.noLimitMessage = noNutrientLimitMessage();
    p.reportStyle = &ReportStyle::standard();
    p.writeReport = [](const SolvedRun& run, const ReportParameters& params,
                       std::vector<std::string> heading,
                       std::optional<std::vector<std::string>> roughages) {
      return writeOptimalReport(run, params, std::move(heading), std::move(roughages),
                                ReportStyle::standard());
    };
    return p;
  }();
  return profile;
}

const OptimizerProfile& OptimizerProfile::inra() {
  static const OptimizerProfile profile = [] {
    OptimizerProfile p;
    p.model = ModelProfile::inra();
    // In this system WATER stays an ordinary summed nutrient row.
    p.waterFromDryMatter = false;
    p.priceMessage = std::string("Prices were not given for feed items...\n\n") + "NOTE: " +
                     kProgramName + " " + kProgramVersion +
                     " are caried out the solutions at the Lowest\n"
                     "Cost. To obtain a solution, at least two feed items must be\n"
                     "priced. Other feed ingredients for which prices are not given\n"
                     "are not included in the calculation and are not included in\n"
                     "the final report.";
    p.dryMatterMessage =
        "There is no Dry Matter Ratio (DM, %) in the Nutrient List...\n\n"
        "NOTE: This ratio is required to calculate the amount of feed to be given\n"
        "per day and the unit DM price. Now, with air dry price, a solution\n"
        "for DM will be obtained. Obtain a new solution by adding DM in the\n"
        "nutrient entry window.";
    // This text is written out in full rather than taken from noNutrientLimitMessage, so the INRA
    // wording can differ from the standard one.
    p.noLimitMessage =
        "No nutrient limit is given...\n\n"
        "NOTE: In order to run a calculation, a limit of at least two nutrients must be given.\n"
        "Other nutrients that are not limited are not taken into account in the calculations,\n"
        "even though they are included in the report.";
    p.reportStyle = &ReportStyle::inra();
    p.writeReport = [](const SolvedRun& run, const ReportParameters& params,
                       std::vector<std::string> heading,
                       std::optional<std::vector<std::string>> roughages) {
      return writeOptimalReport(run, params, std::move(heading), std::move(roughages),
                                ReportStyle::inra());
    };
    return p;
  }();
  return profile;
}

const OptimizerProfile& profileForSystem(int nutrientSystem) {
  // Only the INRA system code selects the INRA profile. Any other value, including an unknown one,
  // falls back to the standard profile.
  return nutrientSystem == problem::kInraSystem ? OptimizerProfile::inra()
                                                : OptimizerProfile::standard();
}

const OptimizerProfile& activeProfile() {
  // Reads the open problem at each call, so a change of its nutrient system takes effect on the
  // next run without rebuilding anything.
  return profileForSystem(problem::activeProblem().nutrientSystem);
}

std::string noNutrientLimitMessage() {
  return "No nutrient limit is given...\n\n"
         "Note: In order to run a calculation, a minimum of two nutrient limits must\n"
         "be given. Other nutrients that are not limited are not taken into account \n"
         "in the calculation, even though they are included in the report.";
}

}  // namespace vexa::optimizer
