/*
 * The NASEM evaluation child window holds a ration pane of feed amounts, the dry-matter intake
 * controls, the animal definition, the report section choices, the report viewer and the transfer
 * of nutrient needs to the problem. The file and animal state lives in sample_ and the ration's
 * amounts, basis and intake choice in ration(); sample_ calls back into the window through the
 * hooks set in the constructor. Actions that read or change amounts follow one pattern: flush the
 * pane into the ration, work on the ration, reload the pane, then showIntake(). runCommand
 * dispatches the menu, toolbar and key symbols and ends most of them with afterFileStep().
 */
#include "models/nasem/ui/nasem_sample_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QTextEdit>

#include <array>

#include "common/command_router.h"
#include "common/turkish_text.h"
#include "common/ui/child_commands.h"
#include "common/ui/value_dialogs.h"
#include "entry/evaluation_frame.h"
#include "entry/requirement_handover.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/nasem_evaluation.h"
#include "models/nasem/nasem_intake_estimates.h"
#include "models/nasem/nasem_needs_solve.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "models/nasem/ui/nasem_animal_window.h"
#include "models/nasem/ui/nasem_feed_matrix_viewer.h"
#include "platform/gui/qt_prompter.h"
#include "problem/active_problem.h"
#include "reports/ui/report_editors.h"
#include "platform/gui/commands.h"
#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "problem/sample_library.h"
#include "reports/current_report.h"

