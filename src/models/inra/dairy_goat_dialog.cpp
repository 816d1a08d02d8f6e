#include "models/inra/dairy_goat_dialog.h"

#include "platform/rt/numbers.h"

namespace vexa::inra {

DairyGoatDescription::DairyGoatDescription()
    : ModalLogic("DAIRY_GOAT_DWIND"),
      edits({{"SLE_AGE", "Age (month)", 2, 6, 180},
             {"SLE_LW", "Live weight (kg)", 2, 20, 120},
             {"SLE_LWG", "Live weight gain (kg/day)", 3, 0, 0.3},
             {"SLE_MY", "Milk yield (kg/day)", 2, 0, 10},
             {"SLE_MFC", "Milk fat test (g/kg)", 2, 20, 80},
             {"SLE_MPC", "Milk protein test (g/kg)", 2, 20, 60},
             {"lactationWeekEdit", "In lactation (week)", 2, 0, 52},
             {"SLE_DG", "Gestation period (days)", 2, 0, 150},  // a goat's gestation
             {"verticalUpEdit", "Vertical distance up (km)", 2, 0, 3},
             {"verticalDownEdit", "Vertical distance, down (km)", 2, 0, 3},
             {"horizontalDistanceEdit", "Horizontal distance (km)", 2, 0, 30},
             {"concentrateEdit", "Concent. amount (kg DM/day)", 3, 0, 3},
             {"SLE_CP", "CP (g/kg DM)", 2, 0, 300}},
            true) {
  // POSTINIT's defaults, trimmed as the typing filter leaves them.
  edits.EDITCHANGE("SLE_MFC", " 38.00 ");
  edits.EDITCHANGE("SLE_MPC", " 34.00 ");
  edits.EDITCHANGE("SLE_LWG", " 0.00 ");
  edits.EDITCHANGE("concentrateEdit", " 0.00 ");
  edits.EDITCHANGE("SLE_CP", " 0.00 ");
}

const std::array<const char*, 2>& DairyGoatDescription::grazingItems() {
  static const std::array<const char*, 2> items = {kInsideNone, kPastureYes};
  return items;
}

const std::array<const char*, 2>& DairyGoatDescription::breeds() {
  static const std::array<const char*, 2> items = {kAlpine, kSaanen};
  return items;
}

const std::array<const char*, 4>& DairyGoatDescription::counts() {
  static const std::array<const char*, 4> items = {"0", "1", "2", "3"};
  return items;
}

void DairyGoatDescription::LISTBOXSELECT(int grazingItem) {
  grazing = grazingItem;
  SGRAZING = grazingItems()[static_cast<std::size_t>(grazingItem)];
}

bool DairyGoatDescription::okButton() {
  std::vector<const char*> required = {"SLE_AGE", "SLE_LW", "SLE_LWG", "SLE_MY", "SLE_MFC", "SLE_MPC", "lactationWeekEdit"};
  if (atPasture()) required.insert(required.end(), {"verticalUpEdit", "verticalDownEdit", "horizontalDistanceEdit"});
  // A goat in milk that is not pregnant leaves the gestation empty (0 days); a goat without milk
  // is described by her pregnancy, which she then needs.
  if (edits.value("SLE_MY") <= 0) required.push_back("SLE_DG");
  required.insert(required.end(), {"concentrateEdit", "SLE_CP"});
  if (!edits.check(required, atPasture() ? std::vector<std::string>{}
                                          : std::vector<std::string>{"verticalUpEdit", "verticalDownEdit", "horizontalDistanceEdit"}))
    return false;
  EXPAGE = edits.trimmed("SLE_AGE");
  EXPBW = edits.trimmed("SLE_LW");
  EXPLWG = edits.trimmed("SLE_LWG");
  EXPMY = edits.trimmed("SLE_MY");
  EXPMFC = edits.trimmed("SLE_MFC");
  EXPMPC = edits.trimmed("SLE_MPC");
  EXPWOL = edits.trimmed("lactationWeekEdit");
  EXPATPASTURE = atPasture();
  EXPVDUP = EXPATPASTURE ? edits.trimmed("verticalUpEdit") : "";
  EXPVDDO = EXPATPASTURE ? edits.trimmed("verticalDownEdit") : "";
  EXPHD = EXPATPASTURE ? edits.trimmed("horizontalDistanceEdit") : "";
  EXPDG = edits.trimmed("SLE_DG");
  EXPBREED = breeds()[static_cast<std::size_t>(breed)];
  EXPCONCENTRATE = edits.trimmed("concentrateEdit");
  EXPCP = edits.trimmed("SLE_CP");
  EXPGN = counts()[static_cast<std::size_t>(pregnancies)];
  return true;
}

DairyGoatInput dairyGoatInput(const DairyGoatDescription& d) {
  const auto number = [](const std::string& text) { return static_cast<float>(rt::Val(text)); };
  DairyGoatInput in;
  in.EXPAGE = number(d.EXPAGE);
  in.EXPBW = number(d.EXPBW);
  in.EXPLWG = number(d.EXPLWG);
  in.EXPMY = number(d.EXPMY);
  in.EXPMFC = number(d.EXPMFC);
  in.EXPMPC = number(d.EXPMPC);
  in.EXPVDUP = number(d.EXPVDUP);
  in.EXPVDDO = number(d.EXPVDDO);
  in.EXPHD = number(d.EXPHD);
  in.EXPDG = number(d.EXPDG);
  in.EXPGN = number(d.EXPGN);
  in.EXPWOL = number(d.EXPWOL);
  in.EXPCONCENTRATE = number(d.EXPCONCENTRATE);
  in.EXPCP = number(d.EXPCP);
  in.EXPBREED = d.EXPBREED;
  in.EXPATPASTURE = d.EXPATPASTURE;
  in.kidCountCombo = d.kids;
  return in;
}

}  // namespace vexa::inra
