#pragma once
// The NRC-2001 ration evaluation window SampleEvaluationWindow with no window: its ration, the animal
// (inputs and description lines), the changed flag hasUnsavedChanges, the commit of the pane's
// edits that carries the ration pane's flag into it, "&Change Tot. Amount", and the states of the
// window menu and of the ration pane's context menu. The window supplies what only it can do through the hooks.
//
// "An animal is described" is one test everywhere: sampleAnimalDefined set and description lines
// present (another window can leave the flag set with no lines here).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/evaluation_frame.h"
#include "entry/sample_files.h"
#include "models/nrc2001/animal_description.h"
#include "models/nrc2001/sample_evaluation.h"
#include "models/nrc2001/sample_ration.h"

namespace vexa::nrc2001 {

inline constexpr const char* kWindowCaption = "NRC-2001 Ration Evaluation Module";
// The caption of the warnings of "&Change Tot. Amount".
inline constexpr const char* kTotalWarningCaption = "WArning...";
inline constexpr const char* kNoAnimalText = "Animal descriptions were not made...";
inline constexpr const char* kNoFeedSelectionText = "Feed ingredients selection not made...";
// The refusals of the evaluation run ("Warning...").
inline constexpr const char* kNoFeedText = "No selection of feed ingredients was made...";
inline constexpr const char* kNoAmountsText = "Feed ingredient amounts were not entered...";
// A model step whose result came out as no number.
inline constexpr const char* kNoNumberText =
    "The NRC-2001 model could not evaluate this ration for this animal (one of its results came "
    "out as no number). Check the feed amounts, the feeds' values in the library and the animal "
    "description.";
inline constexpr const char* kEstimateNotAboveZeroText =
    "The model estimates no dry matter intake above 0 for this animal: the feed amounts are "
    "left as they are.";

// Which items of the window menu windowMenuState enables, and of the ration pane's context menu.
using WindowMenuState = entry::EvaluationMenuState;
using PaneMenuState = entry::RationPaneMenuState;

class SampleWindow {
 public:
  struct Hooks {
    // commitOpenEdit: the ration pane writes a pending cell edit into the rows.
    std::function<void()> flushPane;
    // TotalChangeWindow: the accepted total (totAmount), nothing after Cancel.
    std::function<std::optional<std::string>()> askTotal;
    // After a sample ration file was opened or closed: the pane and the window rebuilt.
    std::function<void()> rebuild;
    // NewFileWindow: the typed name (trimmed), nothing after Cancel.
    std::function<std::optional<std::string>()> askNewName;
    // File > Close has emptied the window: the report and "Select All" follow.
    std::function<void()> fileClosed;
  };

  SampleWindow();
  SampleWindow(const SampleWindow&) = delete;
  SampleWindow& operator=(const SampleWindow&) = delete;

  Hooks hooks;
  SampleRation ration;
  AnimalInputs animal;
  bool hasUnsavedChanges = false;
  // The open ".MAK" file and the file commands.
  entry::SampleFiles files;

  // The evaluation runs: TRUE while no report run is going (an estimate run writes only the
  // actual-ration section), the report of the last run, and the requirement rows kept for the
  // transfer (Transfer Nutrient Needs is on while there are some).
  bool actualFlag = true;
  std::string SREPORT;
  entry::KeptRequirements kept;

  bool animalDescribed() const;

  // A pending cell edit into the rows, and the pane's changed flag into hasUnsavedChanges.
  void commitPaneEdits();

  // animalDefinitions: the animal dialog Nrc2001AnimalWindow captioned "Animal, Environment and Management
  // Data Entry" (it opens with the inputs last confirmed in it anywhere); on OK the inputs and
  // lines of the chosen animal, the window marked changed and sampleAnimalDefined set. False after
  // Cancel (nothing changed).
  bool animalDefinitions();

  // totalChangeButton: "&Change Tot. Amount". Needs an animal and feeds (warnings "WArning..."); the
  // dialog's total spread over the feeds by their percentages, footer and amounts together.
  // True when the amounts changed.
  bool totalChangeClicked();

  // "&Get Report" and "&Estimate DMI": a report run and an intake-estimate run with the report
  // options `options` (reportOption). True when the model ran: then the report, the kept rows,
  // the Transfer state and (an estimate for an animal that is not a calf) the amounts changed.
  bool reportClicked(const std::vector<int>& options);
  bool estimateDmiClicked(const std::vector<int>& options);
  // runEvaluation: the checks (animal, feeds, amounts), the ration array, the model, and after it
  // the report, the kept rows and the estimate's rescale. A refusal is told and changes
  // nothing.
  bool runEvaluation(const std::vector<int>& options);
  // The intake estimate of a run put into the ration: on the dry-matter base it becomes the
  // amount total, on the as-fed base the as-fed total that gives it by the dry-matter shares of
  // `array`; the amounts follow their percentages (footer and amounts together or neither). An
  // estimate not above 0 is told and changes nothing. True when the amounts changed.
  bool applyIntakeEstimate(double estimate, const RationArray& array);

  // transferNutrientRequirements: the kept requirement rows and the description lines into the open problem;
  // nothing when no problem is open, else whether the problem changed.
  std::optional<bool> transferNutrientRequirements();

  // The File commands: Open, New, Save, Save As, Close (entry/sample_files.h) and the opening
  // of a file named on the command line.
  bool openFileAtPath(const std::string& path, bool askUnsaved = true) {
    return files.openFileAtPath(path, askUnsaved);
  }
  bool openFileFromDialog() { return files.openFileFromDialog(); }
  bool startNewFile() { return files.startNewFile(); }
  bool saveFile() { return files.saveFile(); }
  bool saveFileAs() { return files.saveFileAs(); }
  bool closeFile() { return files.closeFile(); }
  // readSampleProblem: the ration rows, the base, the description lines and the inputs of a file read
  // (a record 1 without its base item gives the dry-matter base and marks the window changed).
  void readSampleProblem(const entry::SampleFileContent& content);
  // readFeedLibraryRecords: the library record of every ration row by its code from ONRC01KUMAD.DBF,
  // names brought up to date, rows of codes the library lacks dropped (the window then
  // changed). False when the library cannot be opened: the lists stay as they were.
  // `beforeTelling` runs before the dropped feeds are told (the wait window closes).
  bool readFeedLibraryRecords(const std::function<void()>& beforeTelling = {});

  // The window menu and the pane's context menu by state; the window menu with or without a
  // file open.
  WindowMenuState windowMenuState() const { return menuState(files.isFileOpen()); }
  WindowMenuState menuState(bool fileOpen) const;
  PaneMenuState paneSETMENU() const;

  // The window closes (confirmClose): the pane's edits are committed and a change is offered
  // for saving; then the ration, the description lines and the library rows are emptied and the
  // file closed. False keeps the window open: a save the user asked for did not happen.
  bool closeWindow();

 private:
  void clearSample();
};

}  // namespace vexa::nrc2001
