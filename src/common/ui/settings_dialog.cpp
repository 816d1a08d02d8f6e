/*
 * Builds the settings dialog from a control table, fills it from the program-wide settings, and on
 * Save writes it back through the model's saveChoices. Every click, list choice and typed capacity
 * sets changed_. That flag decides whether Save writes anything and whether the title-bar close
 * offers to save. Save, Cancel and a close all end through endDialog or Dialog::closeEvent, and
 * saving_ tells closeEvent that the end was already chosen. The mixer capacity is normalized and
 * checked twice: when its field loses focus, and again on Save, because Save may come while the
 * field still holds typed text.
 */
#include "common/ui/settings_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QRadioButton>

#include "common/ui/help_window.h"
#include "common/message_boxes.h"
#include "common/ui/model_input_refusal.h"
#include "common/settings_store.h"
#include "platform/win/external_programs.h"
#include "platform/gui/fonts.h"
#include "platform/prompt/prompter.h"

namespace vexa {

namespace {

using gui::Kind;

// Name, title and size handed to the Dialog base, which lays the controls out from this template.
constexpr gui::TemplateSpec kTemplate{"Settings_Dlg_Wind", "Settings Dialog", 301, 387};

// Each entry gives the id, object name, kind, caption, x, y, width and height. The object names
// are the keys for every lookup in this file, so renaming one here means renaming it in kTips,
// kViewers, kSections and the bind calls too.
constexpr gui::ControlSpec kControls[] = {
    {132, "startupGroup", Kind::GroupBox, "When the Program Starts:", 6, 8, 146, 36},
    {133, "updateAtStartCheck", Kind::CheckBox, "Update", 16, 25, 44, 11},
    {134, "noUpdateAtStartCheck", Kind::CheckBox, "Don't Update", 72, 25, 60, 13},
    {102, "formulaDataSourceGroup", Kind::GroupBox, "Formula Data Source:", 8, 51, 144, 56},
    {103, "readyMatrixCheck", Kind::CheckBox, "Ready Matrix", 20, 70, 68, 11},
    {104, "dataFileCheck", Kind::CheckBox, "Data File", 20, 84, 56, 13},
    {105, "unitsGroup", Kind::GroupBox, "Units:", 8, 114, 144, 89},
    {109, "weightUnitLabel", Kind::FixedText, "Weight Unit:", 20, 132, 44, 14},
    {106, "weightUnitCombo", Kind::ComboList, "", 68, 132, 53, 41},
    {110, "currencyLabel", Kind::FixedText, "Currency:", 20, 155, 36, 14},
    {107, "currencyCombo", Kind::ComboList, "", 68, 155, 53, 51},
    {111, "mixerCapacityLabel", Kind::FixedText, "Mixer Capacity:", 20, 173, 40, 22},
    {108, "mixerCapacityCombo", Kind::ComboEdit, "", 68, 177, 64, 65},
    {112, "windowSizeGroup", Kind::GroupBox, "Window Dimensions on Exit:", 160, 7, 132, 55},
    {113, "saveWindowSizeCheck", Kind::CheckBox, "Save", 176, 25, 64, 11},
    {114, "noSaveWindowSizeCheck", Kind::CheckBox, "Don't Save", 176, 40, 56, 11},
    // One frame holds the six viewer buttons, so that they form one group.
    {115, "reportViewerGroup", Kind::RadioGroup, "Report Viewer Tool:", 160, 70, 132, 133},
    {116, "programEditorRadio", Kind::RadioButton, "Vexa Editor", 172, 92, 80, 11},
    {117, "textEditorRadio", Kind::RadioButton, win::kTextEditorViewerCaption, 172, 107, 80, 11},
    {118, "wordProcessorRadio", Kind::RadioButton, win::kWordProcessorViewerCaption, 172, 121, 80, 11},
    {122, "htmlRadio", Kind::RadioButton, "Html", 172, 136, 80, 11},
    {121, "pdfRadio", Kind::RadioButton, "PDF", 172, 151, 80, 11},
    {120, "excelRadio", Kind::RadioButton, "Excel", 172, 166, 80, 11},
    {123, "reportFormatGroup", Kind::GroupBox, "Set Report Format:", 8, 210, 284, 100},
    {124, "feedsInSolutionCheck", Kind::CheckBox, "Feed Ingredients in the Solution", 24, 228, 136, 12},
    {125, "feedsNotInSolutionCheck", Kind::CheckBox, "Feed Ingredients not in the solution", 24, 243, 136, 11},
    {126, "nutrientLimitsCheck", Kind::CheckBox, "Nutrient Limitations", 24, 258, 124, 11},
    {127, "nutrientRatiosCheck", Kind::CheckBox, "Nutrient Ratios", 24, 273, 122, 11},
    {128, "feedLimitsCheck", Kind::CheckBox, "Feed Ingredient Limitations", 24, 288, 116, 11},
    {129, "feedGroupsCheck", Kind::CheckBox, "Feed Ingredient Groups", 168, 228, 116, 12},
    {130, "selectAllButton", Kind::PushButton, "Select All", 156, 258, 80, 16},
    {131, "deselectAllButton", Kind::PushButton, "Deselect All", 156, 280, 80, 16},
    {119, "descriptionLabel", Kind::FixedText, "", 8, 317, 232, 59, gui::kSunken},
    {100, "okButton", Kind::PushButton, "Save", 248, 336, 44, 18},
    {101, "cancelButton", Kind::PushButton, "Cancel", 248, 358, 44, 18},
};

// A tool tip for the control named `control`; the constructor applies all of them after build.
struct Tip {
  const char* control;
  const char* text;
};
constexpr Tip kTips[] = {
    {"okButton", "Save"},
    {"cancelButton", "Cancel"},
    {"readyMatrixCheck", "Retrieve the data, including the price, from the ready-to-use matrix"},
    {"dataFileCheck", "Get the formula data from the open data file"},
    {"weightUnitCombo", "Weight unit"},
    {"currencyCombo", "Currency"},
    {"mixerCapacityCombo", "Mixer capacity"},
    {"saveWindowSizeCheck", "Save the window size on exit"},
    {"noSaveWindowSizeCheck", "Don't ave the window size on exit"},
    {"selectAllButton", "Select all report items."},
    {"deselectAllButton", "Deselect all report items."},
    {"updateAtStartCheck", "Download the latest setup file from the internet."},
    {"noUpdateAtStartCheck", "Pause downloading the current setup file."},
};

// The order is significant: kViewers[v - 1] is viewer number v of SettingsChoices. It matches the
// order of viewerFlag in the model, so 1 is the editor, 3 the word processor and 6 Excel.
constexpr const char* kViewers[] = {"programEditorRadio", "textEditorRadio", "wordProcessorRadio",
                                    "htmlRadio",    "pdfRadio",      "excelRadio"};
// Index i is sections[i] of SettingsChoices and the i-th entry of the model's sectionFlags. Its
// 1-based position is the number written into the report-format text.
constexpr const char* kSections[] = {"feedsInSolutionCheck", "feedsNotInSolutionCheck", "nutrientLimitsCheck",
                                     "nutrientRatiosCheck", "feedLimitsCheck",  "feedGroupsCheck"};

constexpr const char* kExplanation =
    "\n  - If Data File is selected as Formula Data Source, a formula file\n"
    "    obtained externally can be entered to the solution.\n\n"
    "  - Changes need to be saved in order to take effect.";

// Adds every list entry, then selects the entry equal to `current`. findText gives -1 for a text
// that is not in the list, and index -1 leaves the combo with no selection.
template <std::size_t N>
void fill(QComboBox* box, const std::array<const char*, N>& entries, const std::string& current) {
  for (const char* e : entries) box->addItem(QString::fromUtf8(e));
  box->setCurrentIndex(box->findText(QString::fromStdString(current), Qt::MatchExactly));
}

}  // namespace

// build must run first, because the tips, fonts and binds that follow look controls up by the
// names it creates. finishSetup comes last, once every handler is bound.
ProgramSettingsDialog::ProgramSettingsDialog(QWidget* owner) : Dialog(owner, kTemplate) {
  build(kControls);
  for (const Tip& t : kTips) setControlToolTip(QString::fromUtf8(t.control), QString::fromUtf8(t.text));
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("okButton"), bold);
  setControlFont(QStringLiteral("cancelButton"), bold);
  setEnterNavigation(true);
  installDialogHelp(*this, "Settings");

