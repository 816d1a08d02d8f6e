/*
 * Builds the windows for two requirement-model choosers and registers them by dialog name.
 * InraAnimalTypeDialog lays out six radio buttons from a fixed control table and ticks the one
 * whose 1-based position matches the state's checked value. On Ok it writes the ticked position
 * back and ends with the state's own result. TwoButtonChoiceDialog stacks two buttons sized from
 * the state and ends with whatever the state returns for the pressed choice.
 * installRequirementChoiceDialogs wires each dialog name to a presenter that runs the matching
 * window modally over the state it is handed.
 */
#include "dialogs/ui/requirement_choice_dialogs.h"

#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/gui/qt_prompter.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

constexpr TemplateSpec kInraTypeTemplate{"INRA_TYPE_SELECT_DLG", "Animal Type Selection", 208, 122};
// The six kinds stand in one framed group, in animalKind order on screen.
constexpr ControlSpec kInraTypeControls[] = {
    {100, "animalTypeGroup", Kind::RadioGroup, "Ruminate Types", 8, 7, 136, 107, kNoTabStop},
    {101, "lactatingCowRadio", Kind::RadioButton, "Lactating Cow", 16, 22, 80, 11},
    {102, "beefCowRadio", Kind::RadioButton, "Beef Cow", 16, 36, 82, 13},
    {108, "growFinishCattleRadio", Kind::RadioButton, "Growing/Fattening Cattle", 16, 51, 96, 11},
    {103, "cullCowRadio", Kind::RadioButton, "Cull cow", 16, 66, 82, 12},
    {104, "sheepRadio", Kind::RadioButton, "Sheep", 16, 81, 82, 12},
    {105, "goatRadio", Kind::RadioButton, "Goat", 16, 96, 82, 12},
    {106, "okButton", Kind::DefaultButton, "&Ok", 152, 44, 47, 15},
    {107, "cancelButton", Kind::PushButton, "&Cancel", 152, 62, 48, 15},
};
// Object names in the order the state numbers the kinds, so position i here is state value i + 1;
// the growing/fattening radio, id 108, is third here as it is third on screen.
constexpr const char* kInraKinds[] = {"lactatingCowRadio", "beefCowRadio", "growFinishCattleRadio", "cullCowRadio", "sheepRadio", "goatRadio"};

}  // namespace

InraAnimalTypeDialog::InraAnimalTypeDialog(QWidget* owner, InraTypeChoice& state)
    : Dialog(owner, kInraTypeTemplate), state_(state) {
  setObjectName(QStringLiteral("INRA_TYPE_SELECT_DLG"));
  build(kInraTypeControls);
  setWindowIcon(CowIcon());
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  setControlToolTip("goatRadio", "Goat breeding/feeding");
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  // Lowered to the bottom of the stacking order so its filled background does not paint over the
  // radio buttons placed on its area.
  if (QWidget* group = control("animalTypeGroup")) {
    QPalette p = group->palette();
    p.setColor(QPalette::Window, QColor(0xe8, 0xf0, 0xdc));
    group->setPalette(p);
    group->setAutoFillBackground(true);
    group->lower();
  }
  // A missing radio is still pushed as null so each later radio keeps its position; with
  // state.checked 3 only growFinishCattleRadio starts ticked, and with 0 none does.
  for (const char* name : kInraKinds) {
    auto* radio = control<QRadioButton>(name);
    if (radio) radio->setChecked(static_cast<int>(kinds_.size()) + 1 == state.checked);
    kinds_.push_back(radio);
  }
  bind("okButton", &InraAnimalTypeDialog::okClicked);
  bind("cancelButton", &InraAnimalTypeDialog::cancelClicked);
}

void InraAnimalTypeDialog::okClicked() {
  // The first ticked radio sets state_.checked to its 1-based position; if none is ticked the
  // state keeps its previous value, and the state's okClicked decides the code the modal loop
  // returns.
  for (std::size_t i = 0; i < kinds_.size(); ++i) {
    if (kinds_[i] && kinds_[i]->isChecked()) {
      state_.checked = static_cast<int>(i) + 1;
      break;
    }
  }
  endDialog(state_.okClicked());
}

void InraAnimalTypeDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

TwoButtonChoiceDialog::TwoButtonChoiceDialog(QWidget* owner, TwoButtonChoice& state)
    : Dialog(owner, TemplateSpec{"TWO_BUTTON_CHOICE", "", state.width, state.firstHeight + state.secondHeight}),
      state_(state) {
  setObjectName(QString::fromStdString(state.dialogName()));
  setWindowTitle(QString());
  // A popup with a frame and no caption: a stack of two full-width buttons.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Both rectangles share the full width and are stacked: with width 100 and heights 20 and 20 the
  // window is 100 by 40 units and the second button starts at y 20.
  const QRect first = units().toPixels(0, 0, state.width, state.firstHeight);
  const QRect second = units().toPixels(0, state.firstHeight, state.width, state.secondHeight);
  const std::pair<const std::string*, QRect> buttons[] = {{&state.firstName, first}, {&state.secondName, second}};
  const std::string* captions[] = {&state.first(), &state.second()};
  const std::string* tips[] = {&state.firstTip, &state.secondTip};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(QString::fromStdString(*captions[i]), this);
    button->setObjectName(QString::fromStdString(*buttons[i].first));
    button->setGeometry(buttons[i].second);
    // Off so that focus alone does not make either button the one Enter presses.
    button->setAutoDefault(false);
    button->setFont(windowsFont("Microsoft Sans Serif", 8));
    if (!tips[i]->empty()) button->setToolTip(QString::fromStdString(*tips[i]));
    // Choice 1 is the upper button and 2 the lower; the state maps it to the dialog's result.
    const int choice = i + 1;
    connect(button, &QPushButton::clicked, this, [this, choice] { endDialog(state_.press(choice)); });
  }
}

void installRequirementChoiceDialogs() {
  // A presenter returns 0 without showing anything when the modal state is not of the expected
  // kind; otherwise the window lives on the stack for the length of execModal.
  const Presenter inraTypes = [](ModalDialog& d) -> int {
    auto* state = dynamic_cast<InraTypeChoice*>(&d);
    if (!state) return 0;
    InraAnimalTypeDialog window(gui::ownerWindow(), *state);
    return window.execModal();
  };
  const Presenter twoButtons = [](ModalDialog& d) -> int {
    auto* state = dynamic_cast<TwoButtonChoice*>(&d);
    if (!state) return 0;
    TwoButtonChoiceDialog window(gui::ownerWindow(), *state);
    return window.execModal();
  };
  setPresenter("INRA_TYPE_SELECT_DLG", inraTypes);
  // Both two-button names share one presenter; the state supplies sizes, captions, names and tips.
  setPresenter("DAIRY_OR_GFINS_DLG", twoButtons);
  setPresenter("LACTATING_GROW_DLG", twoButtons);
}

}  // namespace vexa::dialogs
