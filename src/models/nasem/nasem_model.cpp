/*
 * Validates a ration and animal, copies them into a result record, normalizes the feed shares and
 * then runs the preparation, infusion and main calculation stages in a fixed order. Every step
 * runs through runStep, which turns a missing table column or a refused step into an error naming
 * the stage and then scans the whole result for non-finite numbers. The first error stops the run,
 * and report tables are built only when every stage succeeds. The variable list in
 * nasem_variables.def drives both the finiteness scan and lookup by name.
 */
#include "models/nasem/nasem_model.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>

#include "models/nasem/nasem_report.h"
#include "models/nasem/nasem_rup.h"
#include "models/nasem/nasem_stages.h"
#include "models/nasem/nasem_tables.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

// Fixed settings and animal-derived constants of every evaluation.
struct SetupConstants {
  double An_GestLength = 283;      // days
  double gestDayBeyondLength = 10; // days pregnant beyond the gestation length still accepted
  double An_StrtAgeDay = 5;        // calf age of the starter-intake equations, days
  // Con_Eps is eBase raised to epsExponent, about 0.00248.
  double eBase = 2.71828;          // Con_Eps = eBase ^ -6
  double epsExponent = -6;
  // Ages above 21 days get the lower critical temperature of 5; an age of exactly 21 still gets
  // 15.
  double youngAgeDays = 21;        // lower critical temperature 15 up to this age, then 5
  double tempLowCritYoung = 15;
  double tempLowCritOlder = 5;
  double An_TempUpCrit = 25;
  double Trg_MilkTP_RHA_default = 280;  // kg per 305 d
  // Below this, the herd-average adjustment of the milk-protein coefficients would take the square
  // root of a negative number, so checkInput refuses it.
  double Trg_MilkTP_RHA_min = 53.2;     // lowest herd average the milk-protein equation takes
  // Ten amino-acid efficiencies, copied unchanged into every result by setUpAnimal.
  std::array<double, 10> Trg_AAEff{0.75, 0.71, 0.73, 0.72, 0.73, 0.6, 0.64, 0.86, 0.74, 0.69};
};
const SetupConstants kC{};

// The ranges of the animal dialog and of the ration's intake (the input check).
constexpr double kNoUpperEnd = std::numeric_limits<double>::infinity();
// Upper end of the milk-component percentages; it also selects 0 decimals when the limit is
// printed in a refusal.
constexpr double kPercentAtMost = 100;
// Example: a 600 kg animal may be given at most 60 kg of dry matter a day.
constexpr double kIntakeShareOfWeightAtMost = 0.1;  // kg DM a day per kg of body weight

// Stage name carried by every refusal from checkInput.
const char* kInput = "input";

NasemError refuse(std::string variable, std::string message) {
  return {std::move(variable), kInput, std::move(message)};
}

// Only grazing animals use this value. Any text not listed, including an empty one, climbs 0, the
// same as "None".
double topographyClimb(const std::string& topo) {
  if (topo == "None") return 0;
  if (topo == "Mild") return 50;
  if (topo == "Moderate") return 200;
  if (topo == "Sever") return 500;
  return 0;
}

// Numbers feeds from 1, so index 0 reads "feed 1 (name)". The index must be below
// Fd_LibRows.size(); checkInput calls it only inside loops bounded by that size.
std::string feedLabel(const NasemInput& in, std::size_t i) {
  return "feed " + std::to_string(i + 1) + " (" + in.Fd_LibRows[i].Fd_Name + ")";
}

