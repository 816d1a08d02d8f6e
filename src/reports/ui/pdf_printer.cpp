/*
 * Renders a report page to a PDF by laying its HTML out in a QTextDocument and printing it through
 * a QPdfWriter set to A4, 15 mm margins and 300 dpi. Failure is judged only afterwards, from an
 * absent or empty file, with the reason left in why.
 */
#include "reports/ui/pdf_printer.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "reports/html_report.h"

namespace vexa::reports {

bool printPagePdf(const ReportPage& page, const std::filesystem::path& pdf, std::string& why) {
  const QString file = QString::fromStdString(pdf.string());
  QPdfWriter writer(file);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setCreator(QString::fromStdString(page.title));
  writer.setTitle(QStringLiteral("Report"));

  QTextDocument doc;
  doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  // The logo is handed over as a resource, so a missing file only leaves the image out.
  const QString logoUrl = QString::fromStdString(fileUrl(page.logo));
  QImage logo;
  if (!page.logo.empty() && logo.load(QString::fromStdString(page.logo.string()))) {
    doc.addResource(QTextDocument::ImageResource, QUrl(logoUrl), logo);
  }
  doc.setHtml(QString::fromStdString(htmlPage(page)));
  doc.print(&writer);
  // QTextDocument::print returns no error, so the written file itself is checked.
  if (!QFile::exists(file) || QFile(file).size() == 0) {
    why = "The PDF file " + pdf.string() + " could not be written.";
    return false;
  }
  return true;
}

}  // namespace vexa::reports
