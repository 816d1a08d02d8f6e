/*
 * Builds two fixed-width text reports and writes them for the report viewer. priceListText numbers
 * the reference-matrix feeds with their prices. activeMatrixText lays the active problem's
 * nutrient-by-feed cells out in blocks of feed columns, paging each block on its own with form
 * feeds. The do-functions gather their input from the reference matrix server or the active
 * problem and choose the file by the viewer setting. They write it with writeReportFile and call
 * showTextReport only after a successful write.
 */
#include "reports/matrix_reports.h"

#include "common/data_servers.h"
#include "common/files.h"
#include "common/operation_state.h"
#include "common/settings_store.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "reports/report_text.h"
#include "version.h"

namespace vexa::reports {

namespace fs = std::filesystem;
using namespace text;

namespace {

constexpr char kFormFeed = '\f';
// A new page starts once the row counter passes this. The counter restarts at 6 after a page head,
// so a page holds the rows counted 6 to 58, that is 53 nutrient rows.
constexpr int kRowsBeforeNewPage = 58;

std::string pageLine(int block, int page) { return "Page " + numberText(block, 2, 0) + "." + std::to_string(page); }

bool wordpadViewer() { return activeViewer() == kViewerWordpad; }

}  // namespace

std::string priceListText(const std::vector<PricedFeed>& feeds) {
  ReportText r;
  r.line(blanks(10) + kProgramName + " " + kProgramVersion + " FEED MATERIAL PRICES");
  r.blank();
  r.line(blanks(5) + centred("NO", 5) + centred("FEED MATERIAL NAME", 30) + blanks(1) + rightAligned("PRICE", 11));
  r.line(blanks(5) + repeated(U'-', 47));
  int n = 0;
  for (const PricedFeed& f : feeds) {
    r.line(blanks(5) + centred(numberText(++n, 3, 0), 5) + leftAligned(rt::AllTrim(f.name), 30) + blanks(1) +
           rightAligned(rt::AllTrim(f.price), 11));
  }
  r.line(blanks(5) + repeated(U'-', 47));
  r.line(blanks(5) + centred("<>", 47));
  return r.str();
}

std::string activeMatrixText(const ActiveMatrixInput& in) {
  const int F = static_cast<int>(in.feeds.size());
  const int Nn = static_cast<int>(in.nutrients.size());
  std::string out;
  ReportText page;  // collects the lines of the current block
  auto flush = [&] {
    out += page.str();
    page = ReportText();
  };
  int placed = 0;
  int block = 0;
  // Each block takes the next 6 feeds (block 1) or 7, padding past the last feed with empty
  // columns. With 8 feeds, block 1 holds feeds 0-5 and block 2 holds feeds 6 and 7 plus five empty
  // columns; placed is then 13 and the loop ends.
  while (placed < F) {
    ++block;
    int pageNo = 0;
    // Starts above the limit so that the first nutrient row of every block opens page 1.
    int counter = 99;
    // The block's columns: feed positions from 0, or -1 for an empty column.
    std::vector<int> columns;
    const int feedColumns = block == 1 ? 6 : 7;
    for (int c = 0; c < feedColumns; ++c) {
      ++placed;
      columns.push_back(placed <= F ? placed - 1 : -1);
    }
    // Only block 1 has the nutrient-name column. Later blocks start with three blanks and no
    // separator before their first column, matching the two blanks and one space that start each
    // row.
    std::string captions = block == 1 ? blanks(2) + leftAligned("Nutrient", 15) : blanks(3);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (block == 1 || c > 0) captions += ' ';
      captions += columns[c] < 0 ? blanks(11) : rightAligned(rt::AllTrim(in.feeds[columns[c]]), 11);
    }
    for (int i = 0; i < Nn; ++i) {
      if (counter > kRowsBeforeNewPage) {
        ++pageNo;
        // A page after the first closes the collected lines and adds a form feed before the new
        // head.
        if (pageNo > 1) {
          flush();
          out += kFormFeed;
        }
        page.blank();
        if (block == 1 && pageNo == 1) {
          page.line(centred(programTitle() + " ACTIVE MATRIX REPORT", kReportWidth));
          page.blank();
          page.line(blanks(2) + leftAligned(in.problemName + ".RVD MATRIX", 73) + pageLine(block, pageNo));
        } else {
          page.line(blanks(75) + pageLine(block, pageNo));
        }
        page.blank();
        if (pageNo == 1) {
          page.line(captions);
        } else {
          page.blank();
        }
        counter = 6;
      }
      std::string row = blanks(2);
      if (block == 1) row += leftAligned(in.nutrients[i], 15);
      // A missing matrix row or cell prints as blanks instead of failing.
      const std::vector<std::string>* cells =
          static_cast<std::size_t>(i) < in.matrix.size() ? &in.matrix[i] : nullptr;
      for (int col : columns) {
        row += ' ';
        if (col < 0) {
          row += blanks(11);
        } else {
          const std::string cell =
              cells && static_cast<std::size_t>(col) < cells->size() ? (*cells)[col] : std::string();
          row += rightAligned(rt::AllTrim(cell), 11);
        }
      }
      page.line(row);
      // The last nutrient closes the block's text with a form feed, so the next block starts on a
      // new page, and the final flush then adds nothing. With no nutrients, the result is an empty
      // text.
      if (i == Nn - 1) {
        flush();
        out += kFormFeed;
      }
      ++counter;
    }
  }
  flush();
  return out;
}

fs::path priceListPath(bool wordpad) {
  const std::string name = "Feed_Ingredient_Price_list.TXT";
  if (wordpad) return win::tDataFolder() / rt::StrTran(name, " ", "_");
  return sysDataPath() / "Temp_Data" / name;
}

bool doAsFedPriceList(const ViewerActions& actions) {
  if (!problem::openStandardReferenceMatrix()) return false;
  std::vector<PricedFeed> feeds;
  {
    // Reads YM_ADI and FIATI of each record in table order, taking an absent field as empty text.
    // The matrix is closed before the report is written.
    EncipheredTableServer& matrix = *problem::referenceMatrixServer;
    dbf::Table& t = matrix.table();
    for (t.goTop(); !t.eof(); t.skip()) {
      feeds.push_back({matrix.readField("YM_ADI").value_or(std::string()),
                       matrix.readField("FIATI").value_or(std::string())});
    }
    matrix.close();
  }
  const fs::path file = priceListPath(wordpadViewer());
  win::createFolderTree(file.parent_path());
  // A failed write returns false, and nothing is shown.
  if (!writeReportFile(file, priceListText(feeds))) return false;
  showTextReport(actions);
  return true;
}

bool doActiveMatrixReport(const ViewerActions& actions) {
  const problem::ActiveProblem& p = problem::activeProblem();
  // Without an open problem file, there is nothing to report.
  if (!p.problemFileServer) return false;
  const std::string problemFile = p.problemFileServer->path().string();
  ActiveMatrixInput in;
  in.feeds = p.feedNames;
  in.nutrients = p.nutrientNames;
  for (const auto& row : p.activeMatrix) in.matrix.emplace_back(row.begin(), row.end());
  in.problemName = problemFileStem(problemFile);
  const fs::path file = solutionReportPath(problemFile, wordpadViewer());
  // Only the WordPad folder is created here.
  if (wordpadViewer()) win::createFolderTree(file.parent_path());
  if (!writeReportFile(file, activeMatrixText(in))) return false;
  showTextReport(actions);
  return true;
}

}  // namespace vexa::reports
