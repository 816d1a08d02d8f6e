#include "models/inra/concentrate_fill.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/message_boxes.h"
#include "matrices/inra_feed_groups.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"
#include "optimizer/optimizer_profile.h"
#include "optimizer/problem_intake.h"
#include "optimizer/solution_tables.h"
#include "optimizer/solve_notes.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_edits.h"

namespace vexa::inra {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;

namespace {

// Sg of a dairy cow (INRA 2007 tables, after Faverdin et al. 2011): d x MYpot^-0.62 x exp(1.32 x DEF).
constexpr double kCowSgMultiparous = 1.10;
constexpr double kCowSgFirstLactation = 0.96;
constexpr double kCowSgMilkExponent = -0.62;
constexpr double kCowSgEnergyFactor = 1.32;
// Sg of the other kinds: the trend of the INRA tables in the share of concentrate.
constexpr double kSgWithoutConcentrate = 0.20;
constexpr double kSgPerConcentrateShare = 0.50;
constexpr double kSgLowest = 0.10;
constexpr double kSgHighest = 1.0;
// The rounds end when the fill of a kg of concentrate moves less than this between rounds.
constexpr double kSettledFill = 0.005;
// How far each round moves the forage base toward the solved ration's.
constexpr double kRoundStep = 0.8;

const char* const kCapacityRows[] = {"UEL", "UEB", "UEM"};

struct KeptAnimal {
  std::optional<FillAnimal> animal;
  std::vector<std::string> description;
};
KeptAnimal& kept() {
  static KeptAnimal k;
  return k;
}

// The cells the rounds wrote, by feed key and capacity row: a cell that still holds the text
// written there is a concentrate's computed fill, not a fill value typed for the feed.
std::map<std::string, std::string>& writtenCells() {
  static std::map<std::string, std::string> cells;
  return cells;
}
std::string writtenKey(const std::string& feed, const std::string& row) { return rt::AllTrim(feed) + "\n" + row; }

std::vector<std::string> trimmed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(rt::AllTrim(l));
  return out;
}

// The number a description line gives after its label, or nothing.
std::optional<double> described(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& l : lines) {
    const std::string t = rt::AllTrim(l);
    if (t.rfind(label, 0) == 0) return rt::Val(rt::AllTrim(t.substr(label.size())));
  }
  return std::nullopt;
}

bool blank(const std::string& cell) { return rt::AllTrim(cell).empty(); }

// The feeds of the problem as the rounds see them. The problem's matrix holds every value per
// kg DM and the solution cells kg DM, whatever the entry mode (only the feed limits are typed as
// fed in an air-dry problem), so the rounds read and write the cells as they stand.
struct RoundFeeds {
  std::vector<FeedFill> kind;
  std::vector<double> fill, energy, bFVc;  // per kg DM; the fill as typed (a concentrate's is computed)
};

struct Rows {
  int capacity = -1, energy = -1, bFVc = -1;
};

double cellValue(const problem::ActiveProblem& p, int row, std::size_t feed) {
  if (row < 0 || static_cast<std::size_t>(row) >= p.activeMatrix.size()) return 0;
  const auto& cells = p.activeMatrix[static_cast<std::size_t>(row)];
  return feed < cells.size() ? rt::Val(rt::AllTrim(cells[feed])) : 0;
}

RoundFeeds roundFeeds(const problem::ActiveProblem& p, const Rows& rows, const std::string& capacityRow) {
  RoundFeeds f;
  for (std::size_t i = 0; i < p.feedNames.size(); ++i) {
    double fill = cellValue(p, rows.capacity, i);
    const double energy = cellValue(p, rows.energy, i);
    // A fill the rounds wrote for a feed that no group names (a concentrate by its energy) is
    // theirs, not the user's: such a feed stays a concentrate in the next solve.
    const auto& cells = p.activeMatrix[static_cast<std::size_t>(rows.capacity)];
    const auto w = writtenCells().find(writtenKey(p.feedNames[i], capacityRow));
    if (w != writtenCells().end() && i < cells.size() && cells[i] == w->second) fill = 0;
    const FeedFill kind = feedFillKind(p.feedNames[i], fill, energy);
    f.kind.push_back(kind);
    // Only a forage's own fill counts: a concentrate's cell holds what an earlier solve wrote.
    f.fill.push_back(kind == FeedFill::Forage ? fill : 0.0);
    f.energy.push_back(energy);
    f.bFVc.push_back(rows.bFVc >= 0 ? cellValue(p, rows.bFVc, i) : 1.0);
  }
  return f;
}

bool inStock(const problem::ActiveProblem& p, std::size_t i) { return i >= p.feedInStock.size() || p.feedInStock[i]; }

