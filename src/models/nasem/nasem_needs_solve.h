#pragma once
// A least-cost solve of the active problem whose ration meets the needs the NASEM model handed
// over when the model evaluates it, and not only in the problem's own feed values.
//
// The model counts a feed's rumen-undegraded protein from its protein fractions, the degradation
// rate of fraction B and the passage rates; the problem's matrix holds the library's base RUP.
// Before the first round the problem's RUP and RDP rows get each feed's RUP and RDP per kg DM
// as the model computes them for the animal (writeModelProtein): the LP's RUP of any mix of
// these feeds is then the model's, and the RUP lower limit stands in the model's RUP. Its
// energy rows (NE_L, ME_RU, ME) get each feed's energy as the model counts it for the animal
// (writeModelEnergy): the feed's base DE times the ratio of the ration's NE_L (or ME) to its base
// DE of the solved ration, after a round whose ration the model values otherwise than the LP
// did (by more than kEnergySettle), which is then solved again in them; so the LP meets the
// model's energy, not the program matrix's lower one. The first round solves in the problem's
// own energies; when they hold no ration, it solves again in the model's energies of an even mix
// of the feeds.
//
// What the model finds in a ration besides its RUP moves with the ration: the microbial MP
// (from the ration's RDP, starch and fibre), the MP need (its metabolic fecal protein follows
// the intake of fibre), the NE_L (the digestibility falls with the intake) and the absorbed Ca
// and P (each feed's own absorption). So each round solves the problem, evaluates the solved
// ration by the model, and sets every need the problem holds as a lower limit (MP through the RUP
// row, NE_L or ME_RU, CALCIUM, PHOSPHORUS) anew from the user's own limit: a floor the model
// finds short goes to the solved ration's amount plus the shortfall in the problem's units, with
// a small margin; a floor raised before that leaves a surplus over the need comes down again, not
// below the user's limit. A shortfall within the decimals a balance is printed with is met. The
// rounds end when the needs are met with the energies and floors settled, when nothing is left
// to change, or after maxRounds; the problem then holds the ration of the round the balances are
// of (the last round that met the needs, when a later one did not, or the last ration found when
// the limits a round set hold none), solved in its limits and values, so that a run with a
// report that follows lists that ration.
// Runs are automatic least-cost runs (optimizer::runLeastCost(true)), their messages through
// the prompter.
#include <optional>
#include <string>
#include <vector>

#include "models/nasem/nasem_input.h"

