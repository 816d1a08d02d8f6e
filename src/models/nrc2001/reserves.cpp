// Body reserves by condition score (NRC 2001 body condition tables).
#include "models/nrc2001/constants.h"
#include "models/nrc2001/equations.h"
#include "models/nrc2001/stages.h"

namespace vexa::nrc2001 {

BodyReserves bodyReserves(double sbw, int bcs9) {
  const ReserveConstants& k = kReserves;
  BodyReserves b{};
  for (int i = 0; i < kScores9; ++i) b.CSEBWREL[i] = static_cast<float>(k.ebwRelative[i]);
  // Element i (0-based) is score i + 1; the score indexes the tables from 1.
  b.EBW3 = static_cast<float>(sbw * k.emptyPerShrunk / b.CSEBWREL[bcs9 - 1]);
  for (int i = 0; i < kScores9; ++i) {
    const int score = i + 1;
    b.CSEBW[i] = static_cast<float>(double(b.CSEBWREL[i]) * b.EBW3);
    b.CSFATFRAC[i] = static_cast<float>(k.fatPerScore * score);
    b.CSFAT[i] = static_cast<float>(double(b.CSFATFRAC[i]) * b.CSEBW[i]);
    b.CSPROTFRAC[i] = static_cast<float>(k.protBase - k.protPerScore * score);
    b.CSPROT[i] = static_cast<float>(double(b.CSPROTFRAC[i]) * b.CSEBW[i]);
    b.CSENERGY[i] = static_cast<float>(k.mcalPerFat * b.CSFAT[i] + k.mcalPerProt * b.CSPROT[i]);
  }
  // One score (two steps on the 1 to 9 scale) down and up; nothing below score 1 or above 5.
  const int at = bcs9 - 1;
  b.NELCSLOSS = static_cast<float>(bcs9 >= 3 ? k.lossEfficiency * (double(b.CSENERGY[at]) - b.CSENERGY[at - 2]) : 0);
  b.NELCSGAIN = static_cast<float>(bcs9 <= 7 ? k.gainEfficiency * (double(b.CSENERGY[at + 2]) - b.CSENERGY[at]) : 0);
  return b;
}

void RESERVESCOMPUTATIONS(const Nrc2001Input&, Nrc2001Result& r) {
  const BodyReserves b = bodyReserves(r.SBW, r.BCS9);
  r.CSEBWREL = b.CSEBWREL;
  r.CSEBW = b.CSEBW;
  r.CSFATFRAC = b.CSFATFRAC;
  r.CSFAT = b.CSFAT;
  r.CSPROTFRAC = b.CSPROTFRAC;
  r.CSPROT = b.CSPROT;
  r.CSENERGY = b.CSENERGY;
  r.EBW3 = b.EBW3;
  r.NELCSLOSS = b.NELCSLOSS;
  r.NELCSGAIN = b.NELCSGAIN;
}

}  // namespace vexa::nrc2001
