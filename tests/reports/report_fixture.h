/*
 * Builds two fixed sets of ReportTables and wraps either one into a PageInput, then checks
 * produced text against golden files. The detail set fills every table. The summary set fills only
 * the selected feeds and the cost text. The PageInput gets fixed animal lines, file path, date,
 * program line and logo. pageInput keeps only the address of the tables it is given, so those
 * tables must outlive the PageInput. expectGolden may rewrite a golden file before reading it, so
 * the comparison right after a rewrite always passes.
 */
#pragma once
// A small detail and summary solution report as its writers lay it out in the report tables,
// with the texts that test the page: Turkish letters, "&", "<", a quote, "-" cells, a blank
// group-heading row and negative numbers.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "reports/report_page.h"
#include "reports/report_tables.h"
#include "support/test_support.h"

namespace vexa::reports::testing {

// Each caption table has three lines of six cells, one cell per column. Row cells are padded as in
// a fixed-width table: names to 30 characters, numbers right-aligned in 10.
inline ReportTables detailTables() {
  ReportTables t;
  t.summaryReport = false;
  t.selectedFeedCaptions = {{"Feed Ingredient", "", "Actual", "in Total", "Share of", "1 Ani."},
                  {"Name", "Price,", "DM Input,", "DM,", "As Fed,", "GPD,"},
                  {"", "TL/Kg", "Kg/Kg", "%", "%", "Kg/Kg"}};
  // The heading rows come in two forms: this one is padded with blanks, while "CONCENTRATE FEEDS"
  // has empty cells after it.
  t.selectedFeedRows = {{"ROUGHAGE:                     ", "          ", "", "", "", ""},
                  {"Yonca kuru otu \"A\"           ", "     2.100", "     5.400", "     30.00",
                   "     32.14", "     6.000"},
                  {"CONCENTRATE FEEDS", "", "", "", "", ""},
                  {"Arpa & Mısır <ezme>           ", "     5.250", "    12.600", "     70.00",
                   "     67.86", "    14.000"},
                  {"TOTAL (Kg)", "-", "    18.000", "    100.00", "    100.00", "    20.000"}};
  t.unselectedFeedCaptions = {{"Feed Ingredient", "Price,", "", "Max**"}, {"Name", "TL/Kg", "MPCFU*", "Price"}};
  t.unselectedFeedRows = {{"Soya küspesi                  ", "    14.500", "         -3.125", "< 0.000"}};
  t.nutrientLimitCaptions = {{"Limit", "Limit", "Requested", "Calculated", "Shadow***"},
                  {"Name", "Type", "Value", "Value", "Price"}};
  t.nutrientLimitRows = {{"   Kuru Madde,Kg              ", "Min     ", "    18.000", "    18.000",
                   "     0.512"},
                  {"       Çinko,mg               ", "Max     ", "-", "   912.400", "-"},
                  {"   NEL,Mcal                   ", "Min     ", "    30.000", "    31.870",
                   "     0.000"}};
  // The feed limit table reuses the nutrient limit captions, so both tables have the same five
  // columns.
  t.feedLimitCaptions = t.nutrientLimitCaptions;
  t.feedLimitRows = {{"   Yonca kuru otu \"A\"         ", "Max     ", "    30.000", "    30.000",
                   "    -0.044"}};
  t.costStatusText = "Daily Cost = 85.40 per Animal TL/Day";
  // The two selected feed rows plus the one unselected feed row give the run's 3 feeds.
  t.selectedFeedCount = 2;
  t.runFeedCount = 3;
  return t;
}

// Only the selected feeds and the cost text are set; every other table keeps its default. The
// mixer load column is the feed for ten animals: 6.000 × 10 = 60 and 14.000 × 10 = 140, 200 in
// total.
inline ReportTables summaryTables() {
  ReportTables t;
  t.summaryReport = true;
  t.selectedFeedCaptions = {{"Feed Ingredient", "Actual", "in Total", "In a", "10 Ani.", ""},
                  {"Name", "DM Input,", "DM,", "Mixer Load,", "GPD,", "GPD,"},
                  {"", "Kg/Kg", "%", "Kg", "Kg/Kg", "%"}};
  t.selectedFeedRows = {{"Yonca kuru otu                ", "     5.400", "     30.00", "       60",
                   "     6.000", "     30.00"},
                  {"Arpa & Mısır <ezme>           ", "    12.600", "     70.00", "      140",
                   "    14.000", "     70.00"},
                  {"TOTAL (Kg)", "    18.000", "    100.00", "      200", "    20.000",
                   "    100.00"}};
  t.costStatusText = "Daily Cost = 85.40 per Animal TL/Day";
  return t;
}

inline PageInput pageInput(const ReportTables& tables, const std::filesystem::path& root) {
  PageInput in;
  in.tables = &tables;
  in.animalLines = {"Süt ineği, 600 kg, 35 kg süt/gün", "Laktasyon: 2. ay, Gebelik: yok"};
  // The problem file and the logo both sit under the given root; the problem file has a non-ASCII
  // name.
  in.problemFile = (root / "Data" / "Süt Ration.RVD").string();
  in.date = rt::Date::fromYmd(2025, 3, 5);
  in.programLine = "Vexa_Qlv V 2.7E";
  in.logo = root / "Logo_In" / "OLogox.png";
  return in;
}

inline std::filesystem::path goldenFolder() {
  // VEXA_SOURCE_DIR is fixed at compile time, so golden files are read from the source tree
  // wherever the tests run.
  return std::filesystem::path(VEXA_SOURCE_DIR) / "tests/reports/golden";
}

// Compares a text with its golden file; VEXA_UPDATE_GOLDEN=1 rewrites the file. A text that
// differs is left in the artifacts folder.
inline void expectGolden(const std::string& name, const std::string& text) {
  const std::filesystem::path golden = goldenFolder() / name;
  // Only the first character is checked, so any value that starts with '1' rewrites the golden
  // file.
  if (const char* update = std::getenv("VEXA_UPDATE_GOLDEN"); update && *update == '1') {
    test::writeFile(golden, text);
  }
  const std::string expected = test::readFile(golden);
  // The actual text is kept only on a mismatch, named with an actual_ prefix.
  if (expected != text) test::writeFile(test::artifactDir() / ("actual_" + name), text);
  EXPECT_EQ(expected, text) << "differs from " << golden << "; the actual text is in "
                            << test::artifactDir();
}

}  // namespace vexa::reports::testing
