/*
 * Defines the Qt windows of the beef description tab dialog and of the live-weight estimate; each
 * is a thin view over a state object it holds by reference. The tab window builds its frame and
 * one page per entry of state.tabs() from constant control tables, fills its combo boxes from the
 * state and binds its buttons. Every user event is passed to the state, and showState then copies
 * each control's state back into its widget, switches the shown tab and applies any focus request.
 * While showState runs, the showing_ flag makes the event handlers ignore the events that its own
 * widget updates raise, and showAgain_ repeats the copy if a show is asked for meanwhile.
 */
#include "models/nrcbeef/ui/tab_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <span>

#include "platform/gui/control_state.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrcbeef {

using namespace gui;

namespace {

// The title in the template is empty; the constructor sets it from the state's caption instead.
constexpr TemplateSpec kTemplate{"BC_GrowFinish_Tab", "", 384, 192};
// Name of the tab control: the pages are added under it, and listSelectionChanged uses it to tell
// a tab switch from a list selection.
constexpr const char* kTabs = "animalTabs";
// Controls built directly on the dialog rather than on a page: the tab control, OK and Cancel.
// BeefTabDialog::pageOf gives 0 for these, so the edit and list handlers ignore them.
constexpr ControlSpec kFrame[] = {
    {100, kTabs, Kind::TabControl, "", 4, 0, 376, 169},
    {101, "okButton", Kind::DefaultButton, "&Ok", 136, 173, 53, 15},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 196, 173, 52, 15},
};

// Page 1 controls; the names must match those BeefTabDialog knows, since widgetOf looks up a
// widget by the state's control name on the page pageOf reports.
constexpr ControlSpec kAnimalControls[] = {
    {100, "ageLabel", Kind::FixedText, "Age (month):", 52, 7, 44, 15},
    {101, "ageEdit", Kind::Edit, "", 100, 7, 53, 11},
    {102, "sexLabel", Kind::FixedText, "Gender:", 64, 25, 32, 15},
    {103, "sexCombo", Kind::ComboList, "", 100, 25, 60, 41},
    {104, "liveWeightLabel", Kind::FixedText, "Live weight (kg):", 40, 44, 57, 15},
    {105, "liveWeightEdit", Kind::Edit, "", 100, 44, 53, 11},
    {106, "conditionScoreLabel", Kind::FixedText, "Conditioning score (1-9):", 16, 62, 80, 15},
    {107, "conditionScoreEdit", Kind::Edit, "", 100, 62, 53, 11},
    {108, "adultWeightLabel", Kind::FixedText, "Adult weight / End of fattening weight (kg):", 20, 77, 72, 19},
    {109, "adultWeightEdit", Kind::Edit, "", 100, 81, 53, 11},
    {110, "desiredGainLabel", Kind::FixedText, "Desired LW gain (kg/day):", 8, 99, 88, 15},
    {111, "desiredGainEdit", Kind::Edit, "", 100, 99, 53, 11},
    {112, "targetFatLevelLabel", Kind::FixedText, "Target fat level:", 36, 118, 56, 14},
    {113, "targetFatLevelCombo", Kind::ComboList, "", 100, 118, 96, 40},
    {114, "breedingSystemGroup", Kind::RadioGroup, "Breeding system:", 172, 7, 196, 81},
    {115, "pureBreedRadio", Kind::RadioButton, "Pure breed", 184, 18, 52, 11},
    {116, "dualCrossbreedRadio", Kind::RadioButton, "Dual crossbreed", 184, 33, 72, 11},
    {117, "tripleCrossbreedRadio", Kind::RadioButton, "Triple crossbreed", 184, 48, 72, 11},
    {118, "pureBreedCombo", Kind::ComboList, "", 180, 66, 53, 48},
    {119, "liveWeightEstimateButton", Kind::PushButton, "Live weight estimate", 172, 96, 196, 14},
    {120, "firstCrossSignLabel", Kind::FixedText, "X", 236, 66, 8, 12},
    {121, "secondCrossSignLabel", Kind::FixedText, "X", 300, 66, 8, 11},
    {122, "twoBreedCrossCombo", Kind::ComboList, "", 244, 66, 53, 48},
    {123, "threeBreedCrossCombo", Kind::ComboList, "", 308, 66, 53, 48},
};

