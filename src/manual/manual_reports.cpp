/*
 * Builds the manual-solution detail and summary reports from the text cells of the window's feed
 * and result grids. Both reports use feedSection, which turns the cells back into numbers, leaves
 * out rows without an amount or out of stock, and works out each feed's share of the total DM
 * intake, its part of the mix and its amount for the whole herd. The lines are then split into
 * roughage and concentrate groups and sorted by herd amount. As each report writes its text lines,
 * it appends matching rows to the global report tables in the same order. doReport and
 * summaryReport then write the finished text to the problem's report file.
 */
#include "manual/manual_reports.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/number_text.h"
#include "optimizer/report_solution.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "reports/current_report.h"
#include "reports/report_tables.h"
#include "reports/report_text.h"
#include "version.h"

namespace vexa::manual {

namespace {

using namespace reports::text;
using reports::Cells;
using reports::ReportText;

// An index past the end of the row gives an empty cell, so a short row or a missing totals row
// reads as blank instead of going out of range.
std::string cellOf(const problem::Row& row, std::size_t i) {
  return i < row.size() ? row[i] : std::string();
}

// Grid cells may use a comma as the decimal separator. It becomes a point before rt::Val parses
// the text, so "12,5" reads as 12.5 and not as 12.
double valueOf(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return rt::Val(text);
}

// A number text of the grid right-aligned in `width`; one that does not fit stands whole (the
// line grows), as the reports write every overflow, never cut to a misleading figure.
std::string fit(const std::string& text, int width) { return rightAligned(rt::AllTrim(text), width); }

// The first heading line of both reports: the program name, " S " and the program version.
std::string programLine() { return std::string(kProgramName) + " S " + kProgramVersion; }


// One reported feed: the printed text line, the same values as table cells for the exports, and
// the amount for the whole herd, which is its sort key.
struct FeedLine {
  std::string text;
  Cells cells;
  double key = 0;
};

// Feed lines split by classification, plus the running sums of the DM shares and mix parts that
// the total line prints.
struct FeedSection {
  std::vector<FeedLine> roughage, concentrate;
  double dmSum = 0, mixSum = 0;
};

// Builds the key that is looked up in the roughage list. It is the trimmed feed name; outside the
// standard nutrient system it is only the part before the first dash, so "ABC-12 Hay" gives "ABC".
std::string classificationKey(const std::string& name, int system) {
  std::string key = rt::AllTrim(name);
  if (system != problem::kStandardSystem) {
    const std::size_t dash = key.find('-');
    if (dash != std::string::npos) key = key.substr(0, dash);
  }
  return key;
}

// The reported feed rows: amount given and in stock, classified and summed.
FeedSection feedSection(const ManualReportInput& in, bool withPrice, double animals) {
  FeedSection s;
  // With no result rows the totals row is empty, and the zero checks below keep the share and mix
  // divisions from running on a zero total.
  const problem::Row totals = in.result.empty() ? problem::Row{} : in.result[kTotalsRow];
  const double totalDmi = valueOf(cellOf(totals, kDmiCell));
  const double totalAmount = valueOf(cellOf(totals, kAmountCell));
  // A mixing factor of exactly 100 means percent of the mix, with two decimals. Any other value is
  // the mixer capacity in kg, which is reported in whole units.
  const bool percent = in.mixingMode == 100.0;
  for (std::size_t r = 0; r < in.feed.size(); ++r) {
    const problem::Row& row = in.feed[r];
    const std::string amount = cellOf(row, kAmountCell);
    // Rows without an amount are skipped. So are rows whose stock flag is off; a row past the end
    // of the stock list counts as in stock.
    if (rt::AllTrim(amount).empty()) continue;
    if (r < in.stock.size() && !in.stock[r]) continue;
    const std::string name = cellOf(row, 0);
    const std::string dmi = fit(cellOf(row, kDmiCell), 11);
    const std::string price = fit(cellOf(row, kPriceCell), 10);
    // Share of the ration's DM, rounded to two decimals before it is summed. For example, a feed
    // DMI of 4.2 against a total of 16.8 gives 25.00.
    const double share = totalDmi == 0 ? 0.0 : roundDecimals(valueOf(dmi) / totalDmi * 100.0, 2);
    s.dmSum += share;
    // Part of the mix: the feed's amount over the total amount, times the mixing factor. For
    // example, 5 kg of 20 kg with a capacity of 1000 gives 250; with 100 it gives 25.00 %.
    double mix = totalAmount == 0 ? 0.0 : valueOf(amount) / totalAmount * in.mixingMode;
    mix = roundDecimals(mix, percent ? 2 : 0);
    s.mixSum += mix;
    // The amount given to the whole herd, rounded to three decimals. It also becomes the line's
    // sort key.
    const double given = roundDecimals(valueOf(amount) * animals, 3);
    const std::string S = numberText(share, 11, 2), X = numberText(mix, 11, percent ? 2 : 0), G = numberText(given, 11, 3);
    FeedLine line;
    line.key = given;
    // Indented by 7 like the report's other lines. The price column appears only when withPrice is
    // set, which is the detail report.
    line.text = blanks(7) + leftAligned(name, 30) + blanks(1);
    if (withPrice) line.text += price + blanks(1);
    line.text += dmi + blanks(1) + S + blanks(1) + X + blanks(1) + G;
    // The table cells carry the same texts as the printed line, but the name is trimmed first so
    // that it pads to the same 30 characters.
    line.cells.push_back(leftAligned(rt::AllTrim(name), 30));
    if (withPrice) line.cells.push_back(price);
    line.cells.insert(line.cells.end(), {dmi, S, X, G});
    const std::string key = classificationKey(name, in.nutrientSystem);
    // A feed counts as roughage when rt::sameKey matches its key against any roughage-list entry.
    // A feed that matches none goes to the concentrates.
    const bool roughage = std::any_of(in.roughages.begin(), in.roughages.end(),
                                      [&key](const std::string& k) { return rt::sameKey(k, key); });
    (roughage ? s.roughage : s.concentrate).push_back(std::move(line));
  }
  // Largest herd amount first. stable_sort keeps the grid order among feeds with equal amounts.
  const auto largestFirst = [](const FeedLine& a, const FeedLine& b) { return a.key > b.key; };
  std::stable_sort(s.roughage.begin(), s.roughage.end(), largestFirst);
  std::stable_sort(s.concentrate.begin(), s.concentrate.end(), largestFirst);
  return s;
}

// ROUGHAGE: and CONCENTRATE FEEDS: with their lines and table rows.
void writeFeedGroups(ReportText& t, const FeedSection& s, int blankCells) {
  // Each group prints its title and adds a heading table row. The row is padded with blankCells
  // empty cells so it has as many cells as the feed rows: 5 after the name in the detail report, 4
  // in the summary.
  reports::ReportTables& tables = reports::reportTables();
  const auto group = [&](const char* title, const std::vector<FeedLine>& lines, bool blankAfter) {
    t.raw(blanks(7) + leftAligned(title, 100));
    Cells heading = {leftAligned(title, 30)};
    for (int i = 0; i < blankCells; ++i) heading.push_back(blanks(11));
    tables.selectedFeedRows.push_back(heading);
    for (const FeedLine& l : lines) t.line(l.text);
    // Only the roughage group is followed by a blank line in the text, which separates it from the
    // concentrates; the tables get no blank row.
    if (blankAfter) t.blank();
    for (const FeedLine& l : lines) tables.selectedFeedRows.push_back(l.cells);
  };
  group("ROUGHAGE:", s.roughage, true);
  group("CONCENTRATE FEEDS:", s.concentrate, false);
}

// The animal description section, shared by both reports: one line per stored description line,
// indented by 7, then a blank line.
void animalBlock(ReportText& t, const ManualReportInput& in) {
  t.line(blanks(5) + "§ ANIMAL DESCRIPTION: ");
  for (const std::string& d : in.animalDescriptionLines) t.line(blanks(7) + d);
  t.blank();
}

// Amounts are kilograms whatever weight unit the prices are in.
std::string totalLabel() {
  return leftAligned(optimizer::kAmountTotalLabel, 30);
}

// Both reports are written to the path solutionReportPath derives from the problem file and the
// viewer choice. The result of writeReportFile is what the caller gets back.
bool writeTo(const ManualReportInput& in, bool wordpadViewer, const std::string& text) {
  return reports::writeReportFile(reports::solutionReportPath(in.problemFile, wordpadViewer), text);
}

}  // namespace

// The typed number of animals as rt::Val reads it. Every per-animal amount in the reports is
// multiplied by it.
double animalCount(const std::string& typed) { return rt::Val(typed); }

std::string animalsCaption(const std::string& typed) {
  // As many decimals as the typed number has.
  const std::string t = rt::AllTrim(typed);
  // Counts the digits after a point that follows an optional sign and the integer digits. "2.50"
  // gives 2 decimals and "25" gives none, so the caption keeps the precision that was typed.
  int decimals = 0;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++decimals;
  }
  return rt::Str(animalCount(typed), 0, decimals) + " Ani.";
}

