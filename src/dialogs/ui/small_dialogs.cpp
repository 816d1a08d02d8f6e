/*
 * Builds the DMI safety-margin dialog and a small notice window. The margin dialog keeps
 * state_.boxText in step with its combo box on every edit, list choice, focus change and Ok, so
 * the state always judges the current text. Ok ends the dialog only when the state accepts that
 * text. The notice window is a frameless dark panel placed just inside its owner's top-left
 * corner.
 */
#include "dialogs/ui/small_dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/fonts.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kMarginTemplate{"DMISAFETY_DLG", "DMI Safety Margins Dialogue", 248, 104};
constexpr ControlSpec kMarginControls[] = {
    {101, "safetyMarginCombo", Kind::ComboEdit, "", 112, 14, 53, 67},
    {100, "dmiSafetyMarginLabel", Kind::FixedText, "DMI \xC2\xB1 enter/select safety margin (%):", 8, 11, 96, 22, kWordWrap},
    {102, "okButton", Kind::DefaultButton, "&Ok", 188, 62, 52, 15},
    {103, "cancelButton", Kind::PushButton, "&Cancel", 188, 81, 52, 15},
    {104, "descriptionLabel", Kind::FixedText, "", 8, 36, 172, 60, kSunken},
};

constexpr TemplateSpec kNoticeTemplate{"NOTICEDLG", "", 147, 42};
constexpr ControlSpec kNoticeControls[] = {
    {100, "alreadyOpenLabel", Kind::FixedText, "Allready open!", 20, 14, 104, 13, kCentered | kVCentered},
};

}  // namespace

DmiSafetyMarginDialog::DmiSafetyMarginDialog(QWidget* owner, SafetyMargin& state) : Dialog(owner, kMarginTemplate), state_(state) {
  build(kMarginControls);
  setControlFont("dmiSafetyMarginLabel", windowsFont("Microsoft Sans Serif", 9));
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &DmiSafetyMarginDialog::okClicked);
  bind("cancelButton", &DmiSafetyMarginDialog::cancelClicked);
  // finishSetup
  setText("descriptionLabel",
          "\n  In case of fixed input, the DMI value is calculated and written\n"
          "  as Lower and Upper Limit according to the selected/entered % \n  value.");
  // The explanation keeps its four lines; a narrower face lets the longest fit the box.
  if (auto* note = control<QLabel>("descriptionLabel")) {
    note->setWordWrap(false);
    note->setFont(windowsFont("Microsoft Sans Serif", 7));
  }
  auto* box = control<QComboBox>("safetyMarginCombo");
  for (const std::string& m : SafetyMargin::margins()) box->addItem(QString::fromStdString(m));
  // The first margin starts selected and is copied into the state at once, so Ok without any edit
  // still hands the state a value; with no margins the box and the state's text stay empty.
  box->setCurrentIndex(0);
  box->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  state_.boxText = box->currentText().toStdString();
  // Typed text goes through the program's filter of numbers that may be negative.
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box](const QString& t) {
    // textEdited fires only for the user's typing, not for setText, so rewriting the line with the
    // filtered text does not re-enter this handler.
    const QString kept = QString::fromStdString(SafetyMargin::typed(t.toStdString()));
    if (kept != t) box->lineEdit()->setText(kept);
    state_.boxText = kept.toStdString();
  });
  // Catches choices made from the list and programmatic changes, which textEdited does not report.
  connect(box, &QComboBox::currentTextChanged, this,
          [this](const QString& t) { state_.boxText = t.toStdString(); });
  box->setFocus(Qt::OtherFocusReason);
}

void DmiSafetyMarginDialog::editFocusChanged(const ControlEvent& event) {
  // Focus changes of other controls are ignored; the state receives the combo text before it is
  // told that focus moved.
  if (event.name != "safetyMarginCombo") return;
  state_.boxText = control<QComboBox>("safetyMarginCombo")->currentText().toStdString();
  state_.editFocusChanged();
}

void DmiSafetyMarginDialog::okClicked() {
  auto* box = control<QComboBox>("safetyMarginCombo");
  state_.boxText = box->currentText().toStdString();
  // A rejected margin keeps the dialog open, refocuses the combo and selects its text so the next
  // keystroke replaces it.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  box->setFocus(Qt::OtherFocusReason);
  box->lineEdit()->selectAll();
}

void DmiSafetyMarginDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

OpenFilesDialog::OpenFilesDialog(QWidget* owner) : Dialog(owner, kNoticeTemplate) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  build(kNoticeControls);
  setControlFont("alreadyOpenLabel", windowsFont("Microsoft Sans Serif", 10, true));
  setWindowTitle(QString());
  // Light text on a dark brush, for the window and the text alike.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 0));
  pal.setColor(QPalette::WindowText, QColor(192, 192, 192));
  setPalette(pal);
  setAutoFillBackground(true);
  // The label gets the same palette and fills its own background so its area matches the dark
  // window.
  if (QWidget* text = control("alreadyOpenLabel")) {
    text->setPalette(pal);
    text->setAutoFillBackground(true);
  }
  // The offset of 5 by 4 dialog units is converted to pixels and then to screen coordinates
  // relative to the owner; without an owner the window keeps its default position.
  if (owner) move(owner->mapToGlobal(QPoint(units().toPixelsX(5), units().toPixelsY(4))));
}

}  // namespace vexa::dialogs
