/*
 * Runs the NRC-2001 sample ration evaluation window: animal description lines, DM/AD basis radios,
 * a ration pane, report option checkboxes, a read-only report and a menu, toolbar and keys. The
 * constructor lays out the controls and menu, creates the pane, then wires sample_.hooks so that
 * the sample state can flush the pane, ask for a new total, rebuild the window, ask for a file
 * name and clear the report when a file closes. Every button click and menu symbol goes through
 * runCommand. It first looks in its own table, then tries the frame's commands, help, the feed
 * matrix, file commands and finally the shared child commands. Report options are matched to
 * OptionFlags by their position in kOptions, and the animal description decides which ones are
 * enabled and which ones select-all ticks.
 */
#include "models/nrc2001/ui/sample_evaluation_window.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "common/command_router.h"
#include "common/turkish_text.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "common/ui/value_dialogs.h"
#include "entry/evaluation_frame.h"
#include "models/nrc2001/ui/nrc2001_feed_matrix_viewer.h"
#include "models/nrc2001/ui/total_change_window.h"
#include "platform/gui/commands.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/gui/qt_prompter.h"
#include "platform/gui/shell_services.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {

namespace {

using gui::Kind;
using gui::MenuKind;

// The window is registered under kEvaluationWindowName and starts with kWindowCaption as its
// title. Its size is in dialog units.
constexpr gui::TemplateSpec kLayout{kEvaluationWindowName, kWindowCaption, 890, 388};

// selectAllButton starts disabled and reportText read-only. openReportOptions enables the
// select-all button once an animal is described, and showReport is the only place that fills the
// report.
constexpr gui::ControlSpec kControls[] = {
    {100, "animalDescriptionGroup", Kind::GroupBox, "Animal Defination:", 104, 3, 768, 67},
    {101, "descriptionLine1Label", Kind::FixedText, "", 116, 18, 164, 15},
    {102, "descriptionLine2Label", Kind::FixedText, "", 116, 33, 164, 15},
    {103, "descriptionLine3Label", Kind::FixedText, "", 116, 48, 164, 15},
    {104, "descriptionLine4Label", Kind::FixedText, "", 284, 18, 156, 15},
    {105, "descriptionLine5Label", Kind::FixedText, "", 284, 33, 156, 15},
    {106, "descriptionLine6Label", Kind::FixedText, "", 284, 48, 156, 15},
    {107, "descriptionLine7Label", Kind::FixedText, "", 444, 18, 172, 15},
    {108, "descriptionLine8Label", Kind::FixedText, "", 444, 33, 172, 15},
    {109, "descriptionLine9Label", Kind::FixedText, "", 444, 48, 172, 15},
    {110, "descriptionLine10Label", Kind::FixedText, "", 620, 18, 248, 15},
    {111, "descriptionLine11Label", Kind::FixedText, "", 620, 33, 248, 15},
    {112, "descriptionLine12Label", Kind::FixedText, "", 620, 48, 248, 15},
    {114, "hundredPercentButton", Kind::PushButton, "&% 100", 96, 291, 64, 15},
    {115, "dmiButton", Kind::PushButton, "% of &DMI", 164, 291, 64, 15},
    {116, "reportOptionsGroup", Kind::GroupBox, "", 336, 88, 104, 177},
    {117, "summaryReportCheck", Kind::CheckBox, "Summary report", 340, 99, 96, 11},
    {118, "energyProteinSupplyCheck", Kind::CheckBox, "Energy and protein, prov.", 340, 114, 96, 11},
    {119, "aminoAcidSupplyCheck", Kind::CheckBox, "AA in the small int.  prov.", 340, 129, 96, 11},
    {120, "dryMatterIntakeCheck", Kind::CheckBox, "Dry matter input", 340, 144, 96, 11},
    {125, "maintenanceRequirementsCheck", Kind::CheckBox, "Meintenance requiremnts", 340, 158, 96, 11},
    {126, "growthRequirementsCheck", Kind::CheckBox, "Growth requirements", 340, 173, 96, 11},
    {127, "targetWeightGainCheck", Kind::CheckBox, "Target BW and  LWG", 340, 188, 96, 11},
    {128, "pregnancyRequirementsCheck", Kind::CheckBox, "Pregnancy requirements", 340, 203, 96, 11},
    {129, "lactationRequirementsCheck", Kind::CheckBox, "Lactation requirements", 340, 217, 96, 11},
    {130, "reserveRequirementsCheck", Kind::CheckBox, "Reserve requirements", 340, 232, 96, 11},
    {131, "mineralVitaminRequirementsCheck", Kind::CheckBox, "Min./Wit.requirements", 340, 247, 96, 11},
    {121, "resultsLabel", Kind::FixedText, "Results:", 636, 73, 52, 11},
    {122, "rationListLabel", Kind::FixedText, "Rastion List (DM):", 120, 73, 104, 11},
    {123, "reportLabel", Kind::FixedText, "Report:", 368, 73, 40, 11},
    {124, "estimateDmiButton", Kind::PushButton, "&Estimate DMI", 356, 302, 64, 15},
    {132, "printerSettingsButton", Kind::PushButton, "Printer &Settings", 592, 361, 72, 19},
    {133, "reportText", Kind::MultiEdit, "", 444, 88, 428, 270, gui::kReadOnly},
    {134, "animalDefinitionButton", Kind::PushButton, "New Defination", 8, 55, 88, 18},
    {135, "printButton", Kind::PushButton, "&Print", 668, 361, 52, 19},
    {136, "exitButton", Kind::PushButton, "Exit...", 820, 361, 53, 19},
    {137, "reportButton", Kind::PushButton, "&Get Report", 356, 321, 64, 15},
    {138, "descriptionLabel", Kind::FixedText, "", 8, 310, 320, 66, gui::kSunken},
    {139, "selectAllButton", Kind::PushButton, "Select All", 356, 276, 64, 15, gui::kDisabled},
    {140, "basisGroup", Kind::RadioGroup, "Base:", 8, 3, 88, 45},
    {141, "dmBasedRadio", Kind::RadioButton, "Dry matter (DM)", 16, 14, 68, 11},
    {142, "airDryRadio", Kind::RadioButton, "Air dry (AD)", 16, 29, 72, 11},
    {143, "explanationLabel", Kind::FixedText, "Explanation:", 8, 295, 64, 11},
    {144, "transferNutrientNeedsButton", Kind::PushButton, "Transfer Nutrient Needs", 444, 361, 100, 19},
    {145, "totalChangeButton", Kind::PushButton, "&Change Tot. Amount", 232, 291, 96, 15},
};

// The report options 1 to 11 with their tool tips.
constexpr std::array<std::pair<const char*, const char*>, 11> kOptions = {{
    {"summaryReportCheck", "Summary report"},
    {"energyProteinSupplyCheck", "Amounts of energy and protein provided by the ration"},
    {"aminoAcidSupplyCheck", "Amounts of amino acids provided in the small intestine by ration"},
    {"dryMatterIntakeCheck", "Dry matter consumption"},
    {"maintenanceRequirementsCheck", "Meintenance requirements"},
    {"growthRequirementsCheck", "Growth requirements"},
    {"targetWeightGainCheck", "Target/adult live weight and live weight gain"},
    {"pregnancyRequirementsCheck", "Pregnancy requirements"},
    {"lactationRequirementsCheck", "Lacttion requirements"},
    {"reserveRequirementsCheck", "Body reserve needs"},
    {"mineralVitaminRequirementsCheck", "Mineral/Vitamin needs"},
}};

// The explanation under the ration, one sentence a line.
constexpr const char* kExplanation[] = {
    "First, define the animal. Then add feed ingredients (FI). After entering the FI amounts, "
    "calculate",
    "the FI% values with the <100%> button. These % values can also be entered independently. "
    "Then",
    "calcuate the DMI/ADI requirement by executing the <DMI/ADI Estimate> command. Accordingly,",
    "FI amounts will be recalculated with % values. In the meantime, review the interim reports. "
    "Repeat",
    "this process until the total amount remains constant. The desired report can be prepared by",
    "selecting the topics. If FI prices are entered, the ration cost is also calculated "
    "separately.",
};

// The window's menu (kMenu) with its toolbar and keys.
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 14454, "&File", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuNew, "&New...", "", "FILENEW",
                      "Create a new ration data file and make it available"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuOpen, "&Open...", "", "FILEOPEN",
                      "Make an existing file available"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuClose, "&Close", "", "FILECLOSE",
                      "Close open data file", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuSave, "&Save", "", "FILESAVE",
                      "Save changes to open data file", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuSaveAs, "&Save As", "", "FILESAVEAS",
                      "Save open data file as", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuPrint, "&Print", "", "FILEPRINT",
                      "Print calculation results"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuPrinterSetting, "Printer &Setting", "",
                      "FILEPRINTERSETUP", "Do printer setings"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuExit, "&Exit...", "Alt+F4", "exitButton",
                      "Close the open window and return to the main window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 14467, "&Edit", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuAddFeed, "&Add Feed Ing.", "", "SAMPLEFEEDADD",
                      "Add feed ingredient", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuDeleteFeed, "&Delete Feed Ing.", "", "SAMPLEFEEDDELETE",
                      "Delete selected feed material", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 14470, "&Tools", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuFeedMatrix, "&Selected Feed Ing. Matrix", "",
                      "SHOWSELECTEDFEEDS", "See the matrix of selected feed ingredients", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 14472, "&Window", "", "", "Arrange child windows"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuCascade, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange current window cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuTile, "&Tiled...", "", "WINDOWTILE",
                      "Arrange open files in tiled"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 14475, "&Help", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuIndex, "&Index", "F1", "HELPINDEX", "Help index"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuHelpContext, "&Help Context", "F3", "CONTEXTHELP",
                      "Related help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuAbout, "&About...", "", "HELPABOUT",
                      "About Vexa_Qlv 2.7E"},
};
// Each toolbar button reuses a menu command id, so it runs the same command as the matching menu
// item.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{kMenuNew, "STD_NEW", "Create a new ration data file"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuOpen, "STD_OPEN", "File open"},
    gui::ToolbarButtonSpec{kMenuClose, "STD_CLOSE", "Close open file"},
    gui::ToolbarButtonSpec{kMenuSave, "STD_SAVE", "Save changes to open data file"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuPrint, "STD_PRINT", "Print calculation results"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuAddFeed, "STD_ADD", "Add feed ingredient"},
    gui::ToolbarButtonSpec{kMenuDeleteFeed, "STD_DELETE", "Delete selected feed material"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuFeedMatrix, "STD_TOOLS",
                           "See the matrix of selected feed ingredients"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuIndex, "STD_HELP", "Help index"},
};
// These keys map Alt+F4, F1 and F3 to the same ids whose menu items show those keys as their
// shortcut text.
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Alt+F4", kMenuExit},
    gui::AcceleratorSpec{"F1", kMenuIndex},
    gui::AcceleratorSpec{"F3", kMenuHelpContext},
};
// The ration pane's context menu (kContextMenu).
constexpr std::array kContextMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 14456, "&Edit", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextCut, "&Cut...", "", "CUT",
                      "Copy to clipboard and delete", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextCopy, "Co&py", "", "COPY", "Copy to clipboard",
                      true},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextPaste, "&Paste", "", "PASTE",
                      "Copy from clipboard", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextAddFeed, "&Add Feed Ing.", "", "SAMPLEFEEDADD",
                      "Select sample feedstuffs for nutrient requirement estimation purposes", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextDeleteFeed, "&Delete Feed Ing.", "", "SAMPLEFEEDDELETE",
                      "Delete the selected feed item", true},
};

