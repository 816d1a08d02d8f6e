// The optimal-solution detail report.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/files.h"
#include "common/number_text.h"
#include "optimizer/shadow_price.h"
#include "optimizer/report_solution.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/units.h"
#include "reports/report_tables.h"
#include "reports/report_text.h"

namespace vexa::optimizer {

using namespace reports::text;
using reports::Cells;
using reports::ReportText;

namespace {

// What the report works out of the final basis, feed by feed.
struct FeedPass {
  // Indexed by feed column j as amount[j - 1]. It holds the basis value when the column is in the
  // final basis with a non-zero value, and 0.0 in every other case.
  std::vector<double> amount;  // kg DM per animal; 0 for a feed out of the ration
  // dmTotal sums the amounts. cost sums each basis cost times its amount. gpdTotal is the herd's
  // kg as fed per day. asFedTotal is kg as fed for one animal, and stays 0 when the run has no
  // "DM" nutrient.
  double dmTotal = 0, cost = 0, gpdTotal = 0, asFedTotal = 0;
  // Counts amounts above zero only; build and limitations compare it with run.feedCount to tell
  // whether any feed was left out.
  std::size_t selectedCount = 0;  // feeds with an amount: the ration
};

// Gives the 1-based place of the column in basisColumns, or 0 when the column is not in the basis.
// With basisColumns {4, 1, 7}, column 7 gives 3 and column 2 gives 0. Callers index basisValues
// and basisCosts with p - 1.
std::size_t basisPosition(const SolvedRun& run, std::size_t column) {
  const auto it = std::find(run.basisColumns.begin(), run.basisColumns.end(), column);
  return it == run.basisColumns.end() ? 0 : static_cast<std::size_t>(it - run.basisColumns.begin()) + 1;
}

// Feed j is 1-based; a j outside 1..dryMatterPercents.size() gives 0.0 and is not read from the
// vector.
double dmPercent(const SolvedRun& run, std::size_t j) {
  return j >= 1 && j <= run.dryMatterPercents.size() ? run.dryMatterPercents[j - 1] : 0.0;
}

// The run's price of feed j per kg, with the same 1-based bounds rule; out of range gives 0.0.
double price(const SolvedRun& run, std::size_t j) {
  return j >= 1 && j <= run.feedPrices.size() ? run.feedPrices[j - 1] : 0.0;
}

// Out of range gives an empty key, which matches no name and prints as a blank cell.
std::string key(const SolvedRun& run, std::size_t j) {
  return j >= 1 && j <= run.feedKeys.size() ? run.feedKeys[j - 1] : std::string();
}

// Kg as fed for the whole herd of an amount of DM per animal.
double givenPerDay(const SolvedRun& run, std::size_t j, double amount, double animals) {
  // Without a "DM" nutrient in the run there is no DM % to convert through, so every given-per-day
  // amount is 0.
  if (run.dryMatterPosition == 0) return 0.0;
  // kg DM divided by DM %, then times 100, is kg as fed per animal. For example, 2 kg DM at 80 %
  // gives 2 / 80 × 100 = 2.5 kg; with 10 animals that is 25 kg.
  double a = divideOrZero(amount, dmPercent(run, j));
  // The scaling is skipped when the quotient is 0, so a zero stays exactly 0.
  if (a != 0) a = a * 100 * animals;
  return a;
}

// Walks feed columns 1..feedCount in order, so f.amount has one entry per column and column j sits
// at index j - 1.
FeedPass passOverFeeds(const SolvedRun& run, double animals) {
  FeedPass f;
  for (std::size_t j = 1; j <= run.feedCount; ++j) {
    const std::size_t p = basisPosition(run, j);
    double amount = 0.0;
    // basisValues and basisCosts run parallel to basisColumns; p - 1 is valid only because p is
    // nonzero here.
    if (p != 0 && run.basisValues[p - 1] != 0) {
      amount = run.basisValues[p - 1];
      f.dmTotal += amount;
      // The cost is taken from the basis costs rather than run.feedPrices, so it is the
      // objective's own cost of each feed.
      f.cost += run.basisCosts[p - 1] * amount;
      f.gpdTotal += givenPerDay(run, j, amount, animals);
      if (run.dryMatterPosition != 0) {
        const double asFed = divideOrZero(amount, dmPercent(run, j));
        // Per animal, not per herd: nutrients() divides dmTotal by this total to get the ration's
        // DM %.
        if (asFed != 0) f.asFedTotal += asFed * 100;
      }
    }
    // A feed in the basis at level zero is no part of the ration: it is listed among the
    // unselected feeds with the others whose amount is zero.
    f.amount.push_back(amount);
    // A negative basis value still enters the totals above but is not counted as selected.
    if (amount > 0) ++f.selectedCount;
  }
  return f;
}

// One printed feed line together with its table cells and the value the list is ordered by.
struct ListedFeed {
  std::string line;
  Cells row;
  double sortKey;
};

// Largest sortKey first; stable_sort keeps feeds with equal keys in column order.
void sortLargestFirst(std::vector<ListedFeed>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const ListedFeed& a, const ListedFeed& b) { return a.sortKey > b.sortKey; });
}

