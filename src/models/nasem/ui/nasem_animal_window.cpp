/*
 * A modal dialog that edits one animal's description and production data across two tab pages,
 * while all values, enabled states and rules live in the NasemAnimalEntry held in entry_. Each
 * user action follows the same path. A list choice, button click, keystroke or focus loss is first
 * written into entry_, the entry applies its rules, and refresh() copies the whole state back into
 * the controls with their signals blocked so the copy cannot re-enter the handlers. OK first
 * commits any edit that still holds the focus and then asks the entry to check the data. If a
 * field fails, the dialog moves to that field's page and focuses it; otherwise it marks the active
 * problem's animal block as changed and ends with 1. Cancel sets the entry's result to 0.
 */
#include "models/nasem/ui/nasem_animal_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "problem/active_problem.h"

namespace vexa::nasem {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kLayout{"NRDCATLE_NASEM2021", "&Ok", 504, 278};
// The outer template holds only the tab control and the two buttons; the page controls come from
// the two tables below and are added per page in the constructor, after build() has made
// "animalTabs".
constexpr gui::ControlSpec kControls[] = {
    {102, "animalTabs", Kind::TabControl, "", 8, 7, 488, 240},
    {100, "okButton", Kind::DefaultButton, "&Ok", 196, 251, 54, 18},
    {101, "cancelButton", Kind::PushButton, "Cancel", 255, 251, 54, 18},
};

// Page one's controls. Each edit and check or radio name must match a key of entry_.edits or
// entry_.buttons, because refresh(), buttonClicked() and the focus handlers reach controls only by
// these names, and refresh() skips any entry whose name finds no control.
constexpr gui::ControlSpec kAnimalDescriptionControls[] = {
    {100, "animalTypeLabel", Kind::FixedText, "Animal Type:", 8, 7, 44, 12},
    {101, "animalTypeCombo", Kind::ComboList, "", 64, 7, 72, 72},
    {102, "animalBreedLabel", Kind::FixedText, "Animal Breed:", 8, 25, 48, 13},
    {103, "animalBreedCombo", Kind::ComboList, "", 64, 25, 72, 73},
    {104, "matureWeightLabel", Kind::FixedText, "Mature Weight (kg):", 8, 44, 64, 12},
    {105, "matureWeightEdit", Kind::Edit, "", 76, 44, 64, 13},
    {106, "matureWeightFromBreedCheck", Kind::CheckBox, "Compute mature weight from the breed", 8, 62, 140, 12},
    {107, "ageLabel", Kind::FixedText, "Age (months):", 8, 81, 52, 12},
    {108, "ageEdit", Kind::Edit, "", 88, 81, 54, 13},
    {109, "bodyWeightLabel", Kind::FixedText, "Body Weight (kg):", 8, 99, 64, 13},
    {110, "bodyWeightEdit", Kind::Edit, "", 88, 99, 56, 13},
    {111, "conditionScoreLabel", Kind::FixedText, "Condition Score (1-5):", 8, 118, 76, 12},
    {112, "conditionScoreEdit", Kind::Edit, "", 88, 118, 56, 13},
    {113, "firstParityPercentLabel", Kind::FixedText, "Percent First Parity (0-100):", 156, 7, 88, 11},
    {114, "firstParityPercentEdit", Kind::Edit, "", 248, 7, 54, 13},
    {115, "daysInMilkLabel", Kind::FixedText, "Days in Milk (day):", 156, 25, 64, 13},
    {116, "daysInMilkEdit", Kind::Edit, "", 248, 25, 54, 13},
    {117, "firstCalvingAgeLabel", Kind::FixedText, "Age at First Calving (month):", 152, 44, 92, 11},
    {118, "firstCalvingAgeEdit", Kind::Edit, "", 248, 44, 54, 13},
    {119, "daysPregnantLabel", Kind::FixedText, "Days Pregnant (day)", 156, 62, 84, 13},
    {120, "daysPregnantEdit", Kind::Edit, "", 248, 62, 54, 13},
    {121, "temperatureLabel", Kind::FixedText, "Temperature (\u00B0C)", 156, 81, 80, 13},
    {122, "temperatureEdit", Kind::Edit, "", 248, 81, 54, 13},
    {123, "grazingStatusGroup", Kind::RadioGroup, "Grazing Status:", 308, 11, 152, 110},
    {124, "grazingRadio", Kind::RadioButton, "Grazing", 324, 25, 80, 11},
    {125, "noGrazingRadio", Kind::RadioButton, "No Grazing", 324, 40, 56, 12},
    {126, "topographyLabel", Kind::FixedText, "Topografhy:", 316, 59, 44, 13},
    {127, "topographyCombo", Kind::ComboList, "", 364, 59, 72, 72},
    {128, "pastureDistanceLabel", Kind::FixedText, "Distance Betwean Pasture and Milking (km):", 316, 75,
     80, 24, gui::kWordWrap},
    {129, "pastureDistanceEdit", Kind::Edit, "", 400, 77, 52, 13},
    {130, "oneWayTripsLabel", Kind::FixedText, "One-Way Trips (d):", 316, 99, 72, 13},
    {131, "oneWayTripsEdit", Kind::Edit, "", 400, 99, 52, 13},
    {132, "temperatureNoteLabel", Kind::FixedText, "", 72, 144, 159, 59, gui::kWordWrap},
    {133, "grazingWarningLabel", Kind::FixedText, "", 236, 144, 152, 59, gui::kWordWrap},
};

// Page two's controls, added after page one, so they sit on tab index 1; okClicked relies on that
// order when it turns a page number into a tab index.
constexpr gui::ControlSpec kProductionControls[] = {
    {100, "calfBirthWeightLabel", Kind::FixedText, "Calf Birth Weight (kg):", 8, 7, 88, 12},
    {101, "calfBirthWeightEdit", Kind::Edit, "", 100, 7, 54, 13},
    {102, "calfWeightFromParityCheck", Kind::CheckBox,
     "Compute Calf Birth Weight from Mature Weight and Parity", 8, 22, 200, 14},
    {103, "growthRateLabel", Kind::FixedText, "Growth Rate (kg/day):", 8, 48, 76, 12},
    {104, "growthRateEdit", Kind::Edit, "", 92, 48, 54, 12},
    {105, "bodyReserveRateLabel", Kind::FixedText, "Body Reserve Replenishment Rate (kg/day):", 8, 66, 80,
     30, gui::kWordWrap},
    {106, "bodyReserveRateEdit", Kind::Edit, "", 92, 70, 54, 13},
    {107, "milkProductionLabel", Kind::FixedText, "Milk Production (kg/day):", 208, 7, 68, 18,
     gui::kWordWrap},
    {108, "timesMilkedLabel", Kind::FixedText, "Times Milked per Day (times/day):", 208, 29, 72,
     19, gui::kWordWrap},
    {109, "milkProductionEdit", Kind::Edit, "", 288, 7, 52, 13},
    {110, "timesMilkedEdit", Kind::Edit, "", 288, 29, 52, 12},
    {111, "milkComponentsFromBreedCheck", Kind::CheckBox, "Compute Milk Components from the Breed", 208, 51,
     152, 12},
    {112, "milkComponentsGroup", Kind::GroupBox, "Milk Components:", 156, 70, 160, 114},
    {113, "milkFatLabel", Kind::FixedText, "Milk Fat (%):", 164, 88, 44, 12},
    {114, "milkFatEdit", Kind::Edit, "", 212, 88, 54, 13},
    {115, "milkProteinGroup", Kind::RadioGroup, "Milk Protein:", 164, 107, 144, 44},
    {116, "crudeProteinRadio", Kind::RadioButton, "Curude Protein (%):", 172, 118, 78, 11},
    {117, "trueProteinRadio", Kind::RadioButton, "True Protein (%):", 172, 132, 76, 12},
    {118, "milkProteinEdit", Kind::Edit, "", 252, 121, 54, 13},
    {119, "milkLactoseLabel", Kind::FixedText, "Milk Lactose (%):", 164, 158, 56, 15},
    {120, "milkLactoseEdit", Kind::Edit, "", 224, 158, 54, 13},
    {121, "rhaProteinGroup", Kind::RadioGroup, "Milk Protein: Rolling Herd Avarage (RHA):", 324, 73, 144,
     52},
    {122, "rhaCrudeProteinRadio", Kind::RadioButton, "Crude Protein:", 336, 88, 62, 11},
    {123, "rhaTrueProteinRadio", Kind::RadioButton, "True Protein:", 336, 103, 64, 12},
    {124, "rhaProteinEdit", Kind::Edit, "", 400, 92, 54, 13},
    {125, "rhaProteinUnitLabel", Kind::FixedText, "(kg/305 day)", 404, 107, 53, 12},
};

// The texts carry "\r\n" breaks and a leading "\r\n" that gives the label an empty first line; the
// constructor strips every '\r' so only '\n' breaks reach the label.
const char* const kTemperatureNoteText =
    "\r\n  The temperature applies only to young calves.\r\n  For dry and lactating cows, "
    "environmental\r\n  temperatures are only used to predict water\r\n  intake and nothing else.";
const char* const kGrazingWarningText =
    "\r\n  WARNING: If cows are grazing, you should\r\n  add a feed from the pasture category to "
    "the\r\n  diet to estimate their grazing needs. If they\r\n  do not graze, make sure that "
    "there is no feed\r\n  from the pasture category in the diet.";

// Converts a std::string to a QString via QString::fromStdString, which reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Appends in order without clearing, so the position of each item in the vector is the index that
// listChosen later hands to the entry.
void fill(QComboBox* box, const std::vector<std::string>& items) {
  for (const std::string& i : items) box->addItem(q(i));
}

}  // namespace

