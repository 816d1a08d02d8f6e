/*
 * Shows the calculator's formula sheet in a read-only text box on its own ground, with a bold OK
 * button that ends the dialog with 1. The text is built once, in the constructor, from
 * library::formulaSheet.
 */
#include "matrices/ui/help_dialog.h"

#include <QPlainTextEdit>

#include "matrices/library/energy_calculator.h"
#include "platform/gui/fonts.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"HELP_DLG", "Energy Estimate Models", 339, 343};

constexpr ControlSpec kControls[] = {
    {100, "helpText", Kind::MultiEdit, "", 4, 2, 332, 317, kReadOnly},
    {101, "okButton", Kind::DefaultButton, "&Ok", 144, 324, 50, 15},
};

}  // namespace

HelpDialog::HelpDialog(QWidget* owner) : Dialog(owner, kTemplate) {
  build(kControls);
  setControlToolTip("okButton", "Okey");
  setControlFont("okButton", windowsFont("Microsoft Sans Serif", 8, true));
  bind("okButton", &HelpDialog::okClicked);
  // One line break first, every written line indented by five blanks.
  QString sheet = QStringLiteral("\n");
  for (const std::string& line : library::formulaSheet()) {
    if (!line.empty()) sheet += QStringLiteral("     ") + QString::fromStdString(line);
    sheet += QLatin1Char('\n');
  }
  if (auto* text = control<QPlainTextEdit>("helpText")) {
    // No wrapping, so each formula line stays whole and long lines scroll sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(sheet);
    QPalette p = text->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 230));
    text->setPalette(p);
  }
}

void HelpDialog::okClicked() { endDialog(1); }

// Reads the text back from the control, including the leading break and the indentation added in
// the constructor.
QString HelpDialog::sheetText() const { return text("helpText"); }

}  // namespace vexa::matrices