namespace vexa::nasem {

namespace {

using gui::Kind;
using gui::MenuKind;

// Uses the same kNasemWindowName that openNasemWindow passes to openDataWindow.
constexpr gui::TemplateSpec kLayout{kNasemWindowName, kBuiltCaption, 885, 392};

// bind(), setText(), checkBox() and radio() look controls up by these names, and checkBox() and
// radio() results are used directly, so every name they are called with must be in this table.
constexpr gui::ControlSpec kControls[] = {
    {100, "basisGroup", Kind::RadioGroup, "Entry Basis:", 4, 3, 76, 41},
    {101, "dmBasedRadio", Kind::RadioButton, "Dry mater (DM)", 12, 14, 64, 11},
    {102, "airDryRadio", Kind::RadioButton, "Air Dry (AD)", 12, 29, 56, 11},
    {103, "animalDefinitionButton", Kind::PushButton, "New Defination", 4, 48, 76, 22},
    {104, "animalDescriptionGroup", Kind::GroupBox, "Animal Defination:", 88, 3, 692, 56},
    {106, "rationListLabel", Kind::FixedText, "Ration List (DM)", 140, 62, 76, 11},
    {107, "totalDmiEdit", Kind::Edit, "", 4, 273, 53, 11},
    {108, "totalDmiLabel", Kind::FixedText, "Total DMI (kg/day)", 4, 258, 80, 12},
    {109, "animalIntakeLabel", Kind::FixedText, "Estimated Intake Based on Animal", 4, 288,
     115, 12},
    {110, "animalIntakeEdit", Kind::Edit, "", 4, 302, 53, 11, gui::kReadOnly},
    {111, "animalFiberIntakeLabel", Kind::FixedText,
     "Estimated Intake Based on Animal/Fiber", 4, 317, 135, 11},
    {112, "animalFiberIntakeEdit", Kind::Edit, "", 4, 332, 52, 10, gui::kReadOnly},
    {113, "hundredPercentButton", Kind::PushButton, "Set to 100%", 212, 258, 56, 18},
    {114, "userSpecifiedCheck", Kind::CheckBox, "User Specified", 64, 273, 64, 11},
    {115, "useAnimalIntakeCheck", Kind::CheckBox, "Use this Estimate", 64, 302, 72, 11},
    {116, "useAnimalFiberIntakeCheck", Kind::CheckBox, "Use this Estimate", 64, 332, 72, 11},
    {117, "selectReportsLabel", Kind::FixedText, "Select Reports", 336, 59, 68, 14},
    {118, "animalInputsCheck", Kind::CheckBox, "1.- Animal Inputs", 336, 77, 100, 11},
    {119, "dietSummaryCheck", Kind::CheckBox, "2.- Diet Summary", 336, 92, 100, 11},
    {120, "macroNutrientContributionCheck", Kind::CheckBox, "3.- Ing. Macro Nut. Contrib.", 336, 107, 100, 11},
    {121, "energySupplyCheck", Kind::CheckBox, "4.- Energy Suplay", 336, 121, 100, 11},
    {122, "fattyAcidSupplyCheck", Kind::CheckBox, "5.- Fatty Acid Suply", 336, 136, 100, 11},
    {123, "proteinAminoAcidCheck", Kind::CheckBox, "6.- Prot. AA Supply and Req.", 336, 151, 100,
     11},
    {124, "mineralVitaminSupplyCheck", Kind::CheckBox, "7.- Min.+Vit Suplay and Req.", 336, 166, 100, 11},
    {125, "environmentalImpactCheck", Kind::CheckBox, "8.- Environmental Impact", 336, 180, 100, 11},
    {126, "mineralContributionCheck", Kind::CheckBox, "9.- Ing. Mineral Contrib.", 336, 195, 100, 11},
    {127, "resultsLabel", Kind::FixedText, "Results", 620, 59, 36, 14},
    {128, "reportText", Kind::RichEdit, "", 440, 73, 440, 259, gui::kReadOnly},
    {129, "transferNutrientNeedsButton", Kind::PushButton, "Transfer NRQ. to LP Module", 440, 336, 140, 22},
    {130, "printerSettingsButton", Kind::PushButton, "Printer Setings", 616, 336, 84, 22},
    {131, "printButton", Kind::PushButton, "&Print", 704, 336, 48, 22},
    {132, "exitButton", Kind::PushButton, "&Exit...", 788, 51, 53, 19},
    {133, "descriptionLine1Label", Kind::FixedText, "", 96, 14, 160, 11},
    {134, "descriptionLine2Label", Kind::FixedText, "", 96, 29, 160, 11},
    {135, "descriptionLine3Label", Kind::FixedText, "", 96, 44, 160, 11},
    {136, "descriptionLine4Label", Kind::FixedText, "", 260, 14, 168, 11},
    {137, "descriptionLine5Label", Kind::FixedText, "", 260, 29, 168, 11},
    {138, "descriptionLine6Label", Kind::FixedText, "", 260, 44, 168, 11},
    {139, "descriptionLine7Label", Kind::FixedText, "", 432, 14, 168, 11},
    {140, "descriptionLine8Label", Kind::FixedText, "", 432, 29, 168, 11},
    {141, "descriptionLine9Label", Kind::FixedText, "", 432, 44, 168, 11},
    {142, "descriptionLine10Label", Kind::FixedText, "", 604, 14, 172, 11},
    {143, "descriptionLine11Label", Kind::FixedText, "", 604, 29, 172, 11},
    {144, "descriptionLine12Label", Kind::FixedText, "", 604, 44, 172, 11},
    {145, "selectAllButton", Kind::PushButton, "Select All", 352, 214, 53, 18},
    {146, "reportButton", Kind::PushButton, "&Get Report", 352, 236, 53, 18},
    {147, "dmiButton", Kind::PushButton, "% of DMI", 272, 258, 53, 18},
    {152, "reportViewerGroup", Kind::GroupBox, "Report Viewer:", 336, 262, 92, 77},
    {148, "moduleWindowRadio", Kind::RadioButton, "Module Window", 344, 276, 68, 11, gui::kGroupStart},
    {149, "programEditorRadio", Kind::RadioButton, "Vexa Editor", 344, 291, 59, 11},
    {150, "textEditorRadio", Kind::RadioButton, win::kTextEditorViewerCaption, 344, 305, 80, 11},
    {151, "wordProcessorRadio", Kind::RadioButton, win::kWordProcessorViewerCaption, 344, 320, 80, 11},
};

// Report sections in order, with their tooltips.
constexpr std::array<std::pair<const char*, const char*>, 9> kSections = {{
    {"animalInputsCheck", "Animal inputs"},
    {"dietSummaryCheck", "Diet summary"},
    {"macroNutrientContributionCheck", "Ingredient macro nutrient contributions"},
    {"energySupplyCheck", "Energy supply"},
    {"fattyAcidSupplyCheck", "Fatty acid supply"},
    {"proteinAminoAcidCheck", "Protein-Amino acid supplay and requirements"},
    {"mineralVitaminSupplyCheck", "Mineral and vitamin supply and requirements"},
    {"environmentalImpactCheck", "Environmental impact"},
    {"mineralContributionCheck", ""},
}};

// The window's menu (kMenu) with its toolbar and keys.
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 27897, "&File", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuNew, "&New...", "", "FILENEW2",
                      "Create a new data file"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuOpen, "&Open", "", "FILEOPEN", "Open a file"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuClose, "&Close", "", "FILECLOSE",
                      "Close open data file", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuSave, "&Save", "", "FILESAVE", "Save a file", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuSaveAs, "Save &As...", "", "FILESAVEAS",
                      "Save a file as ...", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuPrint, "&Print...", "", "FILEPRINT", "Print a file",
                      true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuPrintSetup, "P&rint Setup...", "",
                      "FILEPRINTERSETUP", "Setup printer options"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuExit, "E&xit", "Alt+F4", "FILEEXIT",
                      "End of application"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 27910, "&Edit", "", "", "Edit information"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuCut, "Cu&t...", "Ctrl+X", "CUT", "Cut to Clipboard",
                      true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuCopy, "&Copy", "Ctrl+C", "COPY",
                      "Copy to Clipboard", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuPaste, "&Paste", "Ctrl+V", "PASTE",
                      "Paste from Clipboard", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuAddFeed, "&Add Feed Ingredient", "",
                      "ADDSAMPLEFEED", "Insert a new record"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuDeleteFeed, "&Delete Feed Ingredient", "Delete",
                      "DELETEFEEDING", "Delete this record", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 27917, "&Tools", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuFeedMatrix, "&Selected Feed Ing. Matrix", "",
                      "SHOWSELECTEDFEEDS", "Show selected feed ingredient matrix", true},
    gui::MenuItemSpec{MenuKind::Popup, 0, 27919, "&Window", "", "", "Arrange child windows"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuCascade, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange child windows in a cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuTile, "&Tile", "", "WINDOWTILE",
                      "Arrange child windows tiled"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 27922, "&Help", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuIndex, "&Index", "F1", "HELPINDEX", "Index of help"},
    // The window's own help page, also by F3 like every window's context help.
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuHelpCommands, "&Commands", "F3", "HELPCOMMANDS",
                      "Commands of help"},
    gui::MenuItemSpec{MenuKind::Item, 1, 27925, "&Using help", "", "HELPUSINGHELP",
                      "How to use help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kMenuAbout, "&About...", "", "HELPABOUT",
                      "About application"},
};
// Each toolbar button carries a command id from kMenu, so it runs the same command as that menu
// item.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{kMenuNew, "STD_NEW", "Create a new file"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuOpen, "STD_OPEN", "Open File"},
    gui::ToolbarButtonSpec{kMenuClose, "STD_CLOSE", "Close File"},
    gui::ToolbarButtonSpec{kMenuSave, "STD_SAVE", "Save File"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuPrint, "STD_PRINT", "Print"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuCut, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{kMenuCopy, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{kMenuPaste, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuAddFeed, "STD_ADD", "Add feed ingredient"},
    gui::ToolbarButtonSpec{kMenuDeleteFeed, "STD_DELETE", "Delete"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{kMenuIndex, "STD_HELP", "Help"},
};
// These keys match the shortcuts shown in kMenu; Delete runs the delete-feed command.
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Alt+F4", kMenuExit},        gui::AcceleratorSpec{"Ctrl+X", kMenuCut},
    gui::AcceleratorSpec{"Ctrl+C", kMenuCopy},        gui::AcceleratorSpec{"Ctrl+V", kMenuPaste},
    gui::AcceleratorSpec{"Delete", kMenuDeleteFeed}, gui::AcceleratorSpec{"F1", kMenuIndex},
    gui::AcceleratorSpec{"F3", kMenuHelpCommands},
};
// The ration grid's context menu (kContextMenu).
constexpr std::array kContextMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 27830, "&Edit", "", "", "Edit information"},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextCut, "Cu&t...", "Ctrl+X", "CUT",
                      "Cut to Clipboard", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextCopy, "&Copy", "Ctrl+C", "COPY",
                      "Copy to Clipboard", true},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextPaste, "&Paste", "Ctrl+V", "PASTE",
                      "Paste from Clipboard", true},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextAddFeed, "&Add Feed Ingredient", "",
                      "ADDSAMPLEFEED", "Insert a new record"},
    gui::MenuItemSpec{MenuKind::Item, 1, kContextDeleteFeed, "&Delete Feed Ingredient", "Delete",
                      "DELETEFEEDING", "Delete this record", true},
};

