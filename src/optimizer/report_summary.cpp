// The optimal-solution summary report.
#include <algorithm>
#include <array>

#include "common/number_text.h"
#include "optimizer/report_solution.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "reports/report_tables.h"
#include "reports/report_text.h"

namespace vexa::optimizer {

using namespace reports::text;
using reports::Cells;
using reports::ReportText;

namespace {

// A number cell of the summary: x right-aligned in 11 characters with `decimals` decimals.
std::string numberCell(double x, int decimals) { return numberText(x, 11, decimals); }

// A feed of the ration with its figures unrounded: kg DM, share of the DM in %, mixing value
// and kg as fed given per day. Each is printed rounded, and sums are of unrounded figures.
struct Feed {
  std::string key;
  // All four values are unrounded: kg DM, the percent share of the ration's DM, the mixing value,
  // and kg as fed per day for the herd.
  double dryMatter, dryMatterShare, mixing, given;
};

// The feeds of one list (roughages, concentrates, or all listed feeds) and their sums.
struct FeedList {
  std::vector<Feed> feeds;
  // add updates the sums as each feed arrives; sort only reorders feeds, so the sums stay valid.
  double dryMatterSum = 0, dryMatterShareSum = 0, mixingSum = 0, givenSum = 0;

  void add(Feed f) {
    dryMatterSum += f.dryMatter;
    dryMatterShareSum += f.dryMatterShare;
    mixingSum += f.mixing;
    givenSum += f.given;
    feeds.push_back(std::move(f));
  }
  void sort() {
    // Sorted by amount given, largest first; the stable sort keeps feeds with equal amounts in
    // column order.
    std::stable_sort(feeds.begin(), feeds.end(),
                     [](const Feed& a, const Feed& b) { return a.given > b.given; });
  }
  // Share of a feed in the amount given per day of its list, in %.
  double givenShare(const Feed& f) const { return divideOrZero(f.given, givenSum) * 100; }
  // The shares of a non-empty list with a positive given sum add up to about 100; an empty list
  // gives 0.
  double givenShareSum() const {
    double s = 0;
    for (const auto& f : feeds) s += givenShare(f);
    return s;
  }
};

// The constructor borrows the run, context and global report tables. build then fills out_ and the
// tables in a fixed order: collectFeeds first, because heading prints cost_ and feedTable reads
// the lists and totals it accumulates.
class SummaryReport {
 public:
  SummaryReport(const SolvedRun& run, const ReportContext& c)
      : run_(run), context_(c), style_(c.style ? *c.style : ReportStyle::standard()),
        tables_(reports::reportTables()) {}

  std::string build() {
    // The tables are flagged as a summary, and the split is recorded, before any row is added to
    // them.
    reports::setSummary(true);
    tables_.roughageSplit = context_.split;
    percent_ = context_.mixingMode == kPercentMode;
    // Percent shares print with 2 decimals; kilograms of a mixer load print as whole numbers.
    mixingDecimals_ = percent_ ? 2 : 0;
    captions_ = reports::mixingCaptions(percent_);
    // The herd size comes from the trimmed count text; "25.000" gives 25.
    animals_ = rt::Val(context_.animalCountText);
    collectFeeds();
    heading();
    feedTable();
    for (const auto& note : style_.summaryFootnotes) out_.raw(blanks(7) + leftAligned(note, 100));
    out_.blank();
    out_.raw(centred("<>", 100));
    return out_.str();
  }

 private:
  // Kg as fed given per day to the herd, unrounded.
  double givenPerDay(std::size_t j, double d) const {
    // Without a DM nutrient, every feed's amount given per day is 0.
    if (run_.dryMatterPosition == 0) return 0.0;
    const double dmPercent = j <= run_.dryMatterPercents.size() ? run_.dryMatterPercents[j - 1] : 0.0;
    // Example: 2 kg DM of a feed with 80 % DM for 25 animals gives 2 / 80 * 100 * 25 = 62.5 kg as
    // fed per day.
    return divideOrZero(d, dmPercent) * 100 * animals_;
  }

