/*
 * Builds the name-matching window over a NameMatch state and sends Ok, Skip and Cancel to the
 * state's PBTAMAM, PB_ATLA and PBIPTAL. The combo control named "NameMatchDialog" lists the
 * state's names with their positions as item data and starts with no choice. Ok passes a 1-based
 * place or 0, and a refusal keeps the window open.
 */
#include "dialogs/ui/name_match_dlg.h"

#include <QComboBox>

#include "platform/gui/fonts.h"

namespace vexa::dialogs {

using namespace gui;

namespace {
constexpr TemplateSpec kTemplate{"NameMatchDialog", "Matching Dialog", 288, 101};
constexpr ControlSpec kControls[] = {
    {100, "NameMatchDialog", Kind::ComboEdit, "", 120, 7, 128, 92},
    {101, "PBTAMAM", Kind::DefaultButton, "&Ok", 236, 40, 44, 15},
    {104, "PB_ATLA", Kind::PushButton, "Skip...", 236, 59, 44, 14},
    {102, "PBIPTAL", Kind::PushButton, "&Cancel", 236, 77, 44, 15},
    {103, "FT_BM_UN", Kind::FixedText, "", 8, 7, 108, 26},
    {105, "FT_UYMSZ", Kind::FixedText, "", 8, 40, 220, 52},
};
}  // namespace

NameMatchDialog::NameMatchDialog(QWidget* owner, NameMatch& state) : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* n : {"PBTAMAM", "PB_ATLA", "PBIPTAL"}) setControlFont(n, bold);
  setControlToolTip("PB_ATLA", "Skip");
  setControlToolTip("PBIPTAL", "Cancel");
  bind("PBTAMAM", &NameMatchDialog::PBTAMAM);
  bind("PB_ATLA", &NameMatchDialog::PB_ATLA);
  bind("PBIPTAL", &NameMatchDialog::PBIPTAL);
  setWindowTitle(QString::fromStdString(state_.caption()));
  // POSTINIT. The lone carriage return of the request starts the second line on screen.
  setText("FT_UYMSZ", QString::fromStdString(NameMatch::hint()));
  QString request = QString::fromStdString(state_.request());
  request.replace('\r', '\n');
  setText("FT_BM_UN", request);
  auto* box = control<QComboBox>("NameMatchDialog");
  // Typed text is never added as an entry.
  box->setInsertPolicy(QComboBox::NoInsert);
  for (const auto& [pos, name] : state_.listed()) box->addItem(QString::fromStdString(name), pos);
  box->setCurrentIndex(-1);
}

void NameMatchDialog::PBTAMAM() {
  auto* box = control<QComboBox>("NameMatchDialog");
  // Only an entry of the list counts; typed text that names none is no choice.
  const int index = box->findText(box->currentText(), Qt::MatchExactly);
  // A place is passed only when the text equals an entry and that entry is also the combo's
  // current one. Picking the first entry gives index 0 equal to currentIndex 0 and passes 1.
  // Matching text while currentIndex is still −1 passes 0.
  if (!state_.PBTAMAM(index == box->currentIndex() && index >= 0 ? index + 1 : 0)) {
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  endDialog(1);
}

// The dialog's result comes from the state.
void NameMatchDialog::PB_ATLA() { endDialog(state_.PB_ATLA()); }

void NameMatchDialog::PBIPTAL() { endDialog(state_.PBIPTAL()); }

}  // namespace vexa::dialogs