std::string detailReportText(const ManualReportInput& in) {
  // The summary flag is set before any table is filled. Then each caption and row below is pushed
  // in step with its text line.
  reports::setSummary(false);
  reports::ReportTables& tables = reports::reportTables();
  const bool percent = in.mixingMode == 100.0;
  const reports::MixingCaptions mix = reports::mixingCaptions(percent);
  ReportText t;
  t.line(centred(programLine(), 100));
  t.line(centred("OPTIMAL & MANUAL RATION PREPARATION PROGRAM", 100));
  t.line(centred("Date: " + in.date + blanks(2) + "Time: " + in.time, 100));
  t.blank();
  t.line(centred("MANUAL SOLUTION REPORT-DETAIL", 100));
  t.blank();
  // With producer heading lines, the report prints the operation and ration detail. Without them
  // it prints the problem file's stem with .RVD and .TXT, and its folder.
  if (!in.headingLines.empty()) {
    t.line(blanks(5) + "§ PRODUCER DETAIL (Operation-Ration):");
    for (const std::string& l : in.headingLines) t.line(blanks(7) + l);
    t.blank();
  } else {
    const std::filesystem::path file(in.problemFile);
    const std::string name = file.stem().string();
    t.line(blanks(5) + "§ FILE: " + "Data File..: " + name + ".RVD");
    t.line(blanks(14) + "Report File.: " + name + ".TXT");
    t.line(blanks(14) + "Data/Report File Directory: " + file.parent_path().string());
    t.blank();
  }
  const double animals = animalCount(in.animalCountText);
  const std::string herd = animalsCaption(in.animalCountText);
  // The totals row supplies the daily cost, the total DMI and the total amount. When there are no
  // result rows these cells read as blank.
  const problem::Row totals = in.result.empty() ? problem::Row{} : in.result[kTotalsRow];
  const std::string cost = rt::AllTrim(cellOf(totals, kPriceCell));
  const std::string totalDmi = fit(cellOf(totals, kDmiCell), 11);
  const std::string totalAmount = cellOf(totals, kAmountCell);
  animalBlock(t, in);
  t.line(blanks(5) + "§ Cost Status: " + "Daily Cost" + " = " + cost + blanks(1) + in.currencyText + "/PA");
  // The exports get their own wording of the cost, with "PA" before the currency and "/Day" after
  // it, unlike the printed line.
  tables.costStatusText = "Daily Cost = " + cost + " PA " + in.currencyText + "/Day";
  t.blank();

  t.line(blanks(5) + "§ FEED MATERIALS");
  // Three caption lines for the feed table. selectedFeedCaptions gets the same three rows, one
  // cell per column, for the exports.
  t.line(blanks(7) + centred("Feed Ingredient", 30) + blanks(1) + centred("Unit", 10) + blanks(1) + centred("Actual", 11) + blanks(1) +
         centred("in Total", 11) + blanks(1) + centred(mix.firstLine, 11) + blanks(1) + centred(herd, 12));
  t.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("Price,", 10) + blanks(1) + centred("DM Input,", 11) + blanks(1) +
         centred("DM,", 11) + blanks(1) + centred(mix.secondLine, 11) + blanks(1) + centred("GPD,", 12));
  t.line(blanks(7) + repeated('-', 30) + blanks(1) + repeated('-', 10) + blanks(1) + centred(optimizer::kDailyAmountCaption, 11, U'-') + blanks(1) +
         "-----%-----" + blanks(1) + centred(mix.unitLine, 11) + blanks(1) + centred(optimizer::kDailyAmountCaption, 12, U'-'));
  tables.selectedFeedCaptions.push_back({centred("Feed Ingredient", 30), centred("Unit", 10), centred("Actual", 11),
                               centred("in Total", 11), centred(mix.firstLine, 11), centred(herd, 12)});
  tables.selectedFeedCaptions.push_back({centred("Name", 30), centred("Price,", 10), centred("DM Input,", 11), centred("DM,", 11),
                               centred(mix.secondLine, 11), centred("GPD,", 12)});
  tables.selectedFeedCaptions.push_back({blanks(30), blanks(10), centred(optimizer::kDailyAmountCaption, 11), centred("%", 11),
                               centred(mix.unitCell(), 11), centred(optimizer::kDailyAmountCaption, 11)});

  // The detail report prints the price column, so its group heading rows get five blank cells
  // after the title.
  const FeedSection s = feedSection(in, true, animals);
  writeFeedGroups(t, s, 5);

  t.line(blanks(7) + repeated('-', 30) + blanks(1) + repeated('-', 10) + blanks(1) + repeated('-', 11) + blanks(1) + repeated('-', 11) + blanks(1) +
         repeated('-', 11) + blanks(1) + repeated('-', 12));
  // The totals are sums of the rounded per-feed values, and out-of-stock feeds are left out, so
  // the share total need not be exactly 100. The herd total is the totals row's amount times the
  // number of animals.
  const std::string dmSum = numberText(roundDecimals(s.dmSum, 2), 11, 2);
  const std::string mixSum = percent ? numberText(roundDecimals(s.mixSum, 2), 11, 2) : numberText(roundDecimals(s.mixSum, 0), 11, 0);
  const std::string group = numberText(roundDecimals(valueOf(totalAmount) * animals, 3), 11, 3);
  // A right-aligned "-" fills the price column, so the totals line up under the DMI, share, mix
  // and herd columns.
  t.line(blanks(7) + totalLabel() + rightAligned("-", 8) + blanks(4) + totalDmi + blanks(1) + dmSum + blanks(1) + mixSum +
         blanks(1) + group);
  t.blank();
  tables.selectedFeedRows.push_back({totalLabel(), centred("-", 10), totalDmi, dmSum, mixSum, group});

  t.line(blanks(5) + "§ NUTRIENTS:");
  t.line(blanks(7) + centred("NutrientS", 25) + blanks(1) + "Calculated " + blanks(1) + centred("Requested", 11));
  t.line(blanks(7) + centred("Name", 25) + blanks(1) + centred("Values", 11) + blanks(1) + centred("Values", 11) + blanks(1) +
         centred("Difference", 11));
  t.line(blanks(7) + repeated('-', 25) + blanks(1) + repeated('-', 11) + blanks(1) + repeated('-', 11) + blanks(1) + repeated('-', 11));
  tables.nutrientLimitCaptions.push_back({centred("NutrientS", 25), "Calculated ", centred("Requested", 11), blanks(11)});
  tables.nutrientLimitCaptions.push_back(
      {centred("Name", 25), centred("Value", 11), centred("Value", 11), centred("Difference", 11)});
  // One nutrient line for each result column from the DM intake column on. The totals, requirement
  // and difference rows give the calculated, requested and difference values; a row that is
  // missing prints blanks.
  for (std::size_t c = kDmiCell; c < in.resultCaptions.size(); ++c) {
    const std::string caption = captionText(in.resultCaptions[c]);
    const auto at = [&](int row) {
      return static_cast<std::size_t>(row) < in.result.size()
                 ? fit(cellOf(in.result[static_cast<std::size_t>(row)], c), 11)
                 : blanks(11);
    };
    const std::string calc = at(kTotalsRow), need = at(kRequirementRow), diff = at(kDifferenceRow);
    t.line(blanks(7) + leftAligned(caption, 25) + blanks(1) + calc + blanks(1) + need + blanks(1) + diff);
    tables.nutrientLimitRows.push_back({leftAligned(caption, 25), calc, need, diff});
  }
  t.line(blanks(7) + repeated('-', 61));
  t.raw(blanks(7) + leftAligned("GPD: Given per Day", 100));
  t.blank();
  t.line(centred("<>", 100));
  return t.str();
}