// Passes the base window the names of the basis radios, the transfer and select-all buttons, and
// the menu and context-menu ids it manages.
constexpr entry::EvaluationNames kNames{"dmBasedRadio", "airDryRadio", "transferNutrientNeedsButton", "selectAllButton",
                                        kMenuClose, kMenuSave, kMenuSaveAs, kMenuAddFeed,
                                        kMenuDeleteFeed, kMenuFeedMatrix, kContextCut,
                                        kContextCopy, kContextPaste, kContextAddFeed,
                                        kContextDeleteFeed};

}  // namespace

SampleEvaluationWindow::SampleEvaluationWindow(gui::ShellServices& shell, QWidget* parent)
    : entry::EvaluationWindow(shell, kLayout, kNames, parent) {
  build(kControls);
  setWindowIcon(gui::ApplicationIcon());
  buildLook();
  // This caption only lasts until finishSetup replaces it with the caption of sample_.files.
  setWindowTitle(QString::fromLatin1(kWindowCaption));

  setMenu(kMenu, kToolbar, kKeys);
  entry::RationPaneLook look;
  look.priceCaption = entry::rationPriceCaption();
  look.contextMenu = kContextMenu;
  look.deleteKey = "FDELETE";
  // The pane sits under the "Rastion List" label, left of the report options, and uses
  // kContextMenu as its right-click menu.
  makePane(look, "SUB_FORM_RATION", 8, 88, 320, 200);

  report_ = control<QPlainTextEdit>(QStringLiteral("reportText"));
  report_->setLineWrapMode(QPlainTextEdit::NoWrap);
  report_->setFont(gui::windowsFont(QStringLiteral("Courier New"), 9));
  // A maximum block count of 0 sets no limit in Qt, so long reports are never cut off at the top.
  report_->setMaximumBlockCount(0);

  sample_.hooks.flushPane = [this] { pane_->flush(); };
  // Returns nullopt when the total dialog does not end with 1, for example on cancel. Otherwise it
  // returns the amount text typed into the dialog.
  sample_.hooks.askTotal = [this]() -> std::optional<std::string> {
    TotalChangeWindow dialog(this);
    if (prompter().runModal(dialog) != 1) return std::nullopt;
    return dialog.totAmount;
  };
  // Repeats the constructor's set-up sequence and then also opens the report options for the
  // described animal.
  sample_.hooks.rebuild = [this] {
    panePOSTINIT();
    paneSETMENU();
    finishSetup();
    updateWindowMenu();
    openReportOptions();
  };
  sample_.hooks.askNewName = [this] { return askNewFileName(this); };
  // After a file is closed, the report is blanked and select-all goes back to disabled, as at
  // start-up.
  sample_.hooks.fileClosed = [this] {
    report_->clear();
    control(QStringLiteral("selectAllButton"))->setEnabled(false);
  };
  // Runs the same sequence as hooks.rebuild but without openReportOptions, so the checkboxes keep
  // their built-in enabled states until an animal is defined.
  bindControls();
  panePOSTINIT();
  paneSETMENU();
  finishSetup();
  updateWindowMenu();
}