// Page 2, management. ComboEdit entries are typed combo boxes whose text reaches the state through
// editChanged; ComboList entries are pure lists that reach it through select.
constexpr ControlSpec kManagementControls[] = {
    {100, "growthPromoterLabel", Kind::FixedText, "Development supportive:", 144, 3, 48, 19},
    {101, "growthPromoterCombo", Kind::ComboList, "", 196, 3, 80, 48},
    {102, "grazingGroup", Kind::RadioGroup, "Does she graze in the pasture?", 4, 3, 128, 26},
    {103, "doesNotGrazeRadio", Kind::RadioButton, "Does not graze", 16, 14, 64, 11},
    {104, "grazingRadio", Kind::RadioButton, "Grazing", 88, 14, 42, 11},
    {105, "pastureInformationGroup", Kind::GroupBox, "Pasture information:", 4, 33, 160, 122},
    {106, "terrainLabel", Kind::FixedText, "Terrain condition:", 32, 44, 62, 12},
    {107, "terrainCombo", Kind::ComboList, "", 100, 44, 56, 42},
    {108, "grasslandAreaLabel", Kind::FixedText, "Unit grassland area (ha):", 16, 62, 88, 11},
    {109, "grasslandAreaEdit", Kind::Edit, "", 108, 62, 48, 11},
    {110, "grasslandMassLabel", Kind::FixedText, "Grassland DM mass (kg/ha):", 8, 81, 96, 11},
    {111, "grasslandMassEdit", Kind::Edit, "", 108, 81, 48, 11},
    {112, "pastureTdnContentLabel", Kind::FixedText, "Grassland TDN rate (%):", 20, 99, 80, 13},
    {113, "pastureTdnContentEdit", Kind::Edit, "", 108, 99, 48, 11},
    {114, "nemCorrectionLabel", Kind::FixedText, "NEm correction rate (%):", 176, 59, 60, 18},
    {115, "nemCorrectionCombo", Kind::ComboEdit, "", 240, 62, 64, 43},
    {116, "negCorrectionLabel", Kind::FixedText, "NEg correction rate (%):", 176, 81, 60, 18},
    {117, "negCorrectionCombo", Kind::ComboEdit, "", 240, 84, 64, 45},
    {118, "microbialYieldLabel", Kind::FixedText, "Microbial yield (%TDN):", 176, 103, 60, 22},
    {119, "microbialYieldCombo", Kind::ComboList, "", 240, 107, 64, 40},
    {120, "grazingDaysLabel", Kind::FixedText, "Grazing time (days):", 20, 118, 84, 13},
    {121, "grazingDaysEdit", Kind::Edit, "", 108, 118, 48, 11},
    {122, "rationTdnLabel", Kind::FixedText, "Ration TDN rate (%):", 176, 36, 60, 19},
    {123, "rationTdnCombo", Kind::ComboEdit, "", 240, 40, 64, 46},
    {124, "grazingAnimalCountLabel", Kind::FixedText, "Number of grazing animals:", 28, 132, 72, 16},
    {125, "grazingAnimalCountEdit", Kind::Edit, "", 108, 136, 48, 11},
    {126, "rationEndfLabel", Kind::FixedText, "Ration eNDF level (%DM):", 176, 129, 60, 18},
    {127, "rationEndfCombo", Kind::ComboEdit, "", 240, 127, 64, 31},
};

// Page 3, environment; the entries need not follow screen order, as a list may come before its
// label.
constexpr ControlSpec kEnvironmentControls[] = {
    {100, "windSpeedLabel", Kind::FixedText, "Wind speed (km/h):", 56, 7, 68, 11},
    {101, "windSpeedEdit", Kind::Edit, "", 128, 7, 53, 11},
    {102, "ambientTemperatureLabel", Kind::FixedText, "Ambient temperature (°C):", 36, 22, 88, 11},
    {103, "ambientTemperatureEdit", Kind::Edit, "", 128, 22, 53, 11},
    {104, "previousMonthTemperatureLabel", Kind::FixedText, "Average temperature of the previous month (°C):", 32, 33, 92, 18},
    {105, "previousMonthTemperatureEdit", Kind::Edit, "", 128, 36, 53, 12},
    {106, "heatStressLabel", Kind::FixedText, "Is there heat stress?", 52, 55, 68, 11},
    {107, "heatStressCombo", Kind::ComboList, "", 128, 51, 84, 41},
    {108, "nightCoolingLabel", Kind::FixedText, "Does it get cooler at night?", 32, 70, 89, 11},
    {109, "nightCoolingCombo", Kind::ComboList, "", 128, 70, 44, 37},
    {110, "mudDepthLabel", Kind::FixedText, "Amount of mud on the ground:", 20, 88, 100, 11},
    {111, "mudDepthCombo", Kind::ComboList, "", 128, 88, 68, 38},
    {112, "hideAndHairConditionCombo", Kind::ComboList, "", 128, 107, 104, 44},
    {113, "hideAndHairConditionLabel", Kind::FixedText, "Condition of skin and hair:", 32, 107, 88, 12},
    {114, "effectiveHairDepthLabel", Kind::FixedText, "Effective bristle length (cm):", 28, 125, 93, 11},
    {115, "hideThicknessLabel", Kind::FixedText, "Skin thickness:", 192, 3, 52, 15},
    {116, "hideThicknessCombo", Kind::ComboList, "", 248, 3, 56, 41},
    {117, "effectiveHairDepthCombo", Kind::ComboEdit, "", 128, 125, 68, 33},
};