// q converts a std::string to a QString, and s converts back.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// Gives the EvaluationWindow base the basis radios, transfer and select-all buttons, and the menu
// and context-menu ids it manages; each must exist in kControls, kMenu or kContextMenu.
constexpr entry::EvaluationNames kNames{"dmBasedRadio", "airDryRadio", "transferNutrientNeedsButton", "selectAllButton",
                                        kMenuClose, kMenuSave, kMenuSaveAs, kMenuAddFeed,
                                        kMenuDeleteFeed, kMenuFeedMatrix, kContextCut,
                                        kContextCopy, kContextPaste, kContextAddFeed,
                                        kContextDeleteFeed};

}  // namespace

// Order matters. Controls exist before fonts and tips are set, makePane comes before the hooks and
// panePOSTINIT that use pane_, report_ is looked up before the clearReport hook can touch it, and
// finishSetup runs last over a built pane.
NasemSampleWindow::NasemSampleWindow(gui::ShellServices& shell, QWidget* parent)
    : entry::EvaluationWindow(shell, kLayout, kNames, parent) {
  build(kControls);
  setWindowIcon(gui::ApplicationIcon());
  const QFont a = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  QFont b = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 9, true);
  b.setUnderline(true);
  QFont c = a;
  c.setUnderline(true);
  const QFont d = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 9, true);
  // a and d differ only in size (8 and 9); b and c are underlined copies of the 9-point and
  // 8-point fonts.
  for (const char* n : {"basisGroup", "animalDefinitionButton", "animalDescriptionGroup", "hundredPercentButton", "selectAllButton",
                        "reportButton", "dmiButton", "reportViewerGroup"}) {
    setControlFont(n, a);
  }
  for (const char* n : {"rationListLabel", "selectReportsLabel", "resultsLabel"}) setControlFont(n, b);
  setControlFont("totalDmiLabel", c);
  for (const char* n : {"transferNutrientNeedsButton", "printerSettingsButton", "printButton", "exitButton"}) setControlFont(n, d);
  const std::pair<const char*, const char*> tips[] = {
      {"animalDefinitionButton", "New animal defination"},
      {"transferNutrientNeedsButton", "Transfer nutrient requirements to LP module"},
      {"printerSettingsButton", "Printer setup..."},
      {"printButton", "Print actual report..."},
      {"exitButton", "Exit the Nasem module..."},
      {"reportButton", "Get report"}};
  for (const auto& [name, tip] : tips) setControlToolTip(name, tip);
  // The first character is tested, so a section with an empty tooltip, here the
  // mineral-contribution one, gets none.
  for (const auto& [name, tip] : kSections) {
    if (*tip) setControlToolTip(name, tip);
  }
  setWindowTitle(q(sample_.caption));

  setMenu(kMenu, kToolbar, kKeys);
  makePane({entry::rationPriceCaption(), kContextMenu}, "SUB_FORM_NASEM", 4, 77, 324, 177);

  // report_ is looked up once here; the setup and the clearReport hook skip it if it is null.
  report_ = control<QTextEdit>(QStringLiteral("reportText"));
  if (report_) {
    // No wrapping and a fixed-pitch font keep the report's columns lined up.
    report_->setLineWrapMode(QTextEdit::NoWrap);
    report_->setFont(gui::windowsFont(QStringLiteral("Courier New"), 9));
  }

  sample_.hooks.flushPane = [this] { pane_->flush(); };
  // Re-runs the pane setup, the pane menu state, the captions and the window menu, so everything
  // sample_ replaced is shown again.
  sample_.hooks.rebuild = [this] {
    panePOSTINIT();
    paneSETMENU();
    finishSetup();
    updateWindowMenu();
  };
  sample_.hooks.askNewName = [this] { return askNewFileName(this); };
  // Clears both the stored module-window report and the widget, so no older report is left beside
  // a new ration.
  sample_.hooks.clearReport = [this] {
    paneReport_.clear();
    if (report_) report_->clear();
  };
  bindControls();
  panePOSTINIT();
  finishSetup();
}