SampleEvaluationWindow::~SampleEvaluationWindow() = default;

void SampleEvaluationWindow::buildLook() {
  // Font a (underlined) is for group and section headings, b for the twelve description lines, c
  // for the small buttons, and d for the options group and Exit.
  QFont a = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 10, true);
  a.setUnderline(true);
  const QFont b = gui::windowsFont(QStringLiteral("Calibri"), 10, true);
  const QFont c = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  const QFont d = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 10, true);
  for (const char* n :
       {"animalDescriptionGroup", "resultsLabel", "rationListLabel", "reportLabel", "basisGroup", "explanationLabel"}) {
    setControlFont(n, a);
  }
  // The loop runs 1 to 12 to match descriptionLine1Label through descriptionLine12Label in the
  // control table.
  for (int i = 1; i <= 12; ++i) setControlFont(QStringLiteral("descriptionLine%1Label").arg(i), b);
  for (const char* n : {"hundredPercentButton", "dmiButton", "estimateDmiButton", "printerSettingsButton", "animalDefinitionButton", "printButton",
                        "reportButton", "selectAllButton", "transferNutrientNeedsButton", "totalChangeButton"}) {
    setControlFont(n, c);
  }
  for (const char* n : {"reportOptionsGroup", "exitButton"}) setControlFont(n, d);
  const std::pair<const char*, const char*> tips[] = {
      {"hundredPercentButton", "Calculate % values as (DM/DMI) x100"},
      {"dmiButton", "Calculate DM amounts from total DMI using % values"},
      {"estimateDmiButton", "Estimate total dry matter consumption (DMI)"},
      {"printerSettingsButton", "Printer settings"},
      {"animalDefinitionButton", "New animal definition procedures"},
      {"printButton", "Send report to existing printer"},
      {"exitButton", "Exit program module"},
      {"reportButton", "Display results based on preferences"},
      {"selectAllButton", "Select/remove all options"},
      {"transferNutrientNeedsButton", "Transfer nutrient needs to relevant entries for optimal solution"},
      {"totalChangeButton", "Change total amount"}};
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  // The print, report and transfer buttons also get hyper labels with a longer description.
  setHyperLabel("printButton", "Print results", false);
  setHyperLabel("reportButton", "Display results based on preferences", false);
  setHyperLabel("transferNutrientNeedsButton",
                "Transfer the calculated nutrient needs to the relevant entries for an optimal "
                "solution.",
                false);
  // The three backgrounds: the report options, the explanation, "New Defination".
  for (const auto& [name, tip] : kOptions) {
    // Each report option gets its tool tip from kOptions and the same pale boxed background.
    setControlToolTip(name, tip);
    if (QWidget* box = control(QString::fromLatin1(name))) {
      box->setStyleSheet(QStringLiteral("QCheckBox { background: #fff6d5; border: 1px solid "
                                        "#a0a0a0; padding-left: 2px; }"));
    }
  }
  if (QWidget* w = control(QStringLiteral("descriptionLabel"))) {
    w->setStyleSheet(QStringLiteral("QLabel { background: #e3eefa; }"));
    // The six sentences stand one a line, as written, in the width of the ration pane.
    w->setFont(gui::windowsFont(QStringLiteral("MS Shell Dlg"), 7.5));
  }
  if (QWidget* w = control(QStringLiteral("animalDefinitionButton"))) {
    w->setStyleSheet(QStringLiteral("QPushButton { background: #d8f0d8; }"));
  }
  QString explanation;
  // Each sentence is put after a newline and three spaces, so the label text starts with an empty
  // line and every sentence is indented.
  for (const char* sentence : kExplanation) explanation += QStringLiteral("\n   ") + sentence;
  setText(QStringLiteral("descriptionLabel"), explanation);
}

