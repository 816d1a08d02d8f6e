/*
 * Collects an animal's description, management and production in a two-page tabbed dialog whose
 * controls mirror the state kept in entry_. Each user action (a list choice, a button click, an
 * edit being left) is first handed to entry_, and then refresh() copies entry_'s texts, enabled
 * flags, ticks and list indexes back onto the controls with their signals blocked. Typed text is
 * filtered through NasemAnimalEntry::typed as it changes. OK asks entry_ to validate; on failure
 * it shows the page and field entry_ names, otherwise it flags the active problem's animal block
 * as changed and ends the dialog with 1.
 */
#include "models/nasem/ui/nrdcatle_nasem2021.h"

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

// The dialog's template: its name, the default button's caption and its 504 by 278 size.
constexpr gui::TemplateSpec kLayout{"NRDCATLE_NASEM2021", "&Ok", 504, 278};
// The top-level controls: the tab control that holds both pages, plus OK and Cancel.
constexpr gui::ControlSpec kControls[] = {
    {102, "TCONTROL1", Kind::TabControl, "", 8, 7, 488, 240},
    {100, "okButton", Kind::DefaultButton, "&Ok", 196, 251, 54, 18},
    {101, "cancelButton", Kind::PushButton, "Cancel", 255, 251, 54, 18},
};

// Page 1 controls; refresh() and the handlers find controls by these object names, so the edit and
// button names must match the keys entry_ uses for its edits and buttons.
constexpr gui::ControlSpec kPage1[] = {
    {100, "animalTypeLabel", Kind::FixedText, "Animal Type:", 8, 7, 44, 12},
    {101, "CB_ANITYPE", Kind::ComboList, "", 64, 7, 72, 72},
    {102, "animalBreedLabel", Kind::FixedText, "Animal Breed:", 8, 25, 48, 13},
    {103, "CB_ANIBREED", Kind::ComboList, "", 64, 25, 72, 73},
    {104, "FT_MWEIGHT", Kind::FixedText, "Mature Weight (kg):", 8, 44, 64, 12},
    {105, "SLE_MWEIGHT", Kind::Edit, "", 76, 44, 64, 13},
    {106, "CB_MW_FBREED", Kind::CheckBox, "Compute mature weight from the breed", 8, 62, 140, 12},
    {107, "ageLabel", Kind::FixedText, "Age (months):", 8, 81, 52, 12},
    {108, "SLE_AGE", Kind::Edit, "", 88, 81, 54, 13},
    {109, "FT_BWEIGHT", Kind::FixedText, "Body Weight (kg):", 8, 99, 64, 13},
    {110, "SLE_BWEIGHT", Kind::Edit, "", 88, 99, 56, 13},
    {111, "FT_CSCORE", Kind::FixedText, "Condition Score (1-5):", 8, 118, 76, 12},
    {112, "SLE_CSCORE", Kind::Edit, "", 88, 118, 56, 13},
    {113, "FT_PFPARITY", Kind::FixedText, "Percent First Parity (0-100):", 156, 7, 88, 11},
    {114, "SLE_PFPARITY", Kind::Edit, "", 248, 7, 54, 13},
    {115, "daysMilkLabel", Kind::FixedText, "Days in Milk (day):", 156, 25, 64, 13},
    {116, "daysInMilkEdit", Kind::Edit, "", 248, 25, 54, 13},
    {117, "FT_AFCALVING", Kind::FixedText, "Age at First Calving (month):", 152, 44, 92, 11},
    {118, "SLE_FCALAGE", Kind::Edit, "", 248, 44, 54, 13},
    {119, "FT_DPREGNANT", Kind::FixedText, "Days Pregnant (day)", 156, 62, 84, 13},
    {120, "SLE_DPREGNANT", Kind::Edit, "", 248, 62, 54, 13},
    {121, "FT_TEMP", Kind::FixedText, "Temperature (\u00B0C)", 156, 81, 80, 13},
    {122, "SLE_TEMP", Kind::Edit, "", 248, 81, 54, 13},
    {123, "GB_GRAZING", Kind::RadioGroup, "Grazing Status:", 308, 11, 152, 110},
    {124, "RB_GRAZING", Kind::RadioButton, "Grazing", 324, 25, 80, 11},
    {125, "RB_NGRAZING", Kind::RadioButton, "No Grazing", 324, 40, 56, 12},
    {126, "topographyLabel", Kind::FixedText, "Topografhy:", 316, 59, 44, 13},
    {127, "topographyCombo", Kind::ComboList, "", 364, 59, 72, 72},
    {128, "FT_DFPMILKIN", Kind::FixedText, "Distance Betwean Pasture and Milking (km):", 316, 75,
     80, 24, gui::kWordWrap},
    {129, "SLE_DFPMILKING", Kind::Edit, "", 400, 77, 52, 13},
    {130, "FT_OWTRIP", Kind::FixedText, "One-Way Trips (d):", 316, 99, 72, 13},
    {131, "SLE_OWTRIP", Kind::Edit, "", 400, 99, 52, 13},
    {132, "FT_EXPLAIN1", Kind::FixedText, "", 72, 144, 159, 59, gui::kWordWrap},
    {133, "FT_EXPLAIN2", Kind::FixedText, "", 236, 144, 152, 59, gui::kWordWrap},
};