// Page 4 is built only when state.tabs() contains 4, that is, when the state has a lactation page.
constexpr ControlSpec kLactationControls[] = {
    {100, "pregnancyDurationLabel", Kind::FixedText, "Pregnancy period (day):", 4, 3, 84, 15},
    {101, "pregnancyDurationEdit", Kind::Edit, "", 104, 7, 53, 11},
    {102, "milkYieldDurationLabel", Kind::FixedText, "Milk production period (day):", 4, 25, 96, 11},
    {103, "milkYieldDurationEdit", Kind::Edit, "", 104, 25, 53, 11},
    {104, "lactationCountLabel", Kind::FixedText, "Number of lactation (year):", 4, 44, 96, 11},
    {105, "lactationCountEdit", Kind::Edit, "", 104, 44, 52, 11},
    {106, "peakMilkYieldLabel", Kind::FixedText, "Peak milk yield (kg/day):", 4, 62, 84, 15},
    {107, "peakMilkYieldEdit", Kind::Edit, "", 104, 62, 53, 11},
    {108, "peakYieldTimeLabel", Kind::FixedText, "Peak yield time (week):", 8, 81, 77, 11},
    {109, "peakYieldTimeEdit", Kind::Edit, "", 104, 81, 53, 11},
    {110, "lactationDurationLabel", Kind::FixedText, "Lactation period (week):", 8, 99, 92, 11},
    {111, "lactationDurationEdit", Kind::Edit, "", 104, 99, 53, 11},
    {112, "milkFatLabel", Kind::FixedText, "Milk fat (%):", 40, 118, 42, 12},
    {113, "milkFatEdit", Kind::Edit, "", 104, 118, 53, 11},
    {114, "milkProteinLabel", Kind::FixedText, "Milk protein (%):", 212, 7, 52, 11},
    {115, "milkProteinEdit", Kind::Edit, "", 276, 7, 53, 11},
    {116, "milkSnfLabel", Kind::FixedText, "Fat-free dry matter (%):", 196, 25, 76, 11},
    {117, "milkSnfEdit", Kind::Edit, "", 276, 25, 53, 11},
    {118, "breedingAgeLabel", Kind::FixedText, "Breeding age (months):", 192, 44, 76, 11},
    {119, "breedingAgeEdit", Kind::Edit, "", 276, 44, 53, 11},
    {120, "calvingIntervalLabel", Kind::FixedText, "Calving interval (months):", 184, 62, 84, 11},
    {121, "calvingIntervalEdit", Kind::Edit, "", 276, 62, 53, 11},
    {122, "calfBirthWeightLabel", Kind::FixedText, "Calf birth weight (kg):", 196, 81, 72, 11},
    {123, "calfBirthWeightEdit", Kind::Edit, "", 276, 81, 53, 11},
};

// Pages 1 to 4: object name and controls (their captions come from BeefTabDialog::tabCaption).
struct PageSpec {
  // Object name given to the page widget.
  const char* name;
  // The page's control table, one of the arrays above.
  std::span<const ControlSpec> controls;
};
// Indexed by page number minus 1, so this order must stay 1 to 4 even though tabs are added in the
// order tabs() gives (1, 4, 2, 3 when page 4 exists).
const PageSpec kPages[] = {
    {"animalPage", kAnimalControls},
    {"managementPage", kManagementControls},
    {"environmentPage", kEnvironmentControls},
    {"lactationPage", kLactationControls},
};