// An exact, case-sensitive comparison of whole strings.
bool contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Writes the detail report into out_ and fills the ReportTables t_ as it goes. run_, c_ and the
// tables are held by reference and must outlive the object. heading() truncates the currency and
// weight unit held in c_.
class DetailReport {
 public:
  // A null c.style falls back to ReportStyle::standard(). The tables default to the shared
  // reports::reportTables().
  DetailReport(const SolvedRun& run, ReportContext& c,
               reports::ReportTables& tables = reports::reportTables())
      : run_(run), c_(c), style_(c.style ? *c.style : ReportStyle::standard()), t_(tables) {}

  // The order matters. f_ must be computed before heading(), which prints f_.cost. heading() sets
  // units_, which the feed lists use in their captions.
  std::string build() {
    reports::setSummary(false);
    t_.roughageSplit = c_.split;
    percent_ = c_.mixingMode == kPercentMode;
    mix_ = reports::mixingCaptions(percent_);
    // animals_ scales every given-per-day amount. A text that reads as 0 makes the herd amounts 0.
    animals_ = rt::Val(c_.animalCountText);
    // Converts the run's per-kg prices to the report's weight unit in shownPrice and in the
    // unselected list.
    kilogramsPerPriceUnit_ = problem::kilogramsPerWeightUnit(c_.weightUnitText);
    f_ = passOverFeeds(run_, animals_);
    heading();
    if (!run_.reachedOptimum) {
      // The last basis of a run without an optimum is no ration: like the problem's blanked
      // solution cells, the report lists no feed and no cost.
      out_.line(blanks(7) + "No optimum solution was found: no ration is listed.");
    } else {
      // The unselected list appears only when at least one feed has no amount above zero.
      if (c_.showSelectedFeeds) selectedFeeds();
      if (c_.showUnselectedFeeds && f_.selectedCount != run_.feedCount) unselectedFeeds();
    }
    out_.blank();
    // Limitations are written even without an optimum; limitRow then leaves the shadow-price
    // column blank.
    limitations();
    footnotes();
    return out_.str();
  }

  // The limitation rows of every section that carry the mark of a missed limit, into the
  // tables given to the constructor; their cells, trimmed, joined by two blanks.
  std::vector<std::string> missedLimits() {
    // Turns every section on so that all four limit tables get filled. heading() is not called,
    // and the text in out_ is discarded.
    c_.showNutrientLimits = c_.showRatioLimits = c_.showFeedLimits = c_.showGroupLimits = true;
    animals_ = rt::Val(c_.animalCountText);
    f_ = passOverFeeds(run_, animals_);
    limitations();
    std::vector<std::string> out;
    // The tables are read in section order: nutrients, ratios, feeds, then groups.
    for (const reports::CellTable* rows : {&t_.nutrientLimitRows, &t_.ratioLimitRows, &t_.feedLimitRows, &t_.groupLimitRows}) {
      // A feed's name says the basis of its limit, as a nutrient's says its unit.
      const std::string unit = rows == &t_.feedLimitRows ? std::string(",") + run_.feedLimitUnit() : "";
      for (const Cells& row : *rows) {
        // limitRow puts the mark in front of the name in cell 0, so a '*' anywhere in that cell
        // selects the row.
        if (row.empty() || row[0].find('*') == std::string::npos) continue;
        std::string line;
        // Only the first four cells are used (name, type, requested and calculated value); the
        // shadow price is dropped.
        for (std::size_t i = 0; i < row.size() && i < 4; ++i) {
          if (i > 0) line += "  ";
          line += rt::AllTrim(row[i]);
          if (i == 0) line += unit;
        }
        out.push_back(std::move(line));
      }
    }
    return out;
  }

