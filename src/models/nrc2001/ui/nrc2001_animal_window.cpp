/*
 * Builds the Qt animal dialog from constant control tables and keeps it a thin view over an
 * AnimalDialog state. Each click, edit, loss of focus and list selection is handed to the state,
 * and showState then writes every control back from it. The state decides the values, the page to
 * show and any focus request; the window carries them out. Pages are numbered from 1 in the state
 * and from 0 in the tab widget. showState guards against re-entry, because writing controls can
 * fire focus events that call it again.
 */
#include "models/nrc2001/ui/nrc2001_animal_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <span>

#include "platform/gui/control_state.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrc2001 {

using namespace gui;
using namespace ctl;

namespace {

// The dialog's template: its name, the state's caption and its size.
constexpr TemplateSpec kTemplate{"NRDCatle2001", AnimalDialog::kCaption, 356, 214};
constexpr const char* kTabs = "animalTabs";
// The frame around the pages: the tab control and the OK and Cancel buttons; controls are looked
// up by the name field, not by the number.
constexpr ControlSpec kFrame[] = {
    {100, kTabs, Kind::TabControl, "", 4, 3, 348, 185},
    {101, "okButton", Kind::DefaultButton, "&Ok", 124, 192, 53, 14},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 184, 192, 52, 14},
};

// Page 1: the animal type and body data on the left, calving, gain and the calf on the right.
constexpr ControlSpec kAnimalDescriptionControls[] = {
    {100, "animalTypeLabel", Kind::FixedText, "Animal type:", 8, 9, 50, 12},
    {101, animalTypeCombo, Kind::ComboList, "", 60, 7, 112, 60},
    {102, "ageLabel", Kind::FixedText, "Age (month):", 8, 27, 108, 12},
    {103, ageEdit, Kind::Edit, "", 120, 26, 52, 11},
    {104, "liveWeightLabel", Kind::FixedText, "Live Weight (kg):", 8, 43, 108, 12},
    {105, liveWeightEdit, Kind::Edit, "", 120, 42, 52, 11},
    {106, "gestationDaysLabel", Kind::FixedText, "Gestation period (day):", 8, 59, 108, 12},
    {107, gestationDaysEdit, Kind::Edit, "", 120, 58, 52, 11},
    {108, "conditionScoreLabel", Kind::FixedText, "Condition score (1-5):", 8, 75, 108, 12},
    {109, conditionScoreEdit, Kind::Edit, "", 120, 74, 52, 11},
    {110, "daysInMilkLabel", Kind::FixedText, "Milk production period (days):", 8, 91, 110, 12},
    {111, daysInMilkEdit, Kind::Edit, "", 120, 90, 52, 11},
    {112, "lactationNumberLabel", Kind::FixedText, "Number of lactation:", 8, 107, 108, 12},
    {113, lactationNumberEdit, Kind::Edit, "", 120, 106, 52, 11},
    {114, "calvingAgeLabel", Kind::FixedText, "Calving age (months):", 184, 8, 100, 12},
    {115, calvingAgeEdit, Kind::Edit, "", 288, 7, 48, 11},
    {116, "calvingIntervalLabel", Kind::FixedText, "Calving interval (months):", 184, 24, 100, 12},
    {117, calvingIntervalEdit, Kind::Edit, "", 288, 23, 48, 11},
    {118, "desiredGainLabel", Kind::FixedText, "Desired weight gain (g/day):", 184, 40, 100, 12},
    {119, desiredGainEdit, Kind::Edit, "", 288, 39, 48, 11},
    {120, "gainFromModelLabel", Kind::FixedText, "Calculate target weight gain with the model:", 184, 55, 100, 18},
    {121, gainFromModelCheck, Kind::CheckBox, "", 288, 58, 12, 11},
    {122, "calfDataGroup", Kind::GroupBox, "Calf data:", 180, 78, 156, 84},
    {123, "calfWeightLabel", Kind::FixedText, "Live weight (kg):", 188, 93, 96, 12},
    {124, calfWeightEdit, Kind::Edit, "", 288, 92, 44, 11},
    {125, "calfTemperatureLabel", Kind::FixedText, "Temperature (°C):", 188, 109, 96, 12},
    {126, calfTemperatureEdit, Kind::Edit, "", 288, 108, 44, 11},
    {127, "calfFeedingLabel", Kind::FixedText, "Feeding schedule:", 188, 125, 96, 12},
    {128, calfFeedingCombo, Kind::ComboList, "", 188, 137, 144, 60},
};