  void collectFeeds() {
    std::vector<double> d(run_.feedCount, 0.0);
    // The last basis of a run without an optimum is no ration: nothing is listed or costed.
    if (!run_.reachedOptimum) return;
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      // A feed column is in the ration only when it appears among the basis columns; its first
      // position supplies the value and cost.
      const auto it = std::find(run_.basisColumns.begin(), run_.basisColumns.end(), j);
      if (it == run_.basisColumns.end()) continue;
      const auto p = static_cast<std::size_t>(it - run_.basisColumns.begin());
      d[j - 1] = run_.basisValues[p];
      total_ += d[j - 1];
      // The daily cost sums basis cost times value over feed columns only.
      cost_ += run_.basisCosts[p] * run_.basisValues[p];
      given_ += givenPerDay(j, d[j - 1]);
    }
    // A second pass is needed because each share divides by total_ and given_, which are known
    // only after the first pass.
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      // Written negated so that zero, negative and NaN amounts are all skipped.
      if (!(d[j - 1] > 0)) continue;
      Feed f;
      f.key = j <= run_.feedKeys.size() ? run_.feedKeys[j - 1] : std::string();
      f.dryMatter = d[j - 1];
      const double given = givenPerDay(j, f.dryMatter);
      f.given = given;
      // The shares of the detail report: from the unrounded amounts, each printed rounded,
      // their totals rounded once.
      f.mixing = mixingValue(given, given_, context_.mixingMode);
      f.dryMatterShare = dryMatterShare(f.dryMatter, total_);
      // These running totals stay unrounded, and the total row rounds them only once.
      listedDryMatterShare_ += f.dryMatterShare;
      listedMixing_ += f.mixing;
      if (!context_.split) {
        all_.add(std::move(f));
      } else if (std::find(context_.roughages.begin(), context_.roughages.end(), f.key) != context_.roughages.end()) {
        roughages_.add(std::move(f));
      } else {
        concentrates_.add(std::move(f));
      }
    }
    // Sorting waits until every feed is added; lists left empty are unaffected.
    for (auto* list : {&roughages_, &concentrates_, &all_}) list->sort();
  }

