#include "models/nasem/nasem_input.h"

#include "platform/rt/numbers.h"

namespace vexa::nasem {

double parlourDistanceMetres(double km) { return km * 1000.0; }

NasemAnimal animalFromDefinition(const AnimalDefinition& d) {
  // Positions are counted from 1, as the animal definition numbers them.
  auto text = [&](std::size_t position) -> const std::string& { return d[position - 1]; };
  auto number = [&](std::size_t position) { return rt::Val(text(position)); };

  NasemAnimal a;
  a.An_Type = text(1);
  a.An_Breed = text(2);
  a.An_BW_mature = number(3);
  a.An_Age = number(5) * kDaysPerMonth;
  a.An_BW = number(6);
  a.An_BCS = number(7);
  a.An_LactDay = number(9);
  a.An_GestDay = number(11);
  a.Env_Temp = number(12);
  a.Env_Grazing = text(13) == ".T.";
  a.Env_Topo = text(14);
  a.Env_DistParlor = parlourDistanceMetres(number(15));
  a.Env_TripsParlor = number(16);
  a.An_CalfBW = number(17);
  a.Trg_FrmGain = number(19);
  a.Trg_RsrvGain = number(20);
  a.Trg_MilkProd = number(21);
  a.Trg_MilkFatp = number(24);
  a.Trg_MilkTPp = number(27);
  a.Trg_MilkLacp = number(28);
  a.Trg_MilkTP_RHA = number(31);
  a.An_PctFirstParity = number(8);
  a.An_AgeFirstCalv = number(10);
  return a;
}

}  // namespace vexa::nasem
