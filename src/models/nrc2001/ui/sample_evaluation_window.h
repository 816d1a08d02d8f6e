#pragma once
// SampleEvaluationWindow, "NRC-2001 Ration Evaluation Module": one sample ration over the NRC-2001 feed
// library, evaluated against the NRC-2001 dairy model. The window wires its controls, menus,
// toolbar and ration pane (the shared SUB_FORM_RATION) to the plain state of models/nrc2001
// (SampleWindow: ration, animal, changed flag, menu states); everything that decides lives
// there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/ui/evaluation_window.h"
#include "models/nrc2001/sample_evaluation.h"
#include "models/nrc2001/sample_window.h"
#include "platform/gui/shell.h"
#include "platform/prompt/prompter.h"

class QPlainTextEdit;
class QRadioButton;

namespace vexa::gui {
class CommandSet;
class ShellServices;
}  // namespace vexa::gui

namespace vexa::nrc2001 {

inline constexpr const char* kEvaluationWindowName = "SAMPLE_EVAL_WIND";

// Command numbers of the window's menu.
inline constexpr int kMenuNew = 14455, kMenuOpen = 14457, kMenuClose = 14458, kMenuSave = 14460,
                     kMenuSaveAs = 14461, kMenuPrint = 14463, kMenuPrinterSetting = 14464,
                     kMenuExit = 14466, kMenuAddFeed = 14468, kMenuDeleteFeed = 14469,
                     kMenuFeedMatrix = 14471, kMenuCascade = 14473, kMenuTile = 14474,
                     kMenuIndex = 14476, kMenuHelpContext = 14477, kMenuAbout = 14479;
// Command numbers of the ration pane's context menu.
inline constexpr int kContextCut = 14457, kContextCopy = 14458, kContextPaste = 14459,
                     kContextAddFeed = 14461, kContextDeleteFeed = 14462;

class SampleEvaluationWindow final : public entry::EvaluationWindow {
  Q_OBJECT

 public:
  explicit SampleEvaluationWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~SampleEvaluationWindow() override;

  SampleWindow& sample() { return sample_; }
  SampleRation& ration() { return sample_.ration; }
  QPlainTextEdit* report() const { return report_; }

  // Runs a command of the window's menus, toolbar or buttons by its method name.
  void runCommand(const std::string& symbol) override;

  void finishSetup();
  void showBasisCaptions() override;
  void updateWindowMenu() override;
  // The pane's context menu by state (SUB_FORM_RATION:updateWindowMenu).
  void paneSETMENU() override;
  void showAnimalDescriptionLabels();
  // The ration pane rebuilt from the rows (SUB_FORM_RATION:finishSetup).
  void panePOSTINIT() override;

  void animalDefinitionClicked();
  void reportClicked();
  void estimateDmiClicked();
  void selectAllClicked();
  void openReportOptions();
  // The ticks of the eleven report options, option 1 first.
  OptionFlags optionTicks() const;
  void transferNutrientNeedsClicked();
  void totalChangeClicked();
  void hundredPercentClicked();
  void dmiClicked();
  void addRationFeed();
  void deleteRationFeed();
  void showSelectedFeedMatrix();
  // Opens a sample ration file into the window (the command line's road).
  bool openFileAtPath(const std::string& path);
  void printFile();
  void setUpPrinter();

  // entry::RationPaneOwner
  entry::RationGrid& rationGrid() override { return sample_.ration.grid(); }
  bool amountsOnDryMatter() override { return sample_.ration.dryMatterBasis; }
  std::string cellTyped(long row, int cell, const std::string& text) override;
  void cellStored(int cell, bool byClipboard) override;
  void paneChanged() override { sample_.ration.rowsChanged = true; }

 protected:
  entry::SampleFiles& sampleFiles() override { return sample_.files; }
  std::string fileCaption() const override { return sample_.files.caption; }
  bool changeBasis(bool dryMatter) override;

 private:
  void buildLook();
  void bindControls();
  // After a run: Transfer Nutrient Needs as the run left it; after one that went through the
  // report shown and the amounts.
  void afterRun(bool ran);
  // The report pane shows `report` (CR LF lines).
  void showReport(const std::string& report);

  SampleWindow sample_;
  QPlainTextEdit* report_ = nullptr;
  PrintSetup printSetup_;
};

}  // namespace vexa::nrc2001
