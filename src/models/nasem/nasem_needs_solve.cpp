#include "models/nasem/nasem_needs_solve.h"

#include <algorithm>
#include <cmath>

#include <memory>
#include <utility>

#include "models/nasem/nasem_evaluation.h"
#include "models/nasem/nasem_library.h"
#include "models/nasem/nasem_model.h"
#include "optimizer/least_cost_run.h"
#include "common/data_servers.h"
#include "dialogs/picked_feeds.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/file_conversion.h"
#include "problem/openers.h"
#include "problem/units.h"

namespace vexa::nasem {

namespace {

namespace nutrientCell = problem::nutrientCell;
namespace feedCell = problem::feedCell;

constexpr double kGramsPerKg = 1000;
// A shortfall is made up with this much more, so that a round does not end a hair short.
constexpr double kShortfallMargin = 1.05;

problem::ActiveProblem& active() { return problem::activeProblem(); }

// The row of the nutrient of that name (trimmed, any case), or -1.
int nutrientRow(const std::string& name) {
  const auto& names = active().nutrientNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (rt::Upper(rt::AllTrim(names[i])) == name) return static_cast<int>(i);
  }
  return -1;
}

std::string cellOf(int row, int cell) {
  const auto& rows = active().nutrientEntry;
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return {};
  const problem::Row& r = rows[static_cast<std::size_t>(row)];
  return static_cast<std::size_t>(cell) < r.size() ? r[static_cast<std::size_t>(cell)] : std::string();
}

bool hasLowerLimit(int row) { return row >= 0 && !rt::IsBlank(cellOf(row, nutrientCell::LOWER)); }

// Records how a round's run ended.
void takeRun(NeedsSolve& out, const optimizer::RunEnd& end) {
  out.result = end.result;
  out.refusedAtCheck = end.refusedAtCheck;
}

// The dry matter of each feed in the solved ration, kg/d: a run writes each feed's solution in
// kg DM whatever the entry mode (the as-fed amount is a cell of its own).
std::vector<double> solvedDryMatter() {
  const problem::ActiveProblem& p = active();
  std::vector<double> dm;
  for (const problem::Row& r : p.feedEntry) {
    const double amount = static_cast<std::size_t>(feedCell::SOLUTION) < r.size() ? rt::Val(r[feedCell::SOLUTION]) : 0;
    dm.push_back(std::max(0.0, amount));
  }
  return dm;
}

NasemInput modelInput(const NeedsModel& model, const std::vector<double>& dm) {
  NasemInput in;
  in.animal = model.animal;
  in.Fd_ShortNames = model.shortNames;
  for (std::size_t i = 0; i < dm.size() && i < model.feeds.size(); ++i) {
    if (dm[i] <= 0 || !model.feeds[i]) continue;
    in.Fd_LibRows.push_back(*model.feeds[i]);
    in.Dt_FdShare.push_back(dm[i]);
    in.Fd_Price.push_back(0);
    in.Trg_DMIn += dm[i];
  }
  return in;
}

// One need the rounds check: the problem's row that holds it as a lower limit, the model's
// balance, the model's amount of that row's nutrient in the ration (in the units of the
// shortfall) and the shortfall turned into that nutrient.
struct NeedCheck {
  const char* row;
  double NeedBalances::*balance;
  double (*amount)(const NasemResult&);
  double (*shortfall)(const NasemResult&, double missing);
  double margin;  // added to a shortfall, in the nutrient's model units
  const char* why;  // what the raised limit stands for
  // A shortfall within the decimals the balance is printed with is met; a floor the rounds
  // raised comes down again when the ration holds more than `surplus` over the need.
  double tolerance;
  double surplus;
};

double ratioOr(double part, double whole, double otherwise) {
  return whole > 0 && part > 0 ? part / whole : otherwise;
}

const NeedCheck kChecks[] = {
    // The MP comes through the RUP row: the missing MP as RUP at the ration's own digestibility.
    {"RUP", &NeedBalances::MP_g, [](const NasemResult& m) { return m.An_RUPIn * kGramsPerKg; },
     [](const NasemResult& m, double missing) {
       return missing / ratioOr(m.An_idRUPIn, m.An_RUPIn, 0.65);
     },
     2.0, "the animal's MP as the model evaluates the ration", 0.05, 20},
    {"NE_L", &NeedBalances::NEL_Mcal, [](const NasemResult& m) { return m.An_NELIn; },
     [](const NasemResult&, double missing) { return missing; }, 0.02,
     "the animal's NE_L as the model evaluates the ration", 0.005, 0.3},
    {"ME_RU", &NeedBalances::ME_Mcal, [](const NasemResult& m) { return m.An_MEIn; },
     [](const NasemResult&, double missing) { return missing; }, 0.03,
     "the animal's ME as the model evaluates the ration", 0.005, 0.4},
    {"CALCIUM", &NeedBalances::Ca_g, [](const NasemResult& m) { return m.Dt_CaIn; },
     [](const NasemResult& m, double missing) { return missing / ratioOr(m.Dt_acCa, 1, 0.4); },
     0.2, "the animal's absorbed Ca as the model evaluates the ration", 0.05, 2},
    {"PHOSPHORUS", &NeedBalances::P_g, [](const NasemResult& m) { return m.Dt_PIn; },
     [](const NasemResult& m, double missing) { return missing / ratioOr(m.Dt_acP, 1, 0.6); },
     0.1, "the animal's absorbed P as the model evaluates the ration", 0.05, 1},
};

NeedBalances balancesOf(const NasemResult& m) {
  NeedBalances b;
  b.MP_g = m.An_MPBal_User_g;
  b.NEL_Mcal = m.An_NELBal;
  b.ME_Mcal = m.An_MEBal;
  b.Ca_g = m.An_Ca_Bal;
  b.P_g = m.An_P_Bal;
  return b;
}

std::string fixed(double v, int decimals) { return rt::AllTrim(rt::Str(v, 12, decimals)); }

std::string unitOf(int row) {
  const auto& units = active().nutrientUnits;
  return row >= 0 && static_cast<std::size_t>(row) < units.size()
             ? problem::requirementUnitCode(units[static_cast<std::size_t>(row)], true)
             : std::string();
}

// Writes a value per kg DM of each feed with a library row into a row of the active matrix. A
// value the model computes below 0 (the RUP of a non-protein nitrogen source) supplies nothing:
// it goes to the solve as 0, and the feed is named in `belowZero`.
void writeRow(int row, const NeedsModel& model, const std::vector<double>& perKg,
              std::vector<ValueBelowZero>* belowZero) {
  problem::ActiveProblem& p = active();
  if (row < 0 || static_cast<std::size_t>(row) >= p.activeMatrix.size()) return;
  auto& cells = p.activeMatrix[static_cast<std::size_t>(row)];
  const std::string name = rt::AllTrim(p.nutrientNames[static_cast<std::size_t>(row)]);
  for (std::size_t i = 0; i < model.feeds.size() && i < cells.size() && i < perKg.size(); ++i) {
    if (!model.feeds[i]) continue;
    double value = perKg[i];
    if (value < 0) {
      if (belowZero) {
        const auto same = [&](const ValueBelowZero& v) { return v.feed == rt::AllTrim(p.feedNames[i]) && v.nutrient == name; };
        const auto at = std::find_if(belowZero->begin(), belowZero->end(), same);
        if (at == belowZero->end()) {
          belowZero->push_back({rt::AllTrim(p.feedNames[i]), name, rt::AllTrim(p.nutrientUnits[static_cast<std::size_t>(row)]), value});
        } else {
          at->value = value;
        }
      }
      value = 0;
    }
    cells[i] = rt::Str(value, 11, 4);
  }
  p.matChanged = true;
}

double lowerOf(int row) { return rt::Val(rt::AllTrim(cellOf(row, nutrientCell::LOWER))); }

}  // namespace

