/*
 * Assembles the NASEM ration evaluation report as one string whose lines all end in CR LF.
 * buildTextReport writes a centred head stamped from the clock, then goes through section numbers
 * from 1 up to kReportSectionCount and hands each requested one to section. section writes titles,
 * tables and fixed footnotes into a ReportText accumulator. Every table goes through linesOf,
 * which joins each row's cells, pads the result to the section's width and indents it. tableLines
 * gives the same table formatting without the grouped underline row.
 */
#include "models/nasem/nasem_text_report.h"

#include <algorithm>
#include <initializer_list>

#include "platform/prompt/clock.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "version.h"

namespace vexa::nasem {

namespace {

// Head lines are centred in 100 columns; a blank line is 80 spaces rather than an empty line.
constexpr int kHeadWidth = 100;
constexpr int kBlankLineWidth = 80;
// Every title, table and footnote line starts with these three blanks, so a table line is its
// width plus 3 characters long.
const char* const kIndent = "   ";
const char* const kLineEnd = "\r\n";

// The underline row of the duodenal flow table (row 3): the first two cells each followed by
// a blank, the third to the ninth by an underscore, the last two by nothing, so that the
// underscores run on under each column group.
std::string groupedUnderline(const ReportRow& row) {
  std::string joined;
  for (std::size_t c = 0; c < row.size(); ++c) {
    joined += row[c];
    // For example, the cells "A","B","C","D" give "A B C_D_"; a row of eleven cells leaves its
    // last two cells unfollowed.
    if (c < 2) {
      joined += ' ';
    } else if (c < 9) {
      joined += '_';
    }
  }
  return joined;
}

// A positive entry is a 1-based row number; zero or a negative entry counts back from the end as
// rows + p. With 10 rows, 0 means row 10 and -2 means row 8.
bool isPlain(int row, int rows, const std::vector<int>& plainRows) {
  return std::any_of(plainRows.begin(), plainRows.end(), [&](int p) {
    return p > 0 ? p == row : rows + p == row;
  });
}

std::vector<std::string> linesOf(const ReportTable& table, int width,
                                 const std::vector<int>& plainRows, int groupedRow) {
  std::vector<std::string> lines;
  // Rows are counted from 1 so they match plainRows and groupedRow directly; a groupedRow of 0
  // matches no row and turns the underline join off.
  const int rows = static_cast<int>(table.size());
  for (int r = 1; r <= rows; ++r) {
    const ReportRow& row = table[static_cast<std::size_t>(r - 1)];
    std::string joined;
    if (r == groupedRow) {
      joined = groupedUnderline(row);
    } else {
      // A plain row has its cells run together with no separator; any other row gets one blank
      // between cells.
      const bool plain = isPlain(r, rows, plainRows);
      for (std::size_t c = 0; c < row.size(); ++c) {
        if (c > 0 && !plain) joined += ' ';
        joined += row[c];
      }
    }
    // The underline row is padded and indented like every other row.
    lines.push_back(kIndent + rt::PadR(joined, width));
  }
  return lines;
}

// Collects the report text; line() is the only writer and appends kLineEnd after every piece.
class ReportText {
 public:
  void line(std::string_view text) {
    text_ += text;
    text_ += kLineEnd;
  }
  void blankLine() { line(rt::Space(kBlankLineWidth)); }
  void title(std::string_view text) { line(kIndent + std::string(text)); }
  void footnote(std::initializer_list<const char*> lines) {
    for (const char* l : lines) line(kIndent + std::string(l));
  }
  void table(const ReportTable& t, int width, const std::vector<int>& plainRows,
             int groupedRow = 0) {
    for (const std::string& l : linesOf(t, width, plainRows, groupedRow)) line(l);
  }
  // Moves the buffer out, so it is meant to be called once, after the last line.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

void head(ReportText& out, const Clock& clock) {
  // The wall time is read once so the date and the time on the head line come from the same
  // instant.
  const Clock::WallTime now = clock.wallTime();
  out.line(rt::PadC(std::string(kProgramName) + " S " + kProgramVersion, kHeadWidth));
  out.line(rt::PadC("NASEM-2021 MODULE, RATION EVALUATION REPORTS", kHeadWidth));
  out.line(rt::PadC("Date: " + rt::DToC(rt::DateOf(now)) + "  Time: " + rt::TimeOf(now),
                    kHeadWidth));
  // The fourth head line is 100 blanks.
  out.line(rt::Space(kHeadWidth));
}

// Numbers other than 1 to 9 reach the default branch and write nothing. lactating adds sub-section
// 1.3, changes the plain rows of table 6.2 and adds footnote (b) of 6.2.
void section(ReportText& out, int number, bool lactating, const NasemReportTables& t) {
  switch (number) {
    case 1:
      out.blankLine();
      out.title("1.- Animal Inputs");
      out.title("1.1.- Physiological State/Management");
      out.table(t.animalInputsTable, 90, {1, 3, 0});
      out.blankLine();
      out.title("1.2.- Entered Performance");
      out.table(t.enteredPerformanceTable, 90, {1, 3, 0});
      // Sub-section 1.3 is written only when the optional table is present, so a lactating cow
      // without it still gets the rest of section 1.
      if (lactating && t.allowableMilkTable) {
        out.blankLine();
        out.title("1.3.- Predicted Production Variables");
        out.table(*t.allowableMilkTable, 90, {1, 3, 0});
      }
      break;
    case 2:
      out.blankLine();
      out.title("2.- Diet Summary (DM Based)");
      out.title("2.1.- Macro Nutrients");
      out.table(t.dietNutrientsTable, 90, {1, 3, 0});
      out.blankLine();
      out.title("2.2.- Diet Ingredients");
      // -2 also joins the row two above the last without blanks.
      out.table(t.dietIngredientsTable, 90, {1, 3, -2, 0});
      break;
    case 3:
      out.blankLine();
      out.title("3.- Ingredient Macro Nutrient Contrubution (DM Basis)");
      out.table(t.ingredientNutrientsTable, 120, {1, 4, -2, 0});
      break;
    case 4:
      out.blankLine();
      out.title("4.- Energy");
      out.title("4.1.- Energy Supply");
      out.table(t.energySupplyTable, 90, {1, 3, 0});
      out.blankLine();
      out.title("4.2.- NE and ME Requirements");
      out.table(t.energyRequirementsTable, 90, {1, 4, -3, 0});
      out.blankLine();
      out.title("4.3.- Nutrient Contrubution to DE");
      out.table(t.digestibleEnergyTable, 120, {1, 5, 0});
      break;
    case 5:
      out.blankLine();
      out.title("5.- Fatty Acid Supply");
      out.table(t.fattyAcidsTable, 90, {1, 4, 0});
      break;
    case 6:
      out.blankLine();
      out.title("6.- Protein and Amino Acid Supply and Requirements");
      out.title("6.1.- Protein Supply");
      out.table(t.proteinSupplyTable, 90, {1, 3, 15, 0});
      out.footnote({"(a) MP and ME use are calculate using Target MP to NP efficiencies and",
                    " Predicted ME to NE efficiencies at user entred imputs and production."});
      out.blankLine();
      out.title("6.2.- NP, CP and MP Supply and Use, g/d ");
      out.table(t.proteinUseTable, 90,
                lactating ? std::vector<int>{1, 3, 11, 16, 0} : std::vector<int>{1, 3, 10, 15, 0});
      out.footnote({"(a) MP efficiency of 0.69 use for all function except for endogeous  urinary "
                    "and pregnancy",
                    " which are 1 and 0.33 respectively."});
      if (lactating) {
        out.footnote({"(b) calculated using predicted MP efficiency for nutrient allowable milk "
                      "protein production."});
      }
      // The milk-protein prediction table travels with this section but is not printed.
      out.blankLine();
      out.title("6.4.- Duodenal AA Flows, g/d (a)");
      // Row 3 of this table is joined by groupedUnderline instead of the plain or blank-separated
      // join.
      out.table(t.duodenalFlowsTable, 135, {1, 6, 0}, 3);
      out.footnote({"(a)\tAll flows include a correction to account for incomplete recovery of AA",
                    " during a 24-h hydrolysis, except 'Total: 24h Hydr'; Target supply "
                    "calculated using target",
                    " efficiencies and net use detailed in Table 6.5."});
      out.blankLine();
      out.title("6.5.- Partition of EAA utilization (g/d) and efficiency of utilization of EAA "
                "(a)");
      out.table(t.aminoAcidUseTable, 135, {1, 5, 0});
      out.footnote({"(a) Corrected for incomplete recovery of AA during a 24-h hydrolysis."});
      out.footnote({"(b) Efficiencies for Urine endogenous and gestation are 1 and 0.33.",
                    " Combined efficiencies calculated from MP supply for other functions. a "
                    "Target efficiency",
                    " was not estimated for Arg due to semi-essentiality."});
      break;
    case 7:
      out.blankLine();
      out.title("Report 7.- Mineral and Vitamin supply and Requirements");
      out.title("7.1.- Mineral");
      out.table(t.mineralsTable, 120, {1, 5, 7, 15, 18, 0});
      out.footnote({"(a) For S, Co, I, and Se required is based on diet concentration and not "
                    "absorbed amounts"});
      out.blankLine();
      out.title("7.2.- Vitamin Supply and Requirements");
      out.table(t.vitaminsTable, 90, {1, 4, 6, 10, 12, 0});
      break;
    case 8:
      out.blankLine();
      out.title("Report 8.- Environmental Inpact");
      out.title("8.1.-Water, Volatile Solids and Methane");
      out.table(t.waterManureMethaneTable, 90, {1, 3, 9, 0});
      out.blankLine();
      out.title("8.2.- Nitrogen and Mineral Excreation");
      out.table(t.excretionTable, 90, {1, 5, 7, 15, 17, 0});
      break;
    case 9:
      out.blankLine();
      out.title("9.- Ingredient Mineral Contrubution");
      out.title("9.2- Ingredient Macro Mineral Contrubution");
      out.table(t.ingredientMacroMineralsTable, 120, {1, 4, -2, 0});
      out.blankLine();
      out.title("9.2- Ingredient Micro Mineral Contrubution");
      out.table(t.ingredientMicroMineralsTable, 120, {1, 4, -2, 0});
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<std::string> tableLines(const ReportTable& table, int width,
                                    const std::vector<int>& plainRows) {
  // Passing 0 as the grouped row means no row gets the underline join.
  return linesOf(table, width, plainRows, 0);
}

std::string buildTextReport(const std::vector<int>& sections, std::string_view animalType,
                     const NasemReportTables& tables, const Clock& clock) {
  ReportText out;
  head(out, clock);
  // The type is trimmed before the exact, case-sensitive comparison, so surrounding blanks do not
  // change the result.
  const bool lactating = rt::AllTrim(animalType) == "Lactating Cow";
  // Looping over the section numbers rather than the list gives ascending order. A number listed
  // twice is printed once, and numbers outside the range are never printed.
  for (int number = 1; number <= kReportSectionCount; ++number) {
    if (std::find(sections.begin(), sections.end(), number) != sections.end()) {
      section(out, number, lactating, tables);
    }
  }
  return out.take();
}

}  // namespace vexa::nasem
