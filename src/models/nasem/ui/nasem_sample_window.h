#pragma once
// NasemSampleWindow, "NASEM-2021 Ration Evaluation Module": one sample ration over the
// NASEM-2021 feed library, evaluated against the NASEM 2021 dairy model. The window wires its
// controls, menus and ration pane to the plain state of models/nasem (NasemSample: ration,
// animal, file commands, menu state); everything that decides lives there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "entry/ui/evaluation_window.h"
#include "models/nasem/nasem_report_table.h"
#include "models/nasem/nasem_sample.h"
#include "platform/gui/shell.h"

class QCheckBox;
class QRadioButton;
class QTextEdit;

namespace vexa::gui {
class CommandSet;
class ShellServices;
}  // namespace vexa::gui

namespace vexa::nasem {

inline constexpr const char* kNasemWindowName = "NASEM_SAMPLE_DWINDOW";

// Command numbers of the window's menu that the window switches.
inline constexpr int kMenuNew = 27898, kMenuOpen = 27900, kMenuClose = 27901,
                     kMenuSave = 27903, kMenuSaveAs = 27904, kMenuPrint = 27906,
                     kMenuPrintSetup = 27907, kMenuExit = 27909, kMenuCut = 27911,
                     kMenuCopy = 27912, kMenuPaste = 27913, kMenuAddFeed = 27915,
                     kMenuDeleteFeed = 27916, kMenuFeedMatrix = 27918, kMenuCascade = 27920,
                     kMenuTile = 27921, kMenuIndex = 27923, kMenuHelpCommands = 27924,
                     kMenuAbout = 27927;
// Command numbers of the ration grid's context menu.
inline constexpr int kContextCut = 27831, kContextCopy = 27832, kContextPaste = 27833,
                     kContextAddFeed = 27835, kContextDeleteFeed = 27836;

class NasemSampleWindow final : public entry::EvaluationWindow {
  Q_OBJECT

 public:
  explicit NasemSampleWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~NasemSampleWindow() override;

  NasemSample& sample() { return sample_; }
  NasemRation& ration() { return sample_.ration; }

  // Runs a command of the window's menus by its method name.
  void runCommand(const std::string& symbol) override;

  void finishSetup();
  void showBasisCaptions() override;
  void updateWindowMenu() override;
  // The pane's context menu by state (SUB_FORM_NASEM:updateWindowMenu).
  void paneSETMENU() override;
  void showAnimalDescriptionLabels();
  // The ration pane rebuilt from the rows (SUB_FORM_NASEM:finishSetup).
  void panePOSTINIT() override;

  bool openFileAtPath(const std::string& path) { return sample_.openFileAtPath(path); }
  void addRationFeed();
  void deleteRationFeed();
  void showSelectedFeedMatrix();
  void hundredPercentClicked();
  void dmiClicked();
  void selectAllClicked();
  // The numbers of the ticked report sections, ascending.
  std::vector<int> reportOption() const;
  // "New Defination": the animal entry dialog; OK replaces the animal.
  void animalDefinitionClicked();
  // "&Get Report": the evaluation, its report in the chosen viewer, the requirement rows.
  void reportClicked();
  // "Transfer NRQ. to LP Module".
  void transferNutrientNeedsClicked();
  // The two intake estimates, into their fields.
  void estimateIntakeFromAnimal();
  void estimateIntakeFromAnimalAndDiet();
  void printFile();
  void setUpPrinter();

  // What the last evaluation left: its tables (per section) and the requirement rows.
  const NasemReportTables& tables() const { return tables_; }
  const std::vector<RequirementRow>& keptRequirementRows() const { return sample_.kept.rows(); }
  const std::string& evaluationReportText() const { return reportText_; }

  // entry::RationPaneOwner
  entry::RationGrid& rationGrid() override { return sample_.ration.grid(); }
  bool amountsOnDryMatter() override { return sample_.ration.dryMatterBasis; }
  std::string cellTyped(long row, int cell, const std::string& text) override;
  void cellStored(int cell, bool byClipboard) override;
  void paneChanged() override { sample_.ration.rowsChanged = true; }

 protected:
  entry::SampleFiles& sampleFiles() override { return sample_.files(); }
  std::string fileCaption() const override { return sample_.caption; }
  bool changeBasis(bool dryMatter) override;

 private:
  void bindControls();
  void intakeClicked(IntakeChoice choice);
  void viewerClicked(const QString& name);
  void showIntake();
  void rationChanged();
  QCheckBox* checkBox(const char* name) const;
  QRadioButton* radio(const char* name) const;

  NasemSample sample_;
  QTextEdit* report_ = nullptr;
  NasemReportTables tables_;
  std::string reportText_;
  // The report the window's own pane shows (the last run's, when it went there).
  std::string paneReport_;
};

}  // namespace vexa::nasem
