/*
 * Builds a child window that shows several of the active problem's tables (feeds, nutrients,
 * ratios, groups) at once, laid out by a CompositeMember. The constructor runs in a fixed order:
 * buildControls places the header controls from a static table, the command set is installed,
 * buildPanes creates one pane per Place, and finishSetup fills everything from activeProblem().
 * Each pane is wrapped in a FramePane slot, so the window can write back, refill, focus and show
 * solution columns without knowing the concrete pane class. Menu, toolbar and key symbols all go
 * through runCommand, and solveClicked writes rows back, runs the optimizer and then refreshes the
 * panes in an order that depends on the member. openCompositeWindow and registerCompositeCommands
 * connect the window to the shell and to the command router.
 */
#include "entry/ui/composite_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <span>

#include "common/command_router.h"
#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "entry/feed_rules.h"
#include "entry/ui/animal_description_panel.h"
#include "operations/ui/producer_viewer_dialog.h"
#include "optimizer/available_ration.h"
#include "optimizer/least_cost_run.h"
#include "platform/arrays/array_server.h"
#include "platform/gui/commands.h"
#include "platform/gui/icons.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"
#include "problem/active_problem.h"

namespace vexa::entry {

using problem::activeProblem;
using gui::MenuKind;

// A pane as the frame sees it: the write-back of composite_frame.h, and what the Solution
// command and a change of other tables ask of it.
class FramePane : public CompositePane {
 public:
  // A slot keeps the table it shows and a plain pointer to the pane's child window; closePane
  // closes that window but does not delete it.
  FramePane(PaneTable table, gui::ChildWindow* widget) : table_(table), widget_(widget) {}
  PaneTable table() const override { return table_; }
  void closePane() override { widget_->close(); }
  gui::ChildWindow* widget() const { return widget_; }
  // The default does nothing, so a pane without solution columns (the feed slot) ignores the call,
  // and solveClicked can call it on any pane that paneOf returns.
  virtual void showSolutionColumns(int /*activePane*/) {}
  // The control of the pane that takes the focus when the keyboard moves into the pane.
  virtual QWidget* focusTarget() const = 0;
  // Fills the pane again from the problem's table.
  virtual void refill() = 0;

 private:
  PaneTable table_;
  gui::ChildWindow* widget_;
};

namespace {

// Adapts one concrete pane class to FramePane and keeps a typed pointer to it, so each slot below
// can call that class's own refill, finishSetup or showSolutionColumns.
template <class Pane>
class GridPane : public FramePane {
 public:
  GridPane(PaneTable table, Pane* pane) : FramePane(table, pane), pane_(pane) {}
  bool gridIsActive() const override { return pane_->gridIsActive(); }
  QWidget* focusTarget() const override { return pane_->grid(); }
  // Committing the open editor first puts the typed value into the grid before rows are read from
  // it; when no cell is being edited, nothing happens.
  void takePendingEdit() override {
    if (pane_->grid()->isEditing()) pane_->grid()->commitEdit();
  }
  void writeRowsBack() override { pane_->writeRowsBack(); }

