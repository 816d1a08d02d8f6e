#include "models/inra/beef_cow_dialog.h"

#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

BeefCowDescription::BeefCowDescription()
    : ModalLogic("BEEF_COW_WIND"),
      edits({{"SLE_BW", "Live weight (kg)", 2, 300, 1100},
             {"weightGainEdit", "Weight gain (kg/day)", 3, 0, 1.5},
             {"SLE_BCS", "Condition score (0-5)", 2, 0, 5},
             {"SLE_MY", "Milk yield (kg/day)", 2, 0, 20},
             {"SLE_DG", "Pregnancy (day)", 2, 0, 287},  // 41 weeks, a cow's longest gestation
             {"SLE_CBW", "Calf birth weight (kg)", 2, 20, 70}},
            false) {
  // POSTINIT: the condition score and the calf birth weight have defaults.
  edits.setText("SLE_BCS", " 2.50 ");
  edits.setText("SLE_CBW", " 47.00 ");
}

const std::array<const char*, 3>& BeefCowDescription::breeds() {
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

bool BeefCowDescription::okButton() {
  if (!edits.check({"SLE_BW", "weightGainEdit", "SLE_BCS", "SLE_MY", "SLE_DG", "SLE_CBW"})) return false;
  // The calving date as the model takes it: this year up to this month, or last year.
  const rt::Date today = appToday();
  if (!beefCalvingDateAccepted(rt::CToD(rt::AllTrim(calfBirthDateEdit)), today)) {
    edits.focus = "calfBirthDateEdit";
    warningBox("Calf birth date (dd/mm/yy) must lie between 01/01/" + rt::Right(std::to_string(today.year() - 1), 2) +
               " and the end of this month (" + rt::Right("0" + std::to_string(today.month()), 2) + "/" +
               rt::Right(std::to_string(today.year()), 2) + "); it is " + rt::AllTrim(calfBirthDateEdit) + ".");
    return false;
  }
  EXPBW = edits.trimmed("SLE_BW");
  EXPGAIN = edits.trimmed("weightGainEdit");
  EXPMY = edits.trimmed("SLE_MY");
  EXPDG = edits.trimmed("SLE_DG");
  EXPCBW = edits.trimmed("SLE_CBW");
  EXPBCS = edits.trimmed("SLE_BCS");
  expBreed = breeds()[static_cast<std::size_t>(breed)];
  EXPPAR = parities()[static_cast<std::size_t>(parity)];
  EXPACT = activities()[static_cast<std::size_t>(activity)];
  EXPBDT = rt::AllTrim(calfBirthDateEdit);
  return true;
}

BeefCowInput beefCowInput(const BeefCowDescription& d) {
  BeefCowInput in;
  in.expBreed = d.expBreed;
  in.EXPBW = static_cast<float>(rt::Val(d.EXPBW));
  in.EXPGAIN = static_cast<float>(rt::Val(d.EXPGAIN));
  in.EXPDG = static_cast<float>(rt::Val(d.EXPDG));
  in.EXPCBW = static_cast<float>(rt::Val(d.EXPCBW));
  in.EXPBCS = static_cast<float>(rt::Val(d.EXPBCS));
  in.EXPMY = static_cast<float>(rt::Val(d.EXPMY));
  in.EXPPAR = d.EXPPAR;
  in.EXPACT = d.EXPACT;
  in.EXPBDT = d.EXPBDT;
  return in;
}

}  // namespace vexa::inra
