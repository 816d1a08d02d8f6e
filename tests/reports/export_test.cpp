// The HTML and spreadsheet exports of a solution report, read back by independent readers
// (html5lib in strict mode, openpyxl).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/operation_state.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "reports/exports.h"
#include "reports/html_report.h"
#include "reports/workbook_export.h"
#include "report_fixture.h"
#include "support/test_support.h"

namespace vexa::reports {
namespace {

namespace fs = std::filesystem;
using testing::detailTables;
using testing::pageInput;
using testing::summaryTables;

// Runs a reader on a file. The interpreter is isolated (no user site, no environment, no
// bytecode written), and what it says on its error stream goes to a file beside the one it
// reads, so a warning never mixes into the lines a test parses; on failure that text is
// returned instead.
std::string python(const char* tool, const fs::path& file, int* status) {
  const fs::path script = fs::path(VEXA_SOURCE_DIR) / "tests/reports/tools" / tool;
  const fs::path errors = file.parent_path() / (file.filename().string() + ".stderr");
  std::string out = test::runCommand(std::string(test::kSystemPython) + " -I -B '" +
                                         script.string() + "' '" + file.string() + "' 2>'" +
                                         errors.string() + "'",
                                     status);
  if (*status != 0) out = test::readFile(errors) + out;
  std::error_code ec;
  fs::remove(errors, ec);
  return out;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    operation().customDataRoot = home_.path() / "SysData";
    fs::create_directories(operation().customDataRoot);
    previousClock_ = setExportClock([this] { return stamp_; });
    previousOpener_ = setExportOpener([this](const fs::path& f) { opened_.push_back(f); });
  }
  void TearDown() override {
    setExportClock(previousClock_);
    setExportOpener(previousOpener_);
    resetOperationState();
  }
  fs::path root() const { return operation().customDataRoot; }