 protected:
  Pane* pane_;
};

// Refilling the feed pane calls finishSetup(false), while solveClicked calls the same method with
// true for every member except the four-pane one.
class FeedSlot final : public GridPane<FeedPaneWindow> {
 public:
  using GridPane::GridPane;
  void refill() override { pane_->finishSetup(false); }
};

class NutrientBesideRatiosSlot final : public GridPane<NutrientPaneBesideRatios> {
 public:
  using GridPane::GridPane;
  void showSolutionColumns(int n) override { pane_->showSolutionColumns(n); }
  void refill() override { pane_->finishSetup(); }
};

// Unlike the other slots, this one also re-enables the pane's context menu items after showing the
// columns; the nutrient pane beside ratios is enabled directly in solveClicked instead.
class NutrientSlot final : public GridPane<NutrientPaneWindow> {
 public:
  using GridPane::GridPane;
  void showSolutionColumns(int n) override {
    pane_->showSolutionColumns(n);
    pane_->enableContextMenuItems();
  }
  void refill() override { pane_->finishSetup(); }
};

class RatioSlot final : public GridPane<RatioPaneWindow> {
 public:
  using GridPane::GridPane;
  void showSolutionColumns(int n) override { pane_->showSolutionColumns(n); }
  void refill() override { pane_->refill(); }
};

class GroupSlot final : public GridPane<GroupPaneWindow> {
 public:
  using GridPane::GridPane;
  void showSolutionColumns(int n) override { pane_->showSolutionColumns(n); }
  void refill() override { pane_->refill(); }
};

// The shared menu of the combined windows (kMenu), its toolbar and its keys.
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 13866, "&Window", "", "", "Window process"},
    gui::MenuItemSpec{MenuKind::Item, 1, 13867, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange sub window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 13868, "&Tiled...", "", "WINDOWTILE",
                      "Arrange sub window as tiled..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kNextPane, "Next &Pane", "F6", "NEXTPANE",
                      "Move the keyboard to the next pane of the window"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kPreviousPane, "Pre&vious Pane", "Shift+F6",
                      "PREVIOUSPANE", "Move the keyboard to the previous pane of the window"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kClose, "Clo&se...", "Ctrl+F4", "CLOSE",
                      "Close the view/write together window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 13871, "&Tools", "", "", "Tools"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kSolution, "&Solution", "", "solveButton",
                      "Start solution iterations"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kCalculator, "&Calculator", "", "WIN_CALCULATOR",
                      "Call Windows calculator"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 13875, "Entry &Mode", "", "",
                      "Feed material input mode"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kAirDry, "&Air Dry", "", "CHANGEFMODE",
                      "Air dry entry (pre-selected)"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kDmBased, "&DM Based", "", "CHANGEFMODE",
                      "Input on dry matter basis"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 13879, "&Help", "", "", "Help menu"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kIndex, "&Index", "F1", "HELPINDEX",
                      "Help index"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kContents, "&Help Contents", "", "HELPCONTENTS",
                      "Help contents list"},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kContextHelp, "&Context Help", "F3", "CONTEXTHELP",
                      "Related help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, ymbm::kAbout, "&About...", "", "ABOUT",
                      "About Vexa_Qlv 2.7"},
};
// The buttons use the same command ids as kMenu's items, so both are handled by the one CommandSet
// built in the constructor.
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{ymbm::kClose, "STD_CLOSE", "Close"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{ymbm::kSolution, "RUNMODE", "Solution"},
    gui::ToolbarButtonSpec{ymbm::kCalculator, "STD_CALC", "Call Windows calculator"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{ymbm::kIndex, "STD_HELP", "Help index"},
};
// These keys match the shortcut texts written in kMenu, so F1, F3, F6 and Shift+F6 run the same
// commands as the Index, Context Help, Next Pane and Previous Pane items.
constexpr std::array kKeys = {gui::AcceleratorSpec{"F1", ymbm::kIndex},
                              gui::AcceleratorSpec{"F3", ymbm::kContextHelp},
                              gui::AcceleratorSpec{"F6", ymbm::kNextPane},
                              gui::AcceleratorSpec{"Shift+F6", ymbm::kPreviousPane}};

using gui::ControlSpec;
using gui::Kind;
// Flag masks for the last field of a ControlSpec; kRoC is kRo with centring added.
constexpr unsigned kRo = gui::kReadOnly;
constexpr unsigned kRoC = gui::kReadOnly | gui::kCentered;

// Controls are found later only by object name (control(), bind(), the Tip tables,
// styleCostFields), so each name here must match those uses; the numeric ids differ between
// layouts and are not used by name lookup.
constexpr std::array kFeedNutrientControls = {
    ControlSpec{100, "animalDescriptionGroup", Kind::GroupBox, "Animal description:", 264, 0, 496, 48},
    ControlSpec{112, "solutionCostEdit", Kind::Edit, "", 4, 3, 53, 11, kRo},
    ControlSpec{113, "optimalSolutionCostEdit", Kind::Edit, "", 60, 3, 53, 11, kRo},
    ControlSpec{114, "savedSolutionCostEdit", Kind::Edit, "", 60, 18, 53, 11, kRo},
    ControlSpec{115, "solutionDifferenceEdit", Kind::Edit, "", 116, 3, 53, 11, kRo},
    ControlSpec{116, "savedSolutionDifferenceEdit", Kind::Edit, "", 116, 18, 53, 11, kRo},
    ControlSpec{117, "solutionStateButton", Kind::PushButton, "", 172, 0, 28, 25},
    ControlSpec{118, "entryModeCombo", Kind::ComboList, "", 48, 33, 60, 29},
    ControlSpec{119, "entryModeLabel", Kind::FixedText, "Feed Ing. entry mode:", 4, 29, 40, 19,
                gui::kWordWrap},
    ControlSpec{120, "producerDetailButton", Kind::PushButton, "Producer Detail", 112, 33, 64, 15},
    ControlSpec{121, "manualSolutionCostEdit", Kind::Edit, "", 204, 3, 53, 11, kRo},
    ControlSpec{122, "manualSolutionDifferenceEdit", Kind::Edit, "", 204, 18, 53, 10, kRo},
    ControlSpec{123, "roughageEdit", Kind::Edit, "", 684, 225, 52, 11, kRo},
    ControlSpec{124, "concentrateLabel", Kind::FixedText, "Concentrate (%):", 684, 240, 60, 14},
    ControlSpec{125, "concentrateEdit", Kind::Edit, "", 684, 254, 52, 11, kRo},
    ControlSpec{126, "roughageLabel", Kind::FixedText, "Roughage (%):", 684, 214, 53, 11},
};

// This layout has no animalDescriptionGroup, entryModeCombo or producerDetailButton, so control()
// returns null for them and the code that uses them is skipped.
constexpr std::array kNutrientRatioControls = {
    ControlSpec{102, "solutionCostEdit", Kind::Edit, "", 4, 3, 53, 11, kRo},
    ControlSpec{103, "optimalSolutionCostEdit", Kind::Edit, "", 60, 3, 53, 11, kRo},
    ControlSpec{104, "solutionDifferenceEdit", Kind::Edit, "", 116, 3, 53, 11, kRo},
    ControlSpec{105, "savedSolutionCostEdit", Kind::Edit, "", 60, 18, 53, 11, kRo},
    ControlSpec{106, "savedSolutionDifferenceEdit", Kind::Edit, "", 116, 18, 53, 11, kRo},
    ControlSpec{107, "solutionStateButton", Kind::PushButton, "", 172, 3, 28, 26},
    ControlSpec{108, "manualSolutionCostEdit", Kind::Edit, "", 204, 3, 53, 11, kRo},
    ControlSpec{109, "manualSolutionDifferenceEdit", Kind::Edit, "", 204, 18, 53, 11, kRo},
};

// The entry mode combo starts disabled here; finishSetup enables it only when the spec has an
// entry mode.
constexpr std::array kFeedGroupControls = {
    ControlSpec{102, "solutionCostEdit", Kind::Edit, "", 60, 3, 53, 11, kRo},
    ControlSpec{103, "optimalSolutionCostEdit", Kind::Edit, "", 116, 3, 53, 11, kRo},
    ControlSpec{104, "solutionDifferenceEdit", Kind::Edit, "", 172, 3, 53, 11, kRo},
    ControlSpec{105, "savedSolutionCostEdit", Kind::Edit, "", 116, 18, 53, 11, kRo},
    ControlSpec{106, "savedSolutionDifferenceEdit", Kind::Edit, "", 172, 18, 53, 11, kRo},
    ControlSpec{107, "solutionStateButton", Kind::PushButton, "", 228, 3, 28, 25},
    ControlSpec{108, "entryModeLabel", Kind::FixedText, "Feed Ing. entry mode:", 4, 11, 44, 22,
                gui::kWordWrap},
    ControlSpec{109, "entryModeCombo", Kind::ComboList, "", 52, 18, 59, 42, gui::kDisabled},
    ControlSpec{110, "producerDetailButton", Kind::PushButton, "Producer Detail", 260, 18, 68, 15},
    ControlSpec{111, "manualSolutionCostEdit", Kind::Edit, "", 260, 3, 53, 11, kRo},
    ControlSpec{112, "manualSolutionDifferenceEdit", Kind::Edit, "", 316, 3, 54, 11, kRo},
};

// Only three of the seven cost edits exist in this layout, yet buildControls still passes all
// seven names to styleCostFields.
constexpr std::array kFourPaneControls = {
    ControlSpec{100, "feedIngredientEntryLabel", Kind::FixedText, "Feed Ing. Entry", 4, 23, 56, 13},
    ControlSpec{101, "entryModeCombo", Kind::ComboList, "", 4, 36, 60, 72},
    ControlSpec{102, "roughageLabel", Kind::FixedText, "Roughage (%):", 136, 24, 52, 12},
    ControlSpec{103, "roughageEdit", Kind::Edit, "", 136, 36, 48, 12, kRoC},
    ControlSpec{104, "concentrateLabel", Kind::FixedText, "Concentrate (%):", 192, 25, 56, 11},
    ControlSpec{105, "concentrateEdit", Kind::Edit, "", 192, 36, 48, 12, kRoC},
    ControlSpec{106, "solutionStateButton", Kind::PushButton, "", 252, 22, 28, 26},
    ControlSpec{107, "animalDescriptionGroup", Kind::GroupBox, "Animal definition:", 288, 0, 604, 48},
    ControlSpec{124, "costsLabel", Kind::FixedText, "Costs:", 4, 3, 40, 15,
                gui::kCentered | gui::kWordWrap},
    ControlSpec{125, "solutionCostEdit", Kind::Edit, "", 48, 7, 48, 11, kRoC},
    ControlSpec{126, "optimalSolutionCostEdit", Kind::Edit, "", 104, 7, 48, 11, kRoC},
    ControlSpec{127, "solutionDifferenceEdit", Kind::Edit, "", 160, 7, 48, 11, kRoC},
    ControlSpec{128, "producerDetailButton", Kind::PushButton, "Producer Detail", 68, 33, 60, 16},
};

// Pairs a control's object name with its tooltip text; buildControls applies each pair through
// setControlToolTip.
struct Tip {
  const char* control;
  const char* text;
};
constexpr std::array kFeedNutrientTips = {
    Tip{"solutionCostEdit", "Solution cost"},
    Tip{"optimalSolutionCostEdit", "Previous solution cost"},
    Tip{"savedSolutionCostEdit", "Saved solution cost"},
    Tip{"solutionDifferenceEdit", "Solution-previous solution cost defference"},
    Tip{"savedSolutionDifferenceEdit", "Solution-saved solution cost defference"},
    Tip{"entryModeCombo", "Feed ingredient entry mode"},
    Tip{"manualSolutionCostEdit", "Available solution cost"},
    Tip{"manualSolutionDifferenceEdit", "Solution-available solution cost defference"},
    Tip{"roughageEdit", "Roughage rate (%) in DM:"},
    Tip{"concentrateEdit", "Concentrate rate (%) in DM"},
};
constexpr std::array kNutrientRatioTips = {
    Tip{"solutionCostEdit", "Solution cost"},
    Tip{"optimalSolutionCostEdit", "Previous solution cost"},
    Tip{"solutionDifferenceEdit", "Solution-previous solution costs difference"},
    Tip{"savedSolutionCostEdit", "Saved solution cost"},
    Tip{"savedSolutionDifferenceEdit", "Solution-saved solution costs difference"},
    Tip{"manualSolutionCostEdit", "Available solution cost"},
    Tip{"manualSolutionDifferenceEdit", "Solution-available solution costs difference"},
};
constexpr std::array kFeedGroupTips = {
    Tip{"solutionCostEdit", "Solution cost"},
    Tip{"optimalSolutionCostEdit", "Previous solution cost"},
    Tip{"solutionDifferenceEdit", "Solution-previous solution cost difference"},
    Tip{"savedSolutionCostEdit", "Saved solution cost"},
    Tip{"savedSolutionDifferenceEdit", "Solution-saved solution cost difference"},
    Tip{"entryModeCombo", "Select feed ingredient input mode"},
    Tip{"producerDetailButton", "View the operation - ration details"},
    Tip{"manualSolutionCostEdit", "Available solution cost"},
    Tip{"manualSolutionDifferenceEdit", "Solution-available solution cost difference"},
};
constexpr std::array kFourPaneTips = {
    Tip{"entryModeCombo", "Feed ingredient entry basis"},
    Tip{"roughageEdit", "Roughage consumption (%DMI)"},
    Tip{"concentrateEdit", "Concentrate feed consumption (%DMI)"},
    Tip{"solutionStateButton", "Solution status"},
    Tip{"solutionCostEdit", "Solution cost"},
    Tip{"optimalSolutionCostEdit", "Previous solution cost"},
    Tip{"solutionDifferenceEdit", "Solution-previous solution cost"},
};

// The place of each pane, in dialog units.
struct Place {
  // buildPanes turns x, y, width and height into pixels through units().toPixels before placing
  // the pane.
  PaneTable table;
  int x, y, width, height;
};

// Collects what varies by member; the spans only view the constexpr arrays, and places is the only
// part the Layout owns.
struct Layout {
  std::span<const ControlSpec> controls;
  std::span<const Tip> tips;
  std::vector<Place> places;
};

// The order of places is the order of panes_, and so the F6 order. In the four-pane layout, F6
// goes Feeds, Nutrients, Ratios at (452,276) and then Groups at (20,276). FourPane, and any value
// not listed, falls through to the four-pane layout after the switch.
Layout layoutOf(CompositeMember member) {
  switch (member) {
    case CompositeMember::FeedNutrient:
      return {kFeedNutrientControls, kFeedNutrientTips,
              {{PaneTable::Feeds, 4, 48, 756, 162}, {PaneTable::Nutrients, 4, 210, 676, 162}}};
    case CompositeMember::NutrientRatio:
      return {kNutrientRatioControls, kNutrientRatioTips,
              {{PaneTable::Nutrients, 4, 33, 688, 218}, {PaneTable::Ratios, 4, 254, 740, 93}}};
    case CompositeMember::FeedGroup:
      return {kFeedGroupControls, kFeedGroupTips,
              {{PaneTable::Feeds, 4, 33, 776, 218}, {PaneTable::Groups, 4, 254, 776, 89}}};
    case CompositeMember::FourPane:
      break;
  }
  return {kFourPaneControls, kFourPaneTips,
          {{PaneTable::Feeds, 4, 51, 512, 222},
           {PaneTable::Nutrients, 520, 51, 396, 222},
           {PaneTable::Ratios, 452, 276, 416, 93},
           {PaneTable::Groups, 20, 276, 428, 93}}};
}

// The child window's template is built from the spec's class name, caption and size only.
gui::TemplateSpec templateOf(const CompositeSpec& s) {
  return gui::TemplateSpec{s.className, s.caption, s.width, s.height};
}

// The four-pane window, and any unlisted member, gets the application icon.
QIcon iconOf(CompositeMember member) {
  switch (member) {
    case CompositeMember::FeedNutrient: return gui::FeedNutrientIcon();
    case CompositeMember::NutrientRatio: return gui::NutrientRatioIcon();
    case CompositeMember::FeedGroup: return gui::FeedGroupIcon();
    case CompositeMember::FourPane: break;
  }
  return gui::ApplicationIcon();
}

}  // namespace