// Page 2 controls, which have the same naming rule as page 1.
constexpr gui::ControlSpec kPage2[] = {
    {100, "FT_CBWEIGHT", Kind::FixedText, "Calf Birth Weight (kg):", 8, 7, 88, 12},
    {101, "SLE_CBWEIGHT", Kind::Edit, "", 100, 7, 54, 13},
    {102, "CB_CBW_MWPARITY", Kind::CheckBox,
     "Compute Calf Birth Weight from Mature Weight and Parity", 8, 22, 200, 14},
    {103, "FT_GRATE", Kind::FixedText, "Growth Rate (kg/day):", 8, 48, 76, 12},
    {104, "SLE_GRATE", Kind::Edit, "", 92, 48, 54, 12},
    {105, "FIXEDTEXT2", Kind::FixedText, "Body Reserve Replenishment Rate (kg/day):", 8, 66, 80,
     30, gui::kWordWrap},
    {106, "SLE_BRES_RRATE", Kind::Edit, "", 92, 70, 54, 13},
    {107, "FT_MPRODUC", Kind::FixedText, "Milk Production (kg/day):", 208, 7, 68, 18,
     gui::kWordWrap},
    {108, "FT_TMILKED_PDAY", Kind::FixedText, "Times Milked per Day (times/day):", 208, 29, 72,
     19, gui::kWordWrap},
    {109, "SLE_MPROD", Kind::Edit, "", 288, 7, 52, 13},
    {110, "SLE_TMILKED_PERDAY", Kind::Edit, "", 288, 29, 52, 12},
    {111, "CB_CMCOMP_FBREED", Kind::CheckBox, "Compute Milk Components from the Breed", 208, 51,
     152, 12},
    {112, "GB_MILKCOMP", Kind::GroupBox, "Milk Components:", 156, 70, 160, 114},
    {113, "FT_MFAT", Kind::FixedText, "Milk Fat (%):", 164, 88, 44, 12},
    {114, "SLE_MILKFAT", Kind::Edit, "", 212, 88, 54, 13},
    {115, "GB_MPROT", Kind::RadioGroup, "Milk Protein:", 164, 107, 144, 44},
    {116, "RB_CPROTEIN", Kind::RadioButton, "Curude Protein (%):", 172, 118, 78, 11},
    {117, "RB_RPROTEIN", Kind::RadioButton, "True Protein (%):", 172, 132, 76, 12},
    {118, "SLE_CRUDEOREAL_PROT", Kind::Edit, "", 252, 121, 54, 13},
    {119, "milkLactoseLabel", Kind::FixedText, "Milk Lactose (%):", 164, 158, 56, 15},
    {120, "SLE_MLACTOSE", Kind::Edit, "", 224, 158, 54, 13},
    {121, "GB_RHA", Kind::RadioGroup, "Milk Protein: Rolling Herd Avarage (RHA):", 324, 73, 144,
     52},
    {122, "RB_CPROT2", Kind::RadioButton, "Crude Protein:", 336, 88, 62, 11},
    {123, "RB_RPROT2", Kind::RadioButton, "True Protein:", 336, 103, 64, 12},
    {124, "SLE_CRUDEOREAL_PROT2", Kind::Edit, "", 400, 92, 54, 13},
    {125, "FT_MPROT_RHA", Kind::FixedText, "(kg/305 day)", 404, 107, 53, 12},
};

