/*
 * Prints a quick print job file on a Qt printer. The port picks a PDF file, a named printer or the
 * default printer, and quickPrintPages splits the bytes into pages. Each line is drawn in a
 * fixed-pitch font from the top of the page, and a fresh page starts whenever the next line would
 * not fit. Each failure leaves a message in error and returns false.
 */
#include "util/ui/quick_printer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <fstream>
#include <iterator>

#include "platform/gui/qt_prompter.h"
#include "platform/prompt/prompter.h"
#include "util/quick_print_job.h"

namespace vexa {

namespace {

QFont listingFont() {
  QFont font(QStringLiteral("Monospace"), 10);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace

bool printQuickJob(const std::filesystem::path& job, const std::string& port, std::string& error) {
  std::ifstream in(job, std::ios::binary);
  if (!in) {
    error = "The print job " + job.string() + " cannot be read.";
    return false;
  }
  // The whole file is read in binary mode, so form feeds and line endings reach quickPrintPages
  // unchanged.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  PrintSetup setup;
  if (isPdfPort(port)) {
    setup.outputFile = port;
  } else if (!isDefaultPrinterPort(port)) {
    setup.printerName = port;
    // The name is checked before painting, so an unknown printer fails with its own message
    // instead of at begin.
    if (QPrinterInfo::printerInfo(QString::fromStdString(port)).isNull()) {
      error = "There is no printer named " + port + ".";
      return false;
    }
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    error = "No default printer is set up.";
    return false;
  }

  QPrinter printer(QPrinter::HighResolution);
  gui::applyPrintSetup(setup, printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "The printer " + port + " did not take the job.";
    return false;
  }
  painter.setFont(listingFont());
  const QFontMetrics metrics = painter.fontMetrics();
  const int pageHeight = painter.viewport().height();
  bool firstPage = true;
  for (const auto& page : quickPrintPages(bytes)) {
    // Each form-feed page after the first starts a new sheet.
    if (!firstPage) printer.newPage();
    firstPage = false;
    int y = metrics.ascent();
    for (const auto& line : page) {
      // With ascent 40, descent 10, line spacing 55 and page height 100, the first line sits at
      // 40; the next would sit at 95 and end at 105, so it moves to a new sheet at 40.
      if (y + metrics.descent() > pageHeight) {
        printer.newPage();
        y = metrics.ascent();
      }
      painter.drawText(0, y, QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
      y += metrics.lineSpacing();
    }
  }
  if (!painter.end()) {
    error = "The printer " + port + " did not finish the job.";
    return false;
  }
  return true;
}

void installQuickPrinter() { setQuickPrinter(printQuickJob); }

}  // namespace vexa
