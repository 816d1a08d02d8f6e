/*
 * Lays out the beef cow description dialog from a fixed control table and links it to a
 * BeefCowDescription state. The constructor builds the controls, adds tool tips, the date mask and
 * the button handlers, then shows the state's list choices and calf birth date. On OK the lists
 * and date are copied back into the state. The state's own okClicked then decides whether the
 * dialog closes with 1 or stays open with the focus on an edit.
 */
#include "models/inra/ui/beef_cow_dialog.h"

#include <QLineEdit>

namespace vexa::inra {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"BEEF_COW_WIND", "Beef Cow", 252, 155};
// Each entry gives a control id, the name every later look-up uses, its kind, caption, position,
// size and optional flags. Renaming a control means renaming it in every call below.
constexpr ControlSpec kControls[] = {
    {100, "breedLabel", Kind::FixedText, "Breed:", 12, 7, 24, 15},
    {101, "breedCombo", Kind::ComboList, "", 40, 7, 72, 73},
    {102, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 8, 29, 40, 19, kWordWrap},
    {103, "liveWeightEdit", Kind::Edit, "", 52, 33, 52, 11},
    {104, "weightGainLabel", Kind::FixedText, "Weight gain (kg/day):", 8, 51, 40, 19, kWordWrap},
    {105, "weightGainEdit", Kind::Edit, "", 52, 55, 52, 11},
    {106, "conditionScoreLabel", Kind::FixedText, "Condition score (0-5):", 8, 73, 40, 23, kWordWrap},
    {107, "conditionScoreEdit", Kind::Edit, "", 52, 77, 52, 12},
    {108, "milkYieldLabel", Kind::FixedText, "Milk yield (kg/day):", 8, 99, 36, 19, kWordWrap},
    {109, "milkYieldEdit", Kind::Edit, "", 52, 99, 52, 11},
    {110, "parityLabel", Kind::FixedText, "Parity:", 132, 7, 24, 13},
    {111, "parityCombo", Kind::ComboList, "", 160, 7, 76, 41},
    {112, "activityLabel", Kind::FixedText, "Activity:", 124, 25, 32, 15},
    {113, "activityCombo", Kind::ComboList, "", 160, 25, 76, 44},
    {114, "pregnancyBirthGroup", Kind::GroupBox, "Pregnancy/Birth:", 120, 48, 124, 77},
    {115, "pregnancyLabel", Kind::FixedText, "Pregnancy (day):", 128, 59, 44, 18, kWordWrap},
    {116, "pregnancyDaysEdit", Kind::Edit, "", 180, 62, 52, 11},
    {117, "calfBirthWeightLabel", Kind::FixedText, "Calf birth weight (kg):", 128, 81, 44, 18, kWordWrap},
    {118, "calfBirthWeightEdit", Kind::Edit, "", 180, 81, 52, 11},
    {119, "calfBirthDateLabel", Kind::FixedText, "Calf birth date (dd/mm/yy):", 128, 103, 48, 18, kWordWrap},
    {120, "calfBirthDateEdit", Kind::Edit, "", 180, 103, 52, 11},
    {121, "okButton", Kind::DefaultButton, "&Ok", 76, 132, 48, 15},
    {122, "cancelButton", Kind::PushButton, "&Cancel", 128, 132, 48, 15},
};

}  // namespace

BeefCowDialog::BeefCowDialog(QWidget* owner, BeefCowDescription& state)
    : DescriptionDialog(owner, kTemplate, state.edits), state_(state) {
  // The controls must exist before anything below looks them up by name.
  build(kControls);
  finishControls("okButton", "cancelButton");
  const std::pair<const char*, const char*> tips[] = {
      {"breedCombo", "Breed selection"},  {"liveWeightEdit", "Live weight"},       {"weightGainEdit", "Live weight gain"},
      {"conditionScoreEdit", "Condition score"},  {"milkYieldEdit", "Milk yield"},        {"parityCombo", "First/more births"},
      {"activityCombo", "Activity"},     {"pregnancyDaysEdit", "Pregnancy duration"}, {"calfBirthWeightEdit", "Calf birth weight"},
      {"calfBirthDateEdit", "Calf birth date"},  {"okButton", "Okey"},            {"cancelButton", "Cancel"},
  };
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  // The calf's birth date is typed into the picture dd/mm/yy.
  if (auto* date = control<QLineEdit>("calfBirthDateEdit")) date->setInputMask(QStringLiteral("99/99/99"));
  paintGroup("pregnancyBirthGroup", QColor(0xe8, 0xf0, 0xe0));
  bind("okButton", &BeefCowDialog::okClicked);
  bind("cancelButton", &BeefCowDialog::cancelClicked);
  // finishSetup
  fillList("breedCombo", BeefCowDescription::breeds(), state_.breed);
  fillList("parityCombo", BeefCowDescription::parities(), state_.parity);
  fillList("activityCombo", BeefCowDescription::activities(), state_.activity);
  setText("calfBirthDateEdit", QString::fromStdString(state_.calfBirthDateEdit));
}

void BeefCowDialog::okClicked() {
  // The list choices and the date are copied into the state before its okClicked checks it.
  state_.breed = listIndex("breedCombo");
  state_.parity = listIndex("parityCombo");
  state_.activity = listIndex("activityCombo");
  state_.calfBirthDateEdit = text("calfBirthDateEdit").toStdString();
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  // A refused description keeps the dialog open and moves the focus to an edit chosen by the
  // state.
  focusStateEdit();
}

void BeefCowDialog::cancelClicked() { endDialog(state_.cancelClicked()); }

}  // namespace vexa::inra