// Order matters here: finishSetup uses menu_ and feed_, so it must run after both the command set
// and the panes exist. menu_ keeps a plain pointer into the CommandSet whose ownership moves to
// setCommands. Air Dry is checked by default, and checkEntryModeItems in finishSetup corrects it
// from the problem's mode when the window has an entry mode.
CompositeWindow::CompositeWindow(CompositeMember member, gui::ShellServices& shell,
                                 QWidget* parent)
    : gui::ChildWindow(templateOf(compositeSpec(member)), parent),
      spec_(compositeSpec(member)),
      shell_(shell) {
  buildControls();
  auto menu = std::make_unique<gui::CommandSet>(this, kMenu, kToolbar, kKeys);
  // Every menu item, toolbar button and key of this window reaches runCommand by its symbol.
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  menu_ = menu.get();
  setCommands(std::move(menu));
  menu_->setChecked(ymbm::kAirDry, true);
  buildPanes();
  finishSetup();
}

CompositeWindow::~CompositeWindow() = default;

void CompositeWindow::buildControls() {
  const Layout layout = layoutOf(spec_.member);
  build(layout.controls);
  setWindowIcon(iconOf(spec_.member));
  // The first list and the second list (roughage and concentrate) are passed apart; names that the
  // layout lacks are still listed.
  styleCostFields(*this,
                  {"solutionCostEdit", "optimalSolutionCostEdit", "solutionDifferenceEdit", "savedSolutionCostEdit",
                   "savedSolutionDifferenceEdit", "manualSolutionCostEdit", "manualSolutionDifferenceEdit"},
                  {"roughageEdit", "concentrateEdit"});
  for (const Tip& t : layout.tips) {
    setControlToolTip(QString::fromUtf8(t.control), QString::fromUtf8(t.text));
  }
  // Only the feed-nutrient and four-pane layouts have this group box, so elsewhere the box is null
  // and styling is skipped.
  if (QWidget* box = control(QStringLiteral("animalDescriptionGroup"))) {
    box->setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 9));
    box->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(128, 255, 128); }"));
  }
  // The styled box gets a description panel only when the spec asks for one. Otherwise
  // description_ stays null, and showAnimalDescriptionLabels does nothing.
  if (spec_.animalDescription) {
    QWidget* box = control(QStringLiteral("animalDescriptionGroup"));
    // The panel takes the box as its frame and, as its header says, lies on the box's parent over
    // the box's inside.
    if (box) description_ = new AnimalDescriptionPanel(box, QFont(QStringLiteral("Calibri"), 10, QFont::Bold));
  }
  // The state button and the spec's not-solved tip are wrapped here; showSolutionState and
  // resetSolutionState forward to this object.
  state_ = SolutionStateButton(control<QPushButton>(QStringLiteral("solutionStateButton")),
                               QString::fromUtf8(spec_.notSolvedTip));
  bind(QStringLiteral("solutionStateButton"), &CompositeWindow::solveClicked);
  bind(QStringLiteral("producerDetailButton"), &CompositeWindow::producerDetailClicked);
  // The nutrient-ratio layout has no combo, so mode_ is null there and every later use checks it.
  // The item data holds the problem's mode constant, which selectMode receives. activated fires
  // only on a user's choice, so the setCurrentIndex calls in selectMode do not re-enter it.
  mode_ = control<QComboBox>(QStringLiteral("entryModeCombo"));
  if (mode_) {
    connect(mode_, &QComboBox::activated, this,
            [this](int index) { selectMode(mode_->itemData(index).toInt()); });
  }
}