void SampleEvaluationWindow::bindControls() {
  // The two radios both go to basisClicked, with true for dry matter and false for air dry.
  bind("dmBasedRadio", [this] { basisClicked(true); });
  bind("airDryRadio", [this] { basisClicked(false); });
  // Pairs each button with the command symbol it runs. Print and printer settings use the menu
  // symbols FILEPRINT and FILEPRINTERSETUP so that they share the menu's path, and the rest use
  // their own names.
  const std::pair<const char*, const char*> buttons[] = {
      {"animalDefinitionButton", "animalDefinitionButton"},   {"totalChangeButton", "totalChangeButton"}, {"hundredPercentButton", "hundredPercentButton"},
      {"dmiButton", "dmiButton"},   {"reportButton", "reportButton"},     {"estimateDmiButton", "estimateDmiButton"},
      {"selectAllButton", "selectAllButton"}, {"transferNutrientNeedsButton", "transferNutrientNeedsButton"}, {"printButton", "FILEPRINT"},
      {"printerSettingsButton", "FILEPRINTERSETUP"}};
  for (const auto& [name, symbol] : buttons) {
    // Copies the symbol into the lambda. The captions are refreshed after each command because a
    // run may change the basis or the animal description they depend on.
    bind(name, [this, s = std::string(symbol)] {
      runCommand(s);
      showBasisCaptions();
    });
  }
  // Exit is bound straight to exitClicked, with no caption refresh afterwards.
  bind("exitButton", &SampleEvaluationWindow::exitClicked);
}