// Page 2: breed and weights on the left, milk on the right.
constexpr ControlSpec kYieldControls[] = {
    // Table order is the Tab order, which follows the screen: the breed first, at the top.
    {104, "breedLabel", Kind::FixedText, "Animal breed:", 8, 7, 53, 12},
    {105, breedCombo, Kind::ComboList, "", 84, 7, 78, 52},
    {100, "matureWeightLabel", Kind::FixedText, "Adult weight (kg):", 8, 29, 52, 19},
    {101, matureWeightEdit, Kind::Edit, "", 84, 33, 53, 11},
    {102, "matureWeightFromBreedLabel", Kind::FixedText, "Calculate adult weight from breed average:", 8, 55, 84, 18},
    {103, matureWeightFromBreedCheck, Kind::CheckBox, "", 104, 59, 16, 11},
    {106, "calfBirthWeightLabel", Kind::FixedText, "Calf birth weight (kg):", 8, 81, 62, 20},
    {107, calfBirthWeightEdit, Kind::Edit, "", 84, 84, 53, 12},
    {108, "birthWeightFromMatureLabel", Kind::FixedText, "Calculate calf birth weight from adult weight:", 8, 110, 84, 21},
    {109, birthWeightFromMatureCheck, Kind::CheckBox, "", 104, 114, 18, 11},
    {110, "milkYieldLabel", Kind::FixedText, "Milk yield (kg/day):", 184, 7, 66, 12},
    {111, milkYieldEdit, Kind::Edit, "", 264, 7, 53, 11},
    {112, "milkFatLabel", Kind::FixedText, "Milk fat (%):", 184, 29, 53, 12},
    {113, milkFatEdit, Kind::Edit, "", 264, 29, 53, 11},
    {114, "milkProteinGroup", Kind::RadioGroup, "Milk proteini:", 176, 51, 152, 52},
    {115, crudeProteinRadio, Kind::RadioButton, "Crude protein (%):", 188, 66, 74, 11},
    {116, trueProteinRadio, Kind::RadioButton, "Real protein (%):", 188, 81, 72, 9},
    {117, milkProteinEdit, Kind::Edit, "", 264, 73, 53, 11},
    {118, "lactoseLabel", Kind::FixedText, "Lactose (%):", 184, 110, 46, 13},
    {119, lactoseEdit, Kind::Edit, "", 236, 110, 53, 11},
};

// Page 3: climate and pasture on the left, coat, heat and the ration on the right.
constexpr ControlSpec kManagementControls[] = {
    {100, "temperatureLabel", Kind::FixedText, "Temperature (°C):", 8, 7, 60, 12},
    {101, temperatureEdit, Kind::Edit, "", 96, 7, 53, 11},
    {102, "previousTemperatureLabel", Kind::FixedText, "Previous temp. (°C):", 8, 22, 84, 18},
    {103, previousTemperatureEdit, Kind::Edit, "", 96, 25, 53, 11, kNoTabStop},
    {104, "windSpeedLabel", Kind::FixedText, "Wind speed (km/hour):", 8, 44, 80, 11},
    {105, windSpeedEdit, Kind::Edit, "", 96, 44, 53, 11},
    {106, "grazingGroup", Kind::RadioGroup, "Does she graze in the pasture?", 8, 59, 132, 25},
    {107, notGrazingRadio, Kind::RadioButton, "Does not graze", 16, 70, 64, 11},
    {108, grazingRadio, Kind::RadioButton, "Grazing", 84, 70, 40, 11},
    {109, "pastureDataGroup", Kind::GroupBox, "Pasture data:", 8, 88, 164, 74},
    {110, "topographyLabel", Kind::FixedText, "Topography:", 16, 99, 48, 13},
    {111, topographyCombo, Kind::ComboList, "", 68, 99, 68, 41},
    {112, distanceLabel, Kind::FixedText, AnimalDialog::kPastureDistance, 16, 114, 88, 20},
    {113, distanceEdit, Kind::Edit, "", 108, 118, 53, 11},
    {114, "oneWayTripsLabel", Kind::FixedText, "One-way trip (number/day):", 16, 132, 88, 16},
    {115, oneWayTripsEdit, Kind::Edit, "", 108, 136, 53, 11},
    {116, "coatConditionLabel", Kind::FixedText, "Condition of skin and hair:", 172, 7, 72, 18},
    {117, coatConditionCombo, Kind::ComboList, "", 248, 7, 80, 50},
    {118, "heatStressLabel", Kind::FixedText, "Is there heat stress?", 172, 29, 66, 12},
    {119, heatStressCombo, Kind::ComboList, "", 248, 25, 80, 48},
    {120, "hairDepthLabel", Kind::FixedText, "Bristle depth (cm):", 172, 48, 64, 12},
    {121, hairDepthEdit, Kind::Edit, "", 248, 48, 53, 11},
    {122, "rationDataGroup", Kind::GroupBox, "Ration specific data:", 180, 84, 156, 78},
    {123, "rationTdnLabel", Kind::FixedText, "Ration TDN rate (%):", 188, 99, 80, 11},
    {124, rationTdnCombo, Kind::ComboEdit, "", 272, 96, 56, 44},
    {125, "roughageNdfLabel", Kind::FixedText, "Roughage NDF ratio (%):", 188, 121, 80, 11},
    {126, roughageNdfCombo, Kind::ComboList, "", 272, 118, 56, 48},
    {127, "rationFatLabel", Kind::FixedText, "Ration Crude Fat rate (%):", 188, 140, 76, 18},
    {128, rationFatEdit, Kind::Edit, "", 272, 140, 56, 11},
    {129, "nightCoolingLabel", Kind::FixedText, "Does it get cooler at night?", 172, 62, 68, 19},
    {130, nightCoolingCombo, Kind::ComboList, "", 248, 66, 53, 35},
};

