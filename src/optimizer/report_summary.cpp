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

// N(x, k) of the summary: x right-aligned in 11 characters with k decimals.
std::string N11(double x, int k) { return N(x, 11, k); }

// A feed of the ration with its figures unrounded: kg DM, share of the DM in %, mixing value
// and kg as fed given per day. Each is printed rounded, and sums are of unrounded figures.
struct Feed {
  std::string key;
  double d, p, m, g;
};

// The feeds of one list (roughages, concentrates, or all listed feeds) and their sums.
struct FeedList {
  std::vector<Feed> feeds;
  double sumD = 0, sumP = 0, sumM = 0, sumG = 0;

  void add(Feed f) {
    sumD += f.d;
    sumP += f.p;
    sumM += f.m;
    sumG += f.g;
    feeds.push_back(std::move(f));
  }
  void sort() {
    std::stable_sort(feeds.begin(), feeds.end(),
                     [](const Feed& a, const Feed& b) { return a.g > b.g; });
  }
  // Share of a feed in the amount given per day of its list, in %.
  double share(const Feed& f) const { return divideOrZero(f.g, sumG) * 100; }
  double shareSum() const {
    double s = 0;
    for (const auto& f : feeds) s += share(f);
    return s;
  }
};

class SummaryReport {
 public:
  SummaryReport(const SolvedRun& run, const ReportContext& c)
      : run_(run), c_(c), style_(c.style ? *c.style : ReportStyle::standard()),
        t_(reports::reportTables()) {}

  std::string build() {
    reports::setSummary(true);
    t_.roughageSplit = c_.split;
    percent_ = c_.mixingMode == kPercentMode;
    dm_ = percent_ ? 2 : 0;
    captions_ = reports::mixingCaptions(percent_);
    animals_ = rt::Val(c_.animalCountText);
    collectFeeds();
    heading();
    feedTable();
    for (const auto& note : style_.summaryFootnotes) out_.raw(B(7) + L(note, 100));
    out_.blank();
    out_.raw(C("<>", 100));
    return out_.str();
  }

 private:
  // Kg as fed given per day to the herd, unrounded.
  double givenPerDay(std::size_t j, double d) const {
    if (run_.dryMatterPosition == 0) return 0.0;
    const double dmPercent = j <= run_.dryMatterPercents.size() ? run_.dryMatterPercents[j - 1] : 0.0;
    return divideOrZero(d, dmPercent) * 100 * animals_;
  }

