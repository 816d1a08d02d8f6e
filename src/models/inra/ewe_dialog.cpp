#include "models/inra/ewe_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

EweDescription::EweDescription()
    : ModalLogic("SEWE_SD_DLG"),
      edits({{"SLE_LW", "Live weight (kg)", 2, 20, 150},
             {"SLE_ADG", "Average weight gain (g/day)", 2, 0, 500},
             {"SLE_BWADU", "Adult weight (kg)", 2, 20, 150},
             {"conditionScoreEdit", "Body condition score (0-5)", 2, 0, 5},
             {"SLE_MY", "Milk yield (lit/day)", 2, 0, 6},
             {"SLE_MFC", "Milk fat (g/lit)", 2, 20, 150},
             {"SLE_MPC", "Milk protein (g/lit)", 2, 20, 100},
             {"SLE_DIM", "Lactation period (day)", 2, 0, 300},
             {"SLE_WBL", "Time until birth (weeks)", 2, 0, 21},  // 150 days of gestation
             {"SLE_BWLIT", "Litter weight at birth (kg)", 2, 0, 25},
             {"SLE_ADGLIT", "Litter weight gain (kg/day)", 2, 0, 1.5},
             {"litterSizeEdit", "Number of lambs at birth (piece)", 2, 0, 5},
             {"SLE_VD", "Vertical distance (km)", 2, 0, 3},
             {"SLE_HD", "Horizontal distance (km)", 2, 0, 30}},
            false) {
  // POSTINIT's defaults; the other edits start empty.
  edits.setText("SLE_ADG", " 0.00 ");
  edits.setText("litterSizeEdit", " 2.00 ");
  edits.setText("conditionScoreEdit", " 2.50 ");
  edits.setText("SLE_BWLIT", " 8.00 ");
  edits.setText("SLE_MFC", " 79.00 ");
  edits.setText("SLE_MPC", " 62.00 ");
}

const std::array<const char*, 4>& EweDescription::grazingClasses() {
  static const std::array<const char*, 4> items = {kGrazeInside, kGrazeBelow5, kGraze5To8, kGrazeMore};
  return items;
}

bool EweDescription::okButton() {
  std::vector<const char*> required = {"SLE_LW", "SLE_ADG", "SLE_BWADU", "conditionScoreEdit",
                                      "SLE_MY", "SLE_MFC", "SLE_MPC", "SLE_DIM"};
  // The time until birth is the pregnant ewe's: a ewe already lactating (milk yield or
  // lactation days above 0) may leave it empty, which the model reads as no pregnancy.
  if (!lactating()) required.push_back("SLE_WBL");
  required.insert(required.end(), {"SLE_BWLIT", "SLE_ADGLIT", "litterSizeEdit"});
  if (distancesEnabled()) required.insert(required.end(), {"SLE_VD", "SLE_HD"});
  // The distances count only when they are handed over.
  if (!edits.check(required, distancesEnabled() ? std::vector<std::string>{}
                                                : std::vector<std::string>{"SLE_VD", "SLE_HD"}))
    return false;
  EXPLW = edits.trimmed("SLE_LW");
  EXPADG = edits.trimmed("SLE_ADG");
  EXPBWADU = edits.trimmed("SLE_BWADU");
  EXPBCS = edits.trimmed("conditionScoreEdit");
  EXPMY = edits.trimmed("SLE_MY");
  EXPMFC = edits.trimmed("SLE_MFC");
  EXPMPC = edits.trimmed("SLE_MPC");
  EXPDIM = edits.trimmed("SLE_DIM");
  EXPWBL = edits.trimmed("SLE_WBL");
  EXPBWLIT = edits.trimmed("SLE_BWLIT");
  EXPADGLIT = edits.trimmed("SLE_ADGLIT");
  EXPLITTERSIZE = edits.trimmed("litterSizeEdit");
  STDIST = grazingClasses()[static_cast<std::size_t>(grazing)];
  EXPVD = distancesEnabled() ? edits.trimmed("SLE_VD") : "";
  EXPHD = distancesEnabled() ? edits.trimmed("SLE_HD") : "";
  LEXPWEAN = weaned;
  return true;
}

EweInput eweInput(const EweDescription& d) {
  const auto number = [](const std::string& text) { return static_cast<float>(rt::Val(text)); };
  EweInput in;
  in.EXPLW = number(d.EXPLW);
  in.EXPADG = number(d.EXPADG);
  in.EXPBWADU = number(d.EXPBWADU);
  in.EXPBCS = number(d.EXPBCS);
  in.EXPMY = number(d.EXPMY);
  in.EXPMFC = number(d.EXPMFC);
  in.EXPMPC = number(d.EXPMPC);
  in.EXPDIM = number(d.EXPDIM);
  in.EXPWBL = number(d.EXPWBL);
  in.EXPBWLIT = number(d.EXPBWLIT);
  in.EXPADGLIT = number(d.EXPADGLIT);
  in.EXPLITTERSIZE = number(d.EXPLITTERSIZE);
  in.EXPVD = number(d.EXPVD);
  in.EXPHD = number(d.EXPHD);
  in.STDIST = d.STDIST;
  in.LEXPWEAN = d.LEXPWEAN;
  return in;
}

}  // namespace vexa::inra