// The order matters here. build() must create the tab control before addPage() names it, both
// pages must exist before their tabs get icons, and the lists must be filled before refresh() sets
// their current indexes.
NasemAnimalWindow::NasemAnimalWindow(QWidget* owner) : gui::Dialog(owner, kLayout) {
  build(kControls);
  host().addPage(QStringLiteral("animalTabs"), QStringLiteral("animalDescriptionPage"),
                 QStringLiteral("Animal Description/Management"), kAnimalDescriptionControls);
  host().addPage(QStringLiteral("animalTabs"), QStringLiteral("productionPage"),
                 QStringLiteral("Production"), kProductionControls);
  // The program's animal and report pictures mark the two pages.
  tabs()->setTabIcon(0, gui::CowIcon());
  tabs()->setTabIcon(1, gui::TableReportIcon());
  setWindowIcon(gui::ApplicationIcon());
  setEnterNavigation(true);
  control<QAbstractButton>(QStringLiteral("calfWeightFromParityCheck"))
      ->setToolTip(QStringLiteral("Calculate the calf birth weight from the mature weight and the parity"));
  // The '\r' characters are removed so that each "\r\n" in the text becomes a single line break on
  // the label.
  setText(QStringLiteral("temperatureNoteLabel"), QString::fromLatin1(kTemperatureNoteText).remove(QLatin1Char('\r')));
  setText(QStringLiteral("grazingWarningLabel"), QString::fromLatin1(kGrazingWarningText).remove(QLatin1Char('\r')));
  // The entry's static lists define the items, so the combo index and the entry's index stay
  // aligned.
  fill(control<QComboBox>(QStringLiteral("animalTypeCombo")), NasemAnimalEntry::types());
  fill(control<QComboBox>(QStringLiteral("animalBreedCombo")), NasemAnimalEntry::breeds());
  fill(control<QComboBox>(QStringLiteral("topographyCombo")), NasemAnimalEntry::topographies());
  // QComboBox::activated fires only on a user choice, not on the setCurrentIndex calls in
  // refresh(), so showing the state never counts as a choice. The lambda keeps the literal's
  // pointer, which stays valid for the program's life.
  for (const char* list : {"animalTypeCombo", "animalBreedCombo", "topographyCombo"}) {
    auto* box = control<QComboBox>(QString::fromLatin1(list));
    connect(box, &QComboBox::activated, this,
            [this, list](int index) { listChosen(QString::fromLatin1(list), index); });
  }
  // Every button the entry knows (check boxes and radio buttons on both pages) is routed by name
  // to buttonClicked, so adding a button means adding it both to the entry and to a control table.
  for (const auto& [name, button] : entry_.buttons) {
    const QString n = q(name);
    host().bind(n, [this, n] { buttonClicked(n); });
  }
  bind("okButton", &NasemAnimalWindow::okClicked);
  bind("cancelButton", &NasemAnimalWindow::cancelClicked);
  // The first refresh shows the entry's defaults and enabled states before the dialog opens.
  refresh();
}