// --- set-up and captions -----------------------------------------------------------------------

void SampleEvaluationWindow::finishSetup() {
  // Sets the radios, basis captions, transfer state and description lines from the ration and
  // sample state, then takes the file's caption as the window title.
  showBasis(ration().dryMatterBasis);
  showBasisCaptions();
  showTransfer(sample_.kept);
  showAnimalDescriptionLabels();
  setWindowTitle(QString::fromStdString(sample_.files.caption));
}

void SampleEvaluationWindow::showBasisCaptions() {
  // For an animal whose description counts as a calf, the estimate button becomes "Calculate" and
  // returns early. The ration label and the % buttons then keep whatever text they had.
  if (describesCalf(sample_.animal.animalDescriptionLines)) {
    setText(QStringLiteral("estimateDmiButton"), QStringLiteral("Calculate"));
    setControlToolTip("estimateDmiButton", "Execute account and give status report");
    return;
  }
  const bool dm = ration().dryMatterBasis;
  // Every basis-dependent caption switches together: DM texts when dryMatterBasis is set, AD texts
  // when it is not.
  setText(QStringLiteral("rationListLabel"), dm ? "Ration List (DM):" : "Ration List (AD):");
  setText(QStringLiteral("estimateDmiButton"), dm ? "DMI Estimate" : "ADI Estimate");
  setControlToolTip("estimateDmiButton", dm ? "Estimate your total dry matter consumption (DMI)!"
                                   : "Estimate the total air dry consumption (ADI)!");
  setControlToolTip("hundredPercentButton", dm ? "Calculate % values ??as '(DM/DMI) x 100'!"
                                 : "Calculate % values ??as '(AD/ADI) x 100'!");
  setText(QStringLiteral("dmiButton"), dm ? "% of DMI" : "% of ADI");
  setControlToolTip("dmiButton", dm ? "Calculate DM amounts from total DM using % values!"
                                   : "Calculate AD amounts from total ADI using % values!");
}

