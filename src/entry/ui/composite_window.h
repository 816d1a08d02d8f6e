#pragma once
// The combined entry windows: MAIN_ALGEBRAIC_WINDOW (feeds + nutrients), BNUTRIENT_RATIO_WIN
// (nutrients + ratios), BFEED_FEEDGROUP_WIN (feeds + groups) and FENQ_COMPACT_WIN (all four, reduced).
// One class, driven by the member table of entry/composite_frame.h: the header of costs and
// solution state, the entry mode, the Solution command, the write-back of the changed panes on
// Save and on closing, and the menu the combined windows share. The panes are those of the feed,
// nutrient, ratio and group grids; each reports its changes to the flags kept here.
#include <memory>
#include <string>
#include <vector>

#include "entry/composite_frame.h"
#include "entry/ui/entry_header.h"
#include "entry/ui/feed_panes.h"
#include "entry/ui/group_panes.h"
#include "entry/ui/nutrient_pane_beside_ratios.h"
#include "entry/ui/nutrient_panes.h"
#include "entry/ui/ratio_panes.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

class QComboBox;

namespace vexa {
class CommandRouter;
}

namespace vexa::entry {

class FramePane;

// The command ids of the shared menu.
namespace ymbm {
inline constexpr int kClose = 13870;
inline constexpr int kSolution = 13872;
inline constexpr int kCalculator = 13874;
inline constexpr int kAirDry = 13876;
inline constexpr int kDmBased = 13878;
inline constexpr int kIndex = 13880;
inline constexpr int kContents = 13881;
inline constexpr int kContextHelp = 13882;
inline constexpr int kAbout = 13884;
inline constexpr int kNextPane = 13885;
inline constexpr int kPreviousPane = 13886;
}  // namespace ymbm

class CompositeWindow final : public gui::ChildWindow,
                              public gui::RowCommitter,
                              public FeedPaneOwner,
                              public NutrientPaneOwner,
                              public CompositeNutrientOwner,
                              public RatioPaneOwner,
                              public GroupPaneOwner {
  Q_OBJECT

 public:
  CompositeWindow(CompositeMember member, gui::ShellServices& shell, QWidget* parent = nullptr);
  ~CompositeWindow() override;

  const CompositeSpec& spec() const { return spec_; }
  const SolutionStateButton& stateButton() const { return state_; }
  gui::CommandSet* menu() const { return menu_; }
  const PaneFlags& flags() const { return flags_; }
  // The panes (null where the member has none).
  FeedPaneWindow* feedPane() const { return feed_; }
  NutrientPaneBesideRatios* nutrientPaneBesideRatios() const { return nutrientBesideRatios_; }
  NutrientPaneWindow* nutrientPane() const { return nutrient_; }
  RatioPaneWindow* ratioPane() const { return ratio_; }
  GroupPaneWindow* groupPane() const { return group_; }
  // The help topic the last Context Help asked for.
  const std::string& lastHelpTopic() const { return helpTopic_; }

  // The changed flags of the panes.
  void setFeedsChanged(bool on) override { flags_.feedsChanged = on; }
  bool feedsChanged() const override { return flags_.feedsChanged; }
  void setNutrientsChanged(bool on) override { flags_.nutrientsChanged = on; }
  bool nutrientsChanged() const override { return flags_.nutrientsChanged; }
  void setRatiosChanged(bool on) override { flags_.ratiosChanged = on; }
  bool ratiosChanged() const override { return flags_.ratiosChanged; }
  void setFeedGroupsChanged(bool on) override { flags_.feedGroupsChanged = on; }
  bool feedGroupsChanged() const override { return flags_.feedGroupsChanged; }

  void resetSolutionState() override;
  void showSolutionState();
  void enableMenuCommands() override;
  // The problem's animal description into the description labels.
  void showAnimalDescriptionLabels() override;
  // A nutrient deleted in the nutrient pane: the ratio pane drops the rows naming it.
  void delRatio(const std::string& nutrient) override;
  // A pane is about to change other tables of the problem (nutrients added, requirements
  // handed over): the other panes write back first; afterwards they are filled again.
  void beforeTablesChange() override;
  void afterTablesChange() override;

  void costsAndDifferences();
  void solveClicked();
  void writeRowsBack() override;
  void changeEntryMode();
  // A selection in the entry-mode box.
  void selectMode(int mode);
  void showContextHelp();
  void openCalculator();
  void AboutIcon();
  void producerDetailClicked();
  // F6 and Shift+F6 (Window menu): the keyboard moves to the next or previous pane's grid.
  void focusNextPane();
  void focusPreviousPane();
  void runCommand(const std::string& symbol);

 protected:
  bool confirmClose() override;

 private:
  void movePane(bool forward);
  void buildControls();
  void buildPanes();
  void finishSetup();
  void checkEntryModeItems();
  void writeRowsBackOnClose();
  std::vector<CompositePane*> ordered() const;
  FramePane* paneOf(PaneTable table) const;

  CompositeSpec spec_;
  gui::ShellServices& shell_;
  SolutionStateButton state_;
  QComboBox* mode_ = nullptr;
  class AnimalDescriptionPanel* description_ = nullptr;
  gui::CommandSet* menu_ = nullptr;
  PaneFlags flags_;
  std::vector<std::unique_ptr<FramePane>> panes_;  // in creation order
  FeedPaneWindow* feed_ = nullptr;
  NutrientPaneBesideRatios* nutrientBesideRatios_ = nullptr;
  NutrientPaneWindow* nutrient_ = nullptr;
  RatioPaneWindow* ratio_ = nullptr;
  GroupPaneWindow* group_ = nullptr;
  std::string helpTopic_;
  bool closing_ = false;
};

// Registers the commands FEED_NUTRIENT_ENTRY, NUTRIENT_RATIO_ENTRY, FEED_FEEDGROUP_ENTRY and QUADRUPLEWINDOW.
void registerCompositeCommands(CommandRouter& router, gui::ShellServices& shell);
// Opens a member, or brings the open one forward.
void openCompositeWindow(CompositeMember member, gui::ShellServices& shell);

}  // namespace vexa::entry
