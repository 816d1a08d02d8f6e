/*
 * COLONMATHS collects the operand of a column operation, either typed or picked from the combo of
 * columns, followed by one of the four operation buttons. The logic lives in choice_, built from
 * arithmeticColumns(selectedMatrix, fieldNames). The dialog passes it list picks, the edited text
 * when focus leaves the combo, and the button pressed. It ends with 1 when choice_.operate accepts
 * and with 0 on Cancel, which first calls choice_.cancel.
 */
#include "common/ui/colonmaths_dialog.h"

#include <QComboBox>

#include "common/ui/jqcontrols.h"
#include "platform/gui/fonts.h"

namespace vexa {

using namespace gui;

namespace {

constexpr TemplateSpec kLayout{"COLONMATHS", "Column Arithmetic", 165, 85};

// The combo "CBVALAP" is created by make<JQCOMBOBOX>; its list is filled in the constructor from
// choice_.columns().
constexpr ControlSpec kControls[] = {
    {100, "FIXEDTEXT1", Kind::FixedText, "The value to be applied to the selected column:", 8, 3,
     60, 26},
    {101, "CBVALAP", Kind::ComboEdit, "", 76, 7, 80, 63, kNone, &make<JQCOMBOBOX>},
    {102, "plusButton", Kind::PushButton, "+", 8, 33, 26, 15},
    {103, "minusButton", Kind::PushButton, "--", 44, 33, 26, 15},
    {104, "multiplyButton", Kind::PushButton, "*", 80, 33, 26, 15},
    {105, "divideButton", Kind::PushButton, "/", 116, 33, 26, 15},
    {106, "cancelButton", Kind::DefaultButton, "&Cancel", 52, 59, 48, 18},
    {107, "copyButton", Kind::PushButton, "K", 8, 55, 26, 14},
};

}  // namespace

COLONMATHS::COLONMATHS(QWidget* owner, const std::string& selectedMatrix,
                       const std::vector<std::string>& fieldNames)
    : Dialog(owner, kLayout), choice_(arithmeticColumns(selectedMatrix, fieldNames)) {
  build(kControls);
  const QFont ops = windowsFont("MS Sans Serif", 10);
  for (const char* name : {"plusButton", "minusButton", "multiplyButton", "divideButton"}) setControlFont(name, ops);
  setControlFont("cancelButton", windowsFont("Microsoft Sans Serif", 8, true));
  setControlToolTip("copyButton", "Copy");
  setStatusTip(QStringLiteral("Four operations are applied to the selected column."));
  setEnterNavigation(true);
  bind("plusButton", &COLONMATHS::plusButton);
  bind("minusButton", &COLONMATHS::minusButton);
  bind("multiplyButton", &COLONMATHS::multiplyButton);
  bind("divideButton", &COLONMATHS::divideButton);
  bind("copyButton", &COLONMATHS::copyButton);
  bind("cancelButton", &COLONMATHS::cancelButton);
  if (auto* box = control<QComboBox>("CBVALAP")) {
    for (const std::string& c : choice_.columns()) box->addItem(QString::fromStdString(c));
    // With no current index and empty edit text, no column is preselected and the operand starts
    // blank.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    box->setFocus();
  }
}

void COLONMATHS::LISTBOXSELECT(const ControlEvent& event) {
  // Only picks in the operand combo reach choice_; list events from any other control are ignored.
  if (event.name == QLatin1String("CBVALAP")) choice_.pickFromList();
}

void COLONMATHS::EDITFOCUSCHANGE(const ControlEvent& event) {
  // This reacts only when the combo loses focus and host() reports its value changed, so leaving
  // it unedited does nothing.
  if (event.gained || event.name != QLatin1String("CBVALAP")) return;
  if (!host().valueChanged(event.control)) return;
  const std::string now = text("CBVALAP").toStdString();
  const std::string shown = choice_.focusLost(now);
  // The text is written back only when choice_ returned something different, so an accepted entry
  // is not rewritten.
  if (shown != now) setText("CBVALAP", QString::fromStdString(shown));
}

void COLONMATHS::operate(const char* button) {
  QWidget* box = control("CBVALAP");
  const bool changed = host().valueChanged(box);
  const std::string before = text("CBVALAP").toStdString();
  // If the value changed, the same step as EDITFOCUSCHANGE runs here first, so choice_.operate
  // always sees processed text even when no focus change has occurred yet.
  if (changed) {
    const std::string shown = choice_.focusLost(before);
    if (shown != before) setText("CBVALAP", QString::fromStdString(shown));
  }
  // The text is read again because the step above may have replaced it. A refusal keeps the dialog
  // open and returns focus to the combo.
  if (choice_.operate(button, text("CBVALAP").toStdString())) {
    endDialog(1);
  } else if (box) {
    box->setFocus();
  }
}

void COLONMATHS::cancelButton() {
  // choice_ is told of the cancel before the dialog ends with 0.
  choice_.cancel();
  endDialog(0);
}

}  // namespace vexa
