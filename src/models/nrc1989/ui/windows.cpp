/*
 * Qt windows over dialog-state objects. Each window builds its controls from a fixed table,
 * forwards clicks and edit events to its state, and then redraws from that state through
 * showState. TypeChooserWindow shows the cattle type and report kind. InputWindow is the shared
 * base of the three input windows and handles edits, focus, OK and Cancel; each subclass draws its
 * own radios through showButtons. The showing_ flag marks text changes the window makes itself, so
 * the edit handlers ignore the signals those changes raise.
 */
#include "models/nrc1989/ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include "common/ui/model_input_refusal.h"
#include "platform/gui/control_state.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::nrc1989 {

using namespace gui;

namespace {

// The background colours of the framed groups: A behind the data edits, B behind the radio
// buttons, C behind the bull's edits.
const QColor kColourA(0xe8, 0xf2, 0xe0);
const QColor kColourB(0xe4, 0xee, 0xfa);
const QColor kColourC(0xf6, 0xee, 0xdc);

// It is called after build, because the named buttons exist only once the table has been built.
void boldButtons(ControlAccess& dialog) {
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  dialog.setControlFont("okButton", bold);
  dialog.setControlFont("cancelButton", bold);
}

// Sets one radio to `on` and leaves the others alone. An exclusive QButtonGroup refuses to uncheck
// its checked button, so for clearing, the group is made non-exclusive for the call and restored
// after. A missing control, or a button already in the wanted state, is left untouched.
void setRadio(ControlAccess& dialog, const char* name, bool on) {
  auto* radio = dialog.control<QRadioButton>(name);
  if (!radio || radio->isChecked() == on) return;
  QButtonGroup* group = radio->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive && !on) group->setExclusive(false);
  radio->setChecked(on);
  if (exclusive && !on) group->setExclusive(true);
}

// Each ControlSpec row gives id, object name, kind, text, then x, y, width, height and optional
// flags.
constexpr TemplateSpec kTypeTemplate{"CattleTypeSelectW", CattleTypeDialog::kCaption, 344, 90};
// summaryRadio carries kGroupStart, so the two report radios are grouped apart from the three type
// radios.
constexpr ControlSpec kTypeControls[] = {
    {100, "cattleTypeGroup", Kind::RadioGroup, "Choose a type", 133, 6, 101, 55, kNoTabStop},
    {101, "growingCattleRadio", Kind::RadioButton, "Growing &Young Cattle", 140, 18, 84, 11, kNoTabStop},
    {102, "lactatingCowRadio", Kind::RadioButton, "Pregnant-&Lactating Cow", 140, 30, 90, 11, kNoTabStop},
    {103, "adultBullRadio", Kind::RadioButton, "Adult &Bull", 140, 43, 57, 11, kNoTabStop},
    {104, "okButton", Kind::DefaultButton, "&Okey", 292, 7, 48, 15},
    {105, "cancelButton", Kind::PushButton, "&Cancel", 292, 25, 48, 15},
    {106, "cattlePicture", Kind::FixedBitmap, "IDS_INEGESOR", 6, 6, 120, 74},
    {107, "reportGroup", Kind::GroupBox, "Report", 241, 44, 59, 40, kNoTabStop},
    {108, "summaryRadio", Kind::RadioButton, "Summary", 252, 55, 46, 11, kNoTabStop | kGroupStart},
    {109, "detailedRadio", Kind::RadioButton, "Detailled", 252, 66, 44, 11, kNoTabStop},
};

}  // namespace

// --- TypeChooserWindow --------------------------------------------------------------------------------

TypeChooserWindow::TypeChooserWindow(QWidget* owner, CattleTypeDialog& state) : Dialog(owner, kTypeTemplate), state_(state) {
  // Controls are built before any lookup by name. The object name matches the key install.cpp
  // registers this window under.
  build(kTypeControls);
  setObjectName(QStringLiteral("CATTLETYPESELECTW"));
  setWindowIcon(ApplicationIcon());
  boldButtons(*this);
  if (auto* picture = control<QLabel>("cattlePicture")) picture->setScaledContents(true);
  for (const char* name : {"growingCattleRadio", "lactatingCowRadio", "adultBullRadio", "summaryRadio", "detailedRadio"}) {
    // Each radio hands its own name to the state and then redraws the whole window. A click the
    // state does not take up is therefore undone on screen.
    bind(name, [this, name] {
      state_.buttonClicked(name);
      showState();
    });
  }
  bind("okButton", &TypeChooserWindow::okClicked);
  bind("cancelButton", &TypeChooserWindow::cancelClicked);
  showState();
}