// Help text for FT_EXPLAIN1; the constructor strips each '\r', so every "\r\n" becomes a single
// line break.
const char* const kExplain1 =
    "\r\n  The temperature applies only to young calves.\r\n  For dry and lactating cows, "
    "environmental\r\n  temperatures are only used to predict water\r\n  intake and nothing else.";
const char* const kExplain2 =
    "\r\n  WARNING: If cows are grazing, you should\r\n  add a feed from the pasture category to "
    "the\r\n  diet to estimate their grazing needs. If they\r\n  do not graze, make sure that "
    "there is no feed\r\n  from the pasture category in the diet.";

QString q(const std::string& s) { return QString::fromStdString(s); }

// Appends the items in order, so a combo row index equals the position in the list, which is the
// index entry_ keeps for type, breed and topography.
void fill(QComboBox* box, const std::vector<std::string>& items) {
  for (const std::string& i : items) box->addItem(q(i));
}

}  // namespace

// The tab control must exist before the pages are added and before tabs() or any page control is
// looked up, so build() comes first; refresh() runs last so that every control starts out showing
// entry_'s initial state.
NRDCATLE_NASEM2021::NRDCATLE_NASEM2021(QWidget* owner) : gui::Dialog(owner, kLayout) {
  build(kControls);
  host().addPage(QStringLiteral("TCONTROL1"), QStringLiteral("TCONTROL1_PAGE1"),
                 QStringLiteral("Animal Description/Management"), kPage1);
  host().addPage(QStringLiteral("TCONTROL1"), QStringLiteral("TCONTROL1_PAGE2"),
                 QStringLiteral("Production"), kPage2);
  // The program's animal and report pictures mark the two pages.
  tabs()->setTabIcon(0, gui::COWCOW());
  tabs()->setTabIcon(1, gui::REPORT1());
  setWindowIcon(gui::ZQVTOD());
  setEnterNavigation(true);
  control<QAbstractButton>(QStringLiteral("CB_CBW_MWPARITY"))
      ->setToolTip(QStringLiteral("Calculate the calf birth weight from the mature weight and the parity"));
  setText(QStringLiteral("FT_EXPLAIN1"), QString::fromLatin1(kExplain1).remove(QLatin1Char('\r')));
  setText(QStringLiteral("FT_EXPLAIN2"), QString::fromLatin1(kExplain2).remove(QLatin1Char('\r')));
  fill(control<QComboBox>(QStringLiteral("CB_ANITYPE")), NasemAnimalEntry::types());
  fill(control<QComboBox>(QStringLiteral("CB_ANIBREED")), NasemAnimalEntry::breeds());
  fill(control<QComboBox>(QStringLiteral("topographyCombo")), NasemAnimalEntry::topographies());
  // QComboBox::activated fires only on a user choice, not on setCurrentIndex, so refresh() setting
  // the index never loops back into listChosen; list points at a string literal, so capturing it
  // in the lambda is fine.
  for (const char* list : {"CB_ANITYPE", "CB_ANIBREED", "topographyCombo"}) {
    auto* box = control<QComboBox>(QString::fromLatin1(list));
    connect(box, &QComboBox::activated, this,
            [this, list](int index) { listChosen(QString::fromLatin1(list), index); });
  }
  // Every button entry_ tracks is bound by its name to buttonClicked; each lambda captures its own
  // copy of the name.
  for (const auto& [name, button] : entry_.buttons) {
    const QString n = q(name);
    host().bind(n, [this, n] { buttonClicked(n); });
  }
  bind("okButton", &NRDCATLE_NASEM2021::okButton);
  bind("cancelButton", &NRDCATLE_NASEM2021::cancelButton);
  refresh();
}

QTabWidget* NRDCATLE_NASEM2021::tabs() const {
  return control<QTabWidget>(QStringLiteral("TCONTROL1"));
}

