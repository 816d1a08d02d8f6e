#include "dialogs/ui/nrc_model_choice_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"Nrc_Report_Dlg", NrcModelChoice::kCaption, 140, 52};
constexpr ControlSpec kControls[] = {
    {100, kNrcModelBoxes[0].name, Kind::CheckBox, kNrcModelBoxes[0].caption, 8, 3, 72, 11},
    {101, kNrcModelBoxes[1].name, Kind::CheckBox, kNrcModelBoxes[1].caption, 8, 18, 72, 11},
    {102, kNrcModelBoxes[2].name, Kind::CheckBox, kNrcModelBoxes[2].caption, 8, 33, 72, 11},
    {103, "okButton", Kind::DefaultButton, "&Ok", 88, 7, 44, 15},
    {104, "cancelButton", Kind::PushButton, "&Cancel", 88, 25, 44, 15},
};
// A solid background of its own for each check box.
constexpr const char* kBoxColours[] = {"rgb(255, 255, 160)", "rgb(190, 240, 190)", "rgb(190, 215, 255)"};

}  // namespace

NrcModelChoiceDialog::NrcModelChoiceDialog(QWidget* owner, NrcModelChoice& state)
    : Dialog(owner, kTemplate), state_(state) {
  setObjectName(QStringLiteral("NRC_REPORT_DLG"));
  build(kControls);
  setWindowTitle(QString::fromUtf8(NrcModelChoice::kCaption));
  setWindowIcon(CowIcon());
  // One exclusive group: the checked box cannot be cleared by a click, a key or the
  // accessibility interface's toggle, so one model is always chosen.
  auto* choice = new QButtonGroup(this);
  choice->setExclusive(true);
  for (std::size_t i = 0; i < kNrcModelBoxes.size(); ++i) {
    const NrcModelBox& box = kNrcModelBoxes[i];
    setControlToolTip(box.name, QString::fromUtf8(box.toolTip));
    if (QWidget* w = control(box.name)) {
      w->setAutoFillBackground(true);
      w->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; }").arg(QLatin1String(kBoxColours[i])));
    }
    // A box checked by any road (the mouse, the keyboard, the accessibility interface's
    // toggle action) is one click on the choice; the box the group clears for it follows, and
    // the boxes then show the choice again, which agrees with the state and is no click.
    if (auto* check = control<QCheckBox>(box.name)) {
      choice->addButton(check, static_cast<int>(i) + 1);
      connect(check, &QCheckBox::toggled, this, [this, i, name = box.name](bool on) {
        if (on && !state_.isChecked(static_cast<int>(i) + 1)) buttonClicked(name);
      });
    }
  }
  for (const char* b : {"okButton", "cancelButton"}) setControlFont(b, windowsFont("Microsoft Sans Serif", 8, true));
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  bind("okButton", &NrcModelChoiceDialog::okClicked);
  bind("cancelButton", &NrcModelChoiceDialog::cancelClicked);
  showState();
}

void NrcModelChoiceDialog::buttonClicked(const char* control) {
  state_.buttonClicked(control);
  showState();
}

void NrcModelChoiceDialog::okClicked() { endDialog(state_.okClicked()); }

void NrcModelChoiceDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

void NrcModelChoiceDialog::reject() {
  state_.cancelClicked();
  Dialog::reject();
}

void NrcModelChoiceDialog::showState() {
  for (std::size_t i = 0; i < kNrcModelBoxes.size(); ++i) {
    if (auto* box = control<QCheckBox>(kNrcModelBoxes[i].name)) box->setChecked(state_.isChecked(static_cast<int>(i) + 1));
  }
}

}  // namespace vexa::dialogs