  bind("okButton", &ProgramSettingsDialog::okClicked);
  bind("cancelButton", &ProgramSettingsDialog::cancelClicked);
  bind("selectAllButton", &ProgramSettingsDialog::selectAllClicked);
  bind("deselectAllButton", &ProgramSettingsDialog::deselectAllClicked);
  // The three two-way pairs act like radio buttons made of check boxes. Each handler names the
  // clicked box first and its partner second.
  bind(QStringLiteral("readyMatrixCheck"), [this] { choosePair("readyMatrixCheck", "dataFileCheck"); });
  bind(QStringLiteral("dataFileCheck"), [this] { choosePair("dataFileCheck", "readyMatrixCheck"); });
  bind(QStringLiteral("saveWindowSizeCheck"), [this] { choosePair("saveWindowSizeCheck", "noSaveWindowSizeCheck"); });
  bind(QStringLiteral("noSaveWindowSizeCheck"), [this] { choosePair("noSaveWindowSizeCheck", "saveWindowSizeCheck"); });
  bind(QStringLiteral("updateAtStartCheck"), [this] { choosePair("updateAtStartCheck", "noUpdateAtStartCheck"); });
  bind(QStringLiteral("noUpdateAtStartCheck"), [this] { choosePair("noUpdateAtStartCheck", "updateAtStartCheck"); });
  // The viewer's name is captured by value, so chooseViewer learns which radio was clicked.
  for (const char* v : kViewers) bind(QString::fromUtf8(v), [this, v] { chooseViewer(v); });
  // A section box keeps the state the click gave it; the handler only marks the dialog as changed.
  for (const char* s : kSections) bind(QString::fromUtf8(s), [this] { changed_ = true; });
  finishSetup();
}

