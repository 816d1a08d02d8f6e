/*
 * Gathers what the solution reports need and writes them to the problem's report file. SolvedRun's
 * helpers read its 1-based row and column lists, and ReportStyle supplies the standard and INRA
 * wordings with their nutrient scalings. makeReportContext copies the report parameters,
 * active-problem data, settings and one clock reading into a ReportContext. writeOptimalReport
 * builds that context, turns on the roughage split when a list is given, and picks the summary or
 * the detail text. writeReport then saves the text under the problem's report path.
 */
#include "optimizer/report_solution.h"

#include <filesystem>
#include <system_error>

#include "common/number_text.h"
#include "common/settings_store.h"
#include "optimizer/optimizer_input.h"
#include "optimizer/solve_notes.h"
#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "reports/current_report.h"

namespace vexa::optimizer {

namespace {

// r is 1-based; 0 or a row past the end yields the shared empty optional, so callers only test for
// presence.
const std::optional<double>& at(const std::vector<std::optional<double>>& list, std::size_t r) {
  static const std::optional<double> none;
  return r >= 1 && r <= list.size() ? list[r - 1] : none;
}

bool writeReport(const ReportContext& context, const std::string& text) {
  const auto file = reports::solutionReportPath(context.problemFile, context.wordpadViewer);
  if (context.wordpadViewer) {
    std::error_code ec;
    // Directories are created only for the wordpad viewer. A failure is held in ec, and
    // writeReportFile then reports the failed write.
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  return reports::writeReportFile(file, text);
}

}  // namespace

// The order is fixed, then lower, then upper: a row with more than one limit set reports the first
// of these.
std::optional<double> SolvedRun::requestedRowValue(std::size_t r) const {
  if (const auto& f = at(constraintLimits.fixed, r)) return f;
  if (const auto& l = at(constraintLimits.lower, r)) return l;
  return at(constraintLimits.upper, r);
}

double SolvedRun::limitDryMatterOf(std::size_t j) const {
  // A column without an entry counts as 1.0, so its limits are taken as already in kg DM.
  return j >= 1 && j <= feedLimitDryMatter.size() ? feedLimitDryMatter[j - 1] : 1.0;
}

std::string SolvedRun::limitMark(std::size_t r, double calculated, double requested,
                                   int decimals) const {
  static const std::string none(7, ' ');
  static const std::string mark = "      *";
  if (reachedOptimum) return none;
  // Both values are rounded alike, so a value printed equal to its limit is not marked; for
  // example, 1399.9996 and 1400 at 3 decimals both give 1400.000.
  const double c = roundDecimals(calculated, decimals);
  const double q = roundDecimals(requested, decimals);
  // Only the first limit present is checked, in the same order as requestedRowValue.
  if (at(constraintLimits.fixed, r)) return c == q ? none : mark;
  if (at(constraintLimits.lower, r)) return c >= q ? none : mark;
  if (at(constraintLimits.upper, r)) return c <= q ? none : mark;
  return none;
}

double dryMatterShare(double amount, double dryMatterTotal) {
  const double share = divideOrZero(amount, dryMatterTotal);
  // A zero share, including a negative zero, comes back as plain 0.0. For example, 12.5 kg of a 50
  // kg total gives 25.
  return share != 0 ? share * 100 : 0.0;
}

double mixingValue(double givenPerDay, double givenPerDayTotal, double capacity) {
  const double mix = divideOrZero(givenPerDay, givenPerDayTotal);
  // Example: 3 of 12 kg given with capacity 1000 gives 250 kg of a mixer load; with capacity 100
  // it gives 25 percent.
  return mix != 0 ? mix * capacity : 0.0;
}

double nutrientScale(const std::string& name) { return NutrientProfile::standard().divisor(name); }

const ReportStyle& ReportStyle::standard() {
  // The lambda runs once, on first call; later calls return the same style.
  static const ReportStyle style = [] {
    ReportStyle s;
    s.scaling = &NutrientProfile::standard();
    return s;
  }();
  return style;
}

const ReportStyle& ReportStyle::inra() {
  static const ReportStyle style = [] {
    ReportStyle s;
    s.scaling = &NutrientProfile::inra();
    // The INRA reports sum WATER from the matrix instead of deriving it from the dry-matter
    // percent.
    s.waterFromDryMatter = false;
    s.feedNamesInText = true;
    s.detailAnimalHeading = "§ ANIMAL DEFINITION: ";
    s.summaryAnimalHeading = "§ ANIMAL DEFINATION: ";
    s.noRationRecord = "There is no record of this ration...";
    s.requiredCaption = "Required";
    s.nutrientsItem = "Nutrien(s):";
    s.ratiosItem = "Nutrient Ratio(s):";
    s.feedsItem = "Feed Ingredient(s):";
    s.groupsItem = "Feed Ingredient Group(s):";
    s.shadowFootnote =
        "***The change in formula cost for one unit change in nutrient limit value.";
    s.summaryRoughageLine = "ROUGHAGE:";
    s.summaryRoughageRow = "ROUGHAGES:";
    s.summaryConcentrate = "CONCENTRATE FEEDS:";
    s.summaryFootnotes = {"GPD: Given Per Day", "GPD: Given per Day"};
    return s;
  }();
  return style;
}

double ReportStyle::scale(const std::string& nutrient) const {
  // A style without a scaling falls back to the standard profile.
  return (scaling ? *scaling : NutrientProfile::standard()).divisor(nutrient);
}

std::string ReportContext::shownName(const std::string& key) const {
  // Linear search in which the first matching key wins; without a style, or with names off, the
  // key itself is shown.
  if (style && style->feedNamesInText)
    for (const auto& [k, name] : feedNames)
      if (k == key) return name;
  return key;
}

ReportContext makeReportContext(const ReportParameters& params, std::vector<std::string> heading,
                                const ReportStyle& style) {
  const problem::ActiveProblem& problem = problem::activeProblem();
  const AppSettings& s = settings();
  ReportContext c;
  c.animalCountText = params.animalCountTrimmed;
  c.currencyText = params.currencyTrimmed;
  c.weightUnitText = params.weightUnitTrimmed;
  c.mixingMode = params.mixingModeValue;
  c.producerHeadingLines = std::move(heading);
  c.animalDescriptionLines = problem.animalDescriptionLines;
  // Solve notes follow the problem's own description lines, so they print under the animal
  // heading.
  for (const std::string& line : solveNotes()) c.animalDescriptionLines.push_back(line);
  c.nutrientNames = problem.nutrientNames;
  c.nutrientUnits = problem.nutrientUnits;
  c.showSelectedFeeds = s.reportSelectedFeeds;
  c.showUnselectedFeeds = s.reportUnselectedFeeds;
  c.showNutrientLimits = s.reportNutrientLimits;
  c.showRatioLimits = s.reportRatioLimits;
  c.showFeedLimits = s.reportFeedLimits;
  c.showGroupLimits = s.reportGroupLimits;
  c.readyMatrix = s.useReadyMatrix;
  c.wordpadViewer = s.viewInWordpad;
  // Without a problem file server, problemFile stays empty.
  if (problem.problemFileServer) c.problemFile = problem.problemFileServer->path().string();
  // The program's clock, read once: the date and time belong to the same moment.
  const Clock::WallTime now = appClock().wallTime();
  c.date = rt::DToC(rt::DateOf(now));
  c.time = rt::TimeOf(now);
  c.style = &style;
  // Keys and name cells are paired by index up to the shorter list; a feed row too short for the
  // NAME cell gets an empty name.
  for (std::size_t i = 0; i < problem.feedEntry.size() && i < problem.feedNames.size(); ++i)
    c.feedNames.emplace_back(problem.feedNames[i],
                             problem.feedEntry[i].size() <= problem::feedCell::NAME ? std::string()
                                                        : rt::AllTrim(problem.feedEntry[i][problem::feedCell::NAME]));
  return c;
}

bool resultFile(const SolvedRun& run, const ReportContext& context) {
  return writeReport(context, detailReportText(run, context));
}

bool resultSummary(const SolvedRun& run, const ReportContext& context) {
  return writeReport(context, summaryReportText(run, context));
}

bool writeOptimalReport(const SolvedRun& run, const ReportParameters& params,
                        std::vector<std::string> heading,
                        std::optional<std::vector<std::string>> roughages,
                        const ReportStyle& style) {
  ReportContext context = makeReportContext(params, std::move(heading), style);
  // split stays false unless a roughage list is passed.
  if (roughages) {
    context.split = true;
    context.roughages = std::move(*roughages);
  }
  // Any report kind other than summary gives the detail report.
  return params.reportKind == kSummaryReport ? resultSummary(run, context) : resultFile(run, context);
}

}  // namespace vexa::optimizer