void SampleEvaluationWindow::showAnimalDescriptionLabels() { showDescriptionLines(sample_.animal.animalDescriptionLines); }

void SampleEvaluationWindow::updateWindowMenu() { showMenuState(sample_.windowMenuState()); }

void SampleEvaluationWindow::paneSETMENU() { showPaneMenuState(sample_.paneSETMENU()); }

void SampleEvaluationWindow::panePOSTINIT() {
  // The ration is told whether an animal is described before the pane is rebuilt from it.
  ration().finishSetup(sample_.animalDescribed());
  pane_->rebuild();
}

// --- clicks ------------------------------------------------------------------------------------

bool SampleEvaluationWindow::changeBasis(bool dryMatter) {
  // When the ration refuses the new basis, nothing is marked as changed and false is returned.
  if (!ration().setBase(dryMatter)) return false;
  sample_.hasUnsavedChanges = true;
  return true;
}

void SampleEvaluationWindow::animalDefinitionClicked() {
  // Flushes pending pane edits before the animal dialog runs, and stops without refreshing
  // anything if the definitions step returns false.
  pane_->flush();
  if (!sample_.animalDefinitions()) return;
  showTransfer(sample_.kept);
  openReportOptions();
  showAnimalDescriptionLabels();
  paneSETMENU();
  updateWindowMenu();
}