NasemSampleWindow::~NasemSampleWindow() = default;

QCheckBox* NasemSampleWindow::checkBox(const char* name) const {
  return control<QCheckBox>(QString::fromLatin1(name));
}

QRadioButton* NasemSampleWindow::radio(const char* name) const {
  return control<QRadioButton>(QString::fromLatin1(name));
}

void NasemSampleWindow::bindControls() {
  bind("dmBasedRadio", [this] { basisClicked(true); });
  bind("airDryRadio", [this] { basisClicked(false); });
  bind("userSpecifiedCheck", [this] { intakeClicked(IntakeChoice::UserSpecified); });
  bind("useAnimalIntakeCheck", [this] { intakeClicked(IntakeChoice::AnimalEstimate); });
  bind("useAnimalFiberIntakeCheck", [this] { intakeClicked(IntakeChoice::AnimalFiberEstimate); });
  // Each lambda keeps the literal's pointer, which stays valid for the window's life.
  for (const char* name : {"moduleWindowRadio", "programEditorRadio", "textEditorRadio", "wordProcessorRadio"}) {
    bind(name, [this, name] { viewerClicked(QString::fromLatin1(name)); });
  }
  bind("animalDefinitionButton", &NasemSampleWindow::animalDefinitionClicked);
  bind("reportButton", &NasemSampleWindow::reportClicked);
  bind("transferNutrientNeedsButton", &NasemSampleWindow::transferNutrientNeedsClicked);
  bind("printerSettingsButton", [this] { runCommand("FILEPRINTERSETUP"); });
  bind("printButton", [this] { runCommand("FILEPRINT"); });
  bind("hundredPercentButton", &NasemSampleWindow::hundredPercentClicked);
  bind("dmiButton", &NasemSampleWindow::dmiClicked);
  bind("selectAllButton", &NasemSampleWindow::selectAllClicked);
  bind("exitButton", &NasemSampleWindow::exitClicked);
  // The typing filter of the window's number edits.
  host().onEditChange([](const gui::ControlEvent& event) {
    auto* edit = qobject_cast<QLineEdit*>(event.control);
    if (!edit) return;
    const QString filtered = q(filterUnsignedNumber(s(edit->text())));
    if (filtered != edit->text()) {
      const QSignalBlocker block(edit);
      edit->setText(filtered);
      edit->setCursorPosition(static_cast<int>(filtered.size()));
    }
  });
  // A total intake typed and left becomes the ration's dry-matter total.
  host().bindFocus(QStringLiteral("totalDmiEdit"), [this](bool gained) {
    if (gained) return;
    QWidget* edit = control(QStringLiteral("totalDmiEdit"));
    const std::string typed = s(text(QStringLiteral("totalDmiEdit")));
    if (!host().valueChanged(edit) || rt::IsBlank(typed)) return;
    pane_->flush();
    if (ration().changeTotalDmi(typed)) sample_.hasUnsavedChanges = true;
    pane_->reload();
    showIntake();
    showBasisCaptions();
  });
}