// Unlike the detail report, the summary has no price column and no nutrient table, and it names
// the ration by its code instead of the producer detail.
std::string summaryReportText(const ManualReportInput& in) {
  reports::setSummary(true);
  reports::ReportTables& tables = reports::reportTables();
  // A summary has no cost line: an earlier report's cost must not be exported beside it.
  tables.costStatusText.clear();
  const bool percent = in.mixingMode == 100.0;
  const reports::MixingCaptions mix = reports::mixingCaptions(percent);
  ReportText t;
  t.line(centred(programLine(), 100));
  t.line(centred("Date: " + in.date + blanks(2) + "Time: " + in.time, 100));
  t.blank();
  const double animals = animalCount(in.animalCountText);
  const std::string herd = animalsCaption(in.animalCountText);
  const problem::Row totals = in.result.empty() ? problem::Row{} : in.result[kTotalsRow];
  const std::string totalDmi = fit(cellOf(totals, kDmiCell), 11);
  const std::string totalAmount = cellOf(totals, kAmountCell);
  t.line(centred("MANUAL SOLUTION REPORT-SUMMARY", 100));
  t.blank();

  t.line(blanks(5) + "§ RATION: ");
  std::string ration = "There is no record of this ration...";
  if (!in.headingLines.empty()) {
    const std::string& first = in.headingLines.front();
    // Only a first heading line with exactly two colons carries a ration code. Any other line
    // leaves the "no record" text in place.
    if (std::count(first.begin(), first.end(), ':') == 2) {
      // The text two characters after the last ":" (the ration code, or the register's words).
      const std::string after = rt::SubStr(first.substr(first.rfind(':')), 3);
      ration = after;
    }
  }
  t.line(blanks(7) + "Ration Code: " + ration);
  t.blank();
  animalBlock(t, in);

  t.line(blanks(5) + "§ FEED MATERIALS");
  t.line(blanks(7) + centred("Feed Ingredient", 30) + blanks(1) + centred("Actual", 11) + blanks(1) + centred("in Total", 11) +
         blanks(1) + centred(mix.firstLine, 11) + blanks(1) + centred(herd, 12));
  t.line(blanks(7) + centred("Name", 30) + blanks(1) + centred("DM Input,", 11) + blanks(1) + centred("DM,", 11) + blanks(1) +
         centred(mix.secondLine, 11) + blanks(1) + centred("GPD,", 12));
  t.line(blanks(7) + repeated('-', 30) + blanks(1) + centred(optimizer::kDailyAmountCaption, 11, U'-') + blanks(1) + "-----%-----" + blanks(1) +
         centred(mix.unitLine, 11) + blanks(1) + centred(optimizer::kDailyAmountCaption, 12, U'-'));
  tables.selectedFeedCaptions.push_back(
      {centred("Feed Ingredient", 30), centred("Actual", 11), centred("in Total", 10), centred(mix.firstLine, 11), centred(herd, 11)});
  tables.selectedFeedCaptions.push_back(
      {centred("Name", 30), centred("DM Input,", 11), centred("DM,", 11), centred(mix.secondLine, 11), centred("GPD,", 12)});
  tables.selectedFeedCaptions.push_back(
      {blanks(30), centred(optimizer::kDailyAmountCaption, 11), centred("%", 11), centred(mix.unitCell(), 11),
       centred(optimizer::kDailyAmountCaption, 11)});

  // Without prices, the group heading rows get four blank cells after the title.
  const FeedSection s = feedSection(in, false, animals);
  writeFeedGroups(t, s, 4);

  t.line(blanks(7) + repeated('-', 30) + blanks(1) + repeated('-', 11) + blanks(1) + repeated('-', 11) + blanks(1) + repeated('-', 11) + blanks(1) +
         repeated('-', 12));
  const std::string dmSum = numberText(roundDecimals(s.dmSum, 2), 11, 2);
  const std::string mixSum = percent ? numberText(roundDecimals(s.mixSum, 2), 11, 2) : numberText(roundDecimals(s.mixSum, 0), 11, 0);
  const std::string group = numberText(roundDecimals(valueOf(totalAmount) * animals, 3), 11, 3);
  // Here the table row is added before the text line, and the total line has no placeholder for a
  // price.
  tables.selectedFeedRows.push_back({totalLabel(), totalDmi, dmSum, mixSum, group});
  t.line(blanks(7) + totalLabel() + blanks(1) + totalDmi + blanks(1) + dmSum + blanks(1) + mixSum + blanks(1) + group);
  t.blank();
  t.raw(blanks(7) + leftAligned("GPD: Given per Day", 100));
  t.blank();
  t.line(centred("<>", 100));
  return t.str();
}

// Each wrapper builds the text first, which also fills the report tables, and then writes it to
// the file.
bool doReport(const ManualReportInput& in, bool wordpadViewer) {
  return writeTo(in, wordpadViewer, detailReportText(in));
}

bool summaryReport(const ManualReportInput& in, bool wordpadViewer) {
  return writeTo(in, wordpadViewer, summaryReportText(in));
}

}  // namespace vexa::manual
