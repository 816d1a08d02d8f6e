#include "optimizer/optimizer_profile.h"

#include "version.h"
#include "optimizer/report_solution.h"

namespace vexa::optimizer {

const OptimizerProfile& OptimizerProfile::standard() {
  static const OptimizerProfile profile = [] {
    OptimizerProfile p;
    p.model = ModelProfile::standard();
    p.waterFromDryMatter = true;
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
    p.writeReport = writeOptimalReport;
    return p;
  }();
  return profile;
}

std::string noNutrientLimitMessage() {
  return "No nutrient limit is given...\n\n"
         "Note: In order to run a calculation, a minimum of two nutrient limits must\n"
         "be given. Other nutrients that are not limited are not taken into account \n"
         "in the calculation, even though they are included in the report.";
}

}  // namespace vexa::optimizer