// The three boxes act as one choice taken from ration().intake. A click on the ticked box lets Qt
// untick it, but intakeClicked keeps the same choice and this call ticks it again.
void NasemSampleWindow::showIntake() {
  setText(QStringLiteral("totalDmiEdit"), q(rt::AllTrim(ration().totalDmiEdit)));
  setText(QStringLiteral("animalIntakeEdit"), q(ration().animalIntakeEdit));
  setText(QStringLiteral("animalFiberIntakeEdit"), q(ration().animalFiberIntakeEdit));
  const IntakeChoice choice = ration().intake;
  checkBox("userSpecifiedCheck")->setChecked(choice == IntakeChoice::UserSpecified);
  checkBox("useAnimalIntakeCheck")->setChecked(choice == IntakeChoice::AnimalEstimate);
  checkBox("useAnimalFiberIntakeCheck")->setChecked(choice == IntakeChoice::AnimalFiberEstimate);
  showBasis(ration().dryMatterBasis);
}

// Any change to the ration's feeds or amounts marks the intake estimates out of date before the
// intake controls are shown again.
void NasemSampleWindow::rationChanged() {
  ration().estimatesOutOfDate();
  showIntake();
}

// --- start-up and captions ---------------------------------------------------------------------

void NasemSampleWindow::finishSetup() {
  // Each setup resets the report viewer to the module window and re-reads the caption, basis, kept
  // results and animal lines from the state.
  showBasis(ration().dryMatterBasis);
  showBasisCaptions();
  showTransfer(sample_.kept);
  showAnimalDescriptionLabels();
  radio("moduleWindowRadio")->setChecked(true);
  setText(QStringLiteral("totalDmiEdit"), q(rt::AllTrim(ration().totalDmiEdit)));
  setWindowTitle(q(sample_.caption));
}