// One tab page: the page widget's object name, the text on its tab and the controls placed on it.
struct PageSpec {
  const char* name;
  const char* tab;
  std::span<const ControlSpec> controls;
};
// The order of this table gives the page numbers 1 to 3 that page() and AnimalDialog::pageOf use.
const PageSpec kPages[] = {
    {"animalDescriptionPage", "Animal Desciripion", kAnimalDescriptionControls},
    {yieldPage, "Yield", kYieldControls},
    {managementPage, "Mengement/Environment", kManagementControls},
};

}  // namespace

// state_ is a reference to the caller's AnimalDialog, so that state must outlive the window; the
// presenter in install.cpp keeps both on its stack for the modal run.
Nrc2001AnimalWindow::Nrc2001AnimalWindow(QWidget* owner, AnimalDialog& state) : Dialog(owner, kTemplate), state_(state) {
  build(kFrame);
  setObjectName(QStringLiteral("NRDCATLE2001"));
  setWindowTitle(QString::fromStdString(state.caption()));
  setEnterNavigation(true);
  for (const char* b : {"okButton", "cancelButton"}) setControlFont(b, windowsFont("Microsoft Sans Serif", 8, true));
  setControlToolTip("okButton", "Okey");
  setControlToolTip("cancelButton", "Cancel");
  // Pages are added in kPages order, so tab index 0 is page 1.
  for (const PageSpec& p : kPages) {
    host().addPage(kTabs, p.name, QString::fromUtf8(p.tab), p.controls);
  }
  // finishSetup: the tab images.
  if (auto* tabs = control<QTabWidget>(kTabs)) {
    tabs->setIconSize(QSize(16, 16));
    tabs->setTabIcon(0, AnimalInfoIcon());
    tabs->setTabIcon(1, ManagementIcon());
    tabs->setTabIcon(2, EnvironmentIcon());
  }
  gui::frameGroup(page(1), "calfDataGroup", "rgb(236, 244, 228)");
  gui::frameGroup(page(2), "milkProteinGroup", "rgb(232, 240, 250)");
  gui::frameGroup(page(3), "grazingGroup", "rgb(232, 240, 250)");
  gui::frameGroup(page(3), "pastureDataGroup", "rgb(236, 244, 228)");
  gui::frameGroup(page(3), "rationDataGroup", "rgb(250, 242, 226)");
  // The lists hold the state's items.
  for (const char* name : AnimalDialog::controlNames()) {
    if (auto* combo = qobject_cast<QComboBox*>(widgetOf(name))) {
      for (const std::string& item : state_.control(name).items) combo->addItem(QString::fromStdString(item));
    }
  }
  // These check boxes and radio buttons each report their click to the state, which can change
  // other controls; showState then writes those changes out.
  for (const char* name : {gainFromModelCheck, matureWeightFromBreedCheck, birthWeightFromMatureCheck, crudeProteinRadio, trueProteinRadio,
                           notGrazingRadio, grazingRadio}) {
    bind(name, [this, name] {
      state_.buttonClicked(name);
      showState();
    });
  }
  bind("okButton", &Nrc2001AnimalWindow::okClicked);
  bind("cancelButton", &Nrc2001AnimalWindow::cancelClicked);
  // The first showState writes the state's starting values, page and focus into the controls.
  showState();
}