void TypeChooserWindow::showState() {
  // type counts from 1 and kTypeButtons from 0, so type 2 checks kTypeButtons[1]. A type outside 1
  // to 3 leaves all three unchecked.
  for (int t = 1; t <= 3; ++t) setRadio(*this, CattleTypeDialog::kTypeButtons[t - 1], state_.type == t);
  setRadio(*this, "summaryRadio", state_.report == kSummaryReport);
  setRadio(*this, "detailedRadio", state_.report == kDetailedReport);
  // The report radios are enabled or disabled together by reportEnabled; their checks are still
  // drawn while they are disabled.
  for (const char* name : {"summaryRadio", "detailedRadio"})
    if (QWidget* w = control(name)) w->setEnabled(state_.reportEnabled);
}

// The state's result becomes the dialog's return code, so the state decides what OK and Cancel
// return.
void TypeChooserWindow::okClicked() { endDialog(state_.okClicked()); }
void TypeChooserWindow::cancelClicked() { endDialog(state_.cancelClicked()); }

// --- the input windows ----------------------------------------------------------------------

InputWindow::InputWindow(QWidget* owner, const TemplateSpec& layout, InputDialog& state)
    : Dialog(owner, layout), state_(state) {
  setEnterNavigation(true);
}

// Subclasses call this after build. It binds OK and Cancel and draws the first state, so the
// controls must already exist.
void InputWindow::finish(bool toolTips) {
  setWindowIcon(ApplicationIcon());
  boldButtons(*this);
  // The growing and cow windows pass true; the bull window passes false and gets no tooltips.
  if (toolTips) {
    setControlToolTip("okButton", "Okey");
    setControlToolTip("cancelButton", "Cancel");
  }
  bind("okButton", &InputWindow::okClicked);
  bind("cancelButton", &InputWindow::cancelClicked);
  showState();
}

void InputWindow::paintGroup(const char* name, const QColor& colour) { gui::tintGroup(control(name), colour); }

void InputWindow::checkRadio(const char* name, bool on) { setRadio(*this, name, on); }

void InputWindow::showState() {
  // showing_ is raised while texts are pushed into the edits, so editChanged ignores the signals
  // setText raises. The focus request is taken only after the flag is cleared.
  showing_ = true;
  for (const RangedEdit& e : state_.edits.edits()) {
    auto* edit = control<QLineEdit>(e.name());
    if (!edit) continue;
    const QString text = QString::fromStdString(state_.edits.text(e.name()));
    // Only a changed text is set, which keeps the cursor where it is and raises no signal for an
    // unchanged edit.
    if (edit->text() != text) edit->setText(text);
    edit->setEnabled(state_.edits.enabled(e.name()));
  }
  showButtons();
  showing_ = false;
  if (const std::string focus = state_.takeFocusRequest(); !focus.empty()) focusLater(QString::fromStdString(focus));
}

// The focus moves once the event that asked for it has been handled; by then the dialog may
// have ended (Cancel, the close box), and then nothing moves.
void InputWindow::focusLater(const QString& name) {
  // QPointer turns null if the window or control is deleted before the timer fires. Passing `this`
  // as the context also drops the call if the window is destroyed first.
  QPointer<QWidget> target = control(name);
  QPointer<InputWindow> self = this;
  QTimer::singleShot(0, this, [self, target] {
    if (!self || !target || !self->isVisible() || !target->isEnabled()) return;
    target->setFocus(Qt::OtherFocusReason);
  });
}

// When acceptInputs refuses, the dialog stays open. showState then redraws and carries out any
// focus request the state made.
void InputWindow::okClicked() {
  if (acceptInputs()) {
    endDialog(1);
    return;
  }
  showState();
}

// The state is told first, and the dialog then always ends with 0.
void InputWindow::cancelClicked() {
  state_.cancelClicked();
  endDialog(0);
}

// Each change passes through the state, which returns the text it keeps. If that differs, the edit
// is set back with showing_ raised, so the setText does not re-enter this handler. The cursor then
// goes to the end of the kept text in either case.
void InputWindow::editChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  auto* edit = qobject_cast<QLineEdit*>(event.control);
  // Changes raised by showState, changes from controls that are not line edits, and changes for
  // names the state does not hold are all ignored.
  if (showing_ || !edit || !state_.edits.has(name)) return;
  const QString kept = QString::fromStdString(state_.edits.editChanged(name, edit->text().toStdString()));
  if (kept != edit->text()) {
    showing_ = true;
    edit->setText(kept);
    showing_ = false;
  }
  edit->setCursorPosition(static_cast<int>(kept.size()));
}