// The captions and tooltips switch between the DM and AD wording with the ration's current basis.
void NasemSampleWindow::showBasisCaptions() {
  const bool dm = ration().dryMatterBasis;
  setText(QStringLiteral("rationListLabel"), dm ? "Ration List (DM):" : "Ration List (AD):");
  setControlToolTip("hundredPercentButton", dm ? "Calculate % values as '(DM/DMI) x 100'"
                                 : "Calculate % values as '(AD/ADI) x 100'");
  setText(QStringLiteral("dmiButton"), dm ? "% of DMI" : "% of ADI");
  setControlToolTip("dmiButton", dm ? "Calculate DM amounts from total DM using % values!"
                                   : "Calculate AD amounts from total ADI using % values!");
}

void NasemSampleWindow::showAnimalDescriptionLabels() { showDescriptionLines(descriptionTexts(sample_.animalDescriptionLines)); }

void NasemSampleWindow::updateWindowMenu() { showMenuState(sample_.windowMenuState()); }

void NasemSampleWindow::paneSETMENU() { showPaneMenuState(sample_.paneSETMENU()); }

// The ration finishes its setup before the pane rebuilds from it, and the intake controls follow
// the rebuilt ration.
void NasemSampleWindow::panePOSTINIT() {
  ration().finishSetup();
  pane_->rebuild();
  showIntake();
}

// --- clicks -------------------------------------------------------------------------------------

bool NasemSampleWindow::changeBasis(bool dryMatter) {
  // When setBasis reports no change, the file is not marked unsaved.
  if (!ration().setBasis(dryMatter)) return false;
  sample_.hasUnsavedChanges = true;
  return true;
}

void NasemSampleWindow::intakeClicked(IntakeChoice choice) {
  ration().intake = choice;
  // The estimates are a lactating cow's; for another type the box is only ticked.
  const bool cow = problem::sampleAnimalDefined && rt::AllTrim(sample_.animalValues[0]) == "Lactating Cow";
  if (cow && choice == IntakeChoice::AnimalEstimate) estimateIntakeFromAnimal();
  if (cow && choice == IntakeChoice::AnimalFiberEstimate) estimateIntakeFromAnimalAndDiet();
  showIntake();
}

void NasemSampleWindow::estimateIntakeFromAnimal() {
  if (!problem::sampleAnimalDefined) return;
  // The estimate comes from the animal's values alone, not from the feeds.
  ration().animalIntakeEdit = estimateText(dmiFromAnimal(sample_.animalValues));
}

void NasemSampleWindow::estimateIntakeFromAnimalAndDiet() {
  if (!problem::sampleAnimalDefined) return;
  // The fibre estimate needs the ration's feeds, so an empty feed list stops here with a message.
  if (problem::sampleFeedMat.empty()) {
    errorBox("Feed ingredients not selected yet!");
    return;
  }
  // The old estimate is cleared first, so any failure below leaves the edit empty rather than
  // showing a value for another ration.
  ration().animalFiberIntakeEdit.clear();
  const auto forages = forageNames();
  // The definitions are read only when the forage names were read, and either read failing ends
  // the estimate.
  const auto definitions = forages ? readNasemDefinitions() : std::nullopt;
  if (!definitions) return;
  // The pane is flushed so the model inputs use the grid's amounts, and it is reloaded before the
  // inputs are checked so the pane matches the ration in both cases.
  pane_->flush();
  const auto inputs = ration().computeModelInputs();
  pane_->reload();
  if (!inputs) return;
  const RationFibre fibre =
      rationFibre(inputs->sampleLibraryRows, inputs->dryMatterAmounts, buildMatrixFields(*definitions), *forages);
  const FibreEstimate estimate = dmiFromAnimalAndFibre(sample_.animalValues, fibre);
  // With no estimate, the reason from the model is shown along with what the estimate needs from
  // the ration.
  if (!estimate.dmi) {
    infoBox(estimate.why + "\n\nThe estimate based on animal and fiber needs forage NDF, NDF "
            "and dry matter in the ration.",
            "Warning...");
    return;
  }
  ration().animalFiberIntakeEdit = estimateText(*estimate.dmi);
}