// The forage base of the forages on offer, each counted once: the start of the rounds.
ForageBase offeredBase(const problem::ActiveProblem& p, const RoundFeeds& f) {
  double fill = 0, energy = 0;
  int n = 0;
  for (std::size_t i = 0; i < f.kind.size(); ++i) {
    if (f.kind[i] != FeedFill::Forage || f.fill[i] <= 0 || !inStock(p, i)) continue;
    fill += f.fill[i];
    energy += f.energy[i];
    ++n;
  }
  ForageBase b;
  if (n == 0) return b;
  b.fillPerKg = fill / n;
  b.energyPerFill = fill > 0 ? energy / fill : 0;
  b.concentrateShare = 0.3;
  return b;
}

// The forage base of the solved ration; a ration without forage keeps the forages' fill and
// energy of `current` (there is none of its own to displace), with its share of concentrate.
// Nothing when the ration holds neither forage nor concentrate.
std::optional<ForageBase> solvedBase(const problem::ActiveProblem& p, const RoundFeeds& f, const ForageBase& current) {
  double forageDm = 0, fill = 0, energy = 0, concentrateDm = 0;
  for (std::size_t i = 0; i < f.kind.size() && i < p.feedEntry.size(); ++i) {
    const auto& row = p.feedEntry[i];
    if (row.size() <= static_cast<std::size_t>(feedCell::SOLUTION)) continue;
    const double dm = rt::Val(rt::AllTrim(row[feedCell::SOLUTION]));
    if (dm <= 0) continue;
    if (f.kind[i] == FeedFill::Forage) {
      forageDm += dm;
      fill += dm * f.fill[i];
      energy += dm * f.energy[i];
    } else if (f.kind[i] == FeedFill::Concentrate) {
      concentrateDm += dm;
    }
  }
  if (forageDm + concentrateDm <= 0) return std::nullopt;
  ForageBase b = current;
  if (forageDm > 0 && fill > 0) {
    b.fillPerKg = fill / forageDm;
    b.energyPerFill = energy / fill;
  }
  b.concentrateShare = concentrateDm / (forageDm + concentrateDm);
  return b;
}

void writeConcentrateFill(problem::ActiveProblem& p, const Rows& rows, const RoundFeeds& f, const std::string& capacityRow,
                          double Sg, double forageFill) {
  auto& cells = p.activeMatrix[static_cast<std::size_t>(rows.capacity)];
  for (std::size_t i = 0; i < f.kind.size() && i < cells.size(); ++i) {
    if (f.kind[i] != FeedFill::Concentrate) continue;
    const double perKgDm = concentrateFillValue(f.bFVc[i], Sg, forageFill);
    cells[i] = rt::Str(perKgDm, 11, 4);
    writtenCells()[writtenKey(p.feedNames[i], capacityRow)] = cells[i];
  }
  p.matChanged = true;
}

// Whether the problem has a ration once its capacity limit is lifted, solved without a word.
bool feasibleWithoutCapacity(const problem::ActiveProblem& p, int capacityRow) {
  problem::ActiveProblem lifted = p;
  auto& row = lifted.nutrientEntry[static_cast<std::size_t>(capacityRow)];
  row[nutrientCell::UPPER] = "";
  const optimizer::OptimizerProfile& profile = optimizer::OptimizerProfile::inra();
  optimizer::ProblemIntake intake = optimizer::buildProblemIntake(lifted, *profile.model.scaling);
  if (!optimizer::refuseOutOfStock(intake) || !optimizer::unpricedFeed(intake, profile.priceMessage) ||
      !optimizer::refuseWithoutDryMatter(intake, profile.dryMatterMessage))
    return false;
  const optimizer::LeastCostModel model = optimizer::buildLeastCostModel(intake.input, profile.model);
  const optimizer::LpResult result = optimizer::solveLp(optimizer::toStandardForm(model.lp));
  return result.optimum();
}

std::string number(double v, int decimals) { return rt::AllTrim(rt::Str(v, 12, decimals)); }

}  // namespace

double globalSubstitutionRate(const FillAnimal& animal, const ForageBase& base) {
  double Sg = 0;
  if (animal.dairyCow) {
    const double d = animal.firstLactation ? kCowSgFirstLactation : kCowSgMultiparous;
    // A dry cow still has a potential; below 1 kg the power would run away.
    const double milk = std::max(animal.potentialMilk, 1.0);
    Sg = d * std::pow(milk, kCowSgMilkExponent) * std::exp(kCowSgEnergyFactor * base.energyPerFill);
  } else {
    Sg = kSgWithoutConcentrate + kSgPerConcentrateShare * base.concentrateShare;
  }
  return std::clamp(Sg, kSgLowest, kSgHighest);
}