// page(1) is tab widget index 0; a number outside 1 to count(), or a missing tab widget, gives
// nullptr.
QWidget* Nrc2001AnimalWindow::page(int number) const {
  auto* tabs = control<QTabWidget>(kTabs);
  return tabs && number >= 1 && number <= tabs->count() ? tabs->widget(number - 1) : nullptr;
}

// The names of the yield and management pages stand for the page widgets themselves; any other
// name is searched among the children of its page by object name, and no page means nullptr.
QWidget* Nrc2001AnimalWindow::widgetOf(const char* name) const {
  const int number = AnimalDialog::pageOf(name);
  if (name == std::string_view(yieldPage) || name == std::string_view(managementPage)) return page(number);
  QWidget* p = page(number);
  return p ? p->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

// When the state refuses OK the dialog stays open, and showState brings forward the page and focus
// the state asked for.
void Nrc2001AnimalWindow::okClicked() {
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  showState();
}

// The state is told of the Cancel first, then the dialog ends with 0.
void Nrc2001AnimalWindow::cancelClicked() {
  state_.cancelClicked();
  endDialog(0);
}

// A name the state places on no page (pageOf gives 0) is not one of its fields and is ignored.
void Nrc2001AnimalWindow::editChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (AnimalDialog::pageOf(name) == 0) return;
  state_.editChanged(name, ControlHost::text(event.control).toStdString());
  showState();
}

void Nrc2001AnimalWindow::editFocusChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  // Only a loss of focus is reported; gaining focus needs no rule.
  if (AnimalDialog::pageOf(name) == 0 || event.gained) return;
  state_.editFocusChanged(name, false);
  showState();
}

void Nrc2001AnimalWindow::listSelectionChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (name == kTabs) {
    // A tab switch sets both the state's page and shownPage_, so the next showState sees no
    // difference and does not turn the page back.
    if (auto* tabs = qobject_cast<QTabWidget*>(event.control)) state_.page = shownPage_ = tabs->currentIndex() + 1;
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(event.control);
  if (!combo || AnimalDialog::pageOf(name) == 0) return;
  // Combo indexes start at 0 and the state's selections at 1, so the first item is selection 1.
  state_.select(name, combo->currentIndex() + 1);
  showState();
  // The type and the breed are worked out once the selection has been handled.
  if (name == animalTypeCombo) {
    // The type and breed rules are queued so they run after this selection event has been handled
    // and the controls show the new choice.
    QMetaObject::invokeMethod(this, [this] { state_.animalTypeChanged(); showState(); }, Qt::QueuedConnection);
  } else if (name == breedCombo) {
    QMetaObject::invokeMethod(this, [this] { state_.breedChanged(); showState(); }, Qt::QueuedConnection);
  }
}

void Nrc2001AnimalWindow::showState() {
  // A focus change while the controls are written reports a field left: it is shown after.
  if (showing_) {
    showAgain_ = true;
    return;
  }
  showing_ = true;
  // The loop repeats while a nested call asked for another pass, so changes the state made during
  // the writes are shown before showing_ is cleared.
  do {
    showAgain_ = false;
    for (const char* name : AnimalDialog::controlNames()) {
      QWidget* w = widgetOf(name);
      gui::showControl(w, state_.control(name));
    }
    auto* tabs = control<QTabWidget>(kTabs);
    // The page follows the state when a rule brought another one forward (OK with an empty
    // field); a page the user is switching to is not turned back.
    if (tabs && state_.page != shownPage_) {
      shownPage_ = state_.page;
      tabs->setCurrentIndex(state_.page - 1);
    }
    // A focus request is taken from the state once; an empty name means none was asked for.
    if (const std::string focus = state_.takeFocusRequest(); !focus.empty()) {
      if (QWidget* w = widgetOf(focus.c_str())) w->setFocus(Qt::OtherFocusReason);
    }
  } while (showAgain_);
  showing_ = false;
}

}  // namespace vexa::nrc2001