void ProgramSettingsDialog::finishSetup() {
  // Each pair is ticked from one flag and its partner from the negation, so every pair starts with
  // one box ticked.
  const SettingsChoices c = choicesFromSettings(settings());
  auto tick = [this](const char* name, bool on) {
    if (auto* box = control<QAbstractButton>(QString::fromUtf8(name))) box->setChecked(on);
  };
  tick("updateAtStartCheck", c.update);
  tick("noUpdateAtStartCheck", !c.update);
  tick("readyMatrixCheck", c.readyMatrix);
  tick("dataFileCheck", !c.readyMatrix);
  tick("saveWindowSizeCheck", c.saveOnExit);
  tick("noSaveWindowSizeCheck", !c.saveOnExit);
  fill(control<QComboBox>(QStringLiteral("weightUnitCombo")), kWeightUnits, c.weightUnit);
  fill(control<QComboBox>(QStringLiteral("currencyCombo")), kCurrencies, c.currency);
  auto* mixer = control<QComboBox>(QStringLiteral("mixerCapacityCombo"));
  fill(mixer, kMixerCapacities, c.mixerCapacity);
  // A capacity typed earlier is not in the list: it stays in the field, so that a later Save
  // keeps it instead of writing an empty text.
  setText(QStringLiteral("mixerCapacityCombo"), QString::fromStdString(c.mixerCapacity));
  // choicesFromSettings always yields a viewer from 1 to 6, so exactly one radio starts ticked.
  for (int v = 1; v <= 6; ++v) tick(kViewers[v - 1], c.viewer == v);
  for (std::size_t i = 0; i < c.sections.size(); ++i) tick(kSections[i], c.sections[i]);
  setText(QStringLiteral("descriptionLabel"), QString::fromUtf8(kExplanation));
}

// Reads the controls back into a SettingsChoices. A control that cannot be found counts as
// unticked, and the combo texts are trimmed.
SettingsChoices ProgramSettingsDialog::choices() const {
  auto ticked = [this](const char* name) {
    auto* b = control<QAbstractButton>(QString::fromUtf8(name));
    return b && b->isChecked();
  };
  SettingsChoices c;
  c.readyMatrix = ticked("readyMatrixCheck");
  c.saveOnExit = ticked("saveWindowSizeCheck");
  c.update = ticked("updateAtStartCheck");
  c.weightUnit = text(QStringLiteral("weightUnitCombo")).trimmed().toStdString();
  c.currency = text(QStringLiteral("currencyCombo")).trimmed().toStdString();
  c.mixerCapacity = text(QStringLiteral("mixerCapacityCombo")).trimmed().toStdString();
  // c.viewer starts at 0, so the loop stops at the first ticked radio. With none ticked it stays
  // 0, and saveChoices then writes no viewer.
  for (int v = 1; v <= 6 && c.viewer == 0; ++v) {
    if (ticked(kViewers[v - 1])) c.viewer = v;
  }
  for (std::size_t i = 0; i < c.sections.size(); ++i) c.sections[i] = ticked(kSections[i]);
  return c;
}

namespace {
// The desktop's word processor (or its text editor) stands in for WordPad as a report viewer.
bool textEditorInstalled() { return win::findExternal(win::ExternalProgram::WordProcessor).found(); }
}  // namespace

// setChecked(true) also undoes a click that has just unticked the box, so a click on the ticked
// box of a pair leaves it ticked and never leaves both boxes clear.
void ProgramSettingsDialog::choosePair(const char* ticked, const char* cleared) {
  control<QAbstractButton>(QString::fromUtf8(ticked))->setChecked(true);
  control<QAbstractButton>(QString::fromUtf8(cleared))->setChecked(false);
  changed_ = true;
}

