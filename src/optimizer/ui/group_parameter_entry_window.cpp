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

constexpr gui::TemplateSpec kLayout{"GRPARMGIR_WIN", "Report Data", 304, 103};

constexpr gui::ControlSpec kControls[] = {
    {100, "FIXEDTEXT1", Kind::FixedText, "Number of animals:", 16, 18, 48, 18, gui::kWordWrap},
    {101, "FIXEDTEXT2", Kind::FixedText, "Weight unit:", 16, 59, 48, 10},
    {102, "FIXEDTEXT3", Kind::FixedText, "Currency unit:", 16, 40, 48, 10},
    {103, "HAYSAY", Kind::Edit, "", 68, 22, 40, 11},
    // Table order is the Tab order, which follows the screen: currency above weight unit.
    {105, "PARABIRIM", Kind::Edit, "", 68, 40, 40, 11},
    {104, "AGIRBIRIM", Kind::Edit, "", 68, 59, 40, 11},
    {106, "PBTAMAM", Kind::DefaultButton, "&Ok", 248, 59, 48, 14},
    {107, "PBIPTAL", Kind::PushButton, "&Cancel", 248, 77, 48, 15},
    {108, "GB_KSONUC", Kind::GroupBox, "Mixing Results:", 128, 3, 116, 45},
    {109, "RB_YUZDE", Kind::RadioButton, "Percent (%)", 136, 14, 53, 10, gui::kGroupStart},
    {110, "RB_KKAPAS", Kind::RadioButton, "In the mixer", 136, 25, 54, 10},
    {111, "CB_KKAPAS", Kind::ComboList, "", 191, 25, 52, 80, gui::kDisabled},
    {112, "GB_GENEL", Kind::GroupBox, "General: ", 8, 3, 112, 74},
    {113, "RBG_RTIPI", Kind::RadioGroup, "Report type:", 128, 51, 72, 45},
    {114, "RB_DETAY", Kind::RadioButton, "Detail", 136, 66, 50, 10},
    {115, "RB_OZET", Kind::RadioButton, "Summary", 136, 77, 50, 10},
};

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

GroupParameterEntryWindow::GroupParameterEntryWindow(QWidget* owner)
    : gui::Dialog(owner, kLayout), entry_(problem::activeProblem(), settings()) {
  build(kControls);
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("PBTAMAM"), bold);
  setControlFont(QStringLiteral("PBIPTAL"), bold);
  setControlToolTip(QStringLiteral("PBTAMAM"), QStringLiteral("Okey"));
  setControlToolTip(QStringLiteral("PBIPTAL"), QStringLiteral("Cancel"));
  bind("PBTAMAM", &GroupParameterEntryWindow::PBTAMAM);
  bind("PBIPTAL", &GroupParameterEntryWindow::PBIPTAL);
  bind("RB_YUZDE", &GroupParameterEntryWindow::BUTTONCLICK);
  bind("RB_KKAPAS", &GroupParameterEntryWindow::BUTTONCLICK);
  POSTINIT();
}

void GroupParameterEntryWindow::POSTINIT() {
  setText(QStringLiteral("HAYSAY"), q(entry_.animals));
  setText(QStringLiteral("PARABIRIM"), q(entry_.currency));
  setText(QStringLiteral("AGIRBIRIM"), q(entry_.weightUnit));
  auto* list = control<QComboBox>(QStringLiteral("CB_KKAPAS"));
  for (const auto& e : entry_.capacities) list->addItem(q(e));
  list->setCurrentIndex(std::max(0, list->findText(q(entry_.capacity))));
  list->setEnabled(false);
  control<QRadioButton>(QStringLiteral("RB_YUZDE"))->setChecked(true);
  control<QRadioButton>(QStringLiteral("RB_DETAY"))->setChecked(true);
}

void GroupParameterEntryWindow::BUTTONCLICK() {
  const bool mixer = control<QRadioButton>(QStringLiteral("RB_KKAPAS"))->isChecked();
  control<QComboBox>(QStringLiteral("CB_KKAPAS"))->setEnabled(mixer);
}

void GroupParameterEntryWindow::EDITFOCUSCHANGE(const gui::ControlEvent& event) {
  if (event.gained || event.name != QLatin1String("HAYSAY")) return;
  if (!host().valueChanged(event.control)) return;
  entry_.animals = s(text(QStringLiteral("HAYSAY")));
  entry_.animalsLeft();
  setText(QStringLiteral("HAYSAY"), q(entry_.animals));
}

void GroupParameterEntryWindow::EDITCHANGE(const gui::ControlEvent& event) {
  if (event.name == QLatin1String("HAYSAY") || event.name == QLatin1String("AGIRBIRIM") ||
      event.name == QLatin1String("PARABIRIM")) {
    entry_.edited();
  }
}

void GroupParameterEntryWindow::readControls() {
  entry_.animals = s(text(QStringLiteral("HAYSAY")));
  entry_.currency = s(text(QStringLiteral("PARABIRIM")));
  entry_.weightUnit = s(text(QStringLiteral("AGIRBIRIM")));
  entry_.percent = control<QRadioButton>(QStringLiteral("RB_YUZDE"))->isChecked();
  entry_.capacity = s(control<QComboBox>(QStringLiteral("CB_KKAPAS"))->currentText());
  entry_.summary = control<QRadioButton>(QStringLiteral("RB_OZET"))->isChecked();
}

void GroupParameterEntryWindow::PBTAMAM() {
  readControls();
  parameters_ = entry_.ok();
  if (!parameters_) {
    control(QStringLiteral("CB_KKAPAS"))->setFocus();
    return;
  }
  endDialog(1);
}

void GroupParameterEntryWindow::PBIPTAL() {
  parameters_.reset();
  entry_.cancel();
  endDialog(0);
}

void installReportParameterDialog() {
  setReportParameterAsker([]() -> std::optional<ReportParameters> {
    GroupParameterEntryWindow dialog(gui::ownerWindow());
    if (prompter().runModal(dialog) == 1 && dialog.parameters()) return dialog.parameters();
    dialog.PBIPTAL();  // however it ended without OK, nothing typed here is kept
    return std::nullopt;
  });
}

}  // namespace vexa::optimizer