OptionFlags SampleEvaluationWindow::optionTicks() const {
  // Index i of the flags matches entry i of kOptions, so the checkbox order there fixes the flag
  // meaning.
  OptionFlags ticks{};
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    ticks[i] = control<QCheckBox>(QString::fromLatin1(kOptions[i].first))->isChecked();
  }
  return ticks;
}

void SampleEvaluationWindow::reportClicked() {
  // The ticked options are combined with the animal description into one report option before the
  // sample state runs.
  afterRun(sample_.reportClicked(reportOption(optionTicks(), sample_.animal.animalDescriptionLines)));
}

void SampleEvaluationWindow::estimateDmiClicked() {
  afterRun(sample_.estimateDmiClicked(reportOption(optionTicks(), sample_.animal.animalDescriptionLines)));
}

void SampleEvaluationWindow::afterRun(bool ran) {
  // A run that stopped leaves nothing to hand over, and the report of the last run that went
  // through, when there is one, is marked as that run's: it is not of the ration on screen.
  showTransfer(sample_.kept);
  // A run that went through shows SREPORT as it is. A stopped run shows the previous-run form of
  // SREPORT instead.
  showReport(ran ? sample_.SREPORT : entry::previousRunReport(sample_.SREPORT));
  // Only a successful run reloads the pane and refreshes the menu.
  if (!ran) return;
  pane_->reload();
  updateWindowMenu();
}

void SampleEvaluationWindow::showReport(const std::string& report) {
  QString text = QString::fromStdString(report);
  // Converts CR-LF line ends to plain newlines before the text goes into the editor.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  report_->setPlainText(text);
  report_->show();
}

void SampleEvaluationWindow::selectAllClicked() {
  // toggleSelectAll gives the new direction. Deselecting clears all eleven boxes, while selecting
  // only ticks the options that selectAllTicks allows for this animal and leaves the others as
  // they are.
  const bool select = toggleSelectAll();
  const OptionFlags ticks = selectAllTicks(sample_.animal.animalDescriptionLines);
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    auto* box = control<QCheckBox>(QString::fromLatin1(kOptions[i].first));
    if (!select) {
      box->setChecked(false);
    } else if (ticks[i]) {
      box->setChecked(true);
    }
  }
}

void SampleEvaluationWindow::openReportOptions() {
  // With no description lines, neither select-all nor any option is enabled here.
  if (sample_.animal.animalDescriptionLines.empty()) return;
  control(QStringLiteral("selectAllButton"))->setEnabled(true);
  // Each option is enabled or disabled by its flag at the same index.
  const OptionFlags enabled = nrc2001::openReportOptions(sample_.animal.animalDescriptionLines);
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    control(QString::fromLatin1(kOptions[i].first))->setEnabled(enabled[i]);
  }
}

void SampleEvaluationWindow::transferNutrientNeedsClicked() {
  // An empty result counts as false, so the shell's menu state is only updated after a transfer
  // that reports true.
  if (sample_.transferNutrientRequirements().value_or(false)) shell_.updateMenuState();
}

void SampleEvaluationWindow::totalChangeClicked() {
  // The pane is reloaded only when the total changed, but the window menu is refreshed either way.
  if (sample_.totalChangeClicked()) pane_->reload();
  updateWindowMenu();
}

void SampleEvaluationWindow::hundredPercentClicked() {
  // Both % buttons run their ration step through onRation.
  onRation([this] { ration().computePercentages(); });
}

void SampleEvaluationWindow::dmiClicked() {
  onRation([this] { ration().computeAmountsFromPercentages(); });
}

// --- the ration pane ---------------------------------------------------------------------------

std::string SampleEvaluationWindow::cellTyped(long row, int cell, const std::string& text) {
  // Edits typed in the pane go to the ration, and the text it returns is what the cell keeps.
  return ration().typed(row, cell, text);
}