// Choosing the word-processor viewer when findExternal finds none shows a message and ticks the
// editor radio instead. Because the six radios share one group, that also unticks the clicked
// radio.
void ProgramSettingsDialog::chooseViewer(const char* name) {
  const char* chosen = name;
  if (std::string_view(name) == "wordProcessorRadio" && !textEditorInstalled()) {
    showMessage("WordPad is not on your system!\nLet's select the Vexa Editor instead of him....");
    chosen = "programEditorRadio";
  }
  control<QAbstractButton>(QString::fromUtf8(chosen))->setChecked(true);
  changed_ = true;
}

// Select All and Deselect All set all six section boxes, and count as a change even if nothing
// differed.
void ProgramSettingsDialog::setSections(bool on) {
  for (const char* s : kSections) control<QAbstractButton>(QString::fromUtf8(s))->setChecked(on);
  changed_ = true;
}

void ProgramSettingsDialog::selectAllClicked() { setSections(true); }
void ProgramSettingsDialog::deselectAllClicked() { setSections(false); }

// Only the three combo boxes count here. A choice from a list marks the dialog as changed, so Save
// writes the units.
void ProgramSettingsDialog::listSelectionChanged(const gui::ControlEvent& event) {
  if (event.name == QLatin1String("weightUnitCombo") || event.name == QLatin1String("currencyCombo") ||
      event.name == QLatin1String("mixerCapacityCombo")) {
    changed_ = true;
  }
}

void ProgramSettingsDialog::editChanged(const gui::ControlEvent& event) {
  // A typed capacity is a change like a chosen one: Save writes it.
  if (event.name == QLatin1String("mixerCapacityCombo")) changed_ = true;
}

// Only the loss of focus on the mixer field is handled. The text is normalized to two decimals and
// written back only when it differs, so an already normal value is not re-set. A kept value
// outside 1000 to 10000 is refused through refuseLeftField, which warns later and puts the focus
// back.
void ProgramSettingsDialog::editFocusChanged(const gui::ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("mixerCapacityCombo")) return;
  const std::string typed = text(event.name).toStdString();
  const std::string kept = mixerCapacityText(typed);
  if (kept != typed) setText(event.name, QString::fromStdString(kept));
  if (const std::optional<std::string> refusal = mixerCapacityRefusal(kept)) {
    refuseLeftField(this, event.control, *refusal);
  }
}

void ProgramSettingsDialog::okClicked() { save(); }

// Without a change nothing is written and the dialog just ends with 1. With a change, the mixer
// text is normalized and checked again first. saveChoices is given the textEditorInstalled result,
// so viewer 3 falls back to 1 when no word processor is found.
bool ProgramSettingsDialog::save() {
  if (changed_) {
    // The field may still hold what was typed when Save is pressed without leaving it.
    const QString mixer = QStringLiteral("mixerCapacityCombo");
    const std::string kept = mixerCapacityText(text(mixer).toStdString());
    setText(mixer, QString::fromStdString(kept));
    if (const std::optional<std::string> refusal = mixerCapacityRefusal(kept)) {
      // Nothing is written: the dialog stays open on the field.
      showWarning(*refusal);
      if (QWidget* field = control(mixer)) field->setFocus(Qt::OtherFocusReason);
      return false;
    }
    saveChoices(choices(), textEditorInstalled());
  }
  // Set before endDialog, so that closeEvent treats this end as chosen and does not offer to save
  // again.
  saving_ = true;
  endDialog(1);
  return true;
}

// Cancel drops any change: with saving_ set, closeEvent skips the question and nothing is written.
void ProgramSettingsDialog::cancelClicked() {
  saving_ = true;
  endDialog(0);
}

// Returns true when there is no change, when the answer is not Yes, or when the save succeeds. It
// returns false only when Yes was answered and save refused the mixer capacity.
bool ProgramSettingsDialog::askToSave() {
  if (!changed_) return true;
  const Answer a = prompter().message(
      "Warning...", "The selection has been made..!\n\nDo you want to save?", MsgButtons::YesNo,
      MsgIcon::Question);
  return a != Answer::Yes || save();
}

// saving_ is set before asking, so a close that arrives while the question or the save is running
// goes straight through. After a refused save the flag is reset so that a later close asks again,
// and the event is ignored so that the window stays.
void ProgramSettingsDialog::closeEvent(QCloseEvent* event) {
  if (!saving_) {
    saving_ = true;
    if (!askToSave()) {
      // A refused save keeps the dialog open with what was typed.
      saving_ = false;
      event->ignore();
      return;
    }
  }
  Dialog::closeEvent(event);
}

}  // namespace vexa
