/*
 * Holds the beef cow description as plain state and turns it into the model's input. The
 * constructor sets the six numeric edits with their ranges and fills two defaults. okClicked
 * checks the edits, then checks the calf birth date with the rule runBeefCow applies, and only
 * then fills the exported strings. beefCowInput reads only those strings, so it belongs after
 * okClicked returns true.
 */
#include "models/inra/beef_cow_dialog.h"

#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

// Each edit gives a name, label, decimals, lowest and highest value. The other four edits start
// empty.
BeefCowDescription::BeefCowDescription()
    : ModalLogic("BEEF_COW_WIND"),
      edits({{"liveWeightEdit", "Live weight (kg)", 2, 300, 1100},
             {"weightGainEdit", "Weight gain (kg/day)", 3, 0, 1.5},
             {"conditionScoreEdit", "Condition score (0-5)", 2, 0, 5},
             {"milkYieldEdit", "Milk yield (kg/day)", 2, 0, 20},
             {"pregnancyDaysEdit", "Pregnancy (day)", 2, 0, 287},  // 41 weeks, a cow's longest gestation
             {"calfBirthWeightEdit", "Calf birth weight (kg)", 2, 20, 70}},
            false) {
  // finishSetup: the condition score and the calf birth weight have defaults.
  edits.setText("conditionScoreEdit", " 2.50 ");
  edits.setText("calfBirthWeightEdit", " 47.00 ");
}

const std::array<const char*, 3>& BeefCowDescription::breeds() {
  // The list order follows the index fields, so parity 1 selects "More than one".
  static const std::array<const char*, 3> items = {kLimousin, kDairyCross, kOtherBreed};
  return items;
}

const std::array<const char*, 2>& BeefCowDescription::parities() {
  static const std::array<const char*, 2> items = {kFirstBirth, kMoreThanOne};
  return items;
}

const std::array<const char*, 2>& BeefCowDescription::activities() {
  static const std::array<const char*, 2> items = {kInside, kInThePasture};
  return items;
}

bool BeefCowDescription::okClicked() {
  if (!edits.check({"liveWeightEdit", "weightGainEdit", "conditionScoreEdit", "milkYieldEdit", "pregnancyDaysEdit", "calfBirthWeightEdit"})) return false;
  // The calving date as the model takes it: this year up to this month, or last year.
  const rt::Date today = appToday();
  // This uses the same rule and clock as runBeefCow. The month is padded by prefixing "0" and
  // keeping two characters: 3 gives 03, 11 gives 11.
  if (!beefCalvingDateAccepted(rt::CToD(rt::AllTrim(calfBirthDateEdit)), today)) {
    edits.focus = "calfBirthDateEdit";
    warningBox("Calf birth date (dd/mm/yy) must lie between 01/01/" + rt::Right(std::to_string(today.year() - 1), 2) +
               " and the end of this month (" + rt::Right("0" + std::to_string(today.month()), 2) + "/" +
               rt::Right(std::to_string(today.year()), 2) + "); it is " + rt::AllTrim(calfBirthDateEdit) + ".");
    return false;
  }
  liveWeight = edits.trimmed("liveWeightEdit");
  dailyGain = edits.trimmed("weightGainEdit");
  milkYield = edits.trimmed("milkYieldEdit");
  pregnancyDays = edits.trimmed("pregnancyDaysEdit");
  calfBirthWeight = edits.trimmed("calfBirthWeightEdit");
  bodyConditionScore = edits.trimmed("conditionScoreEdit");
  breedName = breeds()[static_cast<std::size_t>(breed)];
  parityText = parities()[static_cast<std::size_t>(parity)];
  activityText = activities()[static_cast<std::size_t>(activity)];
  calvingDateText = rt::AllTrim(calfBirthDateEdit);
  return true;
}

BeefCowInput beefCowInput(const BeefCowDescription& d) {
  BeefCowInput in;
  in.breedName = d.breedName;
  // rt::Val converts each exported text. Breed, parity, activity and date go over as text.
  in.liveWeight = static_cast<float>(rt::Val(d.liveWeight));
  in.dailyGain = static_cast<float>(rt::Val(d.dailyGain));
  in.pregnancyDays = static_cast<float>(rt::Val(d.pregnancyDays));
  in.calfBirthWeight = static_cast<float>(rt::Val(d.calfBirthWeight));
  in.bodyConditionScore = static_cast<float>(rt::Val(d.bodyConditionScore));
  in.milkYield = static_cast<float>(rt::Val(d.milkYield));
  in.parityText = d.parityText;
  in.activityText = d.activityText;
  in.calvingDateText = d.calvingDateText;
  return in;
}

}  // namespace vexa::inra