std::optional<FeedProtein> modelFeedProtein(const NeedsModel& model, double intake) {
  // Each feed's RUP per kg DM does not depend on its share: every feed with a library row is
  // evaluated at an equal share.
  std::vector<double> equal(model.feeds.size(), 1.0);
  NasemInput in = modelInput(model, equal);
  if (in.Fd_LibRows.empty()) return std::nullopt;
  in.Trg_DMIn = intake > 0 ? intake : 20;
  const NasemRun run = runNasem(in);
  if (!run.ok()) return std::nullopt;
  const auto& rup = run.result.Tbl_Feed.num("Fd_RUP");
  const auto& rdp = run.result.Tbl_Feed.num("Fd_RDP");
  FeedProtein out;
  std::size_t k = 0;
  for (const auto& feed : model.feeds) {
    out.RUP.push_back(feed && k < rup.size() ? rup[k] : 0);
    out.RDP.push_back(feed && k < rdp.size() ? rdp[k] : 0);
    if (feed) ++k;
  }
  return out;
}

bool writeModelProtein(const NeedsModel& model, std::vector<ValueBelowZero>* belowZero) {
  const int rupRow = nutrientRow("RUP");
  const int rdpRow = nutrientRow("RDP");
  if (rupRow < 0 && rdpRow < 0) return false;
  const int dmiRow = nutrientRow("DMI");
  const std::optional<FeedProtein> protein =
      modelFeedProtein(model, rt::Val(rt::AllTrim(cellOf(dmiRow, nutrientCell::FIXED))));
  if (!protein) return false;
  // % of DM to the row's amount per kg DM.
  auto perKg = [](int row, const std::vector<double>& percent) {
    std::vector<double> out;
    for (double v : percent) out.push_back(unitOf(row) == "KG/DAY" ? v / 100 : v * 10);  // else g/day
    return out;
  };
  writeRow(rupRow, model, perKg(rupRow, protein->RUP), belowZero);
  writeRow(rdpRow, model, perKg(rdpRow, protein->RDP), belowZero);
  return true;
}