// Takes over the animal and the fixed settings, derives the animal values (construction steps
// 1 to 4, 7, 12 and 13).
void setUpAnimal(const NasemInput& in, NasemResult& m) {
  const NasemAnimal& a = in.animal;
  m.Con_Eps = std::pow(kC.eBase, kC.epsExponent);
  m.An_GestLength = kC.An_GestLength;
  m.An_StrtAgeDay = kC.An_StrtAgeDay;
  // Eqn_DMIn is read from m as it stands on entry, because this function never sets it. Any other
  // value makes the entered intake 0.
  m.Trg_DMIn = m.Eqn_DMIn == 0 ? in.Trg_DMIn : 0;

  m.An_Type = a.An_Type;
  m.An_Breed = a.An_Breed;
  m.Fd_Currency = in.Fd_Currency;
  m.An_BW_mature = a.An_BW_mature;
  m.An_Age = a.An_Age;
  m.An_BW = a.An_BW;
  m.An_BCS = a.An_BCS;
  m.An_LactDay = a.An_LactDay;
  m.An_GestDay = a.An_GestDay;
  m.Env_Temp = a.Env_Temp;
  m.Env_Grazing = a.Env_Grazing;
  m.Env_Topo = a.Env_Topo;
  // A non-grazing animal gets 0 distance, trips and climb, whatever was entered.
  m.Env_DistParlor = a.Env_Grazing ? a.Env_DistParlor : 0;
  m.Env_TripsParlor = a.Env_Grazing ? a.Env_TripsParlor : 0;
  m.Env_TopoClimb = a.Env_Grazing ? topographyClimb(a.Env_Topo) : 0;
  m.An_CalfBW = a.An_CalfBW;
  m.Trg_FrmGain = a.Trg_FrmGain;
  m.Trg_RsrvGain = a.Trg_RsrvGain;
  m.Trg_MilkProd = a.Trg_MilkProd;
  m.Trg_MilkFatp = a.Trg_MilkFatp;
  m.Trg_MilkTPp = a.Trg_MilkTPp;
  m.Trg_MilkLacp = a.Trg_MilkLacp;
  // An empty herd average takes the published default, at which nothing is adjusted.
  m.Trg_MilkTP_RHA = a.Trg_MilkTP_RHA == 0 ? kC.Trg_MilkTP_RHA_default : a.Trg_MilkTP_RHA;
  // Calves and heifers get parity 0, lactating cows 1, and every other type 2. Later stages test
  // these values; for example, mineralRequirements lowers fecal P for parity 0.
  if (a.An_Type == "Calf" || a.An_Type == "Heifer") {
    m.An_Parity_rl = 0;
  } else if (a.An_Type == "Lactating Cow") {
    m.An_Parity_rl = 1;
  } else {
    m.An_Parity_rl = 2;
  }
  m.Trg_AAEff = kC.Trg_AAEff;

  // Days pregnant: none below 0, and none past the gestation length plus ten days.
  if (m.An_GestDay < 0) m.An_GestDay = 0;
  // A value past the limit is reset to 0 rather than capped. With the 283-day length, 293 stays,
  // but 294 becomes not pregnant.
  if (m.An_GestDay > m.An_GestLength + kC.gestDayBeyondLength) m.An_GestDay = 0;
  // This is negative before term. For example, day 250 gives -33 days, or about -4.71 weeks.
  m.An_PrePartDay = m.An_GestDay - m.An_GestLength;
  m.An_PrePartWk = m.An_PrePartDay / 7;
  // Metabolic body weight. For example, 600 kg gives about 121.2.
  m.An_MBW = std::pow(m.An_BW, 0.75);
  m.An_TempLowCrit = m.An_Age > kC.youngAgeDays ? kC.tempLowCritOlder : kC.tempLowCritYoung;
  m.An_TempUpCrit = kC.An_TempUpCrit;
}

template <typename Step>
std::optional<NasemError> runStep(NasemResult& m, const std::string& stage, Step step) {
  try {
    step(m);
  } catch (const MissingColumn& e) {
    return NasemError{e.column(), stage, "The table has no column " + e.column() + "."};
  } catch (const StepRefusal& e) {
    return NasemError{e.variable(), stage, e.what()};
  }
  return firstNonFinite(m, stage);
}

}  // namespace