  void heading() {
    out_.raw(centred(programTitle(), 100));
    out_.raw(centred("Date: " + context_.date + blanks(2) + "Time: " + context_.time, 100));
    out_.blank();
    out_.raw(centred("OPTIMAL SOLUTION REPORT-SUMMARY", 100));
    if (!context_.readyMatrix) out_.raw(centred("(Data Source->File solution)", 100));
    out_.blank();
    out_.line(blanks(5) + "§ RATION: ");
    out_.line(blanks(7) + "Ration Code: " + rationCode());
    out_.blank();
    out_.line(blanks(5) + style_.summaryAnimalHeading);
    for (const auto& l : context_.animalDescriptionLines) out_.line(blanks(7) + l);
    out_.blank();
    // Without an optimum, no cost is computed, and the text and the table both say so.
    if (!run_.reachedOptimum) {
      out_.line(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
      out_.line(blanks(7) + "Check the limits and data...");
      out_.blank();
      const std::string noCost = "No optimum solution: no daily cost.";
      out_.line(blanks(5) + "§ COST STATUS: " + noCost);
      tables_.costStatusText = noCost;
    } else {
      const std::string cost = trimmedNumberText(cost_, 3);
      out_.line(blanks(5) + "§ COST STATUS: Daily Cost = " + cost + style_.summaryCostWord +
                context_.currencyText + "/Day");
      // The table text always uses " per Animal ", whatever summaryCostWord the style sets for the
      // printed line.
      tables_.costStatusText = "Daily Cost = " + cost + " per Animal " + context_.currencyText + "/Day";
    }
    out_.blank();
    out_.line(blanks(5) + "§ CURRENT SOLUTION:");
  }

  // The ration code of the first heading line: the text from the second character after its
  // last colon, when the line holds exactly two colons.
  std::string rationCode() const {
    if (!context_.producerHeadingLines.empty()) {
      const std::string& first = context_.producerHeadingLines.front();
      // Only a first line with exactly two colons yields a code; no heading lines, or another
      // colon count, give the style's no-record text.
      if (std::count(first.begin(), first.end(), ':') == 2) {
        return rt::SubStr(first, rt::RAt(":", first) + 2);
      }
    }
    return style_.noRationRecord;
  }

  void feedTable() {
    // Split or mixer mode adds a sixth column: each feed's percent share of the amount given per
    // day.
    const bool wide = context_.split || !percent_;  // a sixth column of shares
    const std::string herd = rt::Str(animals_, 0, 0) + " Ani.";
    out_.line(blanks(7) + centred("Feed Ingredient", 30) + blanks(1) + centred("Actual", 11) + blanks(1) + centred("in Total", 11) +
              blanks(1) + centred(captions_.firstLine, 11) + blanks(1) + centred(herd, 11) + blanks(1) +
              (context_.split ? centred("Sub", 11) : ""));
    out_.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("DM Input,", 11) + blanks(1) + centred("DM,", 11) + blanks(1) +
              centred(captions_.secondLine, 11) + blanks(1) + centred("GPD,", 11) + blanks(1) + (wide ? centred("GPD,", 11) : ""));
    const std::string perDay = centred(kDailyAmountCaption, 11, U'-');
    out_.line(blanks(7) + repeated(U'-', 30) + blanks(1) + perDay + blanks(1) + "-----%-----" + blanks(1) +
              centred(captions_.unitLine, 11) + blanks(1) + perDay + blanks(1) + (wide ? "-----%-----" : ""));
    // The export captions always have six cells, with blanks where the text lines leave a column
    // out, so the table keeps its shape.
    tables_.selectedFeedCaptions.push_back({centred("Feed Ingredient", 30), centred("Actual", 11), centred("in Total", 11),
                             centred(captions_.firstLine, 11), centred(herd, 11), context_.split ? centred("Sub", 11) : blanks(11)});
    tables_.selectedFeedCaptions.push_back({centred("Name", 30), centred("DM Input,", 11), centred("DM,", 11), centred(captions_.secondLine, 11),
                             centred("GPD,", 11), wide ? centred("GPD,", 11) : blanks(11)});
    tables_.selectedFeedCaptions.push_back({blanks(30), centred(kDailyAmountCaption, 11), centred("%", 11),
                             centred(captions_.unitCell(), 11), centred(kDailyAmountCaption, 11),
                             wide ? centred("%", 11) : blanks(11)});

    // The full separator spans the name and five number columns; the short one spans four plus a
    // blank when the sixth column is absent.
    const std::string separator = blanks(7) + repeated(U'-', 30) + rt::Replicate(blanks(1) + repeated(U'-', 11), 5);
    const std::string shortSeparator =
        wide ? separator : blanks(7) + repeated(U'-', 30) + rt::Replicate(blanks(1) + repeated(U'-', 11), 4) + blanks(1);
    if (context_.split) {
      // A group without a feed in the ration is left out, heading and sub-total with it.
      const bool both = !roughages_.feeds.empty() && !concentrates_.feeds.empty();
      if (!roughages_.feeds.empty())
        group(style_.summaryRoughageLine, style_.summaryRoughageRow, roughages_, separator, both);
      if (!concentrates_.feeds.empty())
        group(style_.summaryConcentrate, style_.summaryConcentrate, concentrates_, separator, false);
    } else {
      for (const auto& f : all_.feeds) {
        // Unsplit percent mode blanks the sixth cell, and its text line joins only five cells.
        Cells row = feedCells(f, percent_ ? blanks(11) : centred(numberCell(all_.givenShare(f), 2), 11));
        out_.line(join(row, percent_ ? 5 : 6, &f));
        tables_.selectedFeedRows.push_back(std::move(row));
      }
    }
    out_.line(shortSeparator);
    const std::string label = kAmountTotalLabel;
    // When split, the total's share cell is a dash, because shares are per group; unsplit percent
    // mode has none; unsplit mixer mode sums the shares.
    const std::string shareTotal = context_.split ? rightAligned("-  ", 11) : percent_ ? "" : numberCell(all_.givenShareSum(), 2);
    // The unrounded sum is rounded once: three shares of 33.333, 33.333 and 33.334 print 33.33
    // each, yet total 100.00.
    const std::string shares = numberCell(roundDecimals(listedDryMatterShare_, 2), 2);
    const std::string mixes = numberCell(roundDecimals(listedMixing_, mixingDecimals_), mixingDecimals_);
    out_.line(blanks(7) + leftAligned(label, 30) + blanks(1) + rightAligned(numberCell(total_, 3), 11) + blanks(1) + rightAligned(shares, 11) + blanks(1) +
              rightAligned(mixes, 11) + blanks(1) + rightAligned(numberCell(roundDecimals(given_, 3), 3), 11) + blanks(1) + shareTotal);
    tables_.selectedFeedRows.push_back({leftAligned(label, 30), numberCell(total_, 3), shares, mixes, numberCell(roundDecimals(given_, 3), 3), shareTotal});
    out_.line(shortSeparator);
  }