  void collectFeeds() {
    std::vector<double> d(run_.feedCount, 0.0);
    // The last basis of a run without an optimum is no ration: nothing is listed or costed.
    if (!run_.reachedOptimum) return;
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      const auto it = std::find(run_.basisColumns.begin(), run_.basisColumns.end(), j);
      if (it == run_.basisColumns.end()) continue;
      const auto p = static_cast<std::size_t>(it - run_.basisColumns.begin());
      d[j - 1] = run_.basisValues[p];
      total_ += d[j - 1];
      cost_ += run_.basisCosts[p] * run_.basisValues[p];
      given_ += givenPerDay(j, d[j - 1]);
    }
    for (std::size_t j = 1; j <= run_.feedCount; ++j) {
      if (!(d[j - 1] > 0)) continue;
      Feed f;
      f.key = j <= run_.feedKeys.size() ? run_.feedKeys[j - 1] : std::string();
      f.d = d[j - 1];
      const double given = givenPerDay(j, f.d);
      f.g = given;
      // The shares of the detail report: from the unrounded amounts, each printed rounded,
      // their totals rounded once.
      f.m = mixingValue(given, given_, c_.mixingMode);
      f.p = dryMatterShare(f.d, total_);
      listedP_ += f.p;
      listedM_ += f.m;
      if (!c_.split) {
        all_.add(std::move(f));
      } else if (std::find(c_.roughages.begin(), c_.roughages.end(), f.key) != c_.roughages.end()) {
        roughages_.add(std::move(f));
      } else {
        concentrates_.add(std::move(f));
      }
    }
    for (auto* list : {&roughages_, &concentrates_, &all_}) list->sort();
  }

  void heading() {
    out_.raw(C(programTitle(), 100));
    out_.raw(C("Date: " + c_.date + B(2) + "Time: " + c_.time, 100));
    out_.blank();
    out_.raw(C("OPTIMAL SOLUTION REPORT-SUMMARY", 100));
    if (!c_.readyMatrix) out_.raw(C("(Data Source->File solution)", 100));
    out_.blank();
    out_.line(B(5) + "§ RATION: ");
    out_.line(B(7) + "Ration Code: " + rationCode());
    out_.blank();
    out_.line(B(5) + style_.summaryAnimalHeading);
    for (const auto& l : c_.animalDescriptionLines) out_.line(B(7) + l);
    out_.blank();
    if (!run_.reachedOptimum) {
      out_.line(B(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
      out_.line(B(7) + "Check the limits and data...");
      out_.blank();
      const std::string noCost = "No optimum solution: no daily cost.";
      out_.line(B(5) + "§ COST STATUS: " + noCost);
      t_.costStatusText = noCost;
    } else {
      const std::string cost = NT(cost_, 3);
      out_.line(B(5) + "§ COST STATUS: Daily Cost = " + cost + style_.summaryCostWord +
                c_.currencyText + "/Day");
      t_.costStatusText = "Daily Cost = " + cost + " per Animal " + c_.currencyText + "/Day";
    }
    out_.blank();
    out_.line(B(5) + "§ CURRENT SOLUTION:");
  }

  // The ration code of the first heading line: the text from the second character after its
  // last colon, when the line holds exactly two colons.
  std::string rationCode() const {
    if (!c_.producerHeadingLines.empty()) {
      const std::string& first = c_.producerHeadingLines.front();
      if (std::count(first.begin(), first.end(), ':') == 2) {
        return rt::SubStr(first, rt::RAt(":", first) + 2);
      }
    }
    return style_.noRationRecord;
  }

  void feedTable() {
    const bool wide = c_.split || !percent_;  // a sixth column of shares
    const std::string herd = rt::Str(animals_, 0, 0) + " Ani.";
    out_.line(B(7) + C("Feed Ingredient", 30) + B(1) + C("Actual", 11) + B(1) + C("in Total", 11) +
              B(1) + C(captions_.firstLine, 11) + B(1) + C(herd, 11) + B(1) +
              (c_.split ? C("Sub", 11) : ""));
    out_.line(B(7) + C("Name", 30) + B(1) + C("DM Input,", 11) + B(1) + C("DM,", 11) + B(1) +
              C(captions_.secondLine, 11) + B(1) + C("GPD,", 11) + B(1) + (wide ? C("GPD,", 11) : ""));
    const std::string perDay = C(kDailyAmountCaption, 11, U'-');
    out_.line(B(7) + D(U'-', 30) + B(1) + perDay + B(1) + "-----%-----" + B(1) +
              C(captions_.unitLine, 11) + B(1) + perDay + B(1) + (wide ? "-----%-----" : ""));
    t_.selectedFeedCaptions.push_back({C("Feed Ingredient", 30), C("Actual", 11), C("in Total", 11),
                             C(captions_.firstLine, 11), C(herd, 11), c_.split ? C("Sub", 11) : B(11)});
    t_.selectedFeedCaptions.push_back({C("Name", 30), C("DM Input,", 11), C("DM,", 11), C(captions_.secondLine, 11),
                             C("GPD,", 11), wide ? C("GPD,", 11) : B(11)});
    t_.selectedFeedCaptions.push_back({B(30), C(kDailyAmountCaption, 11), C("%", 11),
                             C(captions_.unitCell(), 11), C(kDailyAmountCaption, 11),
                             wide ? C("%", 11) : B(11)});

    const std::string separator = B(7) + D(U'-', 30) + rt::Replicate(B(1) + D(U'-', 11), 5);
    const std::string shortSeparator =
        wide ? separator : B(7) + D(U'-', 30) + rt::Replicate(B(1) + D(U'-', 11), 4) + B(1);
    if (c_.split) {
      // A group without a feed in the ration is left out, heading and sub-total with it.
      const bool both = !roughages_.feeds.empty() && !concentrates_.feeds.empty();
      if (!roughages_.feeds.empty())
        group(style_.summaryRoughageLine, style_.summaryRoughageRow, roughages_, separator, both);
      if (!concentrates_.feeds.empty())
        group(style_.summaryConcentrate, style_.summaryConcentrate, concentrates_, separator, false);
    } else {
      for (const auto& f : all_.feeds) {
        Cells row = feedCells(f, percent_ ? B(11) : C(N11(all_.share(f), 2), 11));
        out_.line(join(row, percent_ ? 5 : 6, &f));
        t_.selectedFeedRows.push_back(std::move(row));
      }
    }
    out_.line(shortSeparator);
    const std::string label = kAmountTotalLabel;
    const std::string x4 = c_.split ? R("-  ", 11) : percent_ ? "" : N11(all_.shareSum(), 2);
    const std::string shares = N11(M(listedP_, 2), 2);
    const std::string mixes = N11(M(listedM_, dm_), dm_);
    out_.line(B(7) + L(label, 30) + B(1) + R(N11(total_, 3), 11) + B(1) + R(shares, 11) + B(1) +
              R(mixes, 11) + B(1) + R(N11(M(given_, 3), 3), 11) + B(1) + x4);
    t_.selectedFeedRows.push_back({L(label, 30), N11(total_, 3), shares, mixes, N11(M(given_, 3), 3), x4});
    out_.line(shortSeparator);
  }

  Cells feedCells(const Feed& f, std::string sixth) const {
    return {L(f.key, 30), N11(f.d, 3), N11(M(f.p, 2), 2), N11(M(f.m, dm_), dm_), N11(M(f.g, 3), 3),
            std::move(sixth)};
  }

  // The text row of a feed: the indented cells joined by single blanks, the feed shown by the
  // name the style gives it.
  std::string join(const Cells& row, std::size_t count, const Feed* feed = nullptr) const {
    std::string line = B(7) + (feed ? L(c_.shownName(feed->key), 30) : row[0]);
    for (std::size_t i = 1; i < count; ++i) line += B(1) + row[i];
    return line;
  }

  void group(const std::string& marker, const std::string& rowMarker, const FeedList& list,
             const std::string& separator, bool first) {
    out_.raw(B(7) + L(marker, 100));
    t_.selectedFeedRows.push_back({L(rowMarker, 30), B(11), B(11), B(11), B(11), B(11)});
    for (const auto& f : list.feeds) {
      Cells row = feedCells(f, C(N11(list.share(f), 2), 11));
      out_.line(join(row, 6, &f));
      t_.selectedFeedRows.push_back(std::move(row));
    }
    out_.line(separator);
    Cells sub = {L("Sub Total:", 30), N11(list.sumD, 3), N11(M(list.sumP, 2), 2),
                 N11(M(list.sumM, dm_), dm_), N11(M(list.sumG, 3), 3), N11(list.shareSum(), 2)};
    out_.raw(B(7) + L(join(sub, 6).substr(7), 100));
    t_.selectedFeedRows.push_back(std::move(sub));
    if (first) out_.line(separator);
  }

  const SolvedRun& run_;
  const ReportContext& c_;
  const ReportStyle& style_;
  reports::ReportTables& t_;
  ReportText out_;
  bool percent_ = true;
  int dm_ = 2;
  reports::MixingCaptions captions_;
  double animals_ = 0;
  double total_ = 0, cost_ = 0, given_ = 0, listedP_ = 0, listedM_ = 0;
  FeedList roughages_, concentrates_, all_;
};

}  // namespace

std::string summaryReportText(const SolvedRun& run, const ReportContext& context) {
  return SummaryReport(run, context).build();
}

}  // namespace vexa::optimizer