std::optional<FeedEnergy> modelFeedEnergy(const NeedsModel& model, const std::vector<double>& dm,
                                          double intake) {
  const bool equalMix = dm.empty();
  NasemInput in = modelInput(model, equalMix ? std::vector<double>(model.feeds.size(), 1.0) : dm);
  if (in.Fd_LibRows.empty()) return std::nullopt;
  if (equalMix) in.Trg_DMIn = intake > 0 ? intake : 20;
  if (equalMix) {
    for (double& share : in.Dt_FdShare) share = in.Trg_DMIn / static_cast<double>(in.Dt_FdShare.size());
  }
  // Every feed's base DE: the ration's feeds from its own run, the others from an equal mix.
  const NasemRun run = runNasem(in);
  if (!run.ok()) return std::nullopt;
  std::vector<double> deBase(model.feeds.size(), 0);
  double rationDE = 0;
  {
    const auto& de = run.result.Tbl_Feed.num("Fd_DE_base");
    std::size_t k = 0;
    for (std::size_t i = 0; i < model.feeds.size(); ++i) {
      const bool inRation = model.feeds[i] && (equalMix || (i < dm.size() && dm[i] > 0));
      if (!inRation) continue;
      if (k < de.size()) {
        deBase[i] = de[k];
        rationDE += de[k] * in.Dt_FdShare[k];
      }
      ++k;
    }
  }
  if (!equalMix) {
    NasemInput all = modelInput(model, std::vector<double>(model.feeds.size(), 1.0));
    const NasemRun allRun = runNasem(all);
    if (allRun.ok()) {
      const auto& de = allRun.result.Tbl_Feed.num("Fd_DE_base");
      std::size_t k = 0;
      for (std::size_t i = 0; i < model.feeds.size(); ++i) {
        if (!model.feeds[i]) continue;
        if (deBase[i] == 0 && k < de.size()) deBase[i] = de[k];
        ++k;
      }
    }
  }
  if (rationDE <= 0) return std::nullopt;
  FeedEnergy out;
  for (double de : deBase) {
    out.NEL.push_back(de * run.result.An_NELIn / rationDE);
    out.ME.push_back(de * run.result.An_MEIn / rationDE);
  }
  return out;
}

std::vector<std::string> writeModelEnergy(const FeedEnergy& energy, const NeedsModel& model,
                                          std::vector<ValueBelowZero>* belowZero) {
  std::vector<std::string> written;
  const auto write = [&](const char* name, const std::vector<double>& mcal) {
    const int row = nutrientRow(name);
    const std::string unit = unitOf(row);
    if (row < 0 || (unit != "MCAL/DAY" && unit != "KCAL/DAY")) return;
    std::vector<double> perKg = mcal;
    if (unit == "KCAL/DAY") {
      for (double& v : perKg) v *= 1000;
    }
    writeRow(row, model, perKg, belowZero);
    written.emplace_back(name);
  };
  write("NE_L", energy.NEL);
  write("ME_RU", energy.ME);
  write("ME", energy.ME);
  return written;
}