// Shared by both windows: OK and Cancel get a bold font and a tooltip each.
void boldButtons(Dialog& d, const char* ok, const char* cancel) {
  for (const char* b : {ok, cancel}) d.setControlFont(b, windowsFont("Microsoft Sans Serif", 8, true));
  d.setControlToolTip(ok, "Okey");
  d.setControlToolTip(cancel, "Cancel");
}

}  // namespace

BeefDescriptionWindow::BeefDescriptionWindow(QWidget* owner, BeefTabDialog& state) : Dialog(owner, kTemplate), state_(state) {
  build(kFrame);
  // This object name equals the presenter key "BC_GROWFINISH_TAB" registered in
  // installNrcBeefModel.
  setObjectName(QStringLiteral("BC_GROWFINISH_TAB"));
  setWindowTitle(QString::fromStdString(state.caption()));
  setWindowIcon(ApplicationIcon());
  setEnterNavigation(true);
  boldButtons(*this, "okButton", "cancelButton");
  // Pages are added in tab order, while pages_ maps each page number to its widget, so page() and
  // widgetOf work by number whatever a page's tab position.
  for (int number : state_.tabs()) {
    const PageSpec& spec = kPages[number - 1];
    pages_[number] = host().addPage(kTabs, QString::fromLatin1(spec.name),
                                    QString::fromUtf8(BeefTabDialog::tabCaption(number)), spec.controls);
  }
  // Only pages 1 to 3 get icons; indexOf finds each page's current tab, so the icons follow the
  // pages even when page 4 sits second.
  if (auto* tabs = control<QTabWidget>(kTabs)) {
    tabs->setIconSize(QSize(16, 16));
    const QIcon icons[] = {AnimalInfoIcon(), ManagementIcon(), EnvironmentIcon()};
    for (int number : {1, 2, 3}) tabs->setTabIcon(tabs->indexOf(pages_[number]), icons[number - 1]);
  }
  // Pages 1 to 3 are always in tabs(), so these lookups find their pages.
  gui::frameGroup(page(1), "breedingSystemGroup", "rgb(232, 240, 250)");
  gui::frameGroup(page(2), "grazingGroup", "rgb(232, 240, 250)");
  gui::frameGroup(page(2), "pastureInformationGroup", "rgb(236, 244, 228)");
  if (QWidget* p = page(2)) {
    if (QWidget* tip = p->findChild<QWidget*>(QStringLiteral("microbialYieldCombo")))
      tip->setToolTip(QStringLiteral("If forage quality is low, microbial productivity decreases"));
  }
  // The breed list of a pure-bred animal stands beside no caption of its own: it reads by its
  // option's text, not only by the breed it shows.
  if (QWidget* p = page(1)) {
    if (QWidget* w = p->findChild<QWidget*>(QStringLiteral("pureBreedCombo"))) w->setAccessibleName(QStringLiteral("Pure breed"));
  }
  // page(4) is null for animal types without a lactation page, and these tooltips are then
  // skipped.
  if (QWidget* p = page(4)) {
    if (QWidget* w = p->findChild<QWidget*>(QStringLiteral("milkYieldDurationEdit"))) w->setToolTip(QStringLiteral("Time since calving."));
    if (QWidget* w = p->findChild<QWidget*>(QStringLiteral("lactationDurationEdit"))) w->setToolTip(QStringLiteral("Total lactation period"));
  }
  // Combo boxes are filled once, in the state's item order, so a widget index plus 1 equals the
  // state's item number that select receives.
  for (const char* name : BeefTabDialog::controlNames()) {
    // widgetOf gives null for controls on pages not built, and qobject_cast of null is null, so
    // those names are skipped.
    if (auto* combo = qobject_cast<QComboBox*>(widgetOf(name))) {
      for (const std::string& item : state_.control(name).items) combo->addItem(QString::fromStdString(item));
    }
  }
  // Radio buttons reach the state through bind rather than the edit or list events; each lambda
  // captures a pointer to a string literal, which stays valid as long as the window.
  for (const char* name : {"pureBreedRadio", "dualCrossbreedRadio", "tripleCrossbreedRadio", "doesNotGrazeRadio", "grazingRadio"}) {
    bind(name, [this, name] {
      state_.buttonClicked(name);
      showState();
    });
  }
  // The estimate runs its own modal window through the state; showState afterwards shows whatever
  // fields it changed.
  bind("liveWeightEstimateButton", [this] {
    state_.liveWeightEstimateClicked();
    showState();
  });
  // OK goes through the window's own okClicked, so the focused field is passed to the state before
  // the state's okClicked tests it.
  bind("okButton", &BeefDescriptionWindow::okClicked);
  bind("cancelButton", &BeefDescriptionWindow::cancelClicked);
  showState();
}

