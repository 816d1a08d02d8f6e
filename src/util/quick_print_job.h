#pragma once
// QuickPrintJob collects plain text with the printer's control characters for one quick listing
// and hands the finished job to the quick printer. The bytes go into a buffer file of the
// object's own in the temporary folder ("Printer-XXXXXX.Buf"), exactly as a line printer would
// take them: the left margin's blanks in front of every piece of output, line ends CR LF, form
// feeds (12), carriage returns (13) and the reset sequence ESC "E" (27, 69). Text is written
// as the program holds it (UTF-8), unconverted.
//
// printJob ends the job and gives the buffer to the quick printer, a hook that app start-up
// installs (util/ui/quick_printer.h prints it with Qt). The answer tells whether the printer
// took the job: then the buffer is removed; otherwise it is kept and named in the answer. An
// object prints one job: output after printJob is refused. An object dropped before printJob
// removes its buffer.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Prints the bytes of a job file on `port`; false with the reason in `error` when the printer
// did not take it.
using QuickPrinter = std::function<bool(const std::filesystem::path& job, const std::string& port,
                                        std::string& error)>;
// Installs the quick printer; returns the previous one. Without one no job is printed.
QuickPrinter setQuickPrinter(QuickPrinter printer);

struct PrintQuickAnswer {
  bool printed = false;
  std::filesystem::path keptBuffer;  // the job's buffer file when it was not printed
  std::string error;                 // why not
};

// The pages of a job as a printer puts them on paper: a form feed starts a new page, carriage
// returns and the reset sequence ESC "E" print nothing, a line feed ends a line. A last page
// that is empty (the job ended with a form feed) is no page.
std::vector<std::vector<std::string>> quickPrintPages(std::string_view bytes);

// Whether a port name means the default printer ("LPT1", "LPT1:" or "PRN", case ignored), or a
// PDF file (a path ending ".pdf").
bool isDefaultPrinterPort(std::string_view port);
bool isPdfPort(std::string_view port);

class QuickPrintJob {
 public:
  QuickPrintJob();
  ~QuickPrintJob();
  QuickPrintJob(const QuickPrintJob&) = delete;
  QuickPrintJob& operator=(const QuickPrintJob&) = delete;

  // The value with the margin in front and, with the flag, CR LF behind.
  QuickPrintJob& printText(std::string_view text, bool newLine = false);
  QuickPrintJob& printText(const char* text, bool newLine = false) {
    return printText(std::string_view(text), newLine);
  }
  QuickPrintJob& printText(double number, bool newLine = false);
  QuickPrintJob& printLine(std::string_view text) { return printText(text, true); }
  QuickPrintJob& printLine(const char* text) { return printText(std::string_view(text), true); }
  QuickPrintJob& printLine(double number) { return printText(number, true); }
  // The margin, then `count` line ends.
  QuickPrintJob& skipLines(int count);
  // A form feed, and a carriage return behind it with the flag; no margin.
  QuickPrintJob& ejectPage(bool carriageReturn = true);
  // ESC "E", the printer reset; no margin.
  QuickPrintJob& resetPrinter();
  // Blanks in front of each piece of output; 0 turns the margin off.
  QuickPrintJob& setMargin(std::uint16_t blanks);
  std::uint16_t margin() const { return margin_; }

  // Ends the job (with a form feed and a carriage return unless `eject` is false) and prints
  // it: "LPT1" is the default printer, another name that printer, a path ending ".pdf" a PDF
  // file.
  PrintQuickAnswer printJob(const std::string& port = "LPT1", bool eject = true);

  // The buffer file (empty when it could not be created).
  const std::filesystem::path& bufferFile() const { return bufferPath_; }
  bool collecting() const { return fd_ >= 0; }

 private:
  void put(std::string_view bytes);

  std::filesystem::path bufferPath_;
  int fd_ = -1;
  std::uint16_t margin_ = 5;
  bool spent_ = false;
  bool kept_ = false;
};

}  // namespace vexa
