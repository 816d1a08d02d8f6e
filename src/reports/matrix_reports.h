#pragma once
// Two text reports of the main window that are not solution reports: the feed-ingredient
// price list of the program's reference matrix, and the open problem's active matrix. Both
// become the current report; with an export viewer chosen (which can show only solution
// reports) they show in the own report editor, the viewer setting kept as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/current_report.h"

namespace vexa::reports {

struct PricedFeed {
  std::string name;   // YM_ADI
  std::string price;  // FIATI, the text as stored
};

// The price list, numbered in table order (a blank name keeps its number).
std::string priceListText(const std::vector<PricedFeed>& feeds);

// The active matrix in blocks of columns: nutrient names and feeds 1-6, then seven feeds a
// block; each block paged on its own (53 nutrient rows a page), pages after the first starting
// with a form feed.
struct ActiveMatrixInput {
  std::vector<std::string> feeds;             // feedNames
  std::vector<std::string> nutrients;         // nutrientNames
  std::vector<std::vector<std::string>> matrix;  // activeMatrix: a row per nutrient, a cell per feed
  std::string problemName;                    // problem file name without folder and extension
};
std::string activeMatrixText(const ActiveMatrixInput& input);

// Where the price list goes: the data root's "Temp_Data", or the Vexa_TData folder when
// WordPad is the viewer.
std::filesystem::path priceListPath(bool wordpadViewer);

// The commands' work: build, write (writeReportFile) and show the report (showTextReport)
// through `actions`. False when nothing was written.
bool doAsFedPriceList(const ViewerActions& actions);
bool doActiveMatrixReport(const ViewerActions& actions);

}  // namespace vexa::reports
