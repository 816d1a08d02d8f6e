#pragma once
// ActiveMatrixEntryWindow, "Matrix Writing": the active matrix of the open problem as one grid (a row
// per nutrient, a column per feed) over a working copy. Typed values are filtered and
// normalised to the nutrient's decimals, the grid clipboard works on the current cell, and
// Interpolate rescales the nutrients that go along with a macro nutrient of the current feed.
// The copy goes back into the active problem on Save and as the window closes.
#include <memory>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"
#include "platform/prompt/prompter.h"

namespace vexa {
class ArrayServer;
class CommandRouter;
}

namespace vexa::entry {

class ActiveMatrixEntryWindow final : public gui::ChildWindow, public gui::RowCommitter, public GridOwner {
  Q_OBJECT

 public:
  explicit ActiveMatrixEntryWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~ActiveMatrixEntryWindow() override;

  ActiveMatrixBrowser* grid() const { return grid_; }
  bool changed() const { return changed_; }
  const std::vector<int>& decimals() const { return decimals_; }
  // The window's changed flag (assign only).
  void rowsChanged(bool on) { changed_ = on; }

  // Write-back while the window stays open (before the problem is saved).
  void writeRowsBack() override;
  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void goToFirstRow();
  void goToPreviousRow();
  void goToNextRow();
  void goToLastRow();
  // Interpolate: rescales the chosen nutrients of the current feed along a macro nutrient.
  void nutrientLink();
  void openCalculator();
  void showContextHelp();
  void AboutIcon();
  void runCommand(const std::string& symbol);
  gui::CommandSet* menu() const { return menu_; }
  gui::CommandSet* contextMenu() const { return context_; }

  // GridOwner
  void setGridFlag(GridFlag flag) override;

 protected:
  bool confirmClose() override;
  void surfaceResized() override;

 private:
  void finishSetup();
  void writeRowsBackOnClose();
  void writeBack();
  int rowDecimals(long recno) const;
  void fitGridToWindow();

  gui::ShellServices& shell_;
  ActiveMatrixBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  std::vector<int> decimals_;
  gui::CommandSet* menu_ = nullptr;
  gui::CommandSet* context_ = nullptr;
  bool changed_ = false;
  bool closing_ = false;
};

// The value entry of Interpolate (MacroValueDialog) as a modal dialog of the prompter: `typedValueText` is the
// text entered with OK, or the current text after Cancel.
class MacroValueEntry final : public ModalDialog {
 public:
  MacroValueEntry(QWidget* owner, std::string prompt, std::string current);
  std::string dialogName() const override { return "MacroValueDialog"; }
  int execModal() override;
  const std::string& prompt() const { return prompt_; }

  std::string typedValueText;

 private:
  QWidget* owner_;
  std::string prompt_;
};

// Active Problems Entries > Active Matrix Writing (ACTIVEMATRIX_ENTRY).
void registerActiveMatrixCommand(CommandRouter& router, gui::ShellServices& shell);

}  // namespace vexa::entry