QTabWidget* NasemAnimalWindow::tabs() const {
  return control<QTabWidget>(QStringLiteral("animalTabs"));
}

// The whole state is pushed into the controls every time, so each handler can change any number of
// fields in entry_ and just call refresh() at the end.
void NasemAnimalWindow::refresh() {
  for (const auto& [name, edit] : entry_.edits) {
    auto* e = control<QLineEdit>(q(name));
    if (!e) continue;
    const QSignalBlocker block(e);
    // Text is set only when it differs, because setText moves the cursor to the end and drops the
    // undo history; for example, an edit already showing "650" is left untouched when the entry
    // also holds "650". The QSignalBlocker keeps setText from reaching editChanged.
    if (e->text() != q(edit.text)) e->setText(q(edit.text));
    e->setEnabled(edit.enabled);
  }
  for (const auto& [name, button] : entry_.buttons) {
    auto* b = control<QAbstractButton>(q(name));
    if (!b) continue;
    const QSignalBlocker block(b);
    b->setChecked(button.on);
    b->setEnabled(button.enabled);
  }
  // Each combo's current item comes from the entry's index for it, with the box's signals blocked
  // while it is set.
  const std::pair<const char*, int> lists[] = {{"animalTypeCombo", entry_.type},
                                               {"animalBreedCombo", entry_.breed},
                                               {"topographyCombo", entry_.topography}};
  for (const auto& [name, index] : lists) {
    auto* box = control<QComboBox>(QString::fromLatin1(name));
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
  }
  // Topography is a combo rather than an edit or button, so its enabled state comes from its own
  // flag in the entry.
  control(QStringLiteral("topographyCombo"))->setEnabled(entry_.topographyEnabled);
}