namespace {

// The model's energy of the solved ration against the LP's, as a share off (0: the same).
double energyShift(const NasemResult& m) {
  double shift = 0;
  for (const auto& [row, model] : {std::pair{"NE_L", m.An_NELIn}, std::pair{"ME_RU", m.An_MEIn},
                                   std::pair{"ME", m.An_MEIn}}) {
    const int r = nutrientRow(row);
    const double lp = rt::Val(rt::AllTrim(cellOf(r, nutrientCell::SOLUTION)));
    if (r < 0 || lp <= 0 || model <= 0) continue;
    shift = std::max(shift, std::abs(model / lp - 1));
  }
  return shift;
}

bool isEnergyRow(const std::string& name) { return name == "NE_L" || name == "ME_RU" || name == "ME"; }

void addNames(std::vector<std::string>& names, const std::vector<std::string>& more) {
  for (const std::string& n : more) {
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
}

}  // namespace

namespace {

// What a round solves in: the limits of the nutrient rows and the feed values of the matrix.
struct RoundState {
  std::vector<problem::Row> limits;
  std::vector<problem::Cells> matrix;
};

RoundState roundState() { return {active().nutrientEntry, active().activeMatrix}; }

}  // namespace

NeedsSolve solveToModelNeeds(const NeedsModel& model, int maxRounds) {
  NeedsSolve out;
  problem::ActiveProblem& p = active();
  if (writeModelProtein(model, &out.belowZero)) {
    for (const char* name : {"RUP", "RDP"}) {
      if (nutrientRow(name) >= 0) out.modelValues.emplace_back(name);
    }
  }
  const double intake = rt::Val(rt::AllTrim(cellOf(nutrientRow("DMI"), nutrientCell::FIXED)));
  // The lower limits as the user set them: each round sets a floor anew from them (up for a
  // need the last ration missed, down again where a floor raised earlier leaves a surplus).
  std::vector<double> userLower;
  for (const NeedCheck& c : kChecks) userLower.push_back(lowerOf(nutrientRow(c.row)));
  const auto noteRaised = [&] {
    out.raised.clear();
    for (std::size_t k = 0; k < std::size(kChecks); ++k) {
      const int row = nutrientRow(kChecks[k].row);
      if (!hasLowerLimit(row) || lowerOf(row) <= userLower[k] + 0.0005) continue;
      out.raised.push_back({kChecks[k].row, rt::AllTrim(p.nutrientUnits[static_cast<std::size_t>(row)]),
                            userLower[k], lowerOf(row), kChecks[k].why});
    }
  };
  // Runs the problem as it stands and evaluates its ration by the model; false when the rounds
  // end there (`out.why` says why).
  const auto solveAndEvaluate = [&]() -> std::optional<NasemResult> {
    takeRun(out, optimizer::runLeastCostEnd(true));
    out.optimum = out.result == 1 && p.optimumState == "E";
    out.evaluated = false;
    if (!out.optimum) {
      out.why = "no ration meets the limits of the problem";
      return std::nullopt;
    }
    const std::vector<double> dm = solvedDryMatter();
    out.feedsWithoutModelRow.clear();
    for (std::size_t i = 0; i < dm.size(); ++i) {
      if (dm[i] > 0 && (i >= model.feeds.size() || !model.feeds[i]))
        out.feedsWithoutModelRow.push_back(rt::AllTrim(p.feedNames[i]));
    }
    if (!out.feedsWithoutModelRow.empty()) {
      out.why = "the model's library holds no row for feeds of the ration";
      return std::nullopt;
    }
    NasemRun run = runNasem(modelInput(model, dm));
    if (!run.ok()) {
      out.why = "the model could not evaluate the solved ration";
      return std::nullopt;
    }
    out.evaluated = true;
    out.last = balancesOf(run.result);
    return std::move(run.result);
  };
  const auto allMet = [&] {
    for (const NeedCheck& c : kChecks) {
      if (hasLowerLimit(nutrientRow(c.row)) && out.last.*c.balance < -c.tolerance) return false;
    }
    return true;
  };
  // Goes back to a state a round solved in and solves it again, so that the problem holds that
  // round's ration and the balances are of it.
  const auto backTo = [&](const RoundState& state) {
    p.nutrientEntry = state.limits;
    p.activeMatrix = state.matrix;
    p.nutrientChanged = p.matChanged = true;
    ++out.rounds;
    const auto again = solveAndEvaluate();
    out.met = again && allMet();
  };
  // The state of the last ration solved, and of the last that met the needs.
  std::optional<RoundState> lastSolved, lastMet;
  bool triedModelEnergy = false;
  while (true) {
    ++out.rounds;
    const RoundState state = roundState();
    const std::optional<NasemResult> m = solveAndEvaluate();
    if (!m && !out.optimum && !lastSolved && !triedModelEnergy) {
      // No ration in the problem's own energies: the feeds' energies as the model values them
      // in an even mix of the feeds may hold one (the model's NE_L of a feed is above the
      // matrix's for a cow of a high intake).
      triedModelEnergy = true;
      if (const auto energy = modelFeedEnergy(model, {}, intake)) {
        const std::vector<std::string> written = writeModelEnergy(*energy, model, &out.belowZero);
        if (!written.empty()) {
          addNames(out.modelValues, written);
          continue;
        }
      }
    }
    if (!m) {
      if (out.optimum || !lastSolved) {
        noteRaised();
        return out;
      }
      // No ration meets the limits as this round set them: the ration before stands.
      backTo(lastMet ? *lastMet : *lastSolved);
      out.why = "no ration of these feeds meets the limits raised to the model's needs";
      noteRaised();
      if (out.met) out.why.clear();
      return out;
    }
    if (out.rounds == 1) out.first = out.last;
    out.met = allMet();
    if (out.met) lastMet = state;
    lastSolved = state;
    // The energies of the feeds as the model values them in this ration: when they moved, the
    // next round solves with them.
    const bool settled = energyShift(*m) <= kEnergySettle;
    bool floorsSettled = true;
    for (std::size_t k = 0; k < std::size(kChecks); ++k) {
      const NeedCheck& c = kChecks[k];
      const int row = nutrientRow(c.row);
      if (hasLowerLimit(row) && lowerOf(row) > userLower[k] + 0.0005 && out.last.*c.balance > c.surplus)
        floorsSettled = false;
    }
    if ((out.met && settled && floorsSettled) || out.rounds >= maxRounds) break;
    if (!settled) {
      if (const auto energy = modelFeedEnergy(model, solvedDryMatter(), intake)) {
        addNames(out.modelValues, writeModelEnergy(*energy, model, &out.belowZero));
      }
    }
    bool changed = !settled;
    for (std::size_t k = 0; k < std::size(kChecks); ++k) {
      const NeedCheck& c = kChecks[k];
      const int row = nutrientRow(c.row);
      if (!hasLowerLimit(row)) continue;
      const double balance = out.last.*c.balance;
      const bool raisedBefore = lowerOf(row) > userLower[k] + 0.0005;
      if (balance >= -c.tolerance && !(raisedBefore && balance > c.surplus)) continue;
      // The amount missing (below 0: over) in the model's units, then in the problem's: the
      // solved ration's amount in the problem over the model's amount converts one into the
      // other. A shortfall is made up with a little more, a surplus taken off whole.
      const double delta = c.shortfall(*m, -balance);
      const double missing = (delta > 0 ? delta * kShortfallMargin : delta) + c.margin;
      const double inModel = c.amount(*m);
      // An energy row whose feeds' values were written again from this ration counts the
      // model's energy of it.
      const bool rewritten = !settled && isEnergyRow(c.row);
      const double inProblem = rewritten ? inModel : rt::Val(rt::AllTrim(cellOf(row, nutrientCell::SOLUTION)));
      const double toProblem = rewritten ? 1.0 : ratioOr(inProblem, inModel, 1.0);
      // A floor only goes the way the balance asks: up for a shortfall, down for a surplus.
      const double wanted = inProblem + missing * toProblem;
      const double floor = std::max(userLower[k], balance < 0 ? std::max(lowerOf(row), wanted)
                                                              : std::min(lowerOf(row), wanted));
      const std::string text = rt::Str(floor, 11, 3);
      if (text == p.nutrientEntry[static_cast<std::size_t>(row)][nutrientCell::LOWER]) continue;
      p.nutrientEntry[static_cast<std::size_t>(row)][nutrientCell::LOWER] = text;
      p.nutrientChanged = true;
      changed = true;
    }
    if (!changed) break;
  }
  if (!out.met && lastMet) {
    // A round met the needs and a later one did not: that round's ration stands.
    backTo(*lastMet);
  }
  noteRaised();
  if (out.met) {
    out.why.clear();
  } else if (out.why.empty()) {
    out.why = "the needs were still short after " + std::to_string(out.rounds) + " rounds";
  }
  return out;
}

std::string needsSolveText(const NeedsSolve& s) {
  std::string text = "Solved " + std::to_string(s.rounds) +
                     (s.rounds == 1 ? " time" : " times") +
                     " to the needs as the NASEM 2021 model evaluates the ration";
  if (s.evaluated) {
    text += ": MP balance " + fixed(s.last.MP_g, 1) + " g/d, NE_L balance " +
            fixed(s.last.NEL_Mcal, 2) + " Mcal/d, absorbed Ca balance " + fixed(s.last.Ca_g, 1) +
            " g/d, absorbed P balance " + fixed(s.last.P_g, 1) + " g/d";
  }
  text += ".";
  if (!s.met && !s.why.empty()) {
    text += " The needs are not all met: " + s.why;
    if (!s.feedsWithoutModelRow.empty()) {
      text += " (";
      for (std::size_t i = 0; i < s.feedsWithoutModelRow.size(); ++i) {
        text += (i ? ", " : "") + s.feedsWithoutModelRow[i];
      }
      text += ")";
    }
    text += ".";
  }
  return text;
}

std::vector<std::string> needsSolveReportPart(const NeedsSolve& s) {
  const std::string indent(5, ' ');
  std::vector<std::string> lines;
  lines.push_back(indent + "§ NASEM 2021 MODEL: the ration solved " + std::to_string(s.rounds) +
                  (s.rounds == 1 ? " time" : " times") + " to the needs as the model evaluates it.");
  if (!s.modelValues.empty()) {
    std::string names;
    for (std::size_t i = 0; i < s.modelValues.size(); ++i) names += (i ? ", " : "") + s.modelValues[i];
    lines.push_back(indent + "  Each feed's " + names +
                    " in this solve is the model's value of the feed for this animal (computed for");
    lines.push_back(indent + "  this solve only: the matrix keeps the values you entered).");
  }
  for (const ValueBelowZero& v : s.belowZero) {
    std::string unit = v.unit;
    if (unit.size() > 4 && rt::Upper(unit.substr(unit.size() - 4)) == "/DAY") unit.resize(unit.size() - 4);
    lines.push_back(indent + "  " + v.feed + ": the model's " + v.nutrient + " of " + fixed(v.value, 1) + " " + unit +
                    "/kg DM is below 0; the solve took it as 0.");
  }
  if (s.raised.empty()) {
    lines.push_back(indent + "  No limit was raised: your own limits stand as you set them.");
  } else {
    lines.push_back(indent + "  Limits raised for this solve only (your own limits are kept):");
    for (const RaisedFloor& r : s.raised) {
      lines.push_back(indent + "    " + r.nutrient + " raised from " + fixed(r.from, 3) + " to " + fixed(r.to, 3) +
                      " " + r.unit + ": " + r.why + ".");
    }
  }
  if (s.evaluated) {
    lines.push_back(indent + "  The model's balances of this ration (supply - need):");
    lines.push_back(indent + "    MP " + fixed(s.last.MP_g, 1) + " g/d, NE_L " + fixed(s.last.NEL_Mcal, 2) +
                    " Mcal/d, ME " + fixed(s.last.ME_Mcal, 2) + " Mcal/d, absorbed Ca " + fixed(s.last.Ca_g, 1) +
                    " g/d, absorbed P " + fixed(s.last.P_g, 1) + " g/d.");
  }
  if (!s.met && !s.why.empty()) lines.push_back(indent + "  The needs are not all met: " + s.why + ".");
  return lines;
}

std::vector<std::string> plainSolveReportPart() {
  const std::string indent(5, ' ');
  return {indent + "§ NASEM 2021 MODEL: this solve is plain: the ration meets your limits in the matrix's values,",
          indent + "  not the needs as the model evaluates it. The model's rounds belong to the problem the",
          indent + "  animal's needs were last handed over to in this run of the program; to solve this",
          indent + "  problem to them, hand its animal's needs over again (Transfer NRQ. to LP Module)."};
}

namespace {

// The shared servers the reading of the NASEM-2021 tables opens and closes, as they were before.
class ServersKept {
 public:
  ServersKept()
      : matrix_(std::move(problem::referenceMatrixServer)),
        definitions_(std::move(problem::nutrientDescSrv)),
        offset_(problem::nutrientDefinitionOffset) {}
  ~ServersKept() {
    problem::closeServer(problem::referenceMatrixServer);
    problem::closeServer(problem::nutrientDescSrv);
    problem::referenceMatrixServer = std::move(matrix_);
    problem::nutrientDescSrv = std::move(definitions_);
    problem::nutrientDefinitionOffset = offset_;
  }
  ServersKept(const ServersKept&) = delete;
  ServersKept& operator=(const ServersKept&) = delete;

