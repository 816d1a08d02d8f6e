// Mineral and vitamin requirements of the evaluated animal and their supply by the ration
// (NRC 2001 chapters 6 and 7): the requirement estimate's factorial table, the supply and its
// absorbable part feed by feed, the balance and the concentration in the diet.
#include <array>

#include "models/nrc2001/equations.h"
#include "models/nrc2001/evaluation.h"
#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

namespace {

enum Row { Ca, P, Mg, Cl, K, Na, S, Co, Cu, I, Fe, Mn, Se, Zn, Mo, VitA, VitD, VitE };

// Name, unit label and the feed's content and absorption positions (0: none).
struct MinWitText {
  const char* name;
  const char* unit;
  int content, absorption;
};
constexpr std::array<MinWitText, kMinWitRows> kRows = {{{"Ca", "(g/d)", ration::CA, ration::CABIO},
                                                        {"P", "(g/d)", ration::P, ration::PBIO},
                                                        {"Mg", "(g/d)", ration::MG, ration::MGBIO},
                                                        {"Cl", "(g/d)", ration::CL, ration::CLBIO},
                                                        {"K", "(g/d)", ration::K, ration::KBIO},
                                                        {"Na", "(g/d)", ration::NA, ration::NABIO},
                                                        {"S", "(g/d)", ration::S, ration::SBIO},
                                                        {"Co", "(mg/d)", ration::CO, ration::COBIO},
                                                        {"Cu", "(mg/d)", ration::CU, ration::CUBIO},
                                                        {"I", "(mg/d)", ration::I, ration::IBIO},
                                                        {"Fe", "(mg/d)", ration::FE, ration::FEBIO},
                                                        {"Mn", "(mg/d)", ration::MN, ration::MNBIO},
                                                        {"Se", "(mg/d)", ration::SE, ration::SEBIO},
                                                        {"Zn", "(mg/d)", ration::ZN, ration::ZNBIO},
                                                        {"Mo", "(mg/d)", 0, 0},
                                                        {"Vit-A", "(1000 IU/kg)", ration::VITA, 0},
                                                        {"Vit-D", "(1000 IU/kg)", ration::VITD, 0},
                                                        {"Vit-E", "(IU/kg)", ration::VITE, 0}}};

}  // namespace

void MINERALCOMPUTATIONS(EvalResult& r) {
  const bool calf = r.SANITYPE == kYoungCalf;
  // Positions 3 to 11 as the requirement estimate computes them; the calf's from the intake given.
  MineralTable req = mineralTable({r.SANITYPE, r.BW, r.DAYSPREG, r.DIM, r.MW, r.SBREED, r.MILK, r.TEMP,
                                   r.LGRAZING, r.CALFBW, r.SWG, r.CSTARTDM, r.DMI});
  // A cow past her second calving has stopped growing.
  const bool grown = !calf && r.AGE >= r.AGEFC + r.CALVINT && r.LACTNO > 1;
  const double dmi = r.DMI;
  for (int i = 0; i < kMinWitRows; ++i) {
    MineralRow& m = req[i];
    if (grown && i <= Mo) {
      m.cell(10) = 0;
      if (i != S && i != Co && i != Se)
        m.cell(11) = static_cast<float>(double(m.cell(7)) + m.cell(8) + m.cell(9) + m.cell(10));
    }
    MinWitRow row;
    row.name = kRows[i].name;
    row.unit = kRows[i].unit;
    auto at = [&](int position) -> float& { return row.values[position - 3]; };
    for (int c = 3; c <= 11; ++c) at(c) = m.cell(c);

    const bool grams = i <= S, vitamin = i >= VitA;
    double supply = 0, absorbable = 0;
    if (i != Mo)
      for (const RationRow& feed : r.ARATION) {
        const double fed = feed[ration::DMFED];
        const double amount = grams ? feed[kRows[i].content] / 100.0 * fed : double(feed[kRows[i].content]) * fed;
        supply += amount;
        absorbable += calf || vitamin ? amount : amount * feed[kRows[i].absorption];
      }
    at(15) = static_cast<float>(dmi > 0 ? supply / dmi : 0);
    const double scale = grams ? 1000 : 1;  // kg to g
    at(12) = static_cast<float>(supply * scale);
    at(13) = static_cast<float>(absorbable * scale);
    at(14) = static_cast<float>(double(at(13)) - at(11));
    r.AMINWIT[i] = row;
  }
}

}  // namespace vexa::nrc2001