// Runs its checks in order and returns only the first failure. The non-finite test comes first, so
// the comparisons after it never see NaN.
std::optional<NasemError> checkInput(const NasemInput& in) {
  const NasemAnimal& a = in.animal;
  const std::pair<const char*, double> numbers[] = {
      {"An_BW_mature", a.An_BW_mature}, {"An_Age", a.An_Age},
      {"An_BW", a.An_BW},               {"An_BCS", a.An_BCS},
      {"An_LactDay", a.An_LactDay},     {"An_GestDay", a.An_GestDay},
      {"Env_Temp", a.Env_Temp},         {"Env_DistParlor", a.Env_DistParlor},
      {"Env_TripsParlor", a.Env_TripsParlor}, {"An_CalfBW", a.An_CalfBW},
      {"Trg_FrmGain", a.Trg_FrmGain},   {"Trg_RsrvGain", a.Trg_RsrvGain},
      {"Trg_MilkProd", a.Trg_MilkProd}, {"Trg_MilkFatp", a.Trg_MilkFatp},
      {"Trg_MilkTPp", a.Trg_MilkTPp},   {"Trg_MilkLacp", a.Trg_MilkLacp},
      {"Trg_MilkTP_RHA", a.Trg_MilkTP_RHA}, {"Trg_DMIn", in.Trg_DMIn}};
  for (const auto& [name, value] : numbers) {
    if (!std::isfinite(value)) return refuse(name, std::string(name) + " is not a number.");
  }
  // Written as !(x > 0) so that 0 is refused as well as negative values.
  if (!(a.An_BW > 0)) return refuse("An_BW", "The body weight must be above 0 kg.");
  if (!(a.An_BW_mature > 0)) {
    return refuse("An_BW_mature", "The mature body weight must be above 0 kg.");
  }
  // What no animal has, and the animal dialog never lets through (its edits take no minus):
  // a negative age, days in milk, yield, gain, distance or intake, milk components outside 0
  // to 100 %, an intake above a tenth of the body weight (1e6 kg a day, or a negative intake
  // with its negative energy, passed as valid). Days pregnant below 0 count as 0, and a
  // body-reserve loss is the model's own to judge.
  // Said as the user knows them, with the value and the limit; the variable goes with the
  // error for the record, never into its sentence.
  const auto shown = [](double value, int decimals) {
    return rt::AllTrim(rt::Str(value, 0, decimals));
  };
  const double mostIntake = kIntakeShareOfWeightAtMost * a.An_BW;
  // Example: with An_BW 600 the limit is 60 kg, so 65 kg is refused here with this wording. The
  // Trg_DMIn entry in the ranges table below then only catches a negative intake.
  if (in.Trg_DMIn > mostIntake) {
    return refuse("Trg_DMIn", "The ration holds " + shown(in.Trg_DMIn, 3) +
                                  " kg of dry matter a day, more than the animal eats: an animal "
                                  "of " + shown(a.An_BW, 0) + " kg eats at most a tenth of its "
                                  "weight, " + shown(mostIntake, 1) + " kg of dry matter a day.");
  }
  const struct {
    const char* name;
    double value;
    double most;
    const char* what;
  } ranges[] = {
      {"An_Age", a.An_Age, kNoUpperEnd, "The age"},
      {"An_BCS", a.An_BCS, kNoUpperEnd, "The body condition score"},
      {"An_LactDay", a.An_LactDay, kNoUpperEnd, "The days in milk"},
      {"Env_DistParlor", a.Env_DistParlor, kNoUpperEnd, "The distance to the parlour"},
      {"Env_TripsParlor", a.Env_TripsParlor, kNoUpperEnd, "The trips to the parlour"},
      {"An_CalfBW", a.An_CalfBW, kNoUpperEnd, "The calf birth weight"},
      {"Trg_FrmGain", a.Trg_FrmGain, kNoUpperEnd, "The frame gain"},
      {"Trg_MilkProd", a.Trg_MilkProd, kNoUpperEnd, "The milk yield"},
      {"Trg_MilkFatp", a.Trg_MilkFatp, kPercentAtMost, "The milk fat (%)"},
      {"Trg_MilkTPp", a.Trg_MilkTPp, kPercentAtMost, "The milk true protein (%)"},
      {"Trg_MilkLacp", a.Trg_MilkLacp, kPercentAtMost, "The milk lactose (%)"},
      {"Trg_DMIn", in.Trg_DMIn, mostIntake, "The dry matter intake (kg/d)"},
  };
  // Each entry is tested for a negative value first and then against its upper end. kNoUpperEnd is
  // infinite, so no finite value exceeds it.
  for (const auto& r : ranges) {
    const std::string entered = " (entered: " + shown(r.value, 2) + ").";
    if (r.value < 0) return refuse(r.name, std::string(r.what) + " must not be negative" + entered);
    if (r.value > r.most) {
      return refuse(r.name, std::string(r.what) + " must not be above " +
                                shown(r.most, r.most == kPercentAtMost ? 0 : 1) + entered);
    }
  }
  // The herd-average adjustment of the milk-protein equation takes the square root of a
  // negative number below 53.2 kg; 0 means not entered.
  if (a.Trg_MilkTP_RHA != 0 && a.Trg_MilkTP_RHA < kC.Trg_MilkTP_RHA_min) {
    return refuse("Trg_MilkTP_RHA",
                  "The herd average of milk true protein must be empty or at least 53.2 kg "
                  "(entered: " + shown(a.Trg_MilkTP_RHA, 1) + ").");
  }

  const std::size_t feeds = in.Fd_LibRows.size();
  // runNasem indexes the shares and prices by feed position, so both must have exactly one entry
  // per library row.
  if (in.Dt_FdShare.size() != feeds) {
    return refuse("Dt_FdShare", "The ration has " + std::to_string(feeds) + " feeds but " +
                                    std::to_string(in.Dt_FdShare.size()) + " shares.");
  }
  if (in.Fd_Price.size() != feeds) {
    return refuse("Fd_Price", "The ration has " + std::to_string(feeds) + " feeds but " +
                                  std::to_string(in.Fd_Price.size()) + " prices.");
  }
  for (std::size_t i = 0; i < feeds; ++i) {
    if (!std::isfinite(in.Dt_FdShare[i]) || in.Dt_FdShare[i] < 0) {
      return refuse("Dt_FdShare", "The share of " + feedLabel(in, i) + " is not a number of 0 or more.");
    }
    if (!std::isfinite(in.Fd_Price[i])) {
      return refuse("Fd_Price", "The price of " + feedLabel(in, i) + " is not a number.");
    }
  }
  // The shares are already known to be finite and not negative, so a sum of 0 means all are 0.
  // runNasem divides by this sum.
  if (std::accumulate(in.Dt_FdShare.begin(), in.Dt_FdShare.end(), 0.0) == 0) {
    return refuse("Dt_FdShare", "The shares of the ration sum to 0.");
  }

  // Every library column that a stage reads must be among the short names.
  std::unordered_set<std::string> present;
  // Collects the names that nutrientColumns derives from the short names. Each required column is
  // then looked up in this set.
  for (const auto& n : nutrientColumns(in.Fd_ShortNames)) present.insert(n.name);
  for (const auto& name : requiredLibraryColumns()) {
    if (!present.count(name)) {
      return refuse(name, "The nutrient definitions have no short name " + name + ".");
    }
  }

  // Position of Fd_KdRUP among a row's values; if several entries match, the last one wins.
  std::size_t kdIndex = 0;
  for (const auto& n : nutrientColumns(in.Fd_ShortNames)) {
    if (n.name == "Fd_KdRUP") kdIndex = n.source;
  }
  for (std::size_t i = 0; i < feeds; ++i) {
    const NasemFeedRow& row = in.Fd_LibRows[i];
    if (row.values.size() > in.Fd_ShortNames.size()) {
      return refuse("Fd_LibRows", "The row of " + feedLabel(in, i) + " has more values than "
                                  "there are nutrient short names.");
    }
    if (!std::isfinite(row.Fd_Conc) || !std::isfinite(row.Fd_Index)) {
      return refuse("Fd_Conc", "The row of " + feedLabel(in, i) + " holds a value that is not a number.");
    }
    for (std::size_t c = 0; c < row.values.size(); ++c) {
      if (!std::isfinite(row.values[c])) {
        return refuse(in.Fd_ShortNames[c], "The value " + in.Fd_ShortNames[c] + " of " +
                                               feedLabel(in, i) + " is not a number.");
      }
    }
    // A row too short to hold the rate counts as rate 0.
    const double kd = kdIndex < row.values.size() ? row.values[kdIndex] : 0.0;
    // Refuses a rate whose sum with either passage rate, forage or concentrate, would be exactly
    // 0.
    if (kd == -kRupConstants.KpFor || kd == -kRupConstants.KpConc) {
      return refuse("Fd_KdRUP", "The degradation rate Fd_KdRUP of " + feedLabel(in, i) +
                                    " equals minus a passage rate.");
    }
  }
  return std::nullopt;
}