// Only the three connected combos call this, so any name other than the type or breed combo must
// be topography. The type and breed changes go through the entry's own selectors, while topography
// is stored as is.
void NasemAnimalWindow::listChosen(const QString& list, int index) {
  if (list == QLatin1String("animalTypeCombo")) {
    entry_.selectType(index);
  } else if (list == QLatin1String("animalBreedCombo")) {
    entry_.selectBreed(index);
  } else {
    entry_.topography = index;
  }
  refresh();
}

// Qt has already flipped the button's checked state when the click arrives, so the widget's state
// is read into the entry before the entry reacts to the click.
void NasemAnimalWindow::buttonClicked(const QString& name) {
  auto* b = control<QAbstractButton>(name);
  const std::string n = name.toStdString();
  entry_.buttons[n].on = b->isChecked();
  // A radio button's partner in its group was switched off by the click as well.
  if (n == "grazingRadio" || n == "noGrazingRadio") {
    // The whole map is re-read from the widgets, not just the two radios, and controls missing
    // from the dialog are skipped.
    for (auto& [other, state] : entry_.buttons) {
      if (auto* ob = control<QAbstractButton>(q(other))) state.on = ob->isChecked();
    }
  }
  // The entry applies its rules for this button only after its stored state matches the screen,
  // and refresh() then shows whatever those rules changed.
  entry_.clicked(n);
  refresh();
}

// Runs on each keystroke. The entry's filter for that field decides what the text may be; only the
// stored text changes here, and the entry's rules for the field wait until focus leaves it.
void NasemAnimalWindow::editChanged(const gui::ControlEvent& event) {
  auto* edit = qobject_cast<QLineEdit*>(event.control);
  const std::string name = event.name.toStdString();
  // Edits the entry does not know, and events from non-edit controls, are ignored.
  if (!edit || !entry_.edits.count(name)) return;
  const std::string filtered = NasemAnimalEntry::typed(name, edit->text().toStdString());
  entry_.edits[name].text = filtered;
  // When the filter changes the text, the edit is rewritten with its signals blocked so this
  // handler is not re-entered, and the cursor is put at the end so typing continues after the kept
  // characters.
  if (q(filtered) != edit->text()) {
    const QSignalBlocker block(edit);
    edit->setText(q(filtered));
    edit->setCursorPosition(edit->text().size());
  }
}

// Gaining focus does nothing. On leaving, the final text is stored first so that entry_.left()
// judges what is on screen, and then the rules' effects on other fields are shown.
void NasemAnimalWindow::editFocusChanged(const gui::ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (event.gained || !entry_.edits.count(name)) return;
  if (auto* edit = qobject_cast<QLineEdit*>(event.control)) {
    entry_.edits[name].text = edit->text().toStdString();
  }
  entry_.left(name);
  refresh();
}

void NasemAnimalWindow::okClicked() {
  // An edit still being typed in counts as left.
  if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
    const std::string name = edit->objectName().toStdString();
    if (entry_.edits.count(name)) {
      entry_.edits[name].text = edit->text().toStdString();
      entry_.left(name);
      refresh();
    }
  }
  // The entry's OK checks return the first failing field's name. pageOf() numbers pages from 1 and
  // the tabs from 0: a field on page 2 selects tab 1, Production.
  if (const std::optional<std::string> failed = entry_.okClicked()) {
    tabs()->setCurrentIndex(NasemAnimalEntry::pageOf(*failed) - 1);
    // The dialog stays open on failure; it ends only when the checks pass or Cancel is pressed.
    if (QWidget* field = control(q(*failed))) field->setFocus();
    return;
  }
  // This flag on the active problem is set only on a successful OK, never on Cancel.
  problem::activeProblem().animalBlockChanged = true;
  // Callers read dialogResult(), which comes from entry_.dialogResult and not from the endDialog
  // code.
  endDialog(1);
}

void NasemAnimalWindow::cancelClicked() {
  // The result is set in the entry so that dialogResult() reports 0 after a cancel.
  entry_.dialogResult = 0;
  endDialog(0);
}

}  // namespace vexa::nasem
