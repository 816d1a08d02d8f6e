/*
 * Checks QuickPrintJob, which collects printer output in its own buffer file in the temporary
 * folder and hands that file to the installed quick printer when printJob is called.
 * setQuickPrinter swaps the process-wide printer and returns the previous one, so each test puts
 * it back. A job prints once. On success the buffer is removed; on failure, or with no printer, it
 * is kept and its path returned. quickPrintPages splits buffered bytes back into pages of lines,
 * and two helpers classify port names.
 */
#include "util/quick_print_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;

namespace {

// A printer that keeps what it was given.
struct RecordingPrinter {
  RecordingPrinter() {
    // The callback reads the buffer file when called, so bytes holds what the job sent at print
    // time; returning true reports success.
    previous = setQuickPrinter([this](const fs::path& job, const std::string& port, std::string&) {
      bytes = readFile(job);
      ports.push_back(port);
      return true;
    });
  }
  // Restoring the previous printer keeps one test's recorder from serving later tests.
  ~RecordingPrinter() { setQuickPrinter(std::move(previous)); }
  QuickPrinter previous;
  std::string bytes;
  std::vector<std::string> ports;
};

}  // namespace

TEST(PrintQuick, BufferBytes) {
  struct Case {
    const char* name;
    std::function<void(QuickPrintJob&)> output;
    std::string bytes;
  };
  // Every text output is preceded by the margin, five spaces by default, so two printText calls
  // give two margins. printLine, and printText with true as its second argument, add CR LF, and
  // skipLines puts one margin before its line ends.
  const Case cases[] = {
      {"qout", [](QuickPrintJob& p) { p.printLine("Text"); }, "     Text\r\n"},
      {"two qqout", [](QuickPrintJob& p) { p.printText("a").printText("b"); }, "     a     b"},
      {"number", [](QuickPrintJob& p) { p.printLine(12); }, "     12\r\n"},
      {"no margin", [](QuickPrintJob& p) { p.setMargin(0).printLine("Text"); }, "Text\r\n"},
      {"skip", [](QuickPrintJob& p) { p.skipLines(3); }, "     \r\n\r\n\r\n"},
      {"reset", [](QuickPrintJob& p) { p.resetPrinter(); }, "\x1b" "E"},
      {"eject", [](QuickPrintJob& p) { p.ejectPage(); }, "\f\r"},
      {"eject without cr", [](QuickPrintJob& p) { p.ejectPage(false); }, "\f"},
      {"margin 2", [](QuickPrintJob& p) { p.setMargin(2).printText("x", true); }, "  x\r\n"},
  };
  for (const auto& c : cases) {
    RecordingPrinter printer;
    QuickPrintJob job;
    c.output(job);
    EXPECT_EQ(readFile(job.bufferFile()), c.bytes) << c.name;
    // A false second argument sends the buffer as it is, without the eject that printJob otherwise
    // adds.
    const PrintQuickAnswer answer = job.printJob("LPT1", false);
    EXPECT_TRUE(answer.printed) << c.name;
    EXPECT_EQ(printer.bytes, c.bytes) << c.name;
  }
}

TEST(PrintQuick, PrintItEjectsSendsAndRemovesTheBuffer) {
  RecordingPrinter printer;
  QuickPrintJob job;
  job.printLine("Line");
  const fs::path buffer = job.bufferFile();
  EXPECT_EQ(buffer.parent_path(), fs::temp_directory_path());
  const PrintQuickAnswer answer = job.printJob();
  EXPECT_TRUE(answer.printed);
  EXPECT_TRUE(answer.keptBuffer.empty());
  // The default port is LPT1, and the default eject appends a form feed and a carriage return.
  EXPECT_EQ(printer.bytes, "     Line\r\n\f\r");
  EXPECT_EQ(printer.ports, (std::vector<std::string>{"LPT1"}));
  EXPECT_FALSE(fs::exists(buffer));
  // One job per object: later output and a second printJob are refused.
  job.printLine("late");
  const PrintQuickAnswer again = job.printJob("Other");
  EXPECT_FALSE(again.printed);
  EXPECT_FALSE(again.error.empty());
  EXPECT_EQ(printer.ports.size(), 1u);
}