 private:
  std::unique_ptr<EncipheredTableServer> matrix_;
  std::unique_ptr<TableServer> definitions_;
  std::uint16_t offset_;
};

// Whether a problem feed's name (the program matrix keeps 30 characters of it) names a row of
// the NASEM-2021 matrix (35 characters).
bool sameFeed(const std::string& problemName, const std::string& libraryName) {
  const std::string a = rt::AllTrim(problemName), b = rt::AllTrim(libraryName);
  if (a == b) return true;
  return a.size() >= static_cast<std::size_t>(problem::kFeedNameWidth) && b.rfind(a, 0) == 0;
}

}  // namespace

std::optional<NeedsModel> problemNeedsModel(const AnimalDefinition& animal) {
  const ServersKept kept;
  const auto definitions = readNasemDefinitions();
  if (!definitions || !problem::openNasemReferenceMatrix()) return std::nullopt;
  const LibraryStructure structure = buildMatrixFields(*definitions);
  dbf::Table& t = problem::referenceMatrixServer->table();
  const problem::ActiveProblem& p = active();
  NasemModelInputs inputs;
  std::vector<int> libraryRowOf(p.feedNames.size(), -1);
  for (t.goTop(); !t.eof(); t.skip()) {
    const ArrayRow row = dialogs::libraryRecordRow(*problem::referenceMatrixServer);
    const std::string* name = row.size() > 2 ? std::get_if<std::string>(&row[2]) : nullptr;
    if (!name) continue;
    for (std::size_t f = 0; f < p.feedNames.size(); ++f) {
      if (libraryRowOf[f] >= 0 || !sameFeed(p.feedNames[f], *name)) continue;
      libraryRowOf[f] = static_cast<int>(inputs.sampleLibraryRows.size());
      inputs.sampleLibraryRows.push_back(row);
    }
  }
  const NasemInput in = nasemInputFrom(animal, inputs, structure);
  NeedsModel model;
  model.animal = in.animal;
  model.shortNames = in.Fd_ShortNames;
  for (int r : libraryRowOf) {
    model.feeds.push_back(r >= 0 ? std::optional<NasemFeedRow>(in.Fd_LibRows[static_cast<std::size_t>(r)])
                                 : std::nullopt);
  }
  return model;
}

void keepSolveRounds(const AnimalDefinition& animal) {
  const std::uint64_t opening = problem::problemOpening();
  optimizer::setSolveRounds([animal, opening]() -> optimizer::RoundsEnd {
    if (!active().problemFileServer || problem::problemOpening() != opening) {
      // Another problem: the rounds were the one's the needs were handed over to. A problem
      // that holds needs of an animal is told why its solve is plain.
      const bool heldNeeds = !active().animalDescriptionLines.empty();
      return {optimizer::runLeastCostEnd(true), heldNeeds ? plainSolveReportPart() : std::vector<std::string>{}};
    }
    const std::optional<NeedsModel> model = problemNeedsModel(animal);
    if (!model) return {optimizer::runLeastCostEnd(true), {}};
    const NeedsSolve solve = solveToModelNeeds(*model);
    if (solve.met) {
      prompter().status(needsSolveText(solve));
    } else if (solve.optimum) {
      infoBox(needsSolveText(solve), "Warning...");
    }
    return {optimizer::RunEnd{solve.result, solve.refusedAtCheck}, needsSolveReportPart(solve)};
  });
}

}  // namespace vexa::nasem