void CompositeWindow::buildPanes() {
  const Layout layout = layoutOf(spec_.member);
  // compact selects the four-pane pane classes. The other members pick their class from the table
  // the pane sits beside.
  const bool compact = spec_.member == CompositeMember::FourPane;
  for (const Place& place : layout.places) {
    std::unique_ptr<FramePane> slot;
    switch (place.table) {
      case PaneTable::Feeds:
        if (compact) feed_ = new CompactFeedPane(*this, surface());
        else if (spec_.member == CompositeMember::FeedGroup) feed_ = new FeedPaneBesideGroups(*this, surface());
        else feed_ = new FeedPaneBesideNutrients(*this, surface());
        slot = std::make_unique<FeedSlot>(PaneTable::Feeds, feed_);
        break;
      case PaneTable::Nutrients:
        if (spec_.member == CompositeMember::NutrientRatio) {
          nutrientBesideRatios_ = new NutrientPaneBesideRatios(*this, surface());
          slot = std::make_unique<NutrientBesideRatiosSlot>(PaneTable::Nutrients, nutrientBesideRatios_);
        } else {
          if (compact) nutrient_ = new CompactNutrientPane(*this, surface());
          else nutrient_ = new NutrientPaneBesideFeeds(*this, surface());
          slot = std::make_unique<NutrientSlot>(PaneTable::Nutrients, nutrient_);
        }
        break;
      case PaneTable::Ratios:
        if (compact) ratio_ = new CompactRatioPane(*this, surface());
        else ratio_ = new RatioPaneBesideNutrients(*this, surface());
        slot = std::make_unique<RatioSlot>(PaneTable::Ratios, ratio_);
        break;
      case PaneTable::Groups:
        if (compact) group_ = new CompactGroupPane(*this, surface());
        else group_ = new GroupPaneBesideFeeds(*this, surface());
        slot = std::make_unique<GroupSlot>(PaneTable::Groups, group_);
        break;
    }
    // A slot is null only when place.table matches none of the cases, and such a place is skipped.
    if (!slot) continue;
    slot->widget()->setObjectName(QString::fromUtf8(paneFlagName(place.table)));
    // A pane shows no caption, but its title names its grid for a screen reader, each pane's
    // its own ("Nutrient Data"), where the window's title would name them all alike.
    slot->widget()->setWindowTitle(QString::fromUtf8(paneHelpTopic(place.table)));
    // Panes are placed absolutely on surface(); nothing here moves them again when the window is
    // resized.
    slot->widget()->setGeometry(units().toPixels(place.x, place.y, place.width, place.height));
    slot->widget()->show();
    panes_.push_back(std::move(slot));
  }
  // Building the panes reports no change.
  flags_ = PaneFlags{};
}