// Null for a page that was not built (4 for types without lactation) and for 0, the page pageOf
// gives an unknown name.
QWidget* BeefDescriptionWindow::page(int number) const {
  const auto it = pages_.find(number);
  return it == pages_.end() ? nullptr : it->second;
}

// Searches only the page the state assigns to the name, so an unknown name or a control on an
// unbuilt page yields null.
QWidget* BeefDescriptionWindow::widgetOf(const char* name) const {
  QWidget* p = page(BeefTabDialog::pageOf(name));
  return p ? p->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
}

void BeefDescriptionWindow::okClicked() {
  // The field being typed in is read as typed before OK looks at it.
  if (auto* tabs = control<QTabWidget>(kTabs)) {
    // Only a widget inside the tab control counts; with focus elsewhere, such as on a button,
    // nothing extra is sent.
    if (QWidget* focused = QApplication::focusWidget(); focused && tabs->isAncestorOf(focused)) {
      QWidget* w = focused;
      // In an editable combo box the inner line edit holds the focus, so its parent combo is taken
      // instead and the text is stored under the combo's name.
      if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) w = combo;
      // A non-editable combo box sends nothing here because its choice already reached the state
      // through select.
      if (auto* edit = qobject_cast<QLineEdit*>(w)) state_.editChanged(edit->objectName().toStdString(), edit->text().toStdString());
      else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        state_.editChanged(combo->objectName().toStdString(), combo->currentText().toStdString());
    }
  }
  // A refusal keeps the dialog open; showState then shows the page and the focus the state asked
  // for.
  if (state_.okClicked()) {
    endDialog(1);
    return;
  }
  showState();
}

// No field text is passed on: the state sets result 0 and remembers nothing before the window
// closes with 0.
void BeefDescriptionWindow::cancelClicked() {
  state_.cancelClicked();
  endDialog(0);
}

// A typed change is passed on and the filtered text shown back at once.
void BeefDescriptionWindow::editChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  // Frame controls are ignored, and so are changes caused by showState's own updates, which would
  // otherwise feed the shown text back as if typed.
  if (BeefTabDialog::pageOf(name) == 0 || showing_) return;
  state_.editChanged(name, ControlHost::text(event.control).toStdString());
  showState();
}

void BeefDescriptionWindow::editFocusChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  // Only losing focus counts; a gained event is ignored.
  if (BeefTabDialog::pageOf(name) == 0 || event.gained || showing_) return;
  // Never over a click on Cancel.
  if (QWidget* f = QApplication::focusWidget(); f && f->objectName() == QLatin1String("cancelButton")) return;
  // Leaving may reformat the field, or clear it with a warning when a gain exceeds 2.0, so the
  // result is shown immediately.
  state_.editFocusChanged(name);
  showState();
}

void BeefDescriptionWindow::listSelectionChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  // A tab switch arrives as a selection of the tab control; both the state and shownPage_ take the
  // new page, so showState does not switch it back.
  if (name == kTabs) {
    if (auto* tabs = qobject_cast<QTabWidget*>(event.control)) {
      for (const auto& [number, w] : pages_)
        if (w == tabs->currentWidget()) state_.page = shownPage_ = number;
    }
    return;
  }
  auto* combo = qobject_cast<QComboBox*>(event.control);
  // Only combo boxes on a page reach select; other list events, and those raised while showState
  // runs, are dropped.
  if (!combo || BeefTabDialog::pageOf(name) == 0 || showing_) return;
  // currentIndex counts from 0 while the state's items count from 1.
  state_.select(name, combo->currentIndex() + 1);
  showState();
}

void BeefDescriptionWindow::showState() {
  // A show asked for during a show is not run nested; it only marks that the loop below must go
  // round once more.
  if (showing_) {
    showAgain_ = true;
    return;
  }
  showing_ = true;
  do {
    showAgain_ = false;
    // Every control name is shown, including page-4 names whose widget is null when that page was
    // not built.
    for (const char* name : BeefTabDialog::controlNames()) {
      QWidget* w = widgetOf(name);
      gui::showControl(w, state_.control(name));
    }
    auto* tabs = control<QTabWidget>(kTabs);
    // The tab is switched only when the state wants a page other than the one shown and that page
    // exists; shownPage_ is updated first so the resulting tab event finds them equal.
    if (tabs && state_.page != shownPage_ && page(state_.page)) {
      shownPage_ = state_.page;
      tabs->setCurrentWidget(page(state_.page));
    }
    // takeFocusRequest empties the request, so a focus is set once per request, not on every show.
    if (const std::string focus = state_.takeFocusRequest(); !focus.empty()) {
      if (QWidget* w = widgetOf(focus.c_str())) w->setFocus(Qt::OtherFocusReason);
    }
  } while (showAgain_);
  showing_ = false;
}