void NasemSampleWindow::viewerClicked(const QString& name) {
  QString chosen = name;
  // Without a word processor, the choice falls back to the program's editor with a warning.
  if (name == QLatin1String("wordProcessorRadio") && !reports::hasWordProcessor()) {
    warningBox("WordPad is not exist in your system!\nNow let's set the Vexa Report Editor.");
    chosen = QStringLiteral("programEditorRadio");
  }
  // Exactly one viewer radio ends up checked, the chosen one or the fallback.
  for (const char* n : {"moduleWindowRadio", "programEditorRadio", "textEditorRadio", "wordProcessorRadio"}) {
    radio(n)->setChecked(chosen == QLatin1String(n));
  }
}

void NasemSampleWindow::selectAllClicked() {
  // toggleSelectAll() returns the new state, and all nine section boxes take it.
  const bool select = toggleSelectAll();
  for (const auto& [name, tip] : kSections) checkBox(name)->setChecked(select);
}

// Section numbers start at 1 and follow kSections; for example, ticking only Diet summary and
// Environmental impact gives {2, 8}.
std::vector<int> NasemSampleWindow::reportOption() const {
  std::vector<int> sections;
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    if (checkBox(kSections[i].first)->isChecked()) sections.push_back(static_cast<int>(i) + 1);
  }
  return sections;
}

void NasemSampleWindow::hundredPercentClicked() {
  onRation([this] { ration().hundredPercentClicked(); });
}

void NasemSampleWindow::dmiClicked() {
  onRation([this] { ration().dmiClicked(); });
}

void NasemSampleWindow::animalDefinitionClicked() {
  // The dialog lives on the stack, and its entry is read only after a result of 1.
  NasemAnimalWindow dialog(this);
  dialog.setWindowTitle(QStringLiteral("Animal/Management and Production Data Entry"));
  prompter().runModal(dialog);
  if (dialog.dialogResult() != 1) return;
  // The rows of the earlier animal are forgotten with it.
  sample_.defineAnimal(dialog.entry().definition());
  showTransfer(sample_.kept);
  showAnimalDescriptionLabels();
  // The kept results, description lines, menus and intake controls are all shown again, since
  // defineAnimal may have changed each of them.
  updateWindowMenu();
  paneSETMENU();
  showIntake();
}

void NasemSampleWindow::reportClicked() {
  // The pane is flushed so the run evaluates the amounts on screen.
  pane_->flush();
  const std::vector<int> sections = reportOption();
  // Transfer hands over only what a run that went through left for the animal on screen.
  const NasemEvaluationRun run = nasem::runNasemEvaluation(sample_, sections, tables_);
  // The kept results are shown whether or not the run wrote a report, since the run can change
  // them either way.
  showTransfer(sample_.kept);
  pane_->reload();
  showIntake();
  if (!run.written) {
    // The report of the last run that went through is not of the ration on screen: it says so.
    if (report_) report_->setPlainText(q(entry::previousRunReport(paneReport_)));
    return;
  }
  // The new report text is kept in reportText_, and only the module-window viewer also keeps it as
  // the pane's report.
  reportText_ = run.text;
  // The report in the viewer chosen; the window's pane shows no earlier run's report beside it.
  paneReport_.clear();
  if (report_) report_->clear();
  if (radio("moduleWindowRadio")->isChecked()) {
    paneReport_ = reportText_;
    report_->setPlainText(q(reportText_));
    report_->show();
  } else if (radio("programEditorRadio")->isChecked()) {
    // The editors are searched only among the shell object's direct children; if none are found,
    // this viewer shows nothing.
    auto* main = dynamic_cast<QObject*>(&shell_);
    auto* editors = main ? main->findChild<reports::ReportEditors*>(QString(),
                                                                    Qt::FindDirectChildrenOnly)
                         : nullptr;
    if (editors) {
      // The flag is set only for the duration of the call, so other uses of the report editors do
      // not take the report as a NASEM one.
      reports::nasemReport() = true;
      editors->showReportInEditor();
      reports::nasemReport() = false;
    }
  } else if (radio("textEditorRadio")->isChecked()) {
    reports::openInTextEditor();
  } else if (radio("wordProcessorRadio")->isChecked()) {
    reports::openInWordProcessor();
  }
  // The window ends on the dry-matter basis.
  ration().toDryMatterBasis();
  pane_->reload();
  showIntake();
  showBasisCaptions();
}