// Linear search that returns the first pane showing the table, or nullptr when the layout has
// none, for example Ratios in the feed-group window.
FramePane* CompositeWindow::paneOf(PaneTable table) const {
  for (const auto& p : panes_) {
    if (p->table() == table) return p.get();
  }
  return nullptr;
}

// Follows spec_.order rather than the build order of panes_, and skips tables without a pane. The
// result is passed to commitPanes, closePanes and activePaneNumber, so it sets the order of
// write-back and the pane numbers given to showSolutionColumns and help.
std::vector<CompositePane*> CompositeWindow::ordered() const {
  std::vector<CompositePane*> out;
  for (PaneTable t : spec_.order) {
    if (FramePane* p = paneOf(t)) out.push_back(p);
  }
  return out;
}

void CompositeWindow::finishSetup() {
  problem::ActiveProblem& p = activeProblem();
  // The lines are set only when the problem has some; otherwise the panel keeps what it was built
  // with.
  if (spec_.animalDescription && !p.animalDescriptionLines.empty()) showAnimalDescriptionLabels();
  if (spec_.entryMode && mode_) {
    mode_->addItem(QStringLiteral("Air Dry"), problem::kAirDry);
    // The second item's text differs only in letter case between the feed-group window and the
    // others.
    mode_->addItem(spec_.member == CompositeMember::FeedGroup ? QStringLiteral("DM based")
                                                              : QStringLiteral("DM Based"),
                   problem::kDryMatter);
    // Index 1 is the DM item; any other mode value shows Air Dry.
    mode_->setCurrentIndex(p.entryMode == problem::kDryMatter ? 1 : 0);
    mode_->setEnabled(true);
    checkEntryModeItems();
  }
  // With stateAfterRunOnly set, the state is shown on opening only when a solution already exists
  // (solutionCount above zero).
  if (!spec_.stateAfterRunOnly || p.solutionCount > 0) showSolutionState();
  // The Solution command is enabled only with enough data, and solveClicked checks enoughData
  // again before running.
  menu_->setEnabled(ymbm::kSolution, p.enoughData);
  costsAndDifferences();
  // Only the four-pane window puts the keyboard in the feed grid on opening, and also marks that
  // grid as the first focus.
  if (spec_.member == CompositeMember::FourPane && feed_) {
    feed_->grid()->setFocus();
    setFirstFocus(feed_->grid());
  }
}