 private:
  // Every centred line is centred across 100 columns.
  void heading() {
    out_.raw(centred(programTitle(), 100));
    out_.raw(centred("OPTIMAL & MANUAL RATION FORMULATION PROGRAM", 100));
    out_.raw(centred("Date: " + c_.date + blanks(2) + "Time: " + c_.time, 100));
    out_.blank();
    out_.raw(centred("OPTIMAL SOLUTION REPORT-DETAIL", 100));
    out_.blank();
    // When producer heading lines are given they replace the three file lines.
    if (!c_.producerHeadingLines.empty()) {
      out_.line(blanks(5) + "§ PRODUCER DETAIL (Operation-Ration):");
      for (const auto& l : c_.producerHeadingLines) out_.line(blanks(7) + l);
    } else {
      // The data and report file names are both built from the stem of the problem file, with
      // ".RVD" and ".TXT" added.
      const std::string name = problemFileStem(c_.problemFile);
      out_.line(blanks(5) + "§ FILE: " + "Data File..: " + name + ".RVD");
      out_.line(blanks(14) + "Report File.: " + name + ".TXT");
      out_.line(blanks(14) + "Data/Report File Directory: " + problemFileFolder(c_.problemFile));
    }
    out_.blank();
    out_.line(blanks(5) + style_.detailAnimalHeading);
    for (const auto& l : c_.animalDescriptionLines) out_.line(blanks(7) + l);
    out_.blank();
    if (run_.reachedOptimum) {
      out_.line(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Found.");
    } else {
      out_.line(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
      out_.line(blanks(7) + "Check the limits and data...");
    }
    out_.blank();
    const std::string noCost = "No optimum solution: no daily cost.";
    // The cost is shown to 3 decimals, taken from the per-animal cost summed in passOverFeeds.
    const std::string cost = trimmedNumberText(f_.cost, 3);
    out_.line(blanks(5) + "§ COST STATUS: " +
              (run_.reachedOptimum ? "Daily Cost = " + cost + style_.detailCostWord + c_.currencyText + "/Day"
                           : noCost));
    // The table's cost text adds " per Animal " in place of the style's cost word.
    t_.costStatusText = run_.reachedOptimum ? "Daily Cost = " + cost + " per Animal " + c_.currencyText + "/Day"
                                   : noCost;
    // The truncation comes after the cost lines, which still use the full currency text. It
    // changes c_, which detailReportText holds as its own copy.
    c_.currencyText = rt::Left(c_.currencyText, 4);
    c_.weightUnitText = rt::Left(c_.weightUnitText, 4);
    // For example, "TL/kg"; this serves as the price column's unit caption in both feed lists.
    units_ = c_.currencyText + "/" + c_.weightUnitText;
    out_.blank();
    out_.line(blanks(5) + "§ CURRENT SOLUTION:");
  }

  void selectedFeeds() {
    out_.line(blanks(7) + "a) Selected Feed Ingredients:");
    // The herd size is written with no decimals, for example "25 Ani.".
    const std::string herd = rt::Str(animals_, 0, 0) + " Ani.";
    out_.line(blanks(7) + centred("Feed Ingredient", 30) + blanks(1) + blanks(10) + blanks(1) + centred("Actual", 11) + blanks(1) +
              centred("in Total", 11) + blanks(1) + centred(mix_.firstLine, 11) + blanks(1) + centred(herd, 12));
    out_.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("Price,", 10) + blanks(1) + centred("DM Input,", 11) + blanks(1) +
              centred("DM,", 11) + blanks(1) + centred(mix_.secondLine, 11) + blanks(1) + centred("GPD,", 12));
    out_.line(blanks(7) + repeated(U'-', 30) + blanks(1) + centred(units_, 10, U'-') + blanks(1) + centred(kDailyAmountCaption, 11, U'-') +
              blanks(1) + "-----%-----" + blanks(1) + centred(mix_.unitLine, 11) + blanks(1) + centred(kDailyAmountCaption, 12, U'-'));
    // The table captions mirror the three printed caption lines, with six cells to a row.
    t_.selectedFeedCaptions.push_back({centred("Feed Ingredient", 30), blanks(10), centred("Actual", 11), centred("in Total", 11),
                             centred(mix_.firstLine, 11), centred(herd, 12)});
    t_.selectedFeedCaptions.push_back({centred("Name", 30), centred("Price,", 10), centred("DM Input,", 11), centred("DM,", 11),
                             centred(mix_.secondLine, 11), centred("GPD,", 12)});
    t_.selectedFeedCaptions.push_back({blanks(30), centred(units_, 10), centred(kDailyAmountCaption, 11), centred("%", 11),
                             centred(mix_.unitCell(), 11), centred(kDailyAmountCaption, 11)});

    std::vector<ListedFeed> roughages, concentrates, all;
    double shareTotal = 0, mixTotal = 0;
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      const double amount = f_.amount[j - 1];
      // The negated test also skips a NaN amount, along with zero and negative amounts.
      if (!(amount > 0)) continue;
      // The herd's kg as fed per day for this feed; it is also the key the list is sorted by.
      const double a = givenPerDay(run_, j, amount, animals_);
      const double mix = mixingValue(a, f_.gpdTotal, c_.mixingMode);
      // Percent mode shows two decimals; the other mixing mode shows whole numbers.
      const std::string mixText = percent_ ? numberText(roundDecimals(mix, 2), 11, 2) : numberText(roundDecimals(mix, 0), 11, 0);
      mixTotal += mix;
      const double share = dryMatterShare(amount, f_.dmTotal);
      shareTotal += share;
      const std::string shareText = numberText(roundDecimals(share, 2), 11, 2);
      // The table row keeps the feed key, while the printed line below uses c_.shownName of the
      // key in its first column.
      Cells row = {leftAligned(key(run_, j), 30), numberText(shownPrice(j), 10, 3), rightAligned(numberText(roundDecimals(amount, 3), 11, 3), 11),
                   rightAligned(shareText, 11),    rightAligned(mixText, 11),           numberText(roundDecimals(a, 3), 11, 3)};
      std::string line = blanks(7) + leftAligned(c_.shownName(key(run_, j)), 30);
      for (std::size_t i = 1; i < row.size(); ++i) line += blanks(1) + row[i];
      ListedFeed feed{std::move(line), std::move(row), a};
      // In split mode a feed whose key is in c_.roughages is a roughage; every other feed is a
      // concentrate.
      if (!c_.split) {
        all.push_back(std::move(feed));
      } else if (contains(c_.roughages, key(run_, j))) {
        roughages.push_back(std::move(feed));
      } else {
        concentrates.push_back(std::move(feed));
      }
    }
    // Each list is ordered from the largest given-per-day amount to the smallest.
    for (auto* list : {&roughages, &concentrates, &all}) sortLargestFirst(*list);
    if (c_.split) {
      // A group without a feed in the ration is left out, heading and all.
      group("ROUGHAGE:", roughages);
      // The blank line goes in only when both groups print something.
      if (!roughages.empty() && !concentrates.empty()) out_.blank();
      group("CONCENTRATE FEEDS", concentrates);
    } else {
      for (const auto& feed : all) out_.line(feed.line);
      for (const auto& feed : all) t_.selectedFeedRows.push_back(feed.row);
    }
    // The totals are summed from unrounded values and rounded to two decimals only here.
    shareTotal = roundDecimals(shareTotal, 2);
    mixTotal = roundDecimals(mixTotal, 2);
    out_.line(blanks(7) + repeated(U'-', 30) + blanks(1) + repeated(U'-', 10) + blanks(1) + repeated(U'-', 11) + blanks(1) + repeated(U'-', 11) +
              blanks(1) + repeated(U'-', 11) + blanks(1) + repeated(U'-', 12));
    // The total of the mixing column uses the same decimals as its rows.
    const int d = percent_ ? 2 : 0;
    const std::string total = kAmountTotalLabel;
    out_.line(blanks(7) + leftAligned(total, 30) + rightAligned("-", 8) + blanks(4) + rightAligned(numberText(f_.dmTotal, 11, 3), 11) + blanks(1) +
              rightAligned(numberText(shareTotal, 11, 2), 11) + blanks(1) + rightAligned(numberText(mixTotal, 11, d), 11) + blanks(1) +
              rightAligned(numberText(roundDecimals(f_.gpdTotal, 3), 11, 3), 11));
    // The table's total row has centred "-" where the printed line has the dash right-aligned.
    t_.selectedFeedRows.push_back({leftAligned(total, 30), centred("-", 10), rightAligned(numberText(f_.dmTotal, 11, 3), 11),
                             rightAligned(numberText(shareTotal, 11, 2), 11), rightAligned(numberText(mixTotal, 11, d), 11),
                             rightAligned(numberText(f_.gpdTotal, 11, 3), 11)});
  }

