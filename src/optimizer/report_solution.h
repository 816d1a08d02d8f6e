#pragma once
// The optimal-solution reports of the least-cost optimizer: the detail report (resultFile) and
// the summary report (resultSummary). Both recompute what they print from the final basis of the
// run and the solver's copies of the matrix, write one fixed-width text (lines counted in
// characters, each ended by CR LF) to the file named after the problem file, make it the
// current report, and fill the global report tables that the HTML, spreadsheet and PDF export
// read.
//
// SolvedRun holds what the reports read of a finished run, under the names the optimizer gives
// its fields; ReportContext holds what they read of the program (report parameters, heading
// lines, animal description, settings, the problem file).
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "optimizer/report_parameters.h"

namespace vexa::optimizer {

class NutrientProfile;

// What the reports of the least-cost optimizer and of its INRA twin compute and word
// differently.
struct ReportStyle {
  // The scaling with which the model holds nutrients; the reports undo it.
  const NutrientProfile* scaling = nullptr;
  // "WATER" is 100 minus the dry-matter percent of the ration, not summed from the matrix.
  bool waterFromDryMatter = true;
  // The text lines show the feed's name cell of the problem (the export keeps the key).
  bool feedNamesInText = false;
  std::string detailAnimalHeading = "§ ANIMAL DESCRIPTION: ";
  std::string summaryAnimalHeading = "§ ANIMAL DESCRIPTION: ";
  // The word between the daily cost and the currency in the cost line of each report.
  std::string detailCostWord = " per Animal ";
  std::string summaryCostWord = " per Animal ";
  // The ration code of the summary when the heading lines have none.
  std::string noRationRecord = "This ration has no record...";
  std::string requiredCaption = "Requested";
  std::string nutrientsItem = "Nutrients:";
  std::string ratiosItem = "Nutrient Ratio:";
  std::string feedsItem = "Feed Ingredients:";
  std::string groupsItem = "Feed Ingredient Group:";
  std::string shadowFootnote = "***The change in formula cost for a unit change in the limit value.";
  // The roughage and concentrate block titles of the summary (text line, export row).
  std::string summaryRoughageLine = "ROUGHAGES:";
  std::string summaryRoughageRow = "ROUGHAGES:";
  std::string summaryConcentrate = "CONCENTRATE FEED:";
  std::vector<std::string> summaryFootnotes = {"GPD: Given per Day"};

  static const ReportStyle& standard();
  static const ReportStyle& inra();
  double scale(const std::string& nutrient) const;
};

// Limits of the report rows as three parallel lists; in a row of the linear program exactly
// one of the three is set, in a row that never reached it none is.
// Every amount of a solution report is kilograms (a ration's dry matter and what is given a
// day), whatever weight unit the prices are in: the caption of the daily amounts and the label
// of the total row say so.
inline constexpr const char* kDailyAmountCaption = "Kg/Day";
inline constexpr const char* kAmountTotalLabel = "TOTAL (Kg)";

struct RowLimits {
  std::vector<std::optional<double>> fixed, lower, upper;
};

struct SolvedRun {
  std::size_t feedCount = 0;             // feed columns
  std::vector<std::string> feedKeys;  // feed key of each feed column
  std::vector<double> feedPrices;        // price per kg as fed of each feed column (the reports
                                         // show it per their weight unit)
  std::vector<double> dryMatterPercents;        // DM % of each feed column (empty without "DM")
  // The feed limits as the user typed them: as fed (entry mode "Air Dry") or in kg DM. The
  // run holds them in kg DM; feedLimitDryMatter is the kg DM in one kg of a feed column's
  // limit as typed (its DM % / 100 as fed, 1 in DM; empty: 1 for every feed).
  bool feedLimitsAsFed = false;
  std::vector<double> feedLimitDryMatter;
  std::size_t dryMatterPosition = 0;             // position of the nutrient "DM", 0 when there is none
  std::vector<double> columnCosts;       // cost of each column in use at the end of the run
  // Final basis: the column (1-based) of the basic variable of each row, its value and cost.
  std::vector<std::size_t> basisColumns;
  std::vector<double> basisValues, basisCosts;
  // The simplex multiplier of each row of the linear program.
  std::vector<double> simplexMultipliers;
  // The reduced cost of each feed column under those multipliers, its own amount rows left
  // out (feedReducedCosts of lp_model.h): what a feed left out of the ration lacks to enter it,
  // per unit of its cost, whatever the final basis holds of it.
  std::vector<double> feedReducedCosts;
  // Report rows: nutrients (nutrientRowCount rows), ratios, feed amounts, groups.
  std::vector<std::string> constraintNames;
  std::vector<std::string> constraintTypes;  // "Fixed"/"Fix", "Lower", "Upper", "No"
  RowLimits constraintLimits;
  std::size_t nutrientRowCount = 0;
  // Per ratio report row: the nutrient report rows (1-based) of its numerator and denominator.
  std::vector<std::size_t> numeratorRow, denominatorRow;
  std::vector<std::vector<double>> nutrientRowsMatrix;   // nutrient rows of the matrix, a cell per feed
  std::vector<std::string> groupReportNames;        // a name per group report row
  std::vector<std::vector<double>> groupMembership;  // membership per group report row (1.0 / 0.0)
  bool reachedOptimum = false;

