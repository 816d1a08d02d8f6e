/*
 * Tests the report module's saving and showing of reports. writeReportFile stores the text and,
 * only on success, makes the path and text the current report; a failure shows an error prompt and
 * leaves the last good report in place. The viewer number chosen in the settings decides which
 * ViewerActions callback showCurrentReport or showFreshSolutionReport calls. The fresh-report
 * flags are raised only while that callback runs. Text editors are looked up through VISUAL,
 * EDITOR and PATH. Requirement-model reports go to the temp data folder. setSummary clears the row
 * tables of the report tables.
 */
#include "reports/current_report.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/settings_store.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/env_guard.h"
#include "platform/win/places.h"
#include "reports/report_tables.h"
#include "support/test_support.h"

namespace vexa::reports {
namespace {

namespace fs = std::filesystem;

class CurrentReportTest : public ::testing::Test {
 protected:
  // Clears the process-wide current report and keeps a copy of the settings for TearDown to
  // restore, so no test sees another test's report or viewer choice.
  void SetUp() override {
    currentReport() = {};
    saved_ = settings();
  }
  void TearDown() override { settings() = saved_; }

  // Each test gets its own home folder, and the paths below are built inside it.
  test::TempHome home_;
  // Records every message and prompt shown, so the tests can check what the user would see.
  ScriptedPrompter prompter_;
  AppSettings saved_;
};

TEST_F(CurrentReportTest, WriteKeepsPathAndTextAsTheCurrentReport) {
  const fs::path file = home_.path() / "Süt ration.TXT";
  const std::string text = "     § COST STATUS: Çiğ\r\nline 2\r\n";
  ASSERT_TRUE(writeReportFile(file, text));
  // The bytes are written as held: UTF-8 letters and CR LF line ends stay unchanged.
  EXPECT_EQ(test::readFile(file), text);  // written as held: UTF-8, CR LF kept
  EXPECT_EQ(currentReport().reportFile, file.string());
  EXPECT_EQ(currentReport().reportText, text);
  // A shorter report replaces the whole file.
  ASSERT_TRUE(writeReportFile(file, "x"));
  EXPECT_EQ(test::readFile(file), "x");
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(CurrentReportTest, FailedWritesLeaveTheLastGoodReportAndTellTheUser) {
  const fs::path good = home_.path() / "good.TXT";
  ASSERT_TRUE(writeReportFile(good, "good"));
  // Both kinds of failure each show one prompt, and neither replaces the current report.
  EXPECT_FALSE(writeReportFile(home_.path() / "no such folder" / "a.TXT", "bad"));
  EXPECT_FALSE(writeReportFile(home_.path(), "a folder is no file"));
  EXPECT_EQ(currentReport().reportFile, good.string());
  EXPECT_EQ(currentReport().reportText, "good");
  ASSERT_EQ(prompter_.shown().size(), 2u);
  EXPECT_EQ(prompter_.shown()[0].caption, "Error...");
  EXPECT_EQ(prompter_.shown()[0].text,
            "Error creating report file!\n\na.TXT in " + (home_.path() / "no such folder").string() +
                ": No such file or directory.\n\nThen try again...");
  EXPECT_NE(prompter_.shown()[1].text.find("Is a directory."), std::string::npos) << prompter_.shown()[1].text;
  EXPECT_EQ(prompter_.shown()[0].icon, MsgIcon::Error);
}

TEST_F(CurrentReportTest, FailedWriteLeavesAnOldFileAsItWas) {
  const fs::path file = home_.path() / "old.TXT";
  test::writeFile(file, "old");
  // The file is made read-only, so the write fails on an existing file.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_FALSE(writeReportFile(file, "new"));
  // The failed write must not have truncated the old file before failing.
  EXPECT_EQ(test::readFile(file), "old");
  // Owner permissions are restored so that the temp home can be removed.
  fs::permissions(file, fs::perms::owner_all);
}

TEST_F(CurrentReportTest, ReportPathBesideTheProblemOrInTheWordpadFolder) {
  // Beside the problem file, only the extension changes to .TXT.
  EXPECT_EQ(solutionReportPath("/data/Data/My Ration.RVD", false), "/data/Data/My Ration.TXT");
  // In the other case the report goes to Vexa_TData under the home folder, with the blank in the
  // name replaced by an underscore.
  EXPECT_EQ(solutionReportPath("/data/Data/My Ration.RVD", true),
            home_.path() / "Vexa_TData" / "My_Ration.TXT");
}

TEST_F(CurrentReportTest, ViewerNumbers) {
  setActiveViewer(0);
  EXPECT_EQ(activeViewer(), 0u);
  // Viewer numbers 1 to 6 are kept as given.
  for (unsigned v = 1; v <= 6; ++v) {
    setActiveViewer(v);
    EXPECT_EQ(activeViewer(), v);
  }
  // 7 is out of range and brings the viewer back to 0, with the Excel view left off.
  setActiveViewer(7);
  EXPECT_EQ(activeViewer(), 0u);
  EXPECT_FALSE(settings().viewAsExcel);
}

TEST_F(CurrentReportTest, DispatcherActsOnTheChosenViewer) {
  std::vector<std::string> calls;
  ViewerActions actions;
  actions.showReportInEditor = [&] { calls.push_back("editor"); };
  actions.exportHtmlReport = [&] { calls.push_back("html"); };
  actions.openHtmlExport = [&] { calls.push_back("open html"); };
  actions.exportPdfReport = [&] { calls.push_back("pdf"); };
  actions.openExcelExport = [&] { calls.push_back("open xls"); };

  // No viewer chosen yet (a new settings store): the report still shows, in the own editor.
  setActiveViewer(0);
  showCurrentReport(actions);
  EXPECT_EQ(calls, std::vector<std::string>{"editor"});
  calls.clear();
  setActiveViewer(kViewerPad);
  showCurrentReport(actions);
  setActiveViewer(kViewerHtml);
  // The calls run in this order: editor for Pad, open-html for the current report, html export for
  // a fresh one, pdf export, then open-xls. A fresh Excel report has no action set, so nothing is
  // added.
  showCurrentReport(actions);  // no fresh report: the open dialog over the export folder
  showFreshSolutionReport(actions, false);
  setActiveViewer(kViewerPdf);
  showFreshSolutionReport(actions, true);
  setActiveViewer(kViewerExcel);
  showCurrentReport(actions);
  setActiveViewer(kViewerExcel);
  showFreshSolutionReport(actions, false);  // no action given: nothing happens
  EXPECT_EQ(calls, (std::vector<std::string>{"editor", "open html", "html", "pdf", "open xls"}));
  // Both fresh flags are down again once the dispatch has returned.
  EXPECT_FALSE(currentReport().newSolutionReport);
  EXPECT_FALSE(currentReport().manualReport);
}

TEST_F(CurrentReportTest, FreshFlagsAreRaisedOnlyWhileTheViewerRuns) {
  bool fresh = false, manual = false;
  ViewerActions actions;
  // Captures the flags while the callback runs, since they are lowered after it returns.
  actions.showReportInEditor = [&] {
    fresh = currentReport().newSolutionReport;
    manual = currentReport().manualReport;
  };
  setActiveViewer(kViewerPad);
  showFreshSolutionReport(actions, true);
  EXPECT_TRUE(fresh);
  EXPECT_TRUE(manual);
  EXPECT_FALSE(currentReport().newSolutionReport);
}

TEST_F(CurrentReportTest, MissingTextEditorIsReportedClearly) {
  test::EnvGuard env;
  // With no editor variables and a PATH that finds nothing, no editor can be found.
  env.unset("VISUAL").unset("EDITOR").set("PATH", (home_.path() / "empty").string());
  ASSERT_TRUE(writeReportFile(home_.path() / "r.TXT", "report"));
  EXPECT_FALSE(hasWordProcessor());
  setActiveViewer(kViewerNotepad);
  // Empty actions: the Notepad and WordPad viewers each report the missing editor, which gives two
  // messages.
  showCurrentReport({});
  setActiveViewer(kViewerWordpad);
  showCurrentReport({});
  ASSERT_EQ(prompter_.messages().size(), 2u);
  EXPECT_NE(prompter_.messages()[0].find("No text editor was found"), std::string::npos);
  EXPECT_EQ(prompter_.shown()[0].caption, "Error...");
}

TEST_F(CurrentReportTest, TextEditorOpensTheReportFile) {
  test::EnvGuard env;
  const fs::path seen = home_.path() / "seen.txt";
  const fs::path editor = home_.path() / "fake-editor";
  // The fake editor writes its first argument to a temporary file and renames it, so the test
  // never reads half a file.
  test::writeFile(editor, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + seen.string() + ".tmp\"\nmv \"" +
                              seen.string() + ".tmp\" \"" + seen.string() + "\"\n");
  fs::permissions(editor, fs::perms::owner_all);
  env.set("VISUAL", editor.string());
  const fs::path report = home_.path() / "My Ration.TXT";
  ASSERT_TRUE(writeReportFile(report, "report"));
  EXPECT_TRUE(hasWordProcessor());
  openInTextEditor();
  // Polls every 10 ms, up to 500 times, about five seconds, for the editor's file to appear.
  for (int i = 0; i < 500 && !fs::exists(seen); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(test::readFile(seen), report.string());  // one argument, blanks and all
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(CurrentReportTest, NoReportYetWithTheDesktopOpener) {
  test::EnvGuard env;
  const fs::path bin = home_.path() / "bin";
  // The stub opener exits at once. SetUp left no current report, so the message is shown instead
  // of a launch.
  test::writeFile(bin / "xdg-open", "#!/bin/sh\nexit 0\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  env.unset("VISUAL").unset("EDITOR").set("PATH", bin.string());
  openInWordProcessor();
  EXPECT_EQ(prompter_.messages(), (std::vector<std::string>{"There is no report to show."}));
}

TEST_F(CurrentReportTest, RequirementReportRoadWritesToTempDataAndShowsThatFile) {
  const RequirementResult run = writeRequirementReport("FENQ_SBIH.TXT", "REPORT\r\n");
  // The run reports changed decimals and a file in the temp data folder holding the text as given.
  ASSERT_TRUE(run.decimalsChanged);
  EXPECT_EQ(fs::path(run.reportFile), win::tempDataFolder() / "FENQ_SBIH.TXT");
  EXPECT_EQ(test::readFile(run.reportFile), "REPORT\r\n");

  // A later report became current: the road still shows the model's own file.
  ASSERT_TRUE(writeReportFile(home_.path() / "other.TXT", "OTHER"));
  setActiveViewer(kViewerPad);
  std::string shown;
  ViewerActions actions;
  actions.showReportInEditor = [&] { shown = currentReport().reportText; };
  // The requirement road shows the run's own file, not the later current report, and makes that
  // file current again.
  EXPECT_TRUE(showRequirementReport(run, actions));
  EXPECT_EQ(shown, "REPORT\r\n");
  EXPECT_EQ(currentReport().reportFile, run.reportFile);
}

TEST_F(CurrentReportTest, RequirementRunWithoutReportShowsWhyOrNothing) {
  ViewerActions actions;
  bool opened = false;
  actions.showReportInEditor = [&] { opened = true; };
  RequirementResult cancelled;
  // An empty result, as after a cancel, returns false and shows nothing.
  EXPECT_FALSE(showRequirementReport(cancelled, actions));
  EXPECT_TRUE(prompter_.shown().empty());
  RequirementResult refused;
  refused.note = "BCS must lie between 1 and 5.";
  // A refused run shows its note as the only message and opens no viewer.
  EXPECT_FALSE(showRequirementReport(refused, actions));
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0], refused.note);
  EXPECT_FALSE(opened);
}

TEST(ReportTablesReset, SummaryAndDetailResetEveryTable) {
  // The report tables are process-wide; this test sets them directly without the fixture.
  ReportTables& t = reportTables();
  t.nutrientLimitCaptions = {{"x"}};
  t.extraRows = {{"y"}};
  t.costStatusText = "cost";
  t.selectedFeedCount = 3;
  // setSummary clears the caption and extra-row tables but keeps the cost status text and the
  // selected feed count.
  setSummary(true);
  EXPECT_TRUE(t.summaryReport);
  EXPECT_TRUE(t.nutrientLimitCaptions.empty() && t.extraRows.empty());
  EXPECT_EQ(t.costStatusText, "cost");
  EXPECT_EQ(t.selectedFeedCount, 3);
  t.selectedFeedRows = {{"z"}};
  // Switching back to detail clears the selected feed rows as well.
  setSummary(false);
  EXPECT_FALSE(t.summaryReport);
  EXPECT_TRUE(t.selectedFeedRows.empty());
}

}  // namespace
}  // namespace vexa::reports
