/*
 * Builds the program matrix's new-feed form on FeedFormDialog and adds its calculator: a "General
 * Formulas in Action" check box, a Calculate button and a help button that opens HelpDialog.
 * Clicks go to ProgramNewFeedForm, after which showModel redraws both the shared controls and the
 * two calculator controls from the model. The constructor also gives the model a showWait
 * callback, so the calculator can put up a wait window without knowing the dialog.
 */
#include "matrices/ui/feed_write_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>

#include "common/ui/counting_progress_window.h"
#include "matrices/ui/help_dialog.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_WIND", "Write New Feed Ingredient Content in the Form", 341, 385};

// The calculation controls sit beside "This Data:" under the grid; helpButton has no caption
// because the constructor gives it an icon.
constexpr ControlSpec kControls[] = {
    {100, "codeLabel", Kind::FixedText, "Code:", 4, 7, 20, 11},
    {101, "codeEdit", Kind::Edit, "", 28, 7, 32, 11, kReadOnly | kNoTabStop},
    {102, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing. Name:", 72, 7, 60, 11, kCentered},
    {103, "feedNameEdit", Kind::Edit, "", 136, 7, 139, 11},
    {104, "priceLabel", Kind::FixedText, "Price:", 80, 25, 24, 11},
    {105, "priceEdit", Kind::Edit, "", 108, 25, 59, 11},
    {106, "groupLabel", Kind::FixedText, "Group:", 176, 25, 28, 11},
    {107, "nutrientGrid", Kind::Custom, "", 4, 44, 332, 280},
    {108, "saveButton", Kind::PushButton, "&Save", 284, 332, 52, 15},
    {109, "cancelButton", Kind::PushButton, "&Cancel", 284, 350, 52, 15},
    {110, "groupCombo", Kind::ComboEdit, "", 204, 25, 68, 73},
    {111, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 339, 56, 15},
    {112, "airDryRadio", Kind::RadioButton, "AD Based", 12, 354, 60, 15},
    {113, "thisDataGroup", Kind::GroupBox, "This Data:", 4, 328, 80, 48},
    {114, "generalFormulasCheck", Kind::CheckBox, "General Formulas in Action", 96, 339, 116, 15},
    {115, "calculateButton", Kind::PushButton, "C&alculate", 96, 358, 53, 14},
    {116, "executeCalculationGroup", Kind::GroupBox, "Execute Calculation", 88, 328, 132, 52},
    {117, "helpButton", Kind::PushButton, "", 156, 354, 24, 22},
};

FeedFormControls controlNames() {
  // No Save As here. thisDataGroup is listed as a coloured frame, while executeCalculationGroup
  // gets its own ground colour in the constructor.
  return {"nutrientGrid",
          "saveButton",
          "cancelButton",
          "",
          "dmBasedRadio",
          "airDryRadio",
          "codeEdit",
          "feedNameEdit",
          "groupCombo",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Values"},
          {{"saveButton", "Save"},
           {"cancelButton", "Cancel"},
           {"dmBasedRadio", "Bry matter based"},
           {"airDryRadio", "Air dry based"},
           {"generalFormulasCheck",
            "Nutrients such as DCP, ME, NEm, NEL, NEg are calculated according to the content of TDN, CP, CF, "
            "ADF, NDF and ME"},
           {"calculateButton", "Execute calculation"},
           {"helpButton", "Energy equations"}},
          {"thisDataGroup"}};
}

}  // namespace

// form_ keeps the model under its own type, so the calculator calls need no cast.
FeedWriteWindow::FeedWriteWindow(QWidget* owner, ProgramNewFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>),
      form_(model) {
  // The check box and Calculate are drawn bold to set them off from the other controls.
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("generalFormulasCheck", bold);
  setControlFont("calculateButton", bold);
  // Each lookup is tested because control returns a pointer that may be null.
  if (auto* help = control<QAbstractButton>("helpButton")) {
    help->setIcon(HelpReleasedIcon());
    help->setIconSize(QSize(16, 16));
  }
  // The calculation frame stands out on a ground of its own.
  if (QWidget* frame = control("executeCalculationGroup")) {
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, QColor(250, 236, 206));
    frame->setPalette(p);
  }
  bind("calculateButton", &FeedWriteWindow::calculateClicked);
  bind("helpButton", &FeedWriteWindow::helpClicked);
  bind("generalFormulasCheck", &FeedWriteWindow::generalFormulasClicked);
  // The calculator's wait window: "Transaction Message..." while it works.
  form_.showWait = [this]() -> std::shared_ptr<void> {
    auto* wait = new WaitMessageWindow(this);
    wait->start();
    return std::shared_ptr<void>(wait, [](void* w) {
      auto* window = static_cast<WaitMessageWindow*>(w);
      window->finish();
      delete window;
    });
  };
  // Run here so the check box and Calculate start in the model's state; a virtual call made inside
  // FeedFormDialog's constructor could not reach this override.
  showModel();
}

void FeedWriteWindow::showModel() {
  // The base part goes first, then the two controls only this form has.
  FeedFormDialog::showModel();
  if (auto* box = control<QAbstractButton>("generalFormulasCheck")) box->setChecked(form_.formulasOn());
  if (QWidget* calc = control("calculateButton")) calc->setEnabled(form_.calculateEnabled());
}

void FeedWriteWindow::generalFormulasClicked() {
  auto* box = control<QAbstractButton>("generalFormulasCheck");
  // A missing check box counts as unchecked.
  form_.setFormulasOn(box && box->isChecked());
  // Redrawn because switching the formulas may change what the model enables.
  showModel();
}

void FeedWriteWindow::calculateClicked() {
  // A cell still being edited is committed first, so the calculation works on the value just typed
  // rather than the one before it.
  if (grid()->isEditing()) grid()->commitEdit();
  form_.calculateClicked();
  showModel();
  // Focus returns to the grid so the user can go on entering values.
  grid()->setFocus(Qt::OtherFocusReason);
}

void FeedWriteWindow::helpClicked() {
  // Shown modally on the stack; it is closed and gone before this returns.
  HelpDialog sheet(this);
  prompter().runModal(sheet);
}

}  // namespace vexa::matrices