void SampleEvaluationWindow::cellStored(int cell, bool byClipboard) {
  (void)byClipboard;
  ration().stored(cell);
}

void SampleEvaluationWindow::addRationFeed() { addFeeds("Ornk"); }

void SampleEvaluationWindow::deleteRationFeed() {
  // When the pane deletes nothing, footers and menus are left untouched. Otherwise the ration
  // drops the row through the callback.
  if (!pane_->deleteCurrentFeed([this](long row) { ration().deleteFeed(row); })) return;
  pane_->showFooters();
  updateWindowMenu();
  paneSETMENU();
}

// --- printing ----------------------------------------------------------------------------------

void SampleEvaluationWindow::printFile() {
  // Prints the report's current document with the printer set-up chosen through setUpPrinter.
  printResults(*report_->document(), "Print", QString::fromLatin1(kWindowCaption), printSetup_);
}

void SampleEvaluationWindow::setUpPrinter() {
  // printSetup_ is replaced only when the printer dialog returns a set-up; cancelling keeps the
  // previous one.
  if (auto setup = prompter().choosePrinter("Printer Settings", printSetup_)) printSetup_ = *setup;
}

// --- commands and closing ----------------------------------------------------------------------

void SampleEvaluationWindow::runCommand(const std::string& symbol) {
  // The window's own commands, keyed by button name or menu symbol. The table is built once and
  // shared by all calls.
  static const std::vector<std::pair<const char*, void (SampleEvaluationWindow::*)()>> own = {
      {"animalDefinitionButton", &SampleEvaluationWindow::animalDefinitionClicked},
      {"reportButton", &SampleEvaluationWindow::reportClicked},
      {"estimateDmiButton", &SampleEvaluationWindow::estimateDmiClicked},
      {"selectAllButton", &SampleEvaluationWindow::selectAllClicked},
      {"transferNutrientNeedsButton", &SampleEvaluationWindow::transferNutrientNeedsClicked},
      {"totalChangeButton", &SampleEvaluationWindow::totalChangeClicked},
      {"hundredPercentButton", &SampleEvaluationWindow::hundredPercentClicked},
      {"dmiButton", &SampleEvaluationWindow::dmiClicked},
      {"SAMPLEFEEDADD", &SampleEvaluationWindow::addRationFeed},
      {"SAMPLEFEEDDELETE", &SampleEvaluationWindow::deleteRationFeed},
      {"FILEPRINT", &SampleEvaluationWindow::printFile},
      {"FILEPRINTERSETUP", &SampleEvaluationWindow::setUpPrinter},
      {"exitButton", &SampleEvaluationWindow::exitClicked},
  };
  // The table is scanned in order, and the first matching name runs and ends the call.
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
  if (runFrameCommand(symbol)) {
    // The pane's clipboard commands, the Delete key and About.
  } else if (symbol == "CONTEXTHELP") {
    showWindowHelp(*this, "NRC-2001 Dairy");
  } else if (symbol == "SHOWSELECTEDFEEDS") {
    showSelectedFeedMatrix();
  } else if (sample_.files.runCommand(symbol, "FILENEW")) {
    afterFileStep();
  } else {
    // Any symbol not matched so far goes to the shared child-window commands.
    runSharedChildCommand(*this, symbol);
  }
}

void SampleEvaluationWindow::showSelectedFeedMatrix() {
  // Pending pane edits are flushed before the modal matrix viewer runs, as before the animal
  // dialog.
  pane_->flush();
  Nrc2001FeedMatrixViewer viewer(this);
  prompter().runModal(viewer);
}

bool SampleEvaluationWindow::openFileAtPath(const std::string& path) {
  // afterFileStep runs whether or not the file opened, and the result of the open is returned to
  // the caller.
  const bool opened = sample_.openFileAtPath(path, false);
  afterFileStep();
  return opened;
}

}  // namespace vexa::nrc2001
