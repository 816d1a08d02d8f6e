/*
 * Prints QuickPrintJob jobs through printQuickJob, installed for each test by Installed. The first
 * test prints two pages into a PDF, checks with pdfinfo and pdftotext that the eject split the
 * pages and that margins indent the lines, and that the buffer file is gone after printing. The
 * second shows that a printer name that does not exist leaves the job in a kept buffer file with
 * an error text.
 */
#include "util/ui/quick_printer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"
#include "util/quick_print_job.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::artifactDir;
using vexa::test::runCommand;

namespace {

struct Installed {
  // setQuickPrinter returns the printer it replaces, which the destructor puts back so later tests
  // see the old one.
  Installed() { previous = setQuickPrinter(printQuickJob); }
  ~Installed() { setQuickPrinter(std::move(previous)); }
  QuickPrinter previous;
};

}  // namespace

TEST(QuickPrinter, PrintsAJobIntoAPdf) {
  Installed printer;
  const fs::path pdf = artifactDir() / "quick_print.pdf";
  // Removed first so a PDF from an earlier run cannot satisfy the exists check.
  fs::remove(pdf);
  QuickPrintJob job;
  job.resetPrinter();
  job.setMargin(0).printLine("Ration list");
  job.setMargin(5).printLine("Barley").printLine(12.5);
  job.ejectPage();
  job.printLine("Second page");
  const fs::path buffer = job.bufferFile();
  const PrintQuickAnswer answer = job.printJob(pdf.string());
  ASSERT_TRUE(answer.printed) << answer.error;
  EXPECT_FALSE(fs::exists(buffer));
  ASSERT_TRUE(fs::exists(pdf));

  int status = 0;
  const std::string info = runCommand("pdfinfo '" + pdf.string() + "'", &status);
  ASSERT_EQ(status, 0);
  const std::size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  // "Pages:" is 6 characters long, so the count follows it; stoi skips the spaces before it.
  EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2) << info;
  const std::string text = runCommand("pdftotext -layout '" + pdf.string() + "' -", &status);
  ASSERT_EQ(status, 0);
  // pdftotext puts a form feed between pages, so the text before it is page one.
  const std::size_t eject = text.find('\f');
  ASSERT_NE(eject, std::string::npos) << text;
  const std::string first = text.substr(0, eject);
  // Margin 5 shows as five leading spaces before "Barley" and "12.5", margin 0 as none.
  EXPECT_NE(first.find("Ration list\n     Barley\n     12.5"), std::string::npos) << first;
  // The reset sequence prints nothing: the page begins with the heading.
  EXPECT_EQ(first.substr(first.find_first_not_of(" \n"), 11), "Ration list") << first;
  EXPECT_NE(text.substr(eject).find("Second page"), std::string::npos) << text;
  EXPECT_EQ(first.find("Second page"), std::string::npos);
}

TEST(QuickPrinter, APrinterThatIsNotThereKeepsTheJob) {
  Installed printer;
  QuickPrintJob job;
  job.printLine("Kept");
  const PrintQuickAnswer answer = job.printJob("No Such Printer");
  EXPECT_FALSE(answer.printed);
  EXPECT_EQ(answer.error, "There is no printer named No Such Printer.");
  ASSERT_TRUE(fs::exists(answer.keptBuffer));
  // The kept buffer holds the job's bytes: five spaces of margin, the line, CR LF, then a form
  // feed and CR.
  EXPECT_EQ(vexa::test::readFile(answer.keptBuffer), "     Kept\r\n\f\r");
  fs::remove(answer.keptBuffer);
}