// The loop keeps the last pane that contains the focus. For example, with n = 4 and the focus in
// index 3, forward gives (3+1)%4 = 0 and backward gives (3+3)%4 = 2. When no pane holds the focus,
// forward goes to index 0 and backward to n-1.
void CompositeWindow::movePane(bool forward) {
  const int n = static_cast<int>(panes_.size());
  if (n == 0) return;
  QWidget* focus = QApplication::focusWidget();
  int current = -1;
  for (int i = 0; i < n; ++i) {
    if (focus && panes_[static_cast<std::size_t>(i)]->widget()->isAncestorOf(focus)) current = i;
  }
  const int next = current < 0 ? (forward ? 0 : n - 1) : (current + (forward ? 1 : n - 1)) % n;
  if (QWidget* target = panes_[static_cast<std::size_t>(next)]->focusTarget()) {
    target->setFocus(Qt::ShortcutFocusReason);
  }
}

void CompositeWindow::focusNextPane() { movePane(true); }

void CompositeWindow::focusPreviousPane() { movePane(false); }

void CompositeWindow::showAnimalDescriptionLabels() {
  if (description_) description_->setLines(activeProblem().animalDescriptionLines);
}

// A mode that is neither Air Dry nor DM leaves both menu checks as they were.
void CompositeWindow::checkEntryModeItems() {
  const int mode = activeProblem().entryMode;
  if (mode != problem::kAirDry && mode != problem::kDryMatter) return;
  menu_->setChecked(ymbm::kAirDry, mode == problem::kAirDry);
  menu_->setChecked(ymbm::kDmBased, mode == problem::kDryMatter);
}

// The header text for the member is built from the problem by compositeHeader and then written
// into the cost controls.
void CompositeWindow::costsAndDifferences() {
  showCostHeader(*this, compositeHeader(spec_.member, activeProblem()));
}

void CompositeWindow::showSolutionState() { state_.showSolutionState(); }

void CompositeWindow::resetSolutionState() { state_.resetSolutionState(); }

// Menu state is owned by the shell, so the update is asked of it rather than done here.
void CompositeWindow::enableMenuCommands() { shell_.updateMenuState(); }

// Returns at once when the layout has no ratio pane. The exact name is dropped first, and the loop
// below then finds the other spellings.
void CompositeWindow::delRatio(const std::string& nutrient) {
  if (!ratio_) return;
  ratio_->delRatio(nutrient);
  // The problem's ratio table has dropped the ratios naming the nutrient in any letter case;
  // the pane drops a row only for the exact name, so each other spelling it holds is relayed
  // too, lest the pane write back a ratio of a nutrient the problem no longer has.
  const auto server = ratio_->grid()->server();
  if (!server) return;
  std::vector<std::string> spellings;
  // Records are numbered from 1 to recCount. Both name fields of each ratio row are checked, and
  // values that are not strings are skipped.
  for (long r = 1; r <= server->recCount(); ++r) {
    for (const char* field : {"BMONAME1", "BMONAME2"}) {
      const ArrayValue v = server->valueAt(r, server->fieldPos(field));
      const auto* name = std::get_if<std::string>(&v);
      if (!name) continue;
      // Names are trimmed before comparing, and each spelling is collected once. For example, if
      // rt::sameKey matches both "Ca " and "CA" to "ca", then "Ca" and "CA" are each deleted once.
      const std::string trimmed = rt::AllTrim(*name);
      if (rt::sameKey(trimmed, nutrient) &&
          std::find(spellings.begin(), spellings.end(), trimmed) == spellings.end()) {
        spellings.push_back(trimmed);
      }
    }
  }
  for (const std::string& s : spellings) ratio_->delRatio(s);
}