  // A group of the split: its heading line (not cut) and marker row, then its feeds. The
  // roughage rows go into the table before the concentrate heading, as the text has them.
  void group(const std::string& marker, const std::vector<ListedFeed>& feeds) {
    // An empty group prints nothing at all, not even its heading.
    if (feeds.empty()) return;
    // The heading is padded to 100 columns and written raw.
    out_.raw(blanks(7) + leftAligned(marker, 100));
    // A marker row with blank cells keeps six cells to a row in the table.
    t_.selectedFeedRows.push_back({leftAligned(marker, 30), blanks(11), blanks(11), blanks(11), blanks(11), blanks(11)});
    for (const auto& feed : feeds) out_.line(feed.line);
    for (const auto& feed : feeds) t_.selectedFeedRows.push_back(feed.row);
  }

  void unselectedFeeds() {
    out_.blank();
    out_.line(blanks(7) + "b) Unselected Feed Ingredients:");
    out_.line(blanks(7) + centred("Feed Ingredient", 30) + blanks(1) + blanks(10) + blanks(17) + centred("Max**", 11));
    out_.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("Price,", 10) + blanks(1) + centred("MPCFU*", 15) + blanks(1) +
              centred("Price", 11));
    out_.line(blanks(7) + repeated(U'-', 30) + blanks(1) + centred(units_, 10, U'-') + blanks(1) + repeated(U'-', 15) + blanks(1) +
              repeated(U'-', 11));
    // The table captions put the units in the second row, below "Price,", whereas the text puts
    // them in the underline.
    t_.unselectedFeedCaptions.push_back({centred("Feed Ingredient", 30), centred("Price,", 10), blanks(15), centred("Max**", 11)});
    t_.unselectedFeedCaptions.push_back({centred("Name", 30), centred(units_, 10), centred("MPCFU*", 15), centred("Price", 11)});
    std::vector<ListedFeed> feeds;
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      // Only feeds without an amount above zero are listed.
      if (f_.amount[j - 1] > 0) continue;
      // Every feed left out, in the final basis at level zero or not, by its reduced cost
      // with its own amount rows left out.
      const double reduced = reducedCost(j);
      // Prices, the price change for use and the maximum price are per the report's weight
      // unit, as the price column's caption says; the run's are per kg.
      const double u =
          asFedReducedCost(reduced, run_.dryMatterPosition > 0, dmPercent(run_, j)) * kilogramsPerPriceUnit_;
      // A 15-column cell, per the report's weight unit, as fed.
      const std::string mpcfu = rightAligned(numberText(u, 15, 3), 15);
      // The maximum price is the shown price minus the price change for use. For example, 5.000 −
      // 1.200 = 3.800.
      const double maxPrice = shownPrice(j) - u;
      const std::string maxText = maximumPriceText(maxPrice);
      Cells row = {leftAligned(key(run_, j), 30), numberText(shownPrice(j), 10, 3), mpcfu, maxText};
      std::string line = blanks(7) + leftAligned(c_.shownName(key(run_, j)), 30) + blanks(1) + row[1] + blanks(1) + mpcfu +
                         blanks(1) + maxText;
      // Sorted by maximum price, so the feed closest to entering the ration comes first.
      feeds.push_back({std::move(line), std::move(row), maxPrice});
    }
    sortLargestFirst(feeds);
    for (const auto& feed : feeds) out_.line(feed.line);
    for (const auto& feed : feeds) t_.unselectedFeedRows.push_back(feed.row);
  }

  // Decides how limitRow reads a row's requested value, its shadow price and its blank cells.
  enum class Section { Nutrient, Ratio, Feed, Group };

  // One limitation row of report row r (1-based).
  // `shown` is the name of the text line when it differs from the export's `name`;
  // `modelPerShown` what a unit of the limit as shown is in the row's model terms (see
  // shadowPrice).
  // A feed's limit row (`feed` its column, 1-based) is shown on the basis it was typed on,
  // `modelPerShown` kg DM in one kg of it, and is priced by the feed's reduced cost.
  void limitRow(std::size_t r, Section section, const std::string& name, double calculated,
                const std::string& calculatedText, reports::CellTable& table, double modelPerShown,
                const std::string* shown = nullptr, std::size_t feed = 0) {
    // No value means the row carries no limit.
    std::optional<double> req = run_.requestedRowValue(r);
    if (section == Section::Nutrient && req) {
      // A nutrient's requested value is shown multiplied by the style's scale for its name.
      const double s = style_.scale(run_.constraintNames[r - 1]);
      if (s != 1) *req *= s;
    }
    // Converts kg DM back to the basis the limit was typed on. For example, 2 kg DM with 0.8 kg DM
    // per kg gives 2.5.
    if (section == Section::Feed && req) *req = divideOrZero(*req, modelPerShown);
    std::string reqText, shadow, mark;
    if (req) {
      reqText = numberText(*req, 11, 3);
      std::string price;
      if (section == Section::Feed) {
        // A feed limit is priced from its kind and the feed's reduced cost, then scaled to one
        // unit of the typed basis.
        price = shadowPriceCell(feedLimitShadowPrice(feedLimitKind(r), reducedCost(feed)) * modelPerShown);
      } else {
        // multiplierIndex_ holds the 1-based multiplier of the row. 0, or an index past the
        // multipliers, gives a price of 0.
        const std::size_t k = multiplierIndex_[r - 1];
        const double y = k >= 1 && k <= run_.simplexMultipliers.size() ? run_.simplexMultipliers[k - 1] : 0.0;
        price = shadowPriceText(y, modelPerShown);
      }
      // Without an optimum there is no formula cost to change: the column stays blank, as the
      // result grids leave it.
      shadow = run_.reachedOptimum ? rightAligned(price, 11) : blanks(11);
      // The mark compares calculated with requested to 3 decimals and becomes the prefix of the
      // name cell.
      mark = run_.limitMark(r, calculated, *req, 3);
    } else if (section == Section::Feed) {
      reqText = blanks(11);
      shadow = blanks(11);
      mark = blanks(5);
    } else {
      reqText = rightAligned("-" + blanks(3), 11);
      // A group row's dash sits one column further left than the others.
      shadow = rightAligned("-" + blanks(section == Section::Group ? 4 : 3), 11);
      mark = blanks(7);
    }
    // A row past constraintTypes gets an empty type cell.
    const std::string kind = r <= run_.constraintTypes.size() ? run_.constraintTypes[r - 1] : std::string();
    Cells row = {mark + leftAligned(name, 30), centred(kind, 8), rightAligned(reqText, 11), rightAligned(calculatedText, 11), shadow};
    // The text can show a different name (`shown`), while the table always keeps `name`.
    out_.line((shown ? mark + leftAligned(*shown, 30) : row[0]) + blanks(1) + row[1] + blanks(1) + row[2] + blanks(1) +
              row[3] + blanks(1) + row[4]);
    table.push_back(std::move(row));
  }

  // The two caption rows match the header lines nutrients() prints, cell for cell.
  Cells limitCaptionsTopRow() const {
    return {centred("Limit", 30), centred("Limit", 8), centred(style_.requiredCaption, 11), centred("Calculated", 11),
            centred("Shadow***", 11)};
  }
  static Cells limitCaptionsBottomRow() {
    return {centred("Name", 30), centred("Type", 8), centred("Value", 11), centred("Value", 11), centred("Price", 11)};
  }
  void limitCaptions(reports::CellTable& captions) {
    captions.push_back(limitCaptionsTopRow());
    captions.push_back(limitCaptionsBottomRow());
  }

  // Expects 1 ≤ j ≤ feedCount, the size of f_.amount.
  double amountOf(std::size_t j) const { return f_.amount[j - 1]; }
  double reducedCost(std::size_t j) const {
    return j >= 1 && j <= run_.feedReducedCosts.size() ? run_.feedReducedCosts[j - 1] : 0.0;
  }
  // Fixed is checked before upper, so a row flagged both is Fixed; a row with neither flag is
  // Lower.
  FeedLimitKind feedLimitKind(std::size_t r) const {
    if (r <= run_.constraintLimits.fixed.size() && run_.constraintLimits.fixed[r - 1]) return FeedLimitKind::Fixed;
    if (r <= run_.constraintLimits.upper.size() && run_.constraintLimits.upper[r - 1]) return FeedLimitKind::Upper;
    return FeedLimitKind::Lower;
  }
  // The price of feed column j per the report's weight unit.
  double shownPrice(std::size_t j) const { return price(run_, j) * kilogramsPerPriceUnit_; }

  // Sum over the feeds in the ration of coefficient x factor x amount, each product rounded.
  double weightedSum(const std::vector<double>& coefficients, double factor, int decimals) const {
    // Each product is rounded before it is added. Coefficients {10, 0} with amounts {2, 3} and a
    // factor of 1 give 20.
    double sum = 0;
    // Stops at the shorter of the two vectors, so a short matrix row only counts its own columns.
    const std::size_t n = std::min(coefficients.size(), f_.amount.size());
    for (std::size_t j = 1; j <= n; ++j) {
      if (amountOf(j) != 0 && coefficients[j - 1] != 0) {
        sum += roundDecimals(coefficients[j - 1] * factor * amountOf(j), decimals);
      }
    }
    return sum;
  }

  // An out-of-range r returns a static empty row, which makes weightedSum return 0.
  const std::vector<double>& matrixRow(const std::vector<std::vector<double>>& m,
                                       std::size_t r) const {
    static const std::vector<double> none;
    return r >= 1 && r <= m.size() ? m[r - 1] : none;
  }

  void limitations() {
    const std::size_t rows = run_.constraintNames.size();
    // The multiplier of a row with a requested value is the one of its own row of the linear
    // program: count the rows with a requested value up to it.
    multiplierIndex_.assign(rows, 0);
    // For example, if rows 2 and 4 of four rows have requested values, the indices are 0, 1, 0, 2.
    for (std::size_t r = 1, k = 0; r <= rows; ++r) {
      if (run_.requestedRowValue(r)) multiplierIndex_[r - 1] = ++k;
    }
    // The section heading is printed only when at least one section is shown.
    if (c_.showNutrientLimits || c_.showRatioLimits || c_.showFeedLimits || c_.showGroupLimits) {
      out_.line(blanks(5) + "§ LIMITATIONS:");
    }
    const std::size_t ratios = run_.ratioRows();
    const std::size_t groups = run_.groupRows();
    if (c_.showNutrientLimits) nutrients();
    if (c_.showRatioLimits && ratios > 0) ratioLimits();
    // The rows are laid out as nutrients, then ratios, then feeds, then groups. With 10 nutrients
    // and 2 ratios the feed rows start at 13.
    const std::size_t firstFeedRow = run_.nutrientRowCount + ratios + 1;
    // The feed rows end just before the group rows, which are always the last rows.
    const std::size_t lastFeedRow = rows >= groups ? rows - groups : 0;
    if (c_.showFeedLimits && rows >= firstFeedRow) feedLimits(firstFeedRow, lastFeedRow);
    if (c_.showGroupLimits && groups > 0) groupLimits(rows - groups);
    // Without an optimum the tables report no selected feed.
    t_.selectedFeedCount = run_.reachedOptimum ? static_cast<int>(f_.selectedCount) : 0;
    t_.runFeedCount = static_cast<int>(run_.feedCount);
  }

  void nutrients() {
    out_.line(blanks(7) + centred("Limit", 30) + blanks(1) + centred("Limit", 8) + blanks(1) + centred(style_.requiredCaption, 11) + blanks(1) +
              centred("Calculated", 11) + blanks(1) + centred("Shadow***", 11));
    out_.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("Type", 8) + blanks(1) + centred("Value", 11) + blanks(1) +
              centred("Value", 11) + blanks(1) + centred("Price", 11));
    out_.line(blanks(7) + repeated(U'-', 30) + blanks(1) + repeated(U'-', 8) + blanks(1) + repeated(U'-', 11) + blanks(1) + repeated(U'-', 11) +
              blanks(1) + repeated(U'-', 11));
    limitCaptions(t_.nutrientLimitCaptions);
    out_.line(blanks(7) + style_.nutrientsItem);
    // The ration's DM % is DM over as-fed per animal. For example, 8 kg DM from 10 kg as fed gives
    // 80.
    double dm = divideOrZero(f_.dmTotal, f_.asFedTotal);
    if (dm != 0) dm *= 100;
    // The width of the first matrix row caps every nutrient row used in the sum.
    const std::size_t feedColumns = run_.nutrientRowsMatrix.empty() ? 0 : run_.nutrientRowsMatrix.front().size();
    for (std::size_t r = 1; r <= run_.nutrientRowCount && r <= run_.constraintNames.size(); ++r) {
      const std::string& n = run_.constraintNames[r - 1];
      double calculated = 0;
      // DM comes from the totals, not the matrix. WATER is its complement only when the style asks
      // for it.
      if (n == "DM") {
        calculated = dm;
      } else if (n == "WATER" && style_.waterFromDryMatter) {
        calculated = dm != 0 ? 100 - dm : 0;
      } else {
        // A copy is taken so that trimming it to feedColumns leaves the run's matrix untouched.
        std::vector<double> row = matrixRow(run_.nutrientRowsMatrix, r);
        row.resize(std::min(row.size(), feedColumns));
        calculated = weightedSum(row, style_.scale(n), 12);
      }
      // A nutrient found in c_.nutrientNames gets ",unit" appended, for example "CP,%". A missing
      // unit leaves a trailing comma.
      std::string printed = n;
      const auto it = std::find(c_.nutrientNames.begin(), c_.nutrientNames.end(), n);
      if (it != c_.nutrientNames.end()) {
        const auto i = static_cast<std::size_t>(it - c_.nutrientNames.begin());
        printed += "," + (i < c_.nutrientUnits.size() ? c_.nutrientUnits[i] : std::string());
      }
      // One unit as shown is 1/scale in model terms.
      limitRow(r, Section::Nutrient, printed, calculated, numberText(roundDecimals(calculated, 3), 11, 3),
               t_.nutrientLimitRows, divideOrZero(1.0, style_.scale(n)));
    }
  }

  void ratioLimits() {
    limitCaptions(t_.ratioLimitCaptions);
    // Writes an empty line raw before the ratio heading.
    out_.raw("");
    out_.raw(blanks(7) + style_.ratiosItem);
    for (std::size_t k = 1; k <= run_.ratioRows(); ++k) {
      // Ratio rows follow directly after the nutrient rows.
      const std::size_t r = run_.nutrientRowCount + k;
      if (r > run_.constraintNames.size()) break;
      // The row numbers of the ratio's two nutrients; each side is summed from its own matrix row.
      const std::size_t i = run_.numeratorRow[k - 1];
      const std::size_t h = run_.denominatorRow[k - 1];
      // The scale of each side follows the nutrient of its own row.
      const auto name = [&](std::size_t row) {
        return row >= 1 && row <= run_.constraintNames.size() ? rt::AllTrim(run_.constraintNames[row - 1])
                                                          : std::string();
      };
      const double num = weightedSum(matrixRow(run_.nutrientRowsMatrix, i), style_.scale(name(i)), 12);
      const double den = weightedSum(matrixRow(run_.nutrientRowsMatrix, h), style_.scale(name(h)), 12);
      // The ratio of the two weighted sums, rounded to 3 decimals unless it is 0.
      double calculated = divideOrZero(num, den);
      if (calculated != 0) calculated = roundDecimals(calculated, 3);
      // One unit of the ratio corresponds to `den` in the row's model terms.
      limitRow(r, Section::Ratio, run_.constraintNames[r - 1], calculated, numberText(calculated, 11, 3),
               t_.ratioLimitRows, den);
    }
  }

  void feedLimits(std::size_t first, std::size_t last) {
    out_.blank();
    limitCaptions(t_.feedLimitCaptions);
    // The limits, the amounts and their prices on the basis the limits were typed on.
    std::string item = style_.feedsItem;
    // The trailing ':' is dropped so that the unit can go in parentheses before a new ':'.
    if (!item.empty() && item.back() == ':') item.pop_back();
    out_.line(blanks(7) + item + " (" + run_.feedLimitUnit() + "):");
    t_.feedLimitUnit = run_.feedLimitUnit();
    for (std::size_t r = first; r <= last; ++r) {
      const std::string& name = run_.constraintNames[r - 1];
      // A feed row is tied to its column by an exact key match; a row without a matching feed is
      // skipped.
      const auto it = std::find(run_.feedKeys.begin(), run_.feedKeys.end(), name);
      if (it == run_.feedKeys.end()) continue;
      const auto j = static_cast<std::size_t>(it - run_.feedKeys.begin()) + 1;
      if (j > run_.feedCount) continue;
      const double dryMatter = run_.limitDryMatterOf(j);
      // The amount is shown on the typed basis: kg DM divided by kg DM per typed kg.
      const double calculated = divideOrZero(amountOf(j), dryMatter);
      const std::string shown = c_.shownName(name);
      limitRow(r, Section::Feed, name, calculated, numberText(roundDecimals(calculated, 3), 11, 3), t_.feedLimitRows, dryMatter,
               &shown, j);
    }
  }

  // `before` is the number of rows ahead of the first group row.
  void groupLimits(std::size_t before) {
    out_.blank();
    limitCaptions(t_.groupLimitCaptions);
    out_.line(blanks(7) + style_.groupsItem);
    for (std::size_t k = 1; k <= run_.groupRows(); ++k) {
      const std::size_t r = before + k;
      // Sums the ration's amounts, rounding each product to 14 decimals, with the membership row
      // as coefficients.
      const double calculated = weightedSum(matrixRow(run_.groupMembership, k), 1.0, 14);
      limitRow(r, Section::Group, run_.constraintNames[r - 1], calculated, numberText(roundDecimals(calculated, 3), 11, 3),
               t_.groupLimitRows, 1.0);
    }
  }

  void footnotes() {
    // The MPCFU and Max** footnotes go with the unselected list: with an optimum and some feed
    // left out.
    if (run_.reachedOptimum && f_.selectedCount != run_.feedCount) {
      out_.blank();
      out_.line(blanks(7) + "*Marginal Price Change for Use.");
      out_.line(blanks(7) +
                "**The maximum price at which a feed ingredient can be purchased to be included "
                "in the formula.");
    } else {
      out_.blank();
    }
    out_.line(blanks(7) + style_.shadowFootnote);
    // The GPD line is padded to 100 columns and written raw.
    out_.raw(blanks(7) + leftAligned("GPD: Given per Day", 100));
    out_.blank();
    out_.raw(centred("<>", 100));
  }

  const SolvedRun& run_;
  ReportContext& c_;
  const ReportStyle& style_;
  reports::ReportTables& t_;
  ReportText out_;
  FeedPass f_;
  bool percent_ = true;
  reports::MixingCaptions mix_;
  double animals_ = 0;
  double kilogramsPerPriceUnit_ = 1;
  std::string units_;
  // Filled by limitations() and read only by limitRow.
  std::vector<std::size_t> multiplierIndex_;
};

}  // namespace

// The context is a copy, so the currency and unit truncation in heading() never reach the caller.
std::string detailReportText(const SolvedRun& run, ReportContext context) {
  return DetailReport(run, context).build();
}

// A copied context and scratch tables let missedLimits switch sections on and fill tables without
// touching the caller's context or the shared report tables.
std::vector<std::string> missedLimits(const SolvedRun& run, const ReportContext& context) {
  ReportContext c = context;
  reports::ReportTables scratch;
  return DetailReport(run, c, scratch).missedLimits();
}

}  // namespace vexa::optimizer