// Pushes entry_'s state onto the controls; the QSignalBlocker on each control keeps these
// programmatic changes from re-entering EDITCHANGE or the click and list handlers.
void NRDCATLE_NASEM2021::refresh() {
  for (const auto& [name, edit] : entry_.edits) {
    auto* e = control<QLineEdit>(q(name));
    // Names with no matching control are skipped rather than dereferenced.
    if (!e) continue;
    const QSignalBlocker block(e);
    // The text is only replaced when it differs, so an edit that already matches keeps its cursor
    // and selection.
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
  // The three lists paired with the entry_ index each should show.
  const std::pair<const char*, int> lists[] = {{"CB_ANITYPE", entry_.type},
                                               {"CB_ANIBREED", entry_.breed},
                                               {"topographyCombo", entry_.topography}};
  for (const auto& [name, index] : lists) {
    auto* box = control<QComboBox>(QString::fromLatin1(name));
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
  }
  control(QStringLiteral("topographyCombo"))->setEnabled(entry_.topographyEnabled);
}

// Any list name other than type or breed is taken as the topography combo; type and breed go
// through entry_'s selectors, which may change other fields, hence the refresh.
void NRDCATLE_NASEM2021::listChosen(const QString& list, int index) {
  if (list == QLatin1String("CB_ANITYPE")) {
    entry_.selectType(index);
  } else if (list == QLatin1String("CB_ANIBREED")) {
    entry_.selectBreed(index);
  } else {
    entry_.topography = index;
  }
  refresh();
}

void NRDCATLE_NASEM2021::buttonClicked(const QString& name) {
  auto* b = control<QAbstractButton>(name);
  const std::string n = name.toStdString();
  // The clicked button's new check state is stored before entry_.clicked runs, so entry_ sees the
  // tick as the user left it.
  entry_.buttons[n].on = b->isChecked();
  // A radio button's partner in its group was switched off by the click as well.
  if (n == "RB_GRAZING" || n == "RB_NGRAZING" || n.rfind("RB_", 0) == 0) {
    // Every tracked button that has a control is re-read, not only those in the clicked group, so
    // entry_ matches the screen after any radio click.
    for (auto& [other, state] : entry_.buttons) {
      if (auto* ob = control<QAbstractButton>(q(other))) state.on = ob->isChecked();
    }
  }
  entry_.clicked(n);
  refresh();
}

// Filters the text on each change; when the filter alters it, the control is rewritten with
// signals blocked, so this handler is not re-entered, and the cursor is moved to the end.
void NRDCATLE_NASEM2021::EDITCHANGE(const gui::ControlEvent& event) {
  auto* edit = qobject_cast<QLineEdit*>(event.control);
  const std::string name = event.name.toStdString();
  // Ignores controls that are not line edits and edits entry_ does not track.
  if (!edit || !entry_.edits.count(name)) return;
  const std::string filtered = NasemAnimalEntry::typed(name, edit->text().toStdString());
  entry_.edits[name].text = filtered;
  if (q(filtered) != edit->text()) {
    const QSignalBlocker block(edit);
    edit->setText(q(filtered));
    edit->setCursorPosition(edit->text().size());
  }
}

// Acts only when focus is lost: it stores the final text, lets entry_.left react (it may change
// other fields) and refreshes every control.
void NRDCATLE_NASEM2021::EDITFOCUSCHANGE(const gui::ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (event.gained || !entry_.edits.count(name)) return;
  if (auto* edit = qobject_cast<QLineEdit*>(event.control)) {
    entry_.edits[name].text = edit->text().toStdString();
  }
  entry_.left(name);
  refresh();
}

void NRDCATLE_NASEM2021::okButton() {
  // An edit still being typed in counts as left.
  if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
    const std::string name = edit->objectName().toStdString();
    if (entry_.edits.count(name)) {
      entry_.edits[name].text = edit->text().toStdString();
      entry_.left(name);
      refresh();
    }
  }
  // entry_.okButton returns the name of the first field that fails; pageOf is 1-based, so pageOf
  // returning 2 selects tab index 1, "Production", and that field then gets the focus.
  if (const std::optional<std::string> failed = entry_.okButton()) {
    tabs()->setCurrentIndex(NasemAnimalEntry::pageOf(*failed) - 1);
    if (QWidget* field = control(q(*failed))) field->setFocus();
    return;
  }
  // The active problem is flagged only on a successful OK, before the dialog closes with result 1.
  problem::activeProblem().animalBlockChanged = true;
  endDialog(1);
}

void NRDCATLE_NASEM2021::cancelButton() {
  // Cancel leaves entry_.RESULT at 0 and closes the dialog with 0, without validating and without
  // touching the active problem.
  entry_.RESULT = 0;
  endDialog(0);
}

}  // namespace vexa::nasem