namespace vexa::nasem {

inline constexpr int kNeedsSolveRounds = 8;
// The share by which the model's energy of a solved ration may differ from the LP's before the
// rounds solve again with the energies of that ration.
inline constexpr double kEnergySettle = 0.02;

// The model's balances (supply - need at the entered production) of a solved ration.
struct NeedBalances {
  double MP_g = 0;       // metabolizable protein, g/d
  double NEL_Mcal = 0;   // net energy of lactation, Mcal/d
  double ME_Mcal = 0;    // metabolizable energy, Mcal/d
  double Ca_g = 0;       // absorbed calcium, g/d
  double P_g = 0;        // absorbed phosphorus, g/d
};

// A feed's value the model computes below 0 for the animal (the RUP of urea): it is given to the
// solve as 0, never as a negative supply.
struct ValueBelowZero {
  std::string feed, nutrient, unit;  // the unit of the nutrient's row (per day)
  double value = 0;                  // the model's value per kg DM
};

// A lower limit the rounds raised: the nutrient, its unit, the user's limit, the limit of the
// last round and why.
struct RaisedFloor {
  std::string nutrient, unit;
  double from = 0, to = 0;
  std::string why;
};

struct NeedsSolve {
  int rounds = 0;         // least-cost runs made
  int result = 0;         // what the last run returned (optimizer::runLeastCost)
  bool refusedAtCheck = false;  // the last run ended at one of the optimizer's checks
  bool optimum = false;   // the last run reached an optimum
  bool met = false;       // no checked balance of the last solved ration is below 0
  bool evaluated = false; // the model evaluated the last solved ration
  NeedBalances first;     // of the first solved ration
  NeedBalances last;      // of the last solved ration
  std::vector<RaisedFloor> raised;  // the limits the last solved ration was solved to
  // The nutrient rows that got each feed's value as the model computes it (RUP, RDP, NE_L ...).
  std::vector<std::string> modelValues;
  // The feeds' values the model computed below 0, which the solve took as 0.
  std::vector<ValueBelowZero> belowZero;
  // Problem feeds in the ration that have no row of the model's library: the model cannot
  // value them, and the rounds stop.
  std::vector<std::string> feedsWithoutModelRow;
  // Why the rounds stopped short of the needs; empty when they were met.
  std::string why;
};

// What the rounds need of the model: the animal, the short names of the library's value
// columns and, for each feed of the problem in its order, its library row (nothing for a feed
// the library does not hold).
struct NeedsModel {
  NasemAnimal animal;
  std::vector<std::string> shortNames;
  std::vector<std::optional<NasemFeedRow>> feeds;
};

// The model's RUP and RDP of each feed (% of DM), as the model computes them for the animal;
// nothing when the model could not run (then nothing is written).
struct FeedProtein {
  std::vector<double> RUP;
  std::vector<double> RDP;
};
std::optional<FeedProtein> modelFeedProtein(const NeedsModel& model, double intake);
// Writes them into the active problem's RUP and RDP rows (g or kg per kg DM as the rows' units
// ask), for the feeds with a library row, a value below 0 as 0 (named in `belowZero`). False
// when the problem has neither row.
bool writeModelProtein(const NeedsModel& model, std::vector<ValueBelowZero>* belowZero = nullptr);

// The model's energy of each feed for the animal (Mcal per kg DM), valued at a ration: each
// feed's base DE times the ration's NE_L (or ME) over its base DE. `dm` is the ration (kg DM
// per feed of the problem; an empty one is an equal mix at `intake`).
struct FeedEnergy {
  std::vector<double> NEL;
  std::vector<double> ME;
};
std::optional<FeedEnergy> modelFeedEnergy(const NeedsModel& model, const std::vector<double>& dm,
                                          double intake);
// Writes them into the active problem's NE_L, ME_RU and ME rows (of Mcal or kcal a day) for the
// feeds with a library row, a value below 0 as 0; returns the names of the rows written.
std::vector<std::string> writeModelEnergy(const FeedEnergy& energy, const NeedsModel& model,
                                          std::vector<ValueBelowZero>* belowZero = nullptr);

// The rounds themselves, on the active problem.
NeedsSolve solveToModelNeeds(const NeedsModel& model, int maxRounds = kNeedsSolveRounds);

// The report part of a plain solve of a problem that holds an animal's needs while the rounds
// kept belong to another problem.
std::vector<std::string> plainSolveReportPart();

// The lines a report or a notice gives of the rounds.
std::string needsSolveText(const NeedsSolve& solve);
// The rounds' part of the least-cost report: the values the model wrote into the problem, each
// limit the rounds raised (from, to, why) and the model's balances of the final ration.
std::vector<std::string> needsSolveReportPart(const NeedsSolve& solve);

// The window road: after a transfer of the needs of `animal` (the definition of the evaluation
// window) into the open problem, every least-cost run of that problem makes these rounds
// (optimizer::setSolveRounds), the feeds of the problem taken from the NASEM-2021 matrix by
// name. They belong to the problem for as long as it is open (problem::problemOpening), through
// Save and Save As. Another hand-over into it forgets them. Another problem runs plainly; when
// needs of an animal were handed over to it, its report says that the solve was plain and why.
// The rounds' text goes to the status line when the needs are met, and in a box when they are
// not.
void keepSolveRounds(const AnimalDefinition& animal);
// The model the rounds use for the open problem: the NASEM-2021 matrix's row of each feed of
// the problem whose name it holds; nothing when the matrix or its definitions cannot be read.
std::optional<NeedsModel> problemNeedsModel(const AnimalDefinition& animal);

}  // namespace vexa::nasem
