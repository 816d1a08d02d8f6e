/*
 * Holds the state of the ewe description dialog and turns it into an EweInput for the model. The
 * constructor sets up fourteen numeric edits, each with a label, two decimals and an allowed
 * range, and pre-fills six of them. okClicked checks the required edits and copies their trimmed
 * text into the string fields. eweInput then converts those strings into numbers, so it must only
 * be called after okClicked has returned true; before that the string fields are still empty.
 */
#include "models/inra/ewe_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

EweDescription::EweDescription()
    : ModalLogic("SEWE_SD_DLG"),
      edits({{"liveWeightEdit", "Live weight (kg)", 2, 20, 150},
             {"weightGainEdit", "Average weight gain (g/day)", 2, 0, 500},
             {"adultWeightEdit", "Adult weight (kg)", 2, 20, 150},
             {"conditionScoreEdit", "Body condition score (0-5)", 2, 0, 5},
             {"milkYieldEdit", "Milk yield (lit/day)", 2, 0, 6},
             {"milkFatEdit", "Milk fat (g/lit)", 2, 20, 150},
             {"milkProteinEdit", "Milk protein (g/lit)", 2, 20, 100},
             {"lactationDaysEdit", "Lactation period (day)", 2, 0, 300},
             {"timeToBirthEdit", "Time until birth (weeks)", 2, 0, 21},  // 150 days of gestation
             {"litterBirthWeightEdit", "Litter weight at birth (kg)", 2, 0, 25},
             {"litterGainEdit", "Litter weight gain (kg/day)", 2, 0, 1.5},
             {"litterSizeEdit", "Number of lambs at birth (piece)", 2, 0, 5},
             {"verticalDistanceEdit", "Vertical distance (km)", 2, 0, 3},
             {"horizontalDistanceEdit", "Horizontal distance (km)", 2, 0, 30}},
            false) {
  // finishSetup's defaults; the other edits start empty.
  edits.setText("weightGainEdit", " 0.00 ");
  // These pre-filled values make a twin litter of 8 kg at a mid body condition the starting case,
  // so a user who leaves them untouched runs the model on those figures.
  edits.setText("litterSizeEdit", " 2.00 ");
  edits.setText("conditionScoreEdit", " 2.50 ");
  edits.setText("litterBirthWeightEdit", " 8.00 ");
  edits.setText("milkFatEdit", " 79.00 ");
  edits.setText("milkProteinEdit", " 62.00 ");
}

const std::array<const char*, 4>& EweDescription::grazingClasses() {
  static const std::array<const char*, 4> items = {kGrazeInside, kGrazeBelow5, kGraze5To8, kGrazeMore};
  return items;
}

// The order of the required list is the order in which the edits are checked. Time until birth
// sits between the lactation edits and the litter edits.
bool EweDescription::okClicked() {
  std::vector<const char*> required = {"liveWeightEdit", "weightGainEdit", "adultWeightEdit", "conditionScoreEdit",
                                      "milkYieldEdit", "milkFatEdit", "milkProteinEdit", "lactationDaysEdit"};
  // The time until birth is the pregnant ewe's: a ewe already lactating (milk yield or
  // lactation days above 0) may leave it empty, which the model reads as no pregnancy.
  if (!lactating()) required.push_back("timeToBirthEdit");
  // The litter edits stay required even for a lactating ewe with no pregnancy.
  required.insert(required.end(), {"litterBirthWeightEdit", "litterGainEdit", "litterSizeEdit"});
  // The distance edits are required only for class index 3 ("More"). For the other classes they go
  // to check as the second list instead.
  if (distancesEnabled()) required.insert(required.end(), {"verticalDistanceEdit", "horizontalDistanceEdit"});
  // The distances count only when they are handed over.
  if (!edits.check(required, distancesEnabled() ? std::vector<std::string>{}
                                                : std::vector<std::string>{"verticalDistanceEdit", "horizontalDistanceEdit"}))
    return false;
  liveWeight = edits.trimmed("liveWeightEdit");
  dailyGain = edits.trimmed("weightGainEdit");
  adultWeight = edits.trimmed("adultWeightEdit");
  bodyConditionScore = edits.trimmed("conditionScoreEdit");
  milkYield = edits.trimmed("milkYieldEdit");
  milkFat = edits.trimmed("milkFatEdit");
  milkProtein = edits.trimmed("milkProteinEdit");
  lactationDays = edits.trimmed("lactationDaysEdit");
  weeksToLambing = edits.trimmed("timeToBirthEdit");
  litterBirthWeight = edits.trimmed("litterBirthWeightEdit");
  litterGain = edits.trimmed("litterGainEdit");
  litterSize = edits.trimmed("litterSizeEdit");
  // grazing is the zero-based combo index set by listSelectionChanged, so it must stay within 0 to
  // 3 to index the four classes.
  grazingDistanceClass = grazingClasses()[static_cast<std::size_t>(grazing)];
  // When the class is not "More", both distance strings are emptied, so any text typed earlier is
  // not handed over.
  verticalDistance = distancesEnabled() ? edits.trimmed("verticalDistanceEdit") : "";
  horizontalDistance = distancesEnabled() ? edits.trimmed("horizontalDistanceEdit") : "";
  lambsWeaned = weaned;
  return true;
}

// Each text field is converted to a float with rt::Val. The grazing class text and the weaned flag
// are copied unchanged.
EweInput eweInput(const EweDescription& d) {
  const auto number = [](const std::string& text) { return static_cast<float>(rt::Val(text)); };
  EweInput in;
  in.liveWeight = number(d.liveWeight);
  in.dailyGain = number(d.dailyGain);
  in.adultWeight = number(d.adultWeight);
  in.bodyConditionScore = number(d.bodyConditionScore);
  in.milkYield = number(d.milkYield);
  in.milkFat = number(d.milkFat);
  in.milkProtein = number(d.milkProtein);
  in.lactationDays = number(d.lactationDays);
  in.weeksToLambing = number(d.weeksToLambing);
  in.litterBirthWeight = number(d.litterBirthWeight);
  in.litterGain = number(d.litterGain);
  in.litterSize = number(d.litterSize);
  in.verticalDistance = number(d.verticalDistance);
  in.horizontalDistance = number(d.horizontalDistance);
  in.grazingDistanceClass = d.grazingDistanceClass;
  in.lambsWeaned = d.lambsWeaned;
  return in;
}

}  // namespace vexa::inra