double concentrateFillValue(double bFVc, double Sg, double forageFill) {
  return (bFVc > 0 ? bFVc : 1.0) * Sg * forageFill;
}

FeedFill feedFillKind(const std::string& code, double fillValue, double energy) {
  // The type the feed's group was entered under: a roughage fills by its own fill value, a
  // concentrate (the dry roughages "CD" among them) as the forage it displaces; minerals and
  // vitamins fill nothing.
  const std::string type = matrices::inraTypeOfCode(rt::AllTrim(code));
  if (type == "Roughage") return FeedFill::Forage;
  if (type == "Concentrate") return FeedFill::Concentrate;
  if (type == "Mineral" || type == "Vitamin") return FeedFill::None;
  if (fillValue > 0) return FeedFill::Forage;
  return energy > 0 ? FeedFill::Concentrate : FeedFill::None;
}

std::vector<std::string> feedsWithoutFill(const problem::ActiveProblem& p, const std::string& capacityRow) {
  std::vector<std::string> names;
  const int row = p.findNutrient(capacityRow);
  if (row < 0) return names;
  int energyRow = p.findNutrient("UFL");
  if (energyRow < 0) energyRow = p.findNutrient("UFV");
  for (std::size_t i = 0; i < p.feedNames.size() && i < p.feedEntry.size(); ++i) {
    if (!inStock(p, i) || rt::IsBlank(p.feedEntry[i][feedCell::NAME])) continue;
    const double fill = cellValue(p, row, i);
    if (feedFillKind(p.feedNames[i], fill, cellValue(p, energyRow, i)) == FeedFill::Forage && !(fill > 0))
      names.push_back(rt::AllTrim(p.feedEntry[i][feedCell::NAME]));
  }
  return names;
}

std::string feedsWithoutFillMessage(const std::vector<std::string>& feeds, const std::string& capacityRow) {
  std::string text = "These roughages have no fill value (" + capacityRow + ") in the active matrix:\n";
  for (const std::string& f : feeds) text += "\n" + f;
  return text +
         "\n\nThe intake capacity would not bound what the animal eats of them. Enter their fill value, or take "
         "them out of stock, then solve again.";
}

ConcentrateFill solveWithConcentrateFill(const FillAnimal& animal, int maxRounds) {
  ConcentrateFill out;
  problem::ActiveProblem& p = problem::activeProblem();
  Rows rows;
  for (const char* name : kCapacityRows) {
    const int r = p.findNutrient(name);
    if (r < 0 || static_cast<std::size_t>(r) >= p.nutrientEntry.size() ||
        static_cast<std::size_t>(r) >= p.activeMatrix.size())
      continue;
    const std::string& upper = p.nutrientEntry[static_cast<std::size_t>(r)][nutrientCell::UPPER];
    if (blank(upper) || rt::Val(rt::AllTrim(upper)) <= 0) continue;
    rows.capacity = r;
    out.capacityRow = name;
    out.capacity = rt::Val(rt::AllTrim(upper));
    break;
  }
  if (rows.capacity < 0) {
    out.end = optimizer::runLeastCostEnd(true);
    out.rounds = 1;
    out.optimum = out.end.result == 1 && p.optimumState == "E";
    return out;
  }
  // A roughage without a fill value would let the animal eat it without bound: it is named
  // before anything is solved.
  const std::vector<std::string> fillless = feedsWithoutFill(p, out.capacityRow);
  if (!fillless.empty()) {
    playErrorTone();
    showError(feedsWithoutFillMessage(fillless, out.capacityRow));
    optimizer::emptySolution(p);
    p.optimumState = "H";
    out.end = {0, true};
    return out;
  }
  // The box of a run without a ration waits: the capacity may be its cause, and one box says so.
  const optimizer::NoRationBoxHeld noRationBox;
  rows.energy = p.findNutrient("UFL");
  if (rows.energy < 0) rows.energy = p.findNutrient("UFV");
  rows.bFVc = p.findNutrient("bFVc");

  const RoundFeeds feeds = roundFeeds(p, rows, out.capacityRow);
  ForageBase base = offeredBase(p, feeds);
  while (out.rounds < maxRounds) {
    out.Sg = globalSubstitutionRate(animal, base);
    out.forageFill = base.fillPerKg;
    out.concentrateShare = base.concentrateShare;
    writeConcentrateFill(p, rows, feeds, out.capacityRow, out.Sg, out.forageFill);
    ++out.rounds;
    out.end = optimizer::runLeastCostEnd(true);
    out.optimum = out.end.result == 1 && p.optimumState == "E";
    if (!out.optimum) break;
    const std::optional<ForageBase> solved = solvedBase(p, feeds, base);
    // Without forage or concentrate in the ration, nothing of it decides the fill.
    if (!solved) {
      out.converged = true;
      break;
    }
    const double next = globalSubstitutionRate(animal, *solved) * solved->fillPerKg;
    if (std::abs(next - out.Sg * out.forageFill) < kSettledFill) {
      out.converged = true;
      break;
    }
    // Most of the way to the solved ration's base: the rounds settle instead of swinging.
    base.fillPerKg += kRoundStep * (solved->fillPerKg - base.fillPerKg);
    base.energyPerFill += kRoundStep * (solved->energyPerFill - base.energyPerFill);
    base.concentrateShare += kRoundStep * (solved->concentrateShare - base.concentrateShare);
  }
  out.noRationBox = noRationBox.box();
  if (!out.optimum && out.end.result == 1 && p.optimumState == "H")
    out.capacityBlocks = feasibleWithoutCapacity(p, rows.capacity);
  return out;
}