  Cells feedCells(const Feed& f, std::string sixth) const {
    return {leftAligned(f.key, 30), numberCell(f.dryMatter, 3), numberCell(roundDecimals(f.dryMatterShare, 2), 2), numberCell(roundDecimals(f.mixing, mixingDecimals_), mixingDecimals_), numberCell(roundDecimals(f.given, 3), 3),
            std::move(sixth)};
  }

  // The text row of a feed: the indented cells joined by single blanks, the feed shown by the
  // name the style gives it.
  std::string join(const Cells& row, std::size_t count, const Feed* feed = nullptr) const {
    // A feed row replaces the first cell with the name the style shows; sub-total rows pass no
    // feed and keep row[0].
    std::string line = blanks(7) + (feed ? leftAligned(context_.shownName(feed->key), 30) : row[0]);
    for (std::size_t i = 1; i < count; ++i) line += blanks(1) + row[i];
    return line;
  }

  void group(const std::string& marker, const std::string& rowMarker, const FeedList& list,
             const std::string& separator, bool first) {
    out_.raw(blanks(7) + leftAligned(marker, 100));
    // The export gets a title row with blank number cells, matching the block title of the text.
    tables_.selectedFeedRows.push_back({leftAligned(rowMarker, 30), blanks(11), blanks(11), blanks(11), blanks(11), blanks(11)});
    for (const auto& f : list.feeds) {
      Cells row = feedCells(f, centred(numberCell(list.givenShare(f), 2), 11));
      out_.line(join(row, 6, &f));
      tables_.selectedFeedRows.push_back(std::move(row));
    }
    out_.line(separator);
    Cells sub = {leftAligned("Sub Total:", 30), numberCell(list.dryMatterSum, 3), numberCell(roundDecimals(list.dryMatterShareSum, 2), 2),
                 numberCell(roundDecimals(list.mixingSum, mixingDecimals_), mixingDecimals_), numberCell(roundDecimals(list.givenSum, 3), 3), numberCell(list.givenShareSum(), 2)};
    // The joined sub-total loses its 7-blank indent, so the padding to 100 columns applies to the
    // cells alone before the indent is added back.
    out_.raw(blanks(7) + leftAligned(join(sub, 6).substr(7), 100));
    tables_.selectedFeedRows.push_back(std::move(sub));
    // Only the block that has another block after it closes with a second separator.
    if (first) out_.line(separator);
  }

  const SolvedRun& run_;
  const ReportContext& context_;
  const ReportStyle& style_;
  reports::ReportTables& tables_;
  ReportText out_;
  bool percent_ = true;
  int mixingDecimals_ = 2;
  reports::MixingCaptions captions_;
  double animals_ = 0;
  // collectFeeds accumulates these totals; without an optimum they stay 0, and the total row
  // prints zeros.
  double total_ = 0, cost_ = 0, given_ = 0, listedDryMatterShare_ = 0, listedMixing_ = 0;
  FeedList roughages_, concentrates_, all_;
};

}  // namespace

std::string summaryReportText(const SolvedRun& run, const ReportContext& context) {
  return SummaryReport(run, context).build();
}

}  // namespace vexa::optimizer