TEST(PrintQuick, EachObjectHasItsOwnBuffer) {
  RecordingPrinter printer;
  QuickPrintJob first;
  QuickPrintJob second;
  EXPECT_NE(first.bufferFile(), second.bufferFile());
  first.printLine("one");
  second.printLine("two");
  EXPECT_TRUE(first.printJob("LPT1", false).printed);
  EXPECT_EQ(printer.bytes, "     one\r\n");
  EXPECT_TRUE(second.printJob("LPT1", false).printed);
  EXPECT_EQ(printer.bytes, "     two\r\n");
  fs::path dropped;
  {
    QuickPrintJob unprinted;
    unprinted.printLine("never");
    dropped = unprinted.bufferFile();
    EXPECT_TRUE(fs::exists(dropped));
  }
  // An object destroyed without printing removes its buffer.
  EXPECT_FALSE(fs::exists(dropped));
}

TEST(PrintQuick, APrinterThatFailsKeepsTheBufferAndSaysSo) {
  QuickPrinter previous = setQuickPrinter([](const fs::path&, const std::string& port, std::string& error) {
    error = "Printer " + port + " is not ready.";
    return false;
  });
  fs::path kept;
  {
    QuickPrintJob job;
    job.printLine("Keep me");
    const PrintQuickAnswer answer = job.printJob("Nowhere");
    EXPECT_FALSE(answer.printed);
    EXPECT_EQ(answer.error, "Printer Nowhere is not ready.");
    EXPECT_EQ(answer.keptBuffer, job.bufferFile());
    kept = answer.keptBuffer;
  }
  // The kept buffer outlives its object and already holds the eject.
  EXPECT_EQ(readFile(kept), "     Keep me\r\n\f\r");
  fs::remove(kept);
  // Without any printer the job is kept as well.
  setQuickPrinter(nullptr);
  {
    QuickPrintJob job;
    const PrintQuickAnswer answer = job.printJob();
    EXPECT_FALSE(answer.printed);
    EXPECT_FALSE(answer.error.empty());
    // Even a job with no output leaves a buffer file to keep.
    ASSERT_FALSE(answer.keptBuffer.empty());
    EXPECT_TRUE(fs::exists(answer.keptBuffer));
    fs::remove(answer.keptBuffer);
  }
  setQuickPrinter(std::move(previous));
}

TEST(PrintQuick, PagesOfAJob) {
  using Pages = std::vector<std::vector<std::string>>;
  struct Case {
    std::string bytes;
    Pages pages;
  };
  // A page ends at a form feed, with or without a carriage return after it, and a line ends at CR
  // LF. The reset sequence is dropped, empty input is one empty page, and text after the last end
  // forms a page of its own.
  const Case cases[] = {
      {"", {{}}},
      {"     a\r\n     b\r\n\f\r", {{"     a", "     b"}}},
      {"\x1b" "E     one\r\n\f\r     two\r\n\f\r", {{"     one"}, {"     two"}}},
      {"x\f\ry", {{"x"}, {"y"}}},
      {"     \r\n\r\n\r\n", {{"     ", "", ""}}},
      {"\f\f\r", {{}, {}}},  // a blank page ejected, then the job's own end
      {"tail without end", {{"tail without end"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(quickPrintPages(c.bytes), c.pages) << c.bytes;
}

TEST(PrintQuick, Ports) {
  // Default ports are LPT1 in any case, with or without a colon, and PRN; a PDF port is any name
  // ending in .pdf in any case.
  for (const char* p : {"LPT1", "lpt1", "LPT1:", "PRN"}) EXPECT_TRUE(isDefaultPrinterPort(p)) << p;
  for (const char* p : {"LPT2", "Office", "", "x.pdf"}) EXPECT_FALSE(isDefaultPrinterPort(p)) << p;
  for (const char* p : {"/tmp/job.pdf", "JOB.PDF"}) EXPECT_TRUE(isPdfPort(p)) << p;
  for (const char* p : {"pdf", "LPT1", "job.pdfx"}) EXPECT_FALSE(isPdfPort(p)) << p;
}