// Scans the scalar variables first, in the order of nasem_variables.def, and then every numeric
// column of the feed, diet and infusion tables. Record numbers in the message start at 1.
std::optional<NasemError> firstNonFinite(const NasemResult& m, const std::string& stage) {
  std::optional<NasemError> error;
  forEachVariable(m, [&](std::string_view name, double value) {
    // The error is recorded only once, so the first non-finite variable is the one reported, even
    // though the callback still visits all the others.
    if (!error && !std::isfinite(value)) {
      error = NasemError{std::string(name), stage,
                         std::string(name) + " is not a finite number after " + stage + ".",
                         true};
    }
  });
  if (error) return error;
  for (const NasemTable* t : {&m.Tbl_Feed, &m.Tbl_Diet, &m.Tbl_Inf}) {
    for (std::size_t c = 0; c < t->numberCount(); ++c) {
      const auto& column = t->numberColumn(c);
      for (std::size_t r = 0; r < column.size(); ++r) {
        if (!std::isfinite(column[r])) {
          const std::string& name = t->numberName(c);
          return NasemError{name, stage,
                            name + " of record " + std::to_string(r + 1) + " of " + t->name() +
                                " is not a finite number after " + stage + ".",
                            true};
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<NasemError> PRE_CALCULATIONS(NasemResult& m) {
  struct Step {
    const char* name;
    void (*run)(NasemResult&);
  };
  // Order matters: the diet mineral intakes written by the last step, such as Fd_CaIn, Dt_K and
  // Dt_MgIn_min, are read later by mineralAbsorption.
  static constexpr Step kSteps[] = {
      {"feed fibre digestibility and gross energy", feedFibreAndGrossEnergy},
      {"calf liquid feed and starter intake", calfLiquidFeedAndStarter},
      {"dry-matter intake", dryMatterIntake},
      {"feed intakes and composition", feedIntakesAndComposition},
      {"rumen-undegraded protein of feeds", feedRumenUndegradedProtein},
      {"base digestible energy of feeds", feedBaseDigestibleEnergy},
      {"diet totals", dietTotals},
      {"minerals and vitamins of the diet", dietMineralsAndVitamins},
  };
  // Each stage name carries its step, so an error says where the run stopped.
  for (const Step& s : kSteps) {
    if (auto e = runStep(m, std::string("PRE_CALCULATIONS (") + s.name + ")", s.run)) return e;
  }
  return std::nullopt;
}

std::optional<NasemError> INF_CALCULATIONS(NasemResult& m) {
  return runStep(m, "INF_CALCULATIONS", infusionCalculations);
}

std::optional<NasemError> PST_CALCULATIONS(NasemResult& m) {
  struct Step {
    const char* name;
    void (*run)(NasemResult&);
  };
  // Order matters. The milk-protein equation must precede milkOutputs, which reads Mlk_NP_NA_g
  // from it. Mineral absorption must precede mineral requirements, which reads the absorbed
  // supplies Abs_CaIn and the rest.
  static constexpr Step kSteps[] = {
      {"energy constants and water intake", energyConstantsAndWater},
      {"digestion of organic matter, starch and NDF", digestionOfOrganicMatter},
      {"rumen-undegraded and rumen-degraded protein", rumenProteinSupply},
      {"microbial protein synthesis", microbialProteinSynthesis},
      {"fecal protein and metabolizable protein", metabolizableProteinSupply},
      {"fatty-acid and organic-matter digestion", fattyAcidAndOrganicMatterDigestion},
      {"gross and digestible energy", grossAndDigestibleEnergy},
      {"gaseous energy loss", gaseousEnergyLoss},
      {"amino-acid intake and duodenal flow", aminoAcidFlows},
      {"absorbed amino acids", absorbedAminoAcids},
      {"mineral absorption", mineralAbsorption},
      {"amino-acid composition profiles", aminoAcidProfiles},
      {"endogenous protein and amino-acid losses", endogenousLosses},
      {"milk-protein equation", milkProteinEquation},
      {"milk true protein, fat and yield", milkOutputs},
      {"gestation", gestation},
      {"empty body weight and body gain", bodyGain},
      {"protein and amino-acid requirement totals", proteinRequirementTotals},
      {"metabolizable-protein requirement", metabolizableProteinRequirement},
      {"MP-allowable milk", mpAllowableMilkAndUse},
      {"urinary energy, ME and NEL supply", metabolizableEnergySupply},
      {"net energy for maintenance", maintenanceEnergy},
      {"ME requirements", meRequirements},
      {"milk energy and energy balances", energyBalances},
      {"mineral requirements", mineralRequirements},
      {"vitamin requirements", vitaminRequirements},
      {"amino-acid requirements at the entered milk protein",
       aminoAcidRequirementsAtEnteredMilk},
      {"methane, manure and excretion", methaneAndExcretion},
      {"milk allowance table", milkAllowanceTable},
  };
  for (const Step& s : kSteps) {
    if (auto e = runStep(m, std::string("PST_CALCULATIONS (") + s.name + ")", s.run)) return e;
  }
  return std::nullopt;
}

// After a failed input check, the returned run carries the error and a result that was never set
// up.
NasemRun runNasem(const NasemInput& input) {
  NasemRun run;
  if (auto e = checkInput(input)) {
    run.error = std::move(e);
    return run;
  }
  NasemResult& m = run.result;
  setUpAnimal(input, m);
  buildFeedAndDietTables(input, m.Tbl_Feed, m.Tbl_Diet, m.notes);
  buildInfusionTable(m.Tbl_Inf);

  // The shares become fractions of the ration's dry matter that sum to 1.
  const double total = std::accumulate(input.Dt_FdShare.begin(), input.Dt_FdShare.end(), 0.0);
  m.Dt_FdShare = input.Dt_FdShare;
  for (double& s : m.Dt_FdShare) s /= total;
  auto& dmInp = m.Tbl_Diet.num("Fd_DMInp");
  auto& price = m.Tbl_Feed.num("Fd_Price");
  // Every feed row takes the animal type as its physiological state; mineralAbsorption compares
  // this against "Calf".
  auto& state = m.Tbl_Feed.text("An_StatePhys");
  for (std::size_t i = 0; i < m.Dt_FdShare.size(); ++i) {
    dmInp[i] = m.Dt_FdShare[i];
    price[i] = input.Fd_Price[i];
    state[i] = m.An_Type;
  }

  // Setup values are checked before any stage runs. The else-if chain stops at the first stage
  // that reports an error.
  if (auto e = firstNonFinite(m, "setup")) {
    run.error = std::move(e);
  } else if (auto preparationError = PRE_CALCULATIONS(m)) {
    run.error = std::move(preparationError);
  } else if (auto infusionError = INF_CALCULATIONS(m)) {
    run.error = std::move(infusionError);
  } else if (auto mainStageError = PST_CALCULATIONS(m)) {
    run.error = std::move(mainStageError);
  } else {
    buildReportTables(input.animal, m);
  }
  return run;
}

void forEachVariable(const NasemResult& r,
                     const std::function<void(std::string_view, double)>& f) {
// Expands every NASEM_VAR entry of the definition file into one call, in file order.
#define NASEM_VAR(name) f(#name, r.name);
#include "models/nasem/nasem_variables.def"
#undef NASEM_VAR
}

const double* findVariable(const NasemResult& r, std::string_view name) {
// Compares the name against each variable in turn. It returns a pointer into r, which lives only
// as long as r, or nullptr for an unknown name.
#define NASEM_VAR(n) \
  if (name == #n) return &r.n;
#include "models/nasem/nasem_variables.def"
#undef NASEM_VAR
  return nullptr;
}

}  // namespace vexa::nasem