  // The requested value of report row r (1-based): its fixed value, else lower, else upper
  // limit; nothing when it has none.
  std::optional<double> requestedRowValue(std::size_t r) const;
  // The limit mark of row r, 7 characters: blanks with an optimum; otherwise "      *" when
  // the calculated value, rounded to `decimals` like the requested one, misses the row's first
  // limit (fixed: differs; lower: below; upper: above).
  std::string limitMark(std::size_t r, double calculated, double requested, int decimals) const;
  std::size_t ratioRows() const { return numeratorRow.size(); }
  // Kg DM in one kg of feed column j's (1-based) limits as typed, and the unit they are shown in.
  double limitDryMatterOf(std::size_t j) const;
  const char* feedLimitUnit() const { return feedLimitsAsFed ? "Kg As Fed" : "Kg DM"; }
  std::size_t groupRows() const { return groupReportNames.size(); }
};

struct ReportContext {
  // Report parameters, under the optimizer's names. The weight unit is the one the report's
  // prices are shown per; amounts are kilograms.
  std::string animalCountText, currencyText, weightUnitText;
  double mixingMode = kPercentMode;
  std::vector<std::string> producerHeadingLines;              // heading lines of the operation and the ration
  std::vector<std::string> animalDescriptionLines;               // animal description
  std::vector<std::string> nutrientNames, nutrientUnits;  // nutrient names and units
  // Split the selected feeds into roughages (keys in the roughage list) and concentrates;
  // set when the problem file is in the current operation's ration register.
  bool split = false;
  std::vector<std::string> roughages;
  // Report-format settings: selected feeds, unselected feeds, nutrient, ratio, feed and
  // group limitations (the detail report prints only these sections).
  bool showSelectedFeeds = true, showUnselectedFeeds = true, showNutrientLimits = true, showRatioLimits = true, showFeedLimits = true,
       showGroupLimits = true;
  bool readyMatrix = false;  // formula data source "Ready Matrix"
  bool wordpadViewer = false;
  std::string problemFile;  // full path of the open problem file
  std::string date, time;   // "DD/MM/YYYY" and "HH:MM:SS" of the report
  const ReportStyle* style = &ReportStyle::standard();
  // Feed key and trimmed name cell of every feed row of the problem (read when the style
  // shows names).
  std::vector<std::pair<std::string, std::string>> feedNames;

  // The name a text line shows for feed key `key`: the key, or with the style's names the
  // name cell of the first feed row with that key.
  std::string shownName(const std::string& key) const;
};

// The context of a report on the active problem: the parameters given, the heading lines,
// and the rest from the active problem, the settings in use and the wall clock. The roughage
// split is left off; the caller sets it when the problem file is registered.
ReportContext makeReportContext(const ReportParameters& params, std::vector<std::string> heading,
                                const ReportStyle& style = ReportStyle::standard());

// The two shares both solution reports print of a feed in the ration, from unrounded amounts
// (each printed rounded, and their totals summed unrounded and rounded once, so that a whole
// ration totals 100.00): its share of the ration's dry matter, in %; and its mixing value,
// its share of the as-fed amount given per day times `capacity` (100: percent of the mixture,
// else kg of a mixer load).
double dryMatterShare(double amount, double dryMatterTotal);
double mixingValue(double givenPerDay, double givenPerDayTotal, double capacity);

// Scale with which the standard model holds a nutrient: 1000 for "VIT-A" and "VIT-D" (also
// spelt "VITA", "VITD"), 100 for "CP", "RDP" and "RUP", 1 otherwise.
double nutrientScale(const std::string& name);

// The report texts. Each resets and fills the global report tables and sets their roughage
// split flag.
std::string detailReportText(const SolvedRun& run, ReportContext context);
std::string summaryReportText(const SolvedRun& run, const ReportContext& context);

// The limitation rows of the detail report that miss their limit (a run without an optimum),
// one text each: the marked name ("*" and the name with its unit), the kind, the requested and
// the calculated value, e.g. "*RUP,g/Day  Lower  1400.000  1267.443"; a feed's limit on the
// basis it was typed on, e.g. "*Premix,Kg As Fed  Fix  0.150  0.000". Every section is looked
// at, whatever the report-format settings; the global report tables are not touched.
std::vector<std::string> missedLimits(const SolvedRun& run, const ReportContext& context);

// Build the report and write it to the report file of the problem (writeReportFile, which makes
// it the current report or tells the user it could not be written). True when written.
bool resultFile(const SolvedRun& run, const ReportContext& context);
bool resultSummary(const SolvedRun& run, const ReportContext& context);

// The report a run asks for once the parameters are confirmed: the summary when the
// parameters say so, else the detail report, on the active problem. `heading` is what
// producerDetail returned; `roughages` is the roughage list when the problem file is in the
// current operation's ration register (the selected feeds are then split into roughages and
// concentrates), nothing otherwise. True when the report file was written.
bool writeOptimalReport(const SolvedRun& run, const ReportParameters& params,
                        std::vector<std::string> heading,
                        std::optional<std::vector<std::string>> roughages,
                        const ReportStyle& style = ReportStyle::standard());

}  // namespace vexa::optimizer
