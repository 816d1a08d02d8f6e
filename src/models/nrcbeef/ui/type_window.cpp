/*
 * Builds the animal-type chooser from a fixed template and control table, passes each radio click
 * and the OK and Cancel buttons to its BeefTypeDialog, and redraws the radios from that state
 * after every click. The window keeps no selection of its own: state_.selected is read back by
 * showState, which checks the radio whose 1-based position in kBeefTypes equals it. OK and Cancel
 * end the dialog with whatever result the state's own handlers return.
 */
#include "models/nrcbeef/ui/type_window.h"

#include <QLabel>
#include <QPalette>
#include <QRadioButton>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrcbeef {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"BC_AnimalType_Select", BeefTypeDialog::kCaption, 284, 114};
// Each row gives id, object name, kind, text, x, y, width and height; the constructor and
// showState find the radios by the button names in kBeefTypes, so a radio reacts only when its
// name here matches one of them.
constexpr ControlSpec kControls[] = {
    {100, "animalTypeGroup", Kind::RadioGroup, "Choose an animal type:", 136, 12, 84, 91, kNoTabStop},
    {101, "youngFatteningRadio", Kind::RadioButton, "Young/Fattening", 144, 25, 72, 11},
    {102, "lactatingCowRadio", Kind::RadioButton, "Milking Cow", 144, 40, 62, 12},
    {103, "dryCowRadio", Kind::RadioButton, "Dry Cow", 144, 55, 60, 11},
    {104, "breedingHeiferRadio", Kind::RadioButton, "Breeding Heifer", 144, 70, 72, 11},
    {105, "breedingBullRadio", Kind::RadioButton, "Breeding Bull", 144, 84, 68, 12},
    {106, "okButton", Kind::DefaultButton, "&Ok", 228, 33, 48, 15},
    {107, "cancelButton", Kind::PushButton, "&Cancel", 228, 55, 48, 15},
    {108, "beefCowPicture", Kind::FixedBitmap, "BEEFCOW", 8, 7, 120, 100},
};

}  // namespace

BeefAnimalTypeChooser::BeefAnimalTypeChooser(QWidget* owner, BeefTypeDialog& state) : Dialog(owner, kTemplate), state_(state) {
  build(kControls);
  setObjectName(QStringLiteral("BC_ANIMALTYPE_SELECT"));
  setWindowIcon(ApplicationIcon());
  setEnterNavigation(true);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  if (auto* picture = control<QLabel>("beefCowPicture")) picture->setScaledContents(true);
  // The group box is lowered below its siblings so that its filled background is drawn beneath the
  // radio buttons lying inside its rectangle rather than over them.
  if (QWidget* group = control("animalTypeGroup")) {
    QPalette p = group->palette();
    p.setColor(QPalette::Window, QColor(0xf2, 0xec, 0xde));
    group->setPalette(p);
    group->setAutoFillBackground(true);
    group->lower();
  }
  for (const BeefType& t : kBeefTypes) {
    const char* name = t.button;
    // `name` is captured by value as the pointer held in kBeefTypes, so each lambda keeps its own
    // button name after the loop moves on.
    bind(name, [this, name] {
      state_.buttonClicked(name);
      showState();
    });
  }
  bind("okButton", &BeefAnimalTypeChooser::okClicked);
  bind("cancelButton", &BeefAnimalTypeChooser::cancelClicked);
  // Draws once before any click so the state's starting selection is already shown.
  showState();
}

// Example: selected 2 checks the second entry of kBeefTypes and unchecks the rest; a value of 0
// leaves every radio unchecked, since i + 1 is never below 1.
void BeefAnimalTypeChooser::showState() {
  for (std::size_t i = 0; i < kBeefTypes.size(); ++i)
    if (auto* radio = control<QRadioButton>(kBeefTypes[i].button))
      radio->setChecked(state_.selected == static_cast<int>(i) + 1);
}

void BeefAnimalTypeChooser::okClicked() { endDialog(state_.okClicked()); }
void BeefAnimalTypeChooser::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::nrcbeef
