#include "models/nrc2001/ui/total_change_window.h"

#include <QLineEdit>

#include "common/ui/jqcontrols.h"
#include "models/nrc2001/total_amount_dialog.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrc2001 {

using namespace gui;

namespace {

constexpr TemplateSpec kLayout{"TOP_DEGISTIR_WIN", "Enter/Change Total Amount", 200, 48};

constexpr ControlSpec kControls[] = {
    {104, "GB_TDEG", Kind::GroupBox, "", 8, 3, 128, 37},
    {100, "FT_TMIKTAR", Kind::FixedText, "Total amount (Kg/day):", 16, 14, 48, 22, kWordWrap},
    {101, "SLE_TOPMIKT", Kind::Edit, "", 68, 18, 56, 11, kNone, &make<JQSLE>},
    {102, "PBTAMAM", Kind::DefaultButton, "&Ok", 144, 7, 48, 15},
    {103, "PBIPTAL", Kind::PushButton, "&Cancel", 144, 25, 48, 15},
};

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TotalChangeWindow::TotalChangeWindow(QWidget* owner) : Dialog(owner, kLayout) {
  build(kControls);
  setWindowIcon(ZQVTOD());
  const QFont bold = windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont("PBTAMAM", bold);
  setControlFont("PBIPTAL", bold);
  setControlToolTip("PBTAMAM", "Okey");
  setControlToolTip("PBIPTAL", "Cancel");
  bind("PBTAMAM", &TotalChangeWindow::PBTAMAM);
  bind("PBIPTAL", &TotalChangeWindow::PBIPTAL);
  if (QWidget* edit = control(QStringLiteral("SLE_TOPMIKT"))) edit->setFocus();
}

void TotalChangeWindow::EDITFOCUSCHANGE(const ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("SLE_TOPMIKT")) return;
  const std::string typed = text(QStringLiteral("SLE_TOPMIKT")).toStdString();
  if (!typed.empty()) setText(QStringLiteral("SLE_TOPMIKT"), q(tidyTotal(typed)));
}

void TotalChangeWindow::PBTAMAM() {
  const std::optional<std::string> total =
      acceptedTotal(text(QStringLiteral("SLE_TOPMIKT")).toStdString());
  if (!total) {
    prompter().beep();
    if (QWidget* edit = control(QStringLiteral("SLE_TOPMIKT"))) edit->setFocus();
    return;
  }
  STOTMIKT = *total;
  endDialog(1);
}

void TotalChangeWindow::PBIPTAL() {
  STOTMIKT.clear();
  endDialog(0);
}

}  // namespace vexa::nrc2001