void InputWindow::editFocusChanged(const ControlEvent& event) {
  const std::string name = event.name.toStdString();
  if (showing_ || !state_.edits.has(name)) return;
  // On gaining focus, entered receives the field name before the redraw.
  if (event.gained) {
    entered(name);
    showState();
    return;
  }
  // leave returns false when the field's text is refused. The pending focus request is taken only
  // to discard it, and showState does not run on this path.
  if (!state_.edits.leave(name)) {
    // The refusal is said and the focus goes back into the edit, unless it went to Cancel
    // (taking it from a pressed button would swallow its click) or to OK (which says it).
    state_.edits.takeFocusRequest();
    refuseLeftField(this, control(event.name), state_.edits.takeRefusal());
    return;
  }
  showState();
}

// --- GrowingCattleWindow ----------------------------------------------------------------------------

namespace {

constexpr TemplateSpec kGrowTemplate{"GrowCatleDW", GrowingCattleDialog::kCaption, 328, 88};
constexpr ControlSpec kGrowControls[] = {
    {107, "dataEntryGroup", Kind::GroupBox, "Data Entry", 8, 6, 152, 75, kNoTabStop},
    {108, "energyConcentrationLabel", Kind::FixedText, "Energy concentration (Fed./NRC Est.=0.95-1.05):", 16, 18, 93, 18},
    {109, "energyConcentrationEdit", Kind::Edit, "", 112, 22, 40, 11},
    {110, "liveWeightEdit", Kind::Edit, "", 112, 40, 40, 11},
    {111, "liveWeightLabel", Kind::FixedText, "Live Weight (100-800 Kg).....:", 16, 40, 93, 12},
    {112, "expectedWeightGainLabel", Kind::FixedText, "Expected weight gain (400-1000 g/Day)................:", 16, 51, 93, 22},
    {113, "expectedWeightGainEdit", Kind::Edit, "", 112, 59, 40, 11},
    {100, "sizeGroup", Kind::RadioGroup, "Size selectioni", 168, 6, 96, 75, kNoTabStop},
    {101, "femaleLargeBreedRadio", Kind::RadioButton, "&Female - Large Breed", 176, 18, 84, 11, kNoTabStop},
    {102, "femaleSmallBreedRadio", Kind::RadioButton, "Female - &Small Breed", 176, 33, 84, 11, kNoTabStop},
    {103, "maleLargeBreedRadio", Kind::RadioButton, "&Male - Large Breed", 176, 48, 80, 12, kNoTabStop},
    {104, "maleSmallBreedRadio", Kind::RadioButton, "Male - Small &Breed", 176, 62, 76, 11, kNoTabStop},
    {105, "okButton", Kind::DefaultButton, "&Ok", 272, 25, 48, 15},
    {106, "cancelButton", Kind::PushButton, "&Cancel", 272, 44, 48, 15},
};

}  // namespace

// grow_ keeps the derived state type, so size and buttonClicked are reached without casts; the
// base holds the same object as an InputDialog.
GrowingCattleWindow::GrowingCattleWindow(QWidget* owner, GrowingCattleDialog& state)
    : InputWindow(owner, kGrowTemplate, state), grow_(state) {
  build(kGrowControls);
  setObjectName(QStringLiteral("GROWCATLEDW"));
  paintGroup("dataEntryGroup", kColourA);
  paintGroup("sizeGroup", kColourB);
  // The size radios forward to the state and redraw, as the type chooser's radios do.
  for (const char* name : GrowingCattleDialog::kSizeButtons) {
    bind(name, [this, name] {
      grow_.buttonClicked(name);
      showState();
    });
  }
  finish(true);
}

void GrowingCattleWindow::showButtons() {
  // Size b checks kSizeButtons[b - 1]; a size outside 1 to 4 leaves all four unchecked.
  for (int b = 1; b <= 4; ++b) checkRadio(GrowingCattleDialog::kSizeButtons[b - 1], grow_.size == b);
}

// --- CowWindow ----------------------------------------------------------------------------