std::vector<std::string> concentrateFillNotes(const ConcentrateFill& fill) {
  if (fill.capacityRow.empty()) return {};
  std::vector<std::string> lines;
  lines.push_back("INTAKE: forages and concentrates fill the intake capacity (" + fill.capacityRow + " " +
                  number(fill.capacity, 2) + "/Day).");
  lines.push_back("  A concentrate fills bFVc x Sg x the forages' fill (INRA 2018): Sg " + number(fill.Sg, 3) + ",");
  lines.push_back("  forages " + number(fill.forageFill, 3) + " " + fill.capacityRow + "/kg DM; at bFVc 1 a concentrate fills " +
                  number(concentrateFillValue(1, fill.Sg, fill.forageFill), 3) + " " + fill.capacityRow + "/kg DM.");
  std::string rounds = "  Found in " + std::to_string(fill.rounds) + " solve round" + (fill.rounds == 1 ? "" : "s");
  if (fill.converged)
    rounds += ": the concentrates' fill is that of the solved ration.";
  else if (fill.optimum)
    rounds += ": it had not settled; the last round's fill is used.";
  else
    rounds += ": no ration was found.";
  lines.push_back(rounds);
  return lines;
}

std::string capacityMessage(const ConcentrateFill& fill) {
  return "No ration of the problem's feeds meets the animal's needs within its intake capacity (" + fill.capacityRow +
         " " + number(fill.capacity, 2) +
         "/Day, the concentrates' fill counted).\n\n"
         "Without that limit the needs could be met, but only with more fill than the animal eats.\n"
         "Offer feeds with more energy per fill unit (better forages, concentrates), or describe a lower production.";
}

void keepFillAnimal(const FillAnimal& animal, std::vector<std::string> description) {
  kept().animal = animal;
  kept().description = trimmed(description);
}

void forgetFillAnimal() {
  kept() = {};
  writtenCells().clear();
}

FillAnimal fillAnimalOf(const problem::ActiveProblem& problem) {
  if (kept().animal && kept().description == trimmed(problem.animalDescriptionLines)) return *kept().animal;
  FillAnimal a;
  const int uel = problem.findNutrient("UEL");
  const bool uelLimited = uel >= 0 && static_cast<std::size_t>(uel) < problem.nutrientEntry.size() &&
                          !blank(problem.nutrientEntry[static_cast<std::size_t>(uel)][nutrientCell::UPPER]);
  const std::optional<double> milk = described(problem.animalDescriptionLines, "MILK YIELD (Kg/Day):");
  if (uelLimited && milk) {
    a.dairyCow = true;
    a.potentialMilk = *milk;
    for (const std::string& l : problem.animalDescriptionLines)
      if (rt::AllTrim(l) == "NUMBER OF LACTATIONS (Parity): First") a.firstLactation = true;
  }
  return a;
}

void installConcentrateFillRounds() {
  optimizer::setInraSolveRounds([]() -> optimizer::RoundsEnd {
    const ConcentrateFill fill = solveWithConcentrateFill(fillAnimalOf(problem::activeProblem()));
    optimizer::setSolveNotes(concentrateFillNotes(fill));
    if (fill.capacityBlocks)
      showMessage(capacityMessage(fill));
    else if (!fill.noRationBox.empty())
      showMessage(fill.noRationBox);
    // Its notes stand under the animal's description (solveNotes), so the report gets no part
    // after its own.
    return {fill.end, {}};
  });
}

}  // namespace vexa::inra
