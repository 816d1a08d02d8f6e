/*
 * Lays a solution report out as a flat list of page blocks built from the report tables and the
 * active problem. currentPageInput gathers the program's current state. buildReportPage turns that
 * input into headings, notes, tables and footnotes through a small Builder that appends blocks in
 * call order, so the order of calls is the order on the page. Table cells are trimmed as they are
 * copied in.
 */
#include "reports/report_page.h"

#include "common/data_servers.h"
#include "common/files.h"
#include "common/operation_state.h"
#include "platform/prompt/clock.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"
#include "reports/report_text.h"

namespace vexa::reports {

namespace {

CellTable trimmed(const CellTable& table) {
  CellTable out;
  out.reserve(table.size());
  for (const Cells& row : table) {
    Cells& cells = out.emplace_back();
    for (const std::string& cell : row) cells.push_back(rt::AllTrim(cell));
  }
  return out;
}

class Builder {
 public:
  void add(PageBlock::Kind kind, std::string text) {
    PageBlock& b = blocks.emplace_back();
    b.kind = kind;
    b.text = std::move(text);
  }
  // A table pair is shown only when both its captions and its rows have entries.
  bool table(const CellTable& captions, const CellTable& rows, int labelCells) {
    if (captions.empty() || rows.empty()) return false;
    PageBlock& b = blocks.emplace_back();
    b.kind = PageBlock::Kind::DataTable;
    b.captions = trimmed(captions);
    b.rows = trimmed(rows);
    b.labelCells = labelCells;
    return true;
  }
  std::vector<PageBlock> blocks;
};

using K = PageBlock::Kind;

}  // namespace

ReportPage buildReportPage(const PageInput& in) {
  static const ReportTables kEmpty;
  // A null tables pointer reads as an empty set of tables, so the page still gets its fixed
  // headings and an empty cost note.
  const ReportTables& t = in.tables ? *in.tables : kEmpty;
  ReportPage page;
  page.date = rt::DToC(in.date);
  page.title = in.programLine + " - " + in.title;
  page.logo = in.logo;

  Builder b;
  b.add(K::Heading, "§ ANIMAL DEFINITION: ");
  PageBlock& animal = b.blocks.emplace_back();
  animal.kind = K::LineTable;
  animal.lines = in.animalLines;
  b.add(K::Heading, "§ RATION: ");
  b.add(K::Note, problemFileStem(in.problemFile) + ".RVD");
  b.add(K::Heading, "§ COST STATUS:");
  b.add(K::Note, t.costStatusText);

  // A summary report always gets the CURRENT SOLUTION heading, even when its table is empty and
  // left out. A detail report gets that heading only when it has a selected-feed table.
  if (t.summaryReport) {
    b.add(K::Heading, "§ CURRENT SOLUTION");
    b.table(t.selectedFeedCaptions, t.selectedFeedRows, 1);
    b.add(K::Footnote, "GPD: Given Per Day");
  } else {
    if (!t.selectedFeedCaptions.empty() && !t.selectedFeedRows.empty()) {
      b.add(K::Heading, "§ CURRENT SOLUTION");
      b.add(K::SubHeading, "a) Selected Feed Ingredients:");
      b.table(t.selectedFeedCaptions, t.selectedFeedRows, 1);
    }
    if (!t.unselectedFeedCaptions.empty() && !t.unselectedFeedRows.empty()) {
      b.add(K::SubHeading, "b) Unselected Feed Ingredients:");
      // The unselected-feed table and all limit tables have two label cells; the selected-feed
      // tables have one.
      b.table(t.unselectedFeedCaptions, t.unselectedFeedRows, 2);
    }
    b.add(K::Heading, "§ LIMITATIONS");
    // The feed limits say the basis they are shown on when the report gave it.
    const std::string feedHeading =
        t.feedLimitUnit.empty() ? "c) Feed Ingredients (%):" : "c) Feed Ingredients (" + t.feedLimitUnit + "):";
    // Binds the four limit sections to their tables by reference. Each section is added, in order
    // a) to d), only when both its captions and its rows have entries. With the unit "Kg DM", the
    // third heading reads "c) Feed Ingredients (Kg DM):".
    const struct {
      std::string heading;
      const CellTable& captions;
      const CellTable& rows;
    } limits[] = {
        {"a) Nutrients:", t.nutrientLimitCaptions, t.nutrientLimitRows},
        {"b) Nutrient Ratio(s):", t.ratioLimitCaptions, t.ratioLimitRows},
        {feedHeading, t.feedLimitCaptions, t.feedLimitRows},
        {"d) Feed Ingredient Groups (%):", t.groupLimitCaptions, t.groupLimitRows},
    };
    for (const auto& l : limits) {
      if (l.captions.empty() || l.rows.empty()) continue;
      b.add(K::SubHeading, l.heading);
      b.table(l.captions, l.rows, 2);
    }
    if (!in.manual) {
      // The single- and double-star notes appear only when the selected-feed count differs from
      // the run's feed count. The triple-star note appears on every non-manual detail report.
      if (t.selectedFeedCount != t.runFeedCount) {
        b.add(K::Footnote, "*Marginal Price Change for Use.");
        b.add(K::Footnote,
              "**The maximum price at which a feed ingredient can be purchased to be included "
              "in the formula.");
      }
      b.add(K::Footnote,
            "***Change in formula cost corresponding to a one-unit change at the limit value.");
    }
    b.add(K::Footnote, "GPD: Given Per Day");
  }
  page.blocks = std::move(b.blocks);
  return page;
}

PageInput currentPageInput() {
  PageInput in;
  in.tables = &reportTables();
  const problem::ActiveProblem& p = problem::activeProblem();
  in.animalLines = p.animalDescriptionLines;
  // problemFile stays empty when there is no open problem file.
  if (p.problemFileServer) in.problemFile = p.problemFileServer->path().string();
  in.manual = currentReport().manualReport;
  in.date = appToday();
  in.programLine = text::programTitle();
  in.logo = sysDataPath() / "Logo_In" / "OLogox.png";
  return in;
}

}  // namespace vexa::reports