namespace {

constexpr TemplateSpec kCowTemplate{"LactCatleDW", CowDialog::kCaption, 369, 140};
// The rate edit sits under the below-requirement radio and the gain edit under the
// above-requirement radio. Whether they are enabled comes from the state through showState, not
// from this table.
constexpr ControlSpec kCowControls[] = {
    {100, "dataEntryGroup", Kind::GroupBox, "Data Entry", 8, 3, 160, 129, kNoTabStop},
    {112, "energyConcentrationLabel", Kind::FixedText, "Energy concentration (Fed./NRC Est.=0.95-1.05):", 16, 14, 93, 19},
    {115, "energyConcentrationEdit", Kind::Edit, "", 120, 18, 40, 11},
    {101, "liveWeightLabel", Kind::FixedText, "Live weignt (400-800 Kg):", 16, 36, 94, 16},
    {116, "liveWeightEdit", Kind::Edit, "", 120, 36, 40, 12},
    {102, "milkYieldLabel", Kind::FixedText, "Milk yield (0-66 Kg):", 16, 55, 94, 14},
    {117, "milkYieldEdit", Kind::Edit, "", 120, 55, 40, 11},
    {103, "milkFatLabel", Kind::FixedText, "Milk fat test (0-5.5%):", 16, 73, 96, 13},
    {118, "milkFatTestEdit", Kind::Edit, "", 120, 73, 40, 11},
    {104, "pregnancyDaysLabel", Kind::FixedText, "Days in pregnancy (0-282):", 16, 92, 94, 12},
    {119, "pregnancyDayEdit", Kind::Edit, "", 120, 92, 40, 10},
    {105, "pregnancyCountLabel", Kind::FixedText, "Number of pregnancies(1-3):", 16, 110, 96, 12},
    {120, "pregnancyCountEdit", Kind::Edit, "", 120, 110, 40, 11},
    {106, "feedConsumptionGroup", Kind::RadioGroup, "Feed consumption status", 176, 3, 188, 107, kNoTabStop},
    {107, "feedAtRequirementRadio", Kind::RadioButton, "At the required level and the weight does not change", 178, 14, 185, 11,
     kNoTabStop},
    {108, "feedBelowRequirementRadio", Kind::RadioButton, "If it is less than needed and there is weight & loss;", 178, 29, 172, 11,
     kNoTabStop},
    {113, "energyMetRateLabel", Kind::FixedText, "The rate at which energy needs are met by consumption ", 188, 40, 108, 20},
    {121, "energyMetRateEdit", Kind::Edit, "", 304, 44, 40, 11},
    {109, "feedAboveRequirementRadio", Kind::RadioButton, "If there is more than needed and weight gain;", 178, 62, 162, 11,
     kNoTabStop},
    {114, "expectedGainLabel", Kind::FixedText, "Expected weight gain(0.00-3.00 Kg/Day):", 188, 77, 80, 22},
    {122, "expectedGainEdit", Kind::Edit, "", 272, 81, 40, 10},
    {110, "okButton", Kind::DefaultButton, "&Ok", 200, 118, 46, 16},
    {111, "cancelButton", Kind::PushButton, "&Cancel", 252, 118, 46, 16},
};

}  // namespace

// cow_ keeps the derived state type so status and buttonClicked are reached directly.
CowWindow::CowWindow(QWidget* owner, CowDialog& state) : InputWindow(owner, kCowTemplate, state), cow_(state) {
  build(kCowControls);
  setObjectName(QStringLiteral("LACTCATLEDW"));
  paintGroup("dataEntryGroup", kColourA);
  paintGroup("feedConsumptionGroup", kColourB);
  setControlToolTip("pregnancyCountEdit", QStringLiteral("Give the number of pregnancies for a dry cow too"));
  setHyperLabel("energyConcentrationLabel", QStringLiteral("Fed/NRC Estimate"), false);
  for (const char* name : CowDialog::kStatusButtons) {
    bind(name, [this, name] {
      cow_.buttonClicked(name);
      showState();
    });
  }
  finish(true);
}

void CowWindow::showButtons() {
  // Status b checks kStatusButtons[b - 1]; a status outside 1 to 3 leaves all three unchecked.
  for (int b = 1; b <= 3; ++b) checkRadio(CowDialog::kStatusButtons[b - 1], cow_.status == b);
}

// --- AdultBullWindow -------------------------------------------------------------------------------

namespace {

constexpr TemplateSpec kBullTemplate{"AdultBullDW", BullDialog::kCaption, 232, 71};
constexpr ControlSpec kBullControls[] = {
    {100, "dataEntryGroup", Kind::GroupBox, "Data entry", 8, 7, 160, 55, kNoTabStop},
    {101, "energyConcentrationLabel", Kind::FixedText, "Energy concentration (Fed./NRC Est.=0.95-1.05):", 16, 18, 94, 18},
    {103, "energyConcentrationEdit", Kind::Edit, "", 116, 22, 40, 11},
    {102, "liveWeightLabel", Kind::FixedText, "Live Weight (500-1400 Kg)...:", 16, 40, 93, 12},
    {104, "liveWeightEdit", Kind::Edit, "", 116, 40, 40, 11},
    {105, "okButton", Kind::DefaultButton, "&Ok", 176, 18, 48, 15},
    {106, "cancelButton", Kind::PushButton, "&Cancel", 176, 36, 48, 15},
};

}  // namespace

AdultBullWindow::AdultBullWindow(QWidget* owner, BullDialog& state) : InputWindow(owner, kBullTemplate, state), bull_(state) {
  build(kBullControls);
  setObjectName(QStringLiteral("ADULTBULLDW"));
  paintGroup("dataEntryGroup", kColourC);
  // The bull window has no radios and, through finish(false), no tooltips on OK and Cancel.
  finish(false);
}

}  // namespace vexa::nrc1989