// --- LiveWeightEstimateWindow --------------------------------------------------------------------------

namespace {
// The caption comes from LiveWeightDialog::kCaption; this window has no pages, so its controls sit
// on the dialog itself.
constexpr TemplateSpec kLiveWeight{"LW_Estimate_DWin", LiveWeightDialog::kCaption, 192, 44};
constexpr ControlSpec kLiveWeightControls[] = {
    {100, "bodyLengthLabel", Kind::FixedText, "Body length (cm):", 8, 7, 68, 11},
    {101, "bodyLengthEdit", Kind::Edit, "", 76, 7, 52, 11},
    {102, "heartGirthLabel", Kind::FixedText, "Chest circum. (cm):", 8, 25, 64, 13},
    {103, "heartGirthEdit", Kind::Edit, "", 76, 25, 52, 11},
    {104, "okButton", Kind::DefaultButton, "&Ok", 136, 3, 48, 15},
    {105, "cancelButton", Kind::PushButton, "&Cancel", 136, 22, 48, 14},
};
}  // namespace

LiveWeightEstimateWindow::LiveWeightEstimateWindow(QWidget* owner, LiveWeightDialog& state) : Dialog(owner, kLiveWeight), state_(state) {
  build(kLiveWeightControls);
  // This object name equals the presenter key "LW_ESTIMATE_DWIN" registered in
  // installNrcBeefModel.
  setObjectName(QStringLiteral("LW_ESTIMATE_DWIN"));
  setWindowIcon(ApplicationIcon());
  boldButtons(*this, "okButton", "cancelButton");
  setControlToolTip("bodyLengthEdit", "Body lenght");
  setControlToolTip("heartGirthEdit", "Chest circumference");
  bind("okButton", &LiveWeightEstimateWindow::okClicked);
  bind("cancelButton", &LiveWeightEstimateWindow::cancelClicked);
  showState();
}

// Both edits are sent to the state before OK, whichever has the focus, so the state tests the
// texts as they stand.
void LiveWeightEstimateWindow::okClicked() {
  for (const char* name : {"bodyLengthEdit", "heartGirthEdit"})
    if (auto* edit = control<QLineEdit>(name)) state_.editChanged(name, edit->text().toStdString());
  // showState runs before closing, so on a refusal the normalised texts and the focus request
  // reach the widgets; only an accepted OK closes the window with 1.
  const bool ok = state_.okClicked();
  showState();
  if (ok) endDialog(1);
}

// The state sets result 0 and the window closes with 0.
void LiveWeightEstimateWindow::cancelClicked() {
  state_.cancelClicked();
  endDialog(0);
}

// Every typed change goes to the state, but nothing is shown back until the field is left or OK is
// clicked.
void LiveWeightEstimateWindow::editChanged(const ControlEvent& event) {
  state_.editChanged(event.name.toStdString(), ControlHost::text(event.control).toStdString());
}

// Only losing focus normalises the field; the normalised text is then shown.
void LiveWeightEstimateWindow::editFocusChanged(const ControlEvent& event) {
  if (event.gained) return;
  state_.editFocusChanged(event.name.toStdString());
  showState();
}

void LiveWeightEstimateWindow::showState() {
  // A text is set only when it differs, so an unchanged edit is left alone.
  for (const auto& [name, text] : {std::pair{"bodyLengthEdit", &state_.bodyLengthEdit}, std::pair{"heartGirthEdit", &state_.heartGirthEdit}})
    if (auto* edit = control<QLineEdit>(name); edit && edit->text() != QString::fromStdString(*text))
      edit->setText(QString::fromStdString(*text));
  // The focus name is looked up on the dialog itself, since both edits sit directly on it.
  if (const std::string focus = state_.takeFocusRequest(); !focus.empty())
    if (QWidget* w = control(QString::fromStdString(focus))) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace vexa::nrcbeef