// Pending rows of every pane except the nutrient pane go into the problem first, so the change
// works on current data; afterTablesChange later refills those same panes.
void CompositeWindow::beforeTablesChange() {
  std::vector<CompositePane*> others;
  for (CompositePane* p : ordered()) {
    if (p->table() != PaneTable::Nutrients) others.push_back(p);
  }
  commitPanes(others, flags_, activeProblem());
}

void CompositeWindow::afterTablesChange() {
  // The pane that changed the tables keeps its own rows; the others show the problem again,
  // so that none writes back rows the change has dropped.
  for (const auto& p : panes_) {
    if (p->table() != PaneTable::Nutrients) p->refill();
  }
  // Only the flags of the refilled panes are cleared, because their grids now match the problem;
  // any other flag in flags_ is kept.
  flags_.feedsChanged = flags_.ratiosChanged = flags_.feedGroupsChanged = false;
}

void CompositeWindow::writeRowsBack() { commitPanes(ordered(), flags_, activeProblem()); }

// Closes each pane with its write-back in spec order, then empties the shared grid clipboard. A
// full-width window also shows the shell's navigation pane again.
void CompositeWindow::writeRowsBackOnClose() {
  closePanes(ordered(), flags_, activeProblem());
  gridClipboard().clear();
  if (spec_.placement == CompositePlacement::FullWidth) shell_.showNavigationPane(true);
}

// closing_ makes the closing write-back run only once, however often close is asked. The method
// always returns true, so closing is never refused.
bool CompositeWindow::confirmClose() {
  if (!closing_) {
    closing_ = true;
    writeRowsBackOnClose();
  }
  return true;
}

// The active pane number is taken before any write-back, so focus changes made during the run do
// not change which pane's columns are shown.
void CompositeWindow::solveClicked() {
  problem::ActiveProblem& p = activeProblem();
  const int active = activePaneNumber(ordered());
  // commitBeforeDataCheck decides whether rows are written before or after the enough-data test.
  // When data is short and the flag is off, nothing is written.
  if (spec_.commitBeforeDataCheck) writeRowsBack();
  if (!p.enoughData) {
    if (gui::ShellWindow* s = shell()) {
      s->statusMessage(QStringLiteral("There is not enough data input for the solution..."));
    }
    return;
  }
  if (!spec_.commitBeforeDataCheck) writeRowsBack();
  // The run records the optimality state ("E" or "H") itself.
  if (!optimizer::runLeastCostEnd(true).hasOutcome()) return;
  showSolutionState();
  // Each member refreshes the available-ration values it shows and the cost header, then the
  // solution columns of its panes, in an order kept per member.
  switch (spec_.member) {
    case CompositeMember::FeedNutrient:
      if (p.manualSolutionExists && feed_) feed_->availableRationCost();
      costsAndDifferences();
      if (p.manualSolutionExists) optimizer::availableNutrientValues(p);
      if (FramePane* n = paneOf(PaneTable::Nutrients)) n->showSolutionColumns(active);
      if (p.manualSolutionExists) {
        optimizer::availableRatioValueList(p);
        optimizer::availableGroupValueList(p);
      }
      break;
    case CompositeMember::NutrientRatio:
      if (p.manualSolutionExists) optimizer::availableRationCostOf(p);
      costsAndDifferences();
      if (p.manualSolutionExists) optimizer::availableNutrientValues(p);
      if (nutrientBesideRatios_) nutrientBesideRatios_->enableContextMenuItems();
      if (FramePane* n = paneOf(PaneTable::Nutrients)) n->showSolutionColumns(active);
      if (FramePane* r = paneOf(PaneTable::Ratios)) r->showSolutionColumns(active);
      break;
    case CompositeMember::FeedGroup:
      if (p.manualSolutionExists && feed_) feed_->availableRationCost();
      costsAndDifferences();
      if (p.manualSolutionExists) {
        optimizer::availableNutrientValues(p);
        optimizer::availableRatioValueList(p);
      }
      if (FramePane* g = paneOf(PaneTable::Groups)) g->showSolutionColumns(active);
      // The group values of the available ration; the pane marks itself changed, so they are
      // written back with the next write-back.
      if (auto* g = dynamic_cast<GroupPaneBesideFeeds*>(group_); g && p.manualSolutionExists) g->availableGroupValues();
      break;
    case CompositeMember::FourPane:
      costsAndDifferences();
      for (PaneTable t : {PaneTable::Nutrients, PaneTable::Groups, PaneTable::Ratios}) {
        if (FramePane* pane = paneOf(t)) pane->showSolutionColumns(active);
      }
      break;
  }
  // The feed pane is refreshed last for every member. Only windows other than the four-pane one
  // copy and sort the feed rows before finishSetup(true).
  if (feed_) {
    if (spec_.member != CompositeMember::FourPane) {
      feed_->copyFeedRows();
      feed_->sortFeedEntry();
    }
    feed_->finishSetup(spec_.member != CompositeMember::FourPane);
  }
  // Lets pending repaints and events run before the click handler returns.
  QApplication::processEvents();
}

