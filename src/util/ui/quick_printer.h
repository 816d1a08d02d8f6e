#pragma once
// The quick printer that QuickPrintJob hands its jobs to: the job's text is printed in a
// fixed-pitch font, a page for each form feed (a page that runs full goes on to the next one),
// through the print setup of platform/gui. "LPT1" is the default printer, a path ending ".pdf"
// a PDF file, any other name the printer of that name. App start-up installs it.
#include <filesystem>
#include <string>

namespace vexa {

// Prints a job file; false with the reason in `error` when the printer did not take it.
bool printQuickJob(const std::filesystem::path& job, const std::string& port, std::string& error);

// Makes printQuickJob the quick printer of QuickPrintJob.
void installQuickPrinter();

}  // namespace vexa
