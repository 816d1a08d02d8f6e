// The report commands reached as a user reaches them, through the main window's menu: the
// exports of a fresh solution report (Solution > Optimal with the HTML, spreadsheet or PDF
// viewer chosen), the open dialog over earlier exports, Report > Feed Ingredient Prices and
// Report > Active Matrix.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/navigation_pane.h"
#include "app/ui/small_ration_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "optimizer/report_parameters.h"
#include "optimizer/small_ration.h"
#include "reports/current_report.h"
#include "reports/exports.h"
#include "reports/html_report.h"
#include "reports/ui/report_editor_window.h"
#include "reports/ui/report_editors.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class ReportCommands : public test::SmallRationWindowTest {
 protected:
  void SetUp() override {
    SmallRationWindowTest::SetUp();
    settings().reportSelectedFeeds = settings().reportUnselectedFeeds = settings().reportNutrientLimits = true;
    previousOpener_ = reports::setExportOpener([this](const fs::path& f) { opened_.push_back(f); });
    previousClock_ = reports::setExportClock(
        [] { return reports::ExportStamp{rt::Date::fromYmd(2025, 3, 5), 9, 7}; });
    window->enableMenuCommands();
  }
  void TearDown() override {
    reports::setExportOpener(previousOpener_);
    reports::setExportClock(previousClock_);
    SmallRationWindowTest::TearDown();
  }

  // Clicks a main-menu item and lets the command run after the click.
  void click(int id) {
    QAction* item = window->commands()->action(id);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QApplication::processEvents();
  }

  size_t editors() const { return window->reportEditors().editorWindows().size(); }

  std::vector<fs::path> opened_;
  reports::ExportOpener previousOpener_;
  reports::ExportClock previousClock_;
};

std::string run(const std::string& command) {
  int status = -1;
  std::string out = test::runCommand(command + " 2>&1", &status);
  EXPECT_EQ(status, 0) << command << "\n" << out;
  return out;
}

// Solution > Optimal with each export viewer: the export is written under the data root,
// named by the minute, and opened; no editor window shows.
TEST_F(ReportCommands, FreshSolutionReportBecomesTheChosenExport) {
  const struct {
    unsigned viewer;
    const char* file;
  } cases[] = {
      {reports::kViewerHtml, "Html_Out/Report_20250305_0907.html"},
      {reports::kViewerExcel, "Excel_Out/Report_20250305_0907.xlsx"},
      {reports::kViewerPdf, "PDF_Out/Report_20250305_0907.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    opened_.clear();
    reports::setActiveViewer(c.viewer);
    click(cmd::ID_OPTIMAL);
    const fs::path expected = sysDataPath() / c.file;
    EXPECT_EQ(opened_, std::vector<fs::path>{expected});
    EXPECT_TRUE(fs::is_regular_file(expected));
    EXPECT_EQ(editors(), 0u);
    EXPECT_EQ(reports::activeViewer(), c.viewer);
    EXPECT_FALSE(reports::currentReport().newSolutionReport);
  }
  // The fixture's ration names a ratio of an unknown nutrient, which the run reports; an export
  // says nothing.
  for (const auto& m : prompter.messages()) {
    EXPECT_EQ(m.find("could not"), std::string::npos) << m;
    EXPECT_EQ(m.find("ERROR"), std::string::npos) << m;
  }

  // The PDF holds the title, the cost text and a feed name; page 1 is left as a picture.
  const fs::path pdf = sysDataPath() / "PDF_Out/Report_20250305_0907.pdf";
  const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
  EXPECT_NE(text.find("OPTIMAL & MANUAL RATION"), std::string::npos) << text;
  EXPECT_NE(text.find("Daily Cost = "), std::string::npos) << text;
  EXPECT_NE(text.find("Soybean meal"), std::string::npos) << text;
  EXPECT_NE(text.find("LIMITATIONS"), std::string::npos) << text;
  const fs::path picture = test::artifactDir() / "export_pdf_page1";
  fs::create_directories(picture.parent_path());
  run("pdftoppm -png -r 70 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + picture.string() + "'");
  EXPECT_TRUE(fs::exists(picture.string() + ".png"));
}

// Results > Observe in Editor/Viewer with an export viewer and no fresh report: the open
// dialog over that export folder; a cancelled dialog opens nothing.
TEST_F(ReportCommands, ViewerWithoutFreshReportOffersEarlierExports) {
  reports::setActiveViewer(reports::kViewerExcel);
  prompter.path(std::nullopt).path((sysDataPath() / "Excel_Out/Report_1.xlsx").string());
  click(cmd::ID_VIEWER);
  EXPECT_TRUE(opened_.empty());
  click(cmd::ID_VIEWER);
  EXPECT_EQ(opened_, std::vector<fs::path>{sysDataPath() / "Excel_Out/Report_1.xlsx"});
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[0].kind, "open");
  EXPECT_EQ(editors(), 0u);
}

// The two text reports, from the Report menu and the navigation bar's Data Reports: each is
// written and shown in the report editor, with the editor and with each export viewer chosen
// (the exports are built from a solution's tables); the viewer stays chosen.
TEST_F(ReportCommands, TextReportsShowInTheEditorWithEveryViewer) {
  const fs::path priceList = sysDataPath() / "Temp_Data" / "Feed_Ingredient_Price_list.TXT";
  const fs::path matrixReport = home.path() / "Dairy.TXT";
  const struct {
    const char* name;
    int id;
    const char* navigationItem;
    fs::path file;
    const char* text;
  } reportsToShow[] = {
      {"prices", cmd::ID_PRICES, "ASFEDPRICELIST", priceList, "FEED MATERIAL PRICES"},
      {"active matrix", cmd::ID_MATRIX_REPORT, "ACTIVEMATRIXREPORT", matrixReport, "ACTIVE MATRIX REPORT"},
  };
  for (const auto& r : reportsToShow) {
    for (const unsigned viewer : {reports::kViewerPad, reports::kViewerHtml, reports::kViewerPdf,
                                  reports::kViewerExcel, reports::kNoViewer}) {
      for (const bool navigation : {false, true}) {
        SCOPED_TRACE(std::string(r.name) + (navigation ? ", navigation bar" : ", menu") +
                     ", viewer " + std::to_string(viewer));
        window->reportEditors().closeReportEditors();
        QApplication::processEvents();
        window->enableMenuCommands();
        reports::currentReport() = {};
        reports::setActiveViewer(viewer);
        if (navigation) {
          window->navigationPane()->navigationItemClicked(r.navigationItem);
          QApplication::processEvents();
        } else {
          click(r.id);
        }
        EXPECT_EQ(reports::currentReport().reportFile, r.file.string());
        EXPECT_NE(test::readFile(r.file).find(r.text), std::string::npos);
        ASSERT_EQ(editors(), 1u) << "the report is shown";
        EXPECT_EQ(window->reportEditors().editorWindows()[0]->shortFileName(), r.file.filename().string());
        EXPECT_EQ(reports::activeViewer(), viewer);
        EXPECT_TRUE(opened_.empty());
      }
    }
  }
  // The price list lists the program matrix of a first start.
  const std::string list = test::readFile(priceList);
  EXPECT_NE(list.find("  1 "), std::string::npos);
  for (const auto& m : prompter.messages()) ADD_FAILURE() << "unexpected message: " << m;
}

}  // namespace
}  // namespace vexa