// Does nothing when the window has no entry mode or no feed pane, or when the mode is unchanged.
void CompositeWindow::selectMode(int mode) {
  if (!spec_.entryMode || !feed_) return;
  problem::ActiveProblem& p = activeProblem();
  if (mode == p.entryMode) return;
  // Without a "DM" nutrient the amounts could not follow: the mode stays as it is, so that
  // bounds are never read on the wrong basis.
  std::vector<problem::Row> probe;
  // convertEntryMode runs on an empty row list, and only its noDmNutrient result is read, as a
  // test before anything changes.
  if (convertEntryMode(probe, p, true).noDmNutrient) {
    warningBox(kNoDmText, "Warning...");
    // The user's combo choice is set back to the mode the problem still has.
    if (mode_) mode_->setCurrentIndex(p.entryMode == problem::kDryMatter ? 1 : 0);
    return;
  }
  // The new mode, the changed marks and the menu checks are set before the feed rows are
  // converted.
  p.entryMode = mode;
  p.entryModeChanged = true;
  flags_.feedsChanged = true;
  if (mode_) mode_->setCurrentIndex(mode == problem::kDryMatter ? 1 : 0);
  checkEntryModeItems();
  if (mode == problem::kDryMatter) feed_->convertAsFedToDryMatter();
  else feed_->convertDryMatterToAsFed();
}

// The Air Dry and DM Based items both send CHANGEFMODE, so either one sets the mode to
// toggledEntryMode of the current mode.
void CompositeWindow::changeEntryMode() { selectMode(toggledEntryMode(activeProblem().entryMode)); }

// The topic depends on the spec and on which pane is active; an empty topic shows no help.
void CompositeWindow::showContextHelp() {
  helpTopic_ = compositeHelpTopic(spec_, activePaneNumber(ordered()));
  if (!helpTopic_.empty()) showWindowHelp(*this, helpTopic_);
}

void CompositeWindow::openCalculator() { win::startExternal(win::ExternalProgram::Calculator); }

// Sends ABOUT to the shared child commands, which also receive every symbol that runCommand does
// not handle itself.
void CompositeWindow::AboutIcon() {
  runSharedChildCommand(*this, "ABOUT");
}

// The operation ration detail dialog runs modally through the prompter, with this window as its
// parent.
void CompositeWindow::producerDetailClicked() {
  operations::OperationRationDetail dialog(this);
  prompter().runModal(dialog);
}

// Symbols are matched in table order; the first match runs and returns. Symbols not in the table,
// such as WINDOWCASCADE, CLOSE or HELPINDEX, go to runSharedChildCommand.
void CompositeWindow::runCommand(const std::string& symbol) {
  using Method = void (CompositeWindow::*)();
  static const std::pair<const char*, Method> own[] = {
      {"solveButton", &CompositeWindow::solveClicked},
      {"CHANGEFMODE", &CompositeWindow::changeEntryMode},
      {"CONTEXTHELP", &CompositeWindow::showContextHelp},
      {"WIN_CALCULATOR", &CompositeWindow::openCalculator},
      {"ABOUT", &CompositeWindow::AboutIcon},
      {"NEXTPANE", &CompositeWindow::focusNextPane},
      {"PREVIOUSPANE", &CompositeWindow::focusPreviousPane},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
  runSharedChildCommand(*this, symbol);
}

// Placement maps to the shell's opening mode: FullWidth and Canvas have their own modes, and any
// other placement opens as Single.
void openCompositeWindow(CompositeMember member, gui::ShellServices& shell) {
  const CompositeSpec& s = compositeSpec(member);
  using Opening = gui::ShellServices::Opening;
  const Opening how = s.placement == CompositePlacement::FullWidth ? Opening::FullWidth
                      : s.placement == CompositePlacement::Canvas  ? Opening::TwoPane
                                                                   : Opening::Single;
  // The factory captures member by value and shell by reference, so shell must still exist when
  // the shell calls it to create the window.
  shell.openDataWindow(s.className, how,
                       [member, &shell] { return new CompositeWindow(member, shell); });
}

// Each of the four router symbols opens the composite window for its member.
void registerCompositeCommands(CommandRouter& router, gui::ShellServices& shell) {
  const std::pair<const char*, CompositeMember> commands[] = {
      {"FEED_NUTRIENT_ENTRY", CompositeMember::FeedNutrient},
      {"NUTRIENT_RATIO_ENTRY", CompositeMember::NutrientRatio},
      {"FEED_FEEDGROUP_ENTRY", CompositeMember::FeedGroup},
      {"QUADRUPLEWINDOW", CompositeMember::FourPane},
  };
  for (const auto& [symbol, member] : commands) {
    // The init-capture copies the structured binding's member into the lambda, so each command
    // keeps its own member.
    router.add(symbol, [member = member, &shell] { openCompositeWindow(member, shell); });
  }
}

}  // namespace vexa::entry
