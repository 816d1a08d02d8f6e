#pragma once
// The fill of the concentrates in an INRA ration, counted in the animal's intake-capacity row.
//
// INRA 2018 (the fill unit system, taken over from INRA 2007) bounds what a ruminant eats by its
// intake capacity, in the fill unit of its kind (UEL dairy cows, UEB other cattle, UEM sheep and
// goats): the fill values of the forages plus the fill of the concentrates may not exceed it. A
// forage's fill value is a property of the forage (the matrix holds it). A concentrate has none
// of its own: it fills as much as the forage it displaces, so
//
//   FVc = bFVc x Sg x FVf
//
// FVf is the mean fill value of the ration's forages (fill per kg DM), Sg the global substitution
// rate (kg DM of forage one kg DM of concentrate displaces) and bFVc the concentrate's own
// coefficient (the matrix's "bFVc"; 1 when the problem does not hold it).
//
// Sg of a dairy cow (the INRA 2007 tables, updated 2010, after Faverdin et al. 2011):
//   Sg = d x MYpot^-0.62 x exp(1.32 x DEF), d = 1.10 from the second lactation, 0.96 in the
//   first; DEF the energy density of the forages, UFL per UEL. (In a negative energy balance INRA
//   adds terms in the amount of concentrate; a ration the LP solves meets the energy need, so
//   the balance is not negative.)
// Sg of the other kinds: INRA tabulates it rising with the share of concentrate in the ration;
// the program follows the tables' trend with Sg = 0.20 + 0.50 x share of concentrate (DM).
// Sg stays within 0.1 and 1.
//
// Since FVf, DEF and the share of concentrate belong to the ration, the fill of the concentrates
// is found in rounds: each round writes every concentrate's FVc into the capacity row of the
// problem (per kg DM, as the matrix holds every value whatever the entry mode), solves, and
// computes FVc again from the solved ration, until it no longer changes. A concentrate's cell
// of that row is never read: each solve starts from the forages' own fill values.
#include <optional>
#include <string>
#include <vector>

#include "optimizer/least_cost_run.h"

namespace vexa::problem {
struct ActiveProblem;
}

namespace vexa::inra {

// What the substitution of an animal depends on.
struct FillAnimal {
  bool dairyCow = false;      // the dairy cow's equation (else the tables' trend)
  double potentialMilk = 0;   // MYpot, kg/day (dairy cow)
  bool firstLactation = false;
};

// The ration's forage base and its share of concentrate.
struct ForageBase {
  double fillPerKg = 0;       // FVf: fill of the forages per kg DM of forage
  double energyPerFill = 0;   // DEF: UFL of the forages per fill unit
  double concentrateShare = 0;  // kg DM of concentrate per kg DM of ration
};

double globalSubstitutionRate(const FillAnimal& animal, const ForageBase& base);
// FVc; a bFVc of 0 or less counts as 1.
double concentrateFillValue(double bFVc, double Sg, double forageFill);

// How a feed of an INRA problem fills the animal.
enum class FeedFill { Forage, Concentrate, None };
// By the type its INRA code's group was entered under (a roughage, a concentrate, the dry
// roughages "CD" among them, a mineral or vitamin); a feed whose code names no group is a
// forage when it has a fill value, a concentrate when it has energy.
FeedFill feedFillKind(const std::string& code, double fillValue, double energy);
// The names of the roughages in stock that have no fill value in the capacity row: the capacity
// would not bound what the animal eats of them. The rounds name them and solve nothing.
std::vector<std::string> feedsWithoutFill(const problem::ActiveProblem& problem, const std::string& capacityRow);

// What the rounds did.
struct ConcentrateFill {
  std::string capacityRow;  // "UEL", "UEB" or "UEM"; empty: the problem has no capacity limit
  double capacity = 0;      // its upper limit
  int rounds = 0;
  bool optimum = false;     // the last run found a ration
  bool converged = false;   // the fill of the concentrates of the last run is the solved ration's
  double Sg = 0, forageFill = 0, concentrateShare = 0;
  // The ration found no ration within the capacity, and the needs can be met without it.
  bool capacityBlocks = false;
  optimizer::RunEnd end;
  // The box of the last run when it found no ration, held unshown for the caller.
  std::string noRationBox;
};

inline constexpr int kConcentrateFillRounds = 10;

// The rounds on the active problem: nothing but a plain automatic run when the problem has no
// capacity row with an upper limit.
ConcentrateFill solveWithConcentrateFill(const FillAnimal& animal, int maxRounds = kConcentrateFillRounds);
// The lines the report gives of them.
std::vector<std::string> concentrateFillNotes(const ConcentrateFill& fill);
// The box of a ration the capacity stands in the way of.
std::string capacityMessage(const ConcentrateFill& fill);

// The animal of the needs last handed over, kept with the description lines they came with: a
// problem whose description is those lines is that animal's.
void keepFillAnimal(const FillAnimal& animal, std::vector<std::string> description);
void forgetFillAnimal();
// The animal of the problem: the kept one when the description matches; else a dairy cow when
// the capacity row is UEL (her milk read from the description lines), else the other kinds'.
FillAnimal fillAnimalOf(const problem::ActiveProblem& problem);

// Installs the rounds for every least-cost run of an INRA problem (optimizer::setInraSolveRounds).
void installConcentrateFillRounds();

}  // namespace vexa::inra
