#include "optimizer/ui/group_parameter_entry_window.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/settings_store.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_prompter.h"
#include "problem/active_problem.h"

namespace vexa::optimizer {

namespace {

using gui::Kind;

constexpr gui::TemplateSpec kLayout{"GROUPPARAMENTRY_WIN", "Report Data", 304, 103};

constexpr gui::ControlSpec kControls[] = {
    {100, "animalCountLabel", Kind::FixedText, "Number of animals:", 16, 18, 48, 18, gui::kWordWrap},
    {101, "weightUnitLabel", Kind::FixedText, "Weight unit:", 16, 59, 48, 10},
    {102, "currencyLabel", Kind::FixedText, "Currency unit:", 16, 40, 48, 10},
    {103, "animalCountEdit", Kind::Edit, "", 68, 22, 40, 11},
    // Table order is the Tab order, which follows the screen: currency above weight unit.
    {105, "currencyEdit", Kind::Edit, "", 68, 40, 40, 11},
    {104, "weightUnitEdit", Kind::Edit, "", 68, 59, 40, 11},
    {106, "okButton", Kind::DefaultButton, "&Ok", 248, 59, 48, 14},
    {107, "cancelButton", Kind::PushButton, "&Cancel", 248, 77, 48, 15},
    {108, "mixingResultsGroup", Kind::GroupBox, "Mixing Results:", 128, 3, 116, 45},
    {109, "percentRadio", Kind::RadioButton, "Percent (%)", 136, 14, 53, 10, gui::kGroupStart},
    {110, "mixerRadio", Kind::RadioButton, "In the mixer", 136, 25, 54, 10},
    {111, "mixerCapacityCombo", Kind::ComboList, "", 191, 25, 52, 80, gui::kDisabled},
    {112, "generalGroup", Kind::GroupBox, "General: ", 8, 3, 112, 74},
    {113, "reportTypeGroup", Kind::RadioGroup, "Report type:", 128, 51, 72, 45},
    {114, "detailedRadio", Kind::RadioButton, "Detail", 136, 66, 50, 10},
    {115, "summaryRadio", Kind::RadioButton, "Summary", 136, 77, 50, 10},
};

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

GroupParameterEntryWindow::GroupParameterEntryWindow(QWidget* owner)
    : gui::Dialog(owner, kLayout), entry_(problem::activeProblem(), settings()) {
  build(kControls);
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("okButton"), bold);
  setControlFont(QStringLiteral("cancelButton"), bold);
  setControlToolTip(QStringLiteral("okButton"), QStringLiteral("Okey"));
  setControlToolTip(QStringLiteral("cancelButton"), QStringLiteral("Cancel"));
  bind("okButton", &GroupParameterEntryWindow::okClicked);
  bind("cancelButton", &GroupParameterEntryWindow::cancelClicked);
  bind("percentRadio", &GroupParameterEntryWindow::buttonClicked);
  bind("mixerRadio", &GroupParameterEntryWindow::buttonClicked);
  finishSetup();
}

void GroupParameterEntryWindow::finishSetup() {
  setText(QStringLiteral("animalCountEdit"), q(entry_.animals));
  setText(QStringLiteral("currencyEdit"), q(entry_.currency));
  setText(QStringLiteral("weightUnitEdit"), q(entry_.weightUnit));
  auto* list = control<QComboBox>(QStringLiteral("mixerCapacityCombo"));
  for (const auto& e : entry_.capacities) list->addItem(q(e));
  list->setCurrentIndex(std::max(0, list->findText(q(entry_.capacity))));
  list->setEnabled(false);
  control<QRadioButton>(QStringLiteral("percentRadio"))->setChecked(true);
  control<QRadioButton>(QStringLiteral("detailedRadio"))->setChecked(true);
}

void GroupParameterEntryWindow::buttonClicked() {
  const bool mixer = control<QRadioButton>(QStringLiteral("mixerRadio"))->isChecked();
  control<QComboBox>(QStringLiteral("mixerCapacityCombo"))->setEnabled(mixer);
}

void GroupParameterEntryWindow::editFocusChanged(const gui::ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("animalCountEdit")) return;
  if (!host().valueChanged(event.control)) return;
  entry_.animals = s(text(QStringLiteral("animalCountEdit")));
  entry_.animalsLeft();
  setText(QStringLiteral("animalCountEdit"), q(entry_.animals));
}

void GroupParameterEntryWindow::editChanged(const gui::ControlEvent& event) {
  if (event.name == QLatin1String("animalCountEdit") || event.name == QLatin1String("weightUnitEdit") ||
      event.name == QLatin1String("currencyEdit")) {
    entry_.edited();
  }
}

void GroupParameterEntryWindow::readControls() {
  entry_.animals = s(text(QStringLiteral("animalCountEdit")));
  entry_.currency = s(text(QStringLiteral("currencyEdit")));
  entry_.weightUnit = s(text(QStringLiteral("weightUnitEdit")));
  entry_.percent = control<QRadioButton>(QStringLiteral("percentRadio"))->isChecked();
  entry_.capacity = s(control<QComboBox>(QStringLiteral("mixerCapacityCombo"))->currentText());
  entry_.summary = control<QRadioButton>(QStringLiteral("summaryRadio"))->isChecked();
}

void GroupParameterEntryWindow::okClicked() {
  readControls();
  parameters_ = entry_.ok();
  if (!parameters_) {
    control(QStringLiteral("mixerCapacityCombo"))->setFocus();
    return;
  }
  endDialog(1);
}

void GroupParameterEntryWindow::cancelClicked() {
  parameters_.reset();
  entry_.cancel();
  endDialog(0);
}

void installReportParameterDialog() {
  setReportParameterAsker([]() -> std::optional<ReportParameters> {
    GroupParameterEntryWindow dialog(gui::ownerWindow());
    if (prompter().runModal(dialog) == 1 && dialog.parameters()) return dialog.parameters();
    dialog.cancelClicked();  // however it ended without OK, nothing typed here is kept
    return std::nullopt;
  });
}

}  // namespace vexa::optimizer