void NasemSampleWindow::transferNutrientNeedsClicked() {
  // Without kept results from a run, the button does nothing.
  if (!sample_.kept.available()) return;
  // The problem keeps its limits for the nutrients the model sets no need for.
  entry::HandoverTexts texts = entry::nasemTexts();
  texts.keptNutrients = nutrientsWithoutNeed();
  // The question says what the transfer sets and drops, also into a problem without limits.
  texts.askWithoutLimits = true;
  // Needs that find no nutrient of the problem are named before Yes, not only after it.
  texts.question += droppedNeedsText(
      entry::rowsWithoutNutrient(sample_.kept.rows(), problem::activeProblem().nutrientNames));
  // handOver may return no value or false, and both count as no transfer, so the solve rounds and
  // the menu change only after a confirmed transfer.
  if (sample_.kept.handOver(sample_.animalDescriptionLines, texts).value_or(false)) {
    // The problem's runs meet these needs as the model evaluates the solved ration.
    keepSolveRounds(sample_.animalValues);
    shell_.updateMenuState();
  }
}

void NasemSampleWindow::printFile() {
  // The choice is not kept: each print asks again.
  PrintSetup setup;
  // The report widget's document is printed through a fresh PrintSetup each time.
  printResults(*report_->document(), "Print", QStringLiteral("FENQ_SBIH.TXT"), setup);
}

void NasemSampleWindow::setUpPrinter() {
  // The choice is not kept: each print asks again.
  prompter().choosePrinter("Print Setup", PrintSetup{});
}

// --- the ration pane ----------------------------------------------------------------------------

std::string NasemSampleWindow::cellTyped(long row, int cell, const std::string& text) {
  // The ration decides what text a typed cell keeps, by its row and cell.
  return ration().typed(row, cell, text);
}

void NasemSampleWindow::cellStored(int cell, bool byClipboard) {
  (void)byClipboard;
  ration().stored(cell);
  rationChanged();
}

void NasemSampleWindow::addRationFeed() {
  // Only an addition that went through marks the estimates out of date.
  if (addFeeds("Nasem")) rationChanged();
}

void NasemSampleWindow::deleteRationFeed() {
  // The pane removes its current row and calls back with that row so the ration drops the same
  // feed; nothing else is updated when no row was deleted.
  const bool deleted = pane_->deleteCurrentFeed([this](long row) { ration().deleteFeed(row); });
  if (!deleted) return;
  pane_->showFooters();
  updateWindowMenu();
  paneSETMENU();
  rationChanged();
}

void NasemSampleWindow::showSelectedFeedMatrix() {
  // A stack object, so its destructor closes the grid's server when the modal run returns.
  NasemFeedMatrixViewer viewer(this);
  prompter().runModal(viewer);
}

// --- commands -----------------------------------------------------------------------------------

void NasemSampleWindow::runCommand(const std::string& symbol) {
  // The branches are tried in order. File commands come first, exit and commands passed to
  // runSharedChildCommand return without afterFileStep, and every other branch handled here falls
  // through to it.
  if (sample_.runFileCommand(symbol)) {
    // A File command ran: the caption and the menu follow below.
  } else if (symbol == "FILEEXIT") {
    exitClicked();
    return;
  } else if (symbol == "ADDSAMPLEFEED") {
    addRationFeed();
  } else if (symbol == "DELETEFEEDING") {
    deleteRationFeed();
  } else if (symbol == "SHOWSELECTEDFEEDS") {
    showSelectedFeedMatrix();
  } else if (runFrameCommand(symbol)) {
    // The pane's clipboard commands and About.
  } else if (symbol == "FILEPRINT") {
    printFile();
  } else if (symbol == "FILEPRINTERSETUP") {
    setUpPrinter();
  } else if (symbol == "HELPCOMMANDS") {
    showWindowHelp(*this, "NASEM-2021 Dairy");
  } else if (symbol == "HELPUSINGHELP") {
    showWindowHelp(*this, "Using Help");
  } else {
    runSharedChildCommand(*this, symbol);
    return;
  }
  // Runs after each command this window handled itself, except exit, so the caption and menus
  // follow any change the command made.
  afterFileStep();
}

}  // namespace vexa::nasem
