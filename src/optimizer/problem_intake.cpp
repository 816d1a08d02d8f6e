/*
 * Turns the open problem's tables into a ProblemIntake, then narrows it through a series of
 * refusals; each shows a message and returns false when the run cannot go on. buildProblemIntake
 * reads every named feed, nutrient, ratio and group row, converts limits and contents to model
 * units, and keeps beside each list the problem row it came from. The refusals drop out-of-stock
 * and unpriced feeds, fill in dry-matter percents and costs, and reject nutrients no feed holds.
 * removeFeed keeps all per-feed lists aligned. A feed's cost and dry-matter percent stay 0.0 until
 * refuseWithoutDryMatter fills them, so it must run before anything reads them.
 */
#include "optimizer/problem_intake.h"

#include <initializer_list>

#include "common/message_boxes.h"
#include "optimizer/optimizer_profile.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/units.h"

namespace vexa::optimizer {

namespace {

using problem::ActiveProblem;
using problem::Row;

// A negative or out-of-range column reads as a shared empty string, which every caller treats as a
// blank cell. The static keeps the returned reference valid.
const std::string& cellOf(const Row& row, int k) {
  static const std::string none;
  return k >= 0 && static_cast<std::size_t>(k) < row.size() ? row[static_cast<std::size_t>(k)]
                                                             : none;
}

// Returns nullptr for any index outside the list, including -1 from positionOf or activityGroup,
// so a missing matrix row or cell reads as absent.
template <class T>
const T* at(const std::vector<T>& list, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < list.size() ? &list[static_cast<std::size_t>(k)]
                                                             : nullptr;
}

// Each of the three cells becomes a number, or nullopt when blank. The column indices choose which
// table's layout applies.
Limits limitsOf(const Row& row, int fixed, int lower, int upper) {
  return {cellNumber(cellOf(row, fixed)), cellNumber(cellOf(row, lower)),
          cellNumber(cellOf(row, upper))};
}

// The name of row k of a table whose names are also kept trimmed in a list beside it.
std::string nameOf(const std::vector<std::string>& names, const Row& row, int k) {
  // Prefers the trimmed name list kept beside the table. When that list is shorter than row k, the
  // row's first cell is trimmed instead.
  if (const auto* n = at(names, k)) return *n;
  return rt::AllTrim(cellOf(row, 0));
}

// The comparison is exact, so only a nutrient named exactly "DM" is found. Returns -1 when there
// is none.
int positionOf(const std::vector<std::string>& names, const char* name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// The cells of a matrix row at the given columns: 0.0 for a blank or missing cell.
std::vector<double> cellsAt(const problem::Cells* row, const std::vector<int>& columns) {
  std::vector<double> out;
  out.reserve(columns.size());
  // Gives one value per requested column, in the order given. The result thus lines up with the
  // feed list even where the matrix row is missing or short.
  for (int c : columns) {
    const std::string* cell = row ? at(*row, c) : nullptr;
    out.push_back(cell ? cellNumber(*cell).value_or(0.0) : 0.0);
  }
  return out;
}

void fail(const std::string& text, bool owned) {
  playErrorTone();
  if (owned) {
    showError(text);
  } else {
    showError(text);
  }
}

// Group names are compared as keys. Returns -1 when the problem has no such group.
int activityGroup(const ActiveProblem& p, const char* name) {
  for (std::size_t i = 0; i < p.groupNames.size(); ++i)
    if (rt::sameKey(p.groupNames[i], name)) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<double> cellNumber(const std::string& cell) {
  // A blank cell means no value (nullopt), which stays distinct from a typed 0.
  if (rt::IsBlank(cell)) return std::nullopt;
  return rt::Val(cell);
}

// After trimming, accepts an optional sign, then only digits and at most one point, with at least
// one digit. So "-1.5", ".5" and "7." pass, while "1e3", "1,5", ".", "+" and "--2" fail. An empty
// cell passes because it stands for no value.
bool readableNumberCell(const std::string& cell) {
  const std::string t = rt::AllTrim(cell);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool digit = false;
  int points = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digit = true;
    } else if (t[i] == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return t.empty() || (digit && points <= 1);
}

std::vector<std::string> unreadableNumberCells(const ActiveProblem& p) {
  std::vector<std::string> out;
  struct Cell {
    int index;
    const char* what;
  };
  // Each cell that fails becomes one line naming the row, the cell and its trimmed text.
  const auto look = [&out](const Row& row, const std::string& rowName,
                           std::initializer_list<Cell> cells) {
    for (const Cell& c : cells) {
      const std::string& text = cellOf(row, c.index);
      if (!readableNumberCell(text))
        out.push_back(rowName + ": the " + c.what + " reads \"" + rt::AllTrim(text) + "\"");
    }
  };
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const Row& row = p.feedEntry[i];
    // Unnamed feeds are skipped, as the build skips them. A feed is skipped here only when its
    // stock flag exists and is false; a feed with no flag is still checked.
    if (rt::IsBlank(cellOf(row, problem::feedCell::NAME))) continue;
    if (i < p.feedInStock.size() && !p.feedInStock[i]) continue;  // takes no part in the run
    look(row, "Feed ingredient \"" + rt::AllTrim(cellOf(row, problem::feedCell::NAME)) + "\"",
         {{problem::feedCell::PRICE, "price"},
          {problem::feedCell::FIXED, "fixed amount"},
          {problem::feedCell::LOWER, "lower limit"},
          {problem::feedCell::UPPER, "upper limit"}});
  }
  for (const Row& row : p.nutrientEntry) {
    if (rt::IsBlank(cellOf(row, problem::nutrientCell::NAME))) continue;
    look(row, "Nutrient \"" + rt::AllTrim(cellOf(row, problem::nutrientCell::NAME)) + "\"",
         {{problem::nutrientCell::FIXED, "fixed value"},
          {problem::nutrientCell::LOWER, "lower limit"},
          {problem::nutrientCell::UPPER, "upper limit"}});
  }
  for (const Row& row : p.ratioEntry) {
    const std::string num = rt::AllTrim(cellOf(row, problem::ratioCell::NUMERATOR));
    const std::string den = rt::AllTrim(cellOf(row, problem::ratioCell::DENOMINATOR));
    // A ratio row needs both names, as in the build. A ratio that names an unknown nutrient is
    // still checked here.
    if (num.empty() || den.empty()) continue;
    look(row, "Nutrient ratio \"" + num + "/" + den + "\"",
         {{problem::ratioCell::FIXED, "fixed value"},
          {problem::ratioCell::LOWER, "lower limit"},
          {problem::ratioCell::UPPER, "upper limit"}});
  }
  // Group cells are checked only when a group matrix exists, the same condition under which the
  // build reads groups.
  if (!p.groupMembership.empty()) {
    for (const Row& row : p.groupEntry) {
      if (rt::IsBlank(cellOf(row, problem::grp::NAME))) continue;
      look(row, "Feed ingredient group \"" + rt::AllTrim(cellOf(row, problem::grp::NAME)) + "\"",
           {{problem::grp::FIXED, "fixed amount"},
            {problem::grp::LOWER, "lower limit"},
            {problem::grp::UPPER, "upper limit"}});
    }
  }
  return out;
}

bool checkNumberCells(const ActiveProblem& p) {
  const std::vector<std::string> cells = unreadableNumberCells(p);
  if (cells.empty()) return true;
  std::string text = "These cells do not hold a number:\n";
  for (const std::string& c : cells) text += "\n" + c;
  fail(text + "\n\nEnter a number, or leave the cell blank, then solve again.", true);
  return false;
}

// Erases index n from every per-feed list: the inputs, source rows, prices, stock flags, each
// nutrient's contents and each group's membership. Feed j then means the same feed in all of them.
// A list too short to hold index n, such as a short membership row, is left alone.
void ProblemIntake::removeFeed(int n) {
  if (n < 0 || n >= feedCount()) return;
  auto erase = [n](auto& list) {
    if (static_cast<std::size_t>(n) < list.size()) list.erase(list.begin() + n);
  };
  erase(input.feeds);
  erase(feedRow);
  erase(price);
  erase(inStock);
  for (auto& nutrient : input.nutrients) erase(nutrient.contents);
  for (auto& group : input.groups) erase(group.membership);
}

std::vector<RatioSource> ProblemIntake::unknownRatios() const {
  std::vector<RatioSource> out;
  // A source whose input is below 0 did not match both names to nutrients. Its row is kept so the
  // warning can name it.
  for (const auto& r : ratioRows)
    if (r.input < 0) out.push_back(r);
  return out;
}

ProblemIntake buildProblemIntake(const ActiveProblem& p, const NutrientProfile& scaling) {
  ProblemIntake in;
  // Any entry-mode code other than the dry-matter one counts as as-fed.
  in.input.entryMode = p.entryMode == problem::kDryMatter ? EntryMode::DryMatter : EntryMode::AsFed;
  in.input.kilogramsPerPriceUnit = problem::kilogramsPerPriceUnit(p);

  // Feeds: the named rows; their limits in kg DM.
  const problem::Cells* dmCells = at(p.activeMatrix, positionOf(p.nutrientNames, "DM"));
  for (std::size_t i = 0; i < p.feedEntry.size(); ++i) {
    const Row& row = p.feedEntry[i];
    if (rt::IsBlank(cellOf(row, problem::feedCell::NAME))) continue;
    const int k = static_cast<int>(i);
    std::optional<double> dm;
    if (dmCells) {
      if (const auto* c = at(*dmCells, k)) dm = cellNumber(*c);
    }
    FeedInput feed;
    feed.key = nameOf(p.feedNames, row, k);
    feed.limits = feedLimitsInDryMatter(
        limitsOf(row, problem::feedCell::FIXED, problem::feedCell::LOWER, problem::feedCell::UPPER), dm,
        in.input.entryMode);
    // The raw typed price is kept (nullopt when blank) for the unpriced check. The model price is
    // per kg: 250 per Ton / 1000 = 0.25. A blank price becomes 0.0 here, and unpricedFeed drops
    // that feed later.
    in.price.push_back(cellNumber(cellOf(row, problem::feedCell::PRICE)));
    feed.price = in.price.back().value_or(0.0) / in.input.kilogramsPerPriceUnit;
    // A feed with no stock flag counts as out of stock.
    in.inStock.push_back(i < p.feedInStock.size() && p.feedInStock[i]);
    // feedRow keeps the problem row of each kept feed and also serves as the column list for
    // cellsAt, so matrix columns follow the feed rows.
    in.feedRow.push_back(k);
    in.input.feeds.push_back(std::move(feed));
  }

  // Nutrients: the named rows, their limits and matrix rows in model units.
  for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
    const Row& row = p.nutrientEntry[i];
    if (rt::IsBlank(cellOf(row, problem::nutrientCell::NAME))) continue;
    const int k = static_cast<int>(i);
    NutrientInput n;
    n.name = nameOf(p.nutrientNames, row, k);
    n.limits = nutrientLimitsForModel(
        n.name, limitsOf(row, problem::nutrientCell::FIXED, problem::nutrientCell::LOWER, problem::nutrientCell::UPPER),
        scaling);
    // Matrix row k is read at the feed columns. Each value then goes to model units with the same
    // divisor as the limits, so contents and limits share one unit.
    n.contents = cellsAt(at(p.activeMatrix, k), in.feedRow);
    for (double& v : n.contents) v = scaling.toModel(v, n.name);
    in.nutrientRow.push_back(k);
    in.input.nutrients.push_back(std::move(n));
  }

  // Ratios: both names matched to nutrients of the problem.
  auto nutrientName = [&in](const std::string& typed) -> const std::string* {
    for (const auto& n : in.input.nutrients)
      if (rt::sameKey(n.name, typed)) return &n.name;
    return nullptr;
  };
  for (std::size_t i = 0; i < p.ratioEntry.size(); ++i) {
    const Row& row = p.ratioEntry[i];
    RatioSource source;
    source.problemRow = static_cast<int>(i);
    source.numerator = rt::AllTrim(cellOf(row, problem::ratioCell::NUMERATOR));
    source.denominator = rt::AllTrim(cellOf(row, problem::ratioCell::DENOMINATOR));
    // A row missing either name is dropped without being recorded, so it is never reported as
    // unknown.
    if (source.numerator.empty() || source.denominator.empty()) continue;
    const std::string* num = nutrientName(source.numerator);
    const std::string* den = nutrientName(source.denominator);
    // Only when both names match does the source get an input index. Otherwise input is not
    // assigned here, and unknownRatios picks out the sources whose input is below 0.
    if (num && den) {
      source.input = static_cast<int>(in.input.ratios.size());
      in.input.ratios.push_back(
          {*num, *den, limitsOf(row, problem::ratioCell::FIXED, problem::ratioCell::LOWER, problem::ratioCell::UPPER)});
    }
    in.ratioRows.push_back(std::move(source));
  }

  // Groups: only with a group matrix; limits in kg DM as typed.
  if (!p.groupMembership.empty()) {
    for (std::size_t g = 0; g < p.groupEntry.size(); ++g) {
      const Row& row = p.groupEntry[g];
      if (rt::IsBlank(cellOf(row, problem::grp::NAME))) continue;
      const int k = static_cast<int>(g);
      GroupInput group;
      group.name = nameOf(p.groupNames, row, k);
      // Group limits are taken as typed, with no dry-matter conversion as feeds get.
      group.limits = limitsOf(row, problem::grp::FIXED, problem::grp::LOWER, problem::grp::UPPER);
      group.membership = cellsAt(at(p.groupMembership, k), in.feedRow);
      in.groupRow.push_back(k);
      in.input.groups.push_back(std::move(group));
    }
  }
  return in;
}

namespace {

// Removes the feeds that `drop` names; false (after the tone and the message) when fewer than
// two are left.
template <class Drop>
bool keepFeeds(ProblemIntake& intake, Drop drop, const std::string& message, bool owned) {
  // Walks from the last feed down, so removing index n never shifts a feed that has not been
  // tested yet.
  for (int n = intake.feedCount() - 1; n >= 0; --n)
    if (drop(static_cast<std::size_t>(n))) intake.removeFeed(n);
  // Fewer than two feeds left ends the run. For example, three feeds with two out of stock leave
  // one, and the message is shown.
  if (intake.feedCount() >= 2) return true;
  fail(message, owned);
  return false;
}

}  // namespace

bool refuseOutOfStock(ProblemIntake& intake) {
  return keepFeeds(intake, [&](std::size_t n) { return !intake.inStock[n]; }, kStockMessage, false);
}

bool unpricedFeed(ProblemIntake& intake, const std::string& message) {
  // A feed counts as unpriced when its price cell was blank. A typed 0 counts as priced.
  return keepFeeds(intake, [&](std::size_t n) { return !intake.price[n]; }, message, true);
}

bool refuseWithoutDryMatter(ProblemIntake& intake, const std::string& message) {
  OptimizerInput& in = intake.input;
  const NutrientInput* dm = nullptr;
  for (const auto& n : in.nutrients)
    if (n.name == "DM") {
      dm = &n;
      break;
    }
  in.hasDryMatter = dm != nullptr;
  // Without DM the message is shown but the run is not refused. Each cost falls back to the price
  // per kg as fed, and the function returns true.
  if (!dm) fail(message, true);
  for (std::size_t j = 0; j < in.feeds.size(); ++j) {
    FeedInput& feed = in.feeds[j];
    // The DM % comes from the DM row's contents at the same feed index. At 88 %, the cost is price
    // / 88 x 100.
    feed.dryMatterPercent = dm && j < dm->contents.size() ? dm->contents[j] : 0.0;
    feed.cost = dm ? dryMatterCost(feed.price, feed.dryMatterPercent) : feed.price;
  }
  // The run works in kg of dry matter: a feed without dry matter would count toward the
  // intake at no cost and with no nutrients, so the run stops and names it.
  std::string noDryMatter;
  if (dm) {
    // The negated comparison rejects 0, negative and NaN values alike.
    for (const FeedInput& feed : in.feeds)
      if (!(feed.dryMatterPercent > 0.0)) noDryMatter += "\n" + feed.key;
  }
  if (noDryMatter.empty()) return true;
  fail("The dry matter (DM, %) of these feed ingredients is missing or zero:\n" + noDryMatter +
           "\n\nEnter it in the active matrix, or take the feed out of stock, then solve again.",
       true);
  return false;
}

std::vector<std::string> nutrientsNoFeedHas(const OptimizerInput& input) {
  std::vector<std::string> names;
  for (const NutrientInput& n : input.nutrients) {
    // Only a fixed value or a lower limit above 0 needs a feed to supply the nutrient. An upper
    // limit alone, or a limit of 0, is met by zero.
    const bool needed = (n.limits.fixed && *n.limits.fixed > 0.0) || (n.limits.lower && *n.limits.lower > 0.0);
    if (!needed) continue;
    bool held = false;
    for (std::size_t j = 0; j < input.feeds.size() && !held; ++j) {
      // Any nonzero content, even a negative one, counts as held. Where contents are shorter than
      // the feed list, the feeds beyond their end count as 0.
      held = j < n.contents.size() && n.contents[j] != 0.0;
    }
    if (!held) names.push_back(n.name);
  }
  return names;
}

bool refuseNutrientsNoFeedHas(const ProblemIntake& intake) {
  const std::vector<std::string> names = nutrientsNoFeedHas(intake.input);
  if (names.empty()) return true;
  std::string list;
  for (const std::string& name : names) list += "\n" + name;
  fail("No feed ingredient of the problem contains these nutrients (every value in the active "
       "matrix is 0 or blank), yet each has a lower limit or a fixed value above 0:\n" +
           list +
           "\n\nNo ration can meet them. Enter their values in the active matrix, or remove their "
           "limits, then solve again.",
       true);
  return false;
}

void reportUnknownRatios(const ProblemIntake& intake) {
  // This is only a warning. These ratios are already out of the input, and the run goes on.
  const auto unknown = intake.unknownRatios();
  if (unknown.empty()) return;
  std::string text = "These nutrient ratios name a nutrient that is not in the nutrient list.\n"
                     "They are left out of the solution:\n";
  for (const auto& r : unknown) text += "\n" + r.numerator + "/" + r.denominator;
  showWarning(text);
}

bool refuseWithoutNutrientLimits(const LeastCostModel& model, const std::string& message) {
  // One limited nutrient row is enough to go on. An empty message falls back to the standard
  // wording.
  if (model.limitedNutrientRows > 0) return true;
  fail(message.empty() ? noNutrientLimitMessage() : message, true);
  return false;
}

bool isRoughageGroup(const ActiveProblem& problem, int g) {
  // Compares by group index: g must be the position of the group whose key matches "Roughage
  // Act.". A negative g, or a problem without that group (-1), never matches.
  return g >= 0 && activityGroup(problem, "Roughage Act.") == g;
}

bool isConcentrateGroup(const ActiveProblem& problem, int g) {
  return g >= 0 && activityGroup(problem, "Concentrate Act.") == g;
}

}  // namespace vexa::optimizer