  test::TempHome home_;
  ScriptedPrompter prompter_;
  ExportStamp stamp_{rt::Date::fromYmd(2025, 3, 5), 9, 7};
  ExportClock previousClock_;
  ExportOpener previousOpener_;
  std::vector<fs::path> opened_;
};

// Both kinds of page against their golden files, each parsed cleanly by html5lib; the page is
// UTF-8, named by the minute and opened once written.
TEST_F(ExportTest, GoldenPagesParseCleanly) {
  const struct {
    const char* golden;
    ReportTables tables;
  } cases[] = {{"detail_page.html", detailTables()}, {"summary_page.html", summaryTables()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    opened_.clear();
    const fs::path page = exportHtml(pageInput(c.tables, root()));
    EXPECT_EQ(page, root() / "Html_Out" / "Report_20250305_0907.html");
    EXPECT_EQ(opened_, std::vector<fs::path>{page});
    const std::string html = test::readFile(page);
    testing::expectGolden(c.golden, rt::StrTran(html, home_.path().string(), "$HOME"));
    int status = -1;
    const std::string parsed = python("parse_html.py", page, &status);
    EXPECT_EQ(status, 0) << parsed;
    // What a reader sees: the letters and characters as typed, in UTF-8.
    EXPECT_NE(parsed.find("td\tArpa & Mısır <ezme>"), std::string::npos) << parsed;
    EXPECT_NE(parsed.find("td\tSüt ineği, 600 kg, 35 kg süt/gün"), std::string::npos);
    EXPECT_NE(parsed.find("td\tSüt Ration.RVD"), std::string::npos);
    EXPECT_NE(parsed.find("h4\t§ COST STATUS:"), std::string::npos);
  }
}

TEST_F(ExportTest, TextsAreEscapedAndTurkishLettersWrittenAsReferences) {
  const std::pair<const char*, const char*> cases[] = {
      {"Çiğ Süt İşletmesi", "&#199;i&#287; S&#252;t &#304;&#351;letmesi"},
      {"ÖĞÜŞ ıöç", "&#214;&#286;&#220;&#350; &#305;&#246;&#231;"},
      {"§ RATION: ", "&sect; RATION: "},
      {"A & B <c> \"d\"", "A &amp; B &lt;c&gt; &quot;d&quot;"},
      {"&#252;", "&amp;#252;"},  // a typed reference is shown as typed, not as ü
      {"Âé 12.500", "Âé 12.500"},  // other letters stay as they are (UTF-8)
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(turkishToEntity(text), expected) << text;
}

TEST_F(ExportTest, LogoIsAFileUrl) {
  EXPECT_EQ(fileUrl("/home/a b/Vexa_Qlv27E SysData/Logo_In/OLogox.png"),
            "file:///home/a%20b/Vexa_Qlv27E%20SysData/Logo_In/OLogox.png");
  EXPECT_EQ(fileUrl("/tmp/ş&x.png"), "file:///tmp/%C5%9F%26x.png");
}

// The page links the logo only when the installation has it: a new installation has no
// Logo_In/OLogox.png, and its page shows no broken image. Every inline style is valid CSS
// (property: value declarations).
TEST_F(ExportTest, LogoOnlyWhenThereAndInlineStylesAreValidCss) {
  const fs::path logo = root() / "Logo_In" / "OLogox.png";
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "with the logo" : "without the logo");
    if (present) test::writeFile(logo, "\x89PNG");
    const std::string html = htmlPage(buildReportPage(pageInput(detailTables(), root())));
    EXPECT_EQ(html.find("<img"), present ? html.find("<img src=\"" + fileUrl(logo) + "\"") : std::string::npos);
    EXPECT_EQ(html.find("<img") != std::string::npos, present);
    int styles = 0;
    for (std::size_t at = html.find("style=\""); at != std::string::npos; at = html.find("style=\"", at + 1)) {
      const std::size_t begin = at + 7, end = html.find('"', begin);
      ASSERT_NE(end, std::string::npos);
      const std::string style = html.substr(begin, end - begin);
      ++styles;
      std::istringstream declarations(style);
      for (std::string d; std::getline(declarations, d, ';');) {
        if (rt::IsBlank(d)) continue;
        const std::size_t colon = d.find(':');
        ASSERT_NE(colon, std::string::npos) << "\"" << d << "\" in style=\"" << style << "\"";
        const std::string property = rt::AllTrim(d.substr(0, colon));
        EXPECT_EQ(property.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << property;
        EXPECT_FALSE(rt::IsBlank(d.substr(colon + 1))) << style;
      }
    }
    EXPECT_GE(styles, 6);
  }
}

// Which footnotes a page carries.
TEST_F(ExportTest, FootnotesFollowTheKindOfReport) {
  const std::string marginal = "*Marginal Price Change for Use.";
  const std::string shadow =
      "***Change in formula cost corresponding to a one-unit change at the limit value.";
  const std::string gpd = "GPD: Given Per Day";
  const struct {
    const char* name;
    bool summary, manual;
    int selected, feeds;
    std::vector<std::string> footnotes;
  } cases[] = {
      {"some feed left out", false, false, 2, 3, {marginal, "**", shadow, gpd}},
      {"every feed selected", false, false, 3, 3, {shadow, gpd}},
      {"manual detail", false, true, 2, 3, {gpd}},
      {"summary", true, false, 2, 3, {gpd}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportTables t = c.summary ? summaryTables() : detailTables();
    t.selectedFeedCount = c.selected;
    t.runFeedCount = c.feeds;
    PageInput in = pageInput(t, root());
    in.manual = c.manual;
    std::vector<std::string> footnotes;
    for (const PageBlock& b : buildReportPage(in).blocks) {
      if (b.kind != PageBlock::Kind::Footnote) continue;
      footnotes.push_back(b.text.rfind("**The", 0) == 0 ? "**" : b.text);
    }
    EXPECT_EQ(footnotes, c.footnotes);
  }
}

// Empty tables leave out their sections but never the headings that always show.
TEST_F(ExportTest, EmptyTablesKeepTheFixedHeadings) {
  ReportTables detail;
  ReportTables summary;
  summary.summaryReport = true;
  summary.selectedFeedCaptions = summaryTables().selectedFeedCaptions;  // captions without rows: no table
  const std::pair<ReportTables*, std::vector<std::string>> cases[] = {
      {&detail, {"§ ANIMAL DEFINITION: ", "§ RATION: ", "§ COST STATUS:", "§ LIMITATIONS"}},
      {&summary,
       {"§ ANIMAL DEFINITION: ", "§ RATION: ", "§ COST STATUS:", "§ CURRENT SOLUTION"}},
  };
  for (const auto& [tables, headings] : cases) {
    std::vector<std::string> seen;
    int dataTables = 0;
    for (const PageBlock& b : buildReportPage(pageInput(*tables, root())).blocks) {
      if (b.kind == PageBlock::Kind::Heading || b.kind == PageBlock::Kind::SubHeading) {
        seen.push_back(b.text);
      }
      dataTables += b.kind == PageBlock::Kind::DataTable;
    }
    EXPECT_EQ(seen, headings);
    EXPECT_EQ(dataTables, 0);
  }
}

// A second export in the same minute replaces the first once it is complete, and nothing is
// left beside it.
TEST_F(ExportTest, TwoExportsInOneMinuteReplaceTheFirst) {
  ReportTables first = detailTables();
  ReportTables second = detailTables();
  second.costStatusText = "Daily Cost = 91.10 per Animal TL/Day";
  const fs::path a = exportHtml(pageInput(first, root()));
  const fs::path b = exportHtml(pageInput(second, root()));
  ASSERT_EQ(a, b);
  const std::string html = test::readFile(b);
  EXPECT_NE(html.find("91.10"), std::string::npos);
  EXPECT_EQ(html.find("85.40"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(b.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(opened_.size(), 2u);
  EXPECT_TRUE(prompter_.messages().empty());
}

// The export folders are made when missing; a folder that cannot be made is reported and
// nothing is opened.
TEST_F(ExportTest, FailedWriteIsReportedAndNothingOpens) {
  test::writeFile(root() / "Html_Out", "a file where the folder should be");
  EXPECT_TRUE(exportHtml(pageInput(detailTables(), root())).empty());
  EXPECT_TRUE(opened_.empty());
  const std::vector<std::string> expected = {
      "The report could not be saved!",
      "The report could not be generated: \n" +
          (root() / "Html_Out" / "Report_20250305_0907.html").string()};
  EXPECT_EQ(prompter_.messages(), expected);
}

TEST_F(ExportTest, ValueCellsReadAsNumbersWithTheirDecimals) {
  const struct {
    const char* text;
    bool number;
    double value;
    int decimals;
  } cases[] = {
      {"12.500", true, 12.5, 3}, {"-0.044", true, -0.044, 3}, {"60", true, 60, 0},
      {"100.00", true, 100, 2},  {"-", false, 0, 0},          {"< 0.000", false, 0, 0},
      {"", false, 0, 0},         {"1.2.3", false, 0, 0},      {"1e5", false, 0, 0},
      {".", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto n = cellNumber(c.text);
    ASSERT_EQ(n.has_value(), c.number);
    if (!n) continue;
    EXPECT_DOUBLE_EQ(n->value, c.value);
    EXPECT_EQ(n->decimals, c.decimals);
  }
}

// The workbook read back by openpyxl holds every heading and every table cell of the page in
// order, captions and headings bold, number cells as numbers with their decimals.
TEST_F(ExportTest, WorkbookHoldsThePageInOrder) {
  for (const ReportTables& tables : {detailTables(), summaryTables()}) {
    const PageInput in = pageInput(tables, root());
    const fs::path book = exportWorkbook(in);
    ASSERT_EQ(book, root() / "Excel_Out" / makeReportFileName("Report", "xlsx", stamp_));
    EXPECT_TRUE(fs::exists(root() / "Html_Out" / makeReportFileName("Report", "html", stamp_)));
    // Nothing of the writing is left beside the workbook.
    EXPECT_EQ(std::distance(fs::directory_iterator(book.parent_path()), fs::directory_iterator()), 1);
    int status = -1;
    const std::vector<std::string> cells = splitLines(python("read_workbook.py", book, &status));
    ASSERT_EQ(status, 0) << (cells.empty() ? "" : cells.front());
    ASSERT_GT(cells.size(), 3u);
    EXPECT_EQ(cells[0], "sheet\tReport\t0");  // no logo file: no picture

    // What the page shows, in order: kind (n/s), bold, text.
    const ReportPage page = buildReportPage(in);
    std::vector<std::string> expected = {"s\t1\t05/03/2025", "s\t1\t" + page.title};
    auto add = [&](bool number, bool bold, const std::string& text) {
      if (!text.empty()) expected.push_back(std::string(number ? "n" : "s") + "\t" +
                                            (bold ? "1" : "0") + "\t" + text);
    };
    for (const PageBlock& b : page.blocks) {
      switch (b.kind) {
        case PageBlock::Kind::Heading:
        case PageBlock::Kind::SubHeading: add(false, true, b.text); break;
        case PageBlock::Kind::Note:
        case PageBlock::Kind::Footnote: add(false, false, b.text); break;
        case PageBlock::Kind::LineTable:
          for (const auto& l : b.lines) add(false, false, l);
          break;
        case PageBlock::Kind::DataTable:
          for (const auto& row : b.captions) {
            for (const auto& c : row) add(false, true, c);
          }
          for (const auto& row : b.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
              add(!labelText(b, i, row[i]) && cellNumber(row[i]).has_value(), false, row[i]);
            }
          }
          break;
      }
    }
    std::vector<std::string> seen;
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const std::size_t third = cells[i].find('\t', cells[i].find('\t') + 1);
      seen.push_back(cells[i].substr(third + 1));
    }
    EXPECT_EQ(seen, expected);
    // The unselected feed's price is a number cell; names, limit types and "< 0.000" are text.
    const auto kindOf = [&cells](const std::string& text) {
      for (const std::string& line : cells) {
        std::vector<std::string> f;
        std::istringstream in(line);
        for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
        if (f.size() == 5 && f[4] == text) return f[2];
      }
      return std::string("missing");
    };
    if (!tables.unselectedFeedRows.empty()) {
      EXPECT_EQ(kindOf("14.500"), "n");
      EXPECT_EQ(kindOf("-3.125"), "n");
      EXPECT_EQ(kindOf("Soya küspesi"), "s");
      EXPECT_EQ(kindOf("Min"), "s");
      EXPECT_EQ(kindOf("< 0.000"), "s");
    }
  }
}

TEST_F(ExportTest, WorkbookCarriesTheLogoWhenItsFileExists) {
  const fs::path logo = root() / "Logo_In" / "OLogox.png";
  fs::create_directories(logo.parent_path());
  // A 1x1 PNG.
  static const unsigned char kPng[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F,
      0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
      0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00,
      0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  test::writeFile(logo, std::string(reinterpret_cast<const char*>(kPng), sizeof kPng));
  // A minute of its own: this test shares no file name with the other workbook test either.
  stamp_ = {rt::Date::fromYmd(2025, 3, 6), 14, 30};
  const fs::path book = exportWorkbook(pageInput(detailTables(), root()));
  ASSERT_EQ(book, root() / "Excel_Out" / "Report_20250306_1430.xlsx");
  int status = -1;
  const std::vector<std::string> cells = splitLines(python("read_workbook.py", book, &status));
  ASSERT_EQ(status, 0) << (cells.empty() ? "" : cells.front());
  EXPECT_EQ(cells.at(0), "sheet\tReport\t1");
}

// With no PDF printer the PDF export says so and opens nothing.
TEST_F(ExportTest, PdfWithoutPrinterIsReported) {
  setPdfPrinter(nullptr);
  EXPECT_TRUE(exportPdf(pageInput(detailTables(), root())).empty());
  EXPECT_TRUE(opened_.empty());
  const auto messages = prompter_.messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ERROR: The PDF could not be created");
}

// The open dialogs over the earlier exports: the chosen file is opened, a cancel opens nothing.
TEST_F(ExportTest, OpenDialogsOfferTheEarlierExports) {
  prompter_.path(std::string("/x/Report_20250101_1200.xlsx")).path(std::nullopt);
  openExcelExport();
  openPdfExport();
  EXPECT_EQ(opened_, std::vector<fs::path>{"/x/Report_20250101_1200.xlsx"});
  ASSERT_EQ(prompter_.shown().size(), 2u);
  EXPECT_EQ(prompter_.shown()[0].kind, "open");
  EXPECT_EQ(prompter_.shown()[0].caption, "Open...");
}

}  // namespace
}  // namespace vexa::reports
