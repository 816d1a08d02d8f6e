#pragma once
// What the two ration evaluation windows (NRC-2001 SampleEvaluationWindow and NASEM-2021
// NasemSampleWindow) do alike, once: the ration pane and the window menu, the entry-basis
// buttons, the description lines, the menu states, the Transfer button, "Select All", the
// pane's clipboard commands, printing the results, adding feeds, and closing (a save asked for
// that did not happen keeps the window open with its work). Each window keeps its own controls,
// menus, captions and model, and answers the frame through the virtual steps below.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "entry/evaluation_frame.h"
#include "entry/ui/ration_pane.h"
#include "platform/gui/shell.h"
#include "platform/prompt/prompter.h"

class QTextDocument;

namespace vexa::gui {
class CommandSet;
class ShellServices;
}  // namespace vexa::gui

namespace vexa::entry {

class SampleFiles;

// The names a window gives the controls and commands the frame drives.
struct EvaluationNames {
  const char* dryMatterRadio;
  const char* asFedRadio;
  const char* transferButton;
  const char* selectAllButton;
  // Window menu: Close, Save, Save As, Add Feed, Delete Feed, the feed matrix.
  int menuClose, menuSave, menuSaveAs, menuAddFeed, menuDeleteFeed, menuFeedMatrix;
  // Pane menu: Cut, Copy, Paste, Add Feed, Delete Feed.
  int contextCut, contextCopy, contextPaste, contextAddFeed, contextDeleteFeed;
};

class EvaluationWindow : public gui::ChildWindow, public RationPaneOwner {
  Q_OBJECT

 public:
  RationPane* pane() const { return pane_; }
  gui::CommandSet* menu() const { return menu_; }

  // Runs a command of the window's menus, toolbar or buttons by its method name.
  virtual void runCommand(const std::string& symbol) = 0;
  // The window menu and the pane's context menu by state.
  virtual void updateWindowMenu() = 0;
  virtual void paneSETMENU() = 0;
  // The ration pane rebuilt from the rows.
  virtual void panePOSTINIT() = 0;
  // The captions and tool tips that follow the entry basis.
  virtual void showBasisCaptions() = 0;
  // "Exit": the window closes, asking first.
  void exitClicked() { close(); }

  // entry::RationPaneOwner
  void paneCommand(const std::string& symbol) override { runCommand(symbol); }

 protected:
  EvaluationWindow(gui::ShellServices& shell, const gui::TemplateSpec& layout,
                   const EvaluationNames& names, QWidget* parent);
  ~EvaluationWindow() override;

  // After the controls are built: the window's menu (its commands go to runCommand) and the
  // ration pane with its look, name and place (dialog units).
  void setMenu(std::span<const gui::MenuItemSpec> items,
               std::span<const gui::ToolbarButtonSpec> toolbar,
               std::span<const gui::AcceleratorSpec> keys);
  void makePane(const RationPaneLook& look, const char* name, int x, int y, int w, int h);

  // The window's state answers these.
  // The sample ration file commands, which ask about and let go of the ration as the window
  // closes.
  virtual SampleFiles& sampleFiles() = 0;
  // The caption the file commands keep.
  virtual std::string fileCaption() const = 0;
  // A click on a basis button: the ration converted and marked changed; false when the basis
  // was already the one asked for.
  virtual bool changeBasis(bool dryMatter) = 0;

  // The basis buttons as the ration's basis is, without their click.
  void showBasis(bool dryMatter);
  // The description lines in descriptionLine1Label, descriptionLine2Label ... (as many labels as the window has).
  void showDescriptionLines(const std::vector<std::string>& lines);
  void showMenuState(const EvaluationMenuState& state);
  void showPaneMenuState(const RationPaneMenuState& state);
  // Transfer on exactly while rows are kept for the animal on screen.
  void showTransfer(const KeptRequirements& kept);
  // "Select All" / "Deselect All": the button's caption turns; true when it selected (the
  // window then ticks its boxes), false when it deselected.
  bool toggleSelectAll();
  // A step over the ration: a pending edit into the rows first, the rows shown again after.
  template <typename Step>
  void onRation(Step step) {
    pane_->flush();
    step();
    pane_->reload();
  }
  // A basis button clicked.
  void basisClicked(bool dryMatter);
  // Add Feed through the picker in `pickerMode`; true when feeds were added.
  bool addFeeds(const char* pickerMode);
  // The caption and the menu after a File command.
  void afterFileStep();
  // The commands both windows answer alike (clipboard, Delete key, About); false for another.
  bool runFrameCommand(const std::string& symbol);
  // The results area printed after the printer dialog (captioned `caption`, starting from
  // `setup`, which keeps the choice); false after Cancel.
  bool printResults(QTextDocument& document, const std::string& caption, const QString& docName,
                    PrintSetup& setup);

  bool confirmClose() override;
  // A change of the ration offered for saving (a save asked for and not done keeps the window).
  bool askAboutWork() override;

  gui::ShellServices& shell_;
  RationPane* pane_ = nullptr;
  gui::CommandSet* menu_ = nullptr;

 private:
  EvaluationNames names_;
  bool closing_ = false;
  // A File command ran: the status bar may hold what it reported.
  bool fileStepRan_ = false;
};

}  // namespace vexa::entry
