#pragma once
// The File commands of the main window (New, Open, Close, Save, Save As) and the ration-code
// box of its toolbar, without the window: the main window's menu handlers call these, and
// this code reaches back into the window only through ProblemShell. Every question, message
// and file dialog goes through the prompter.
//
// A problem is open while its problem data file (".RVD") is held by the active problem's
// problemFileServer; only these commands open, replace and close it.
//
// Replacing a file never loses the old one before its replacement is complete: New with
// "Overwrite?" Yes writes the new empty file beside the old one and moves it over only after
// the ration is registered; Save As writes the problem as it stands in memory beside the
// target and moves it over when complete, leaving the file it was read from as last saved; an
// old file is converted into a complete copy before it replaces the original.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/ration_codes.h"
#include "operations/ration_details.h"

namespace vexa::app {

// What the commands ask of the main window.
class ProblemShell {
 public:
  virtual ~ProblemShell() = default;
  // closeAllWindows: every child window closes, the entry windows writing their rows back.
  virtual void closeChildWindows() = 0;
  // Closes every child window with every question asked before anything closes: each changed
  // window in turn, then `askProblem` about the problem, into which the entry windows have
  // committed their rows. False: a Cancel (or a failed save) kept every window and the problem.
  virtual bool closeChildWindowsAsking(const std::function<bool()>& askProblem) = 0;
  // commitWindowChanges: every open entry window commits its rows into the active problem.
  virtual void commitChildWindows() = 0;
  // enableMenuCommands: the menu and navigation state follow the active problem; with no problem
  // open the active problem is emptied and the caption set.
  virtual void updateMenuState() = 0;
  virtual void setCaption(const std::string& caption) = 0;
  // Opens the nutrient entry window (true) or the feed-ingredient entry window (false) and
  // opens the navigation bar's active-problem group (openStartGroup).
  virtual void openFirstEntryWindow(bool nutrients) = 0;
};

// One row of nutrientDesc: a nutrient of the selected matrix's definition table.
struct NutrientDefinition {
  int number = 0;  // its number (field NUM)
  std::string shortName;  // trimmed short name
  int decimals = 0;
  bool operator==(const NutrientDefinition&) const = default;
};
// The nutrient definitions of the selected reference matrix (getNutrientDesc).
extern std::vector<NutrientDefinition> nutrientDesc;

// The toolbar's ration-code box rationCodeCombo: the list rationCodeCb of the current operation's rations
// ("< Ration code >" first) and the entry shown. The main window shows the list and repaints
// the box whenever `changed` is called.
class RationCodeBox {
 public:
  using Entry = operations::RationEntry;

  const std::vector<Entry>& rationCodeCb() const { return list_; }
  // The entry shown, from 1; 0 while the list is empty.
  int current() const { return current_; }
  // Shows entry `item` (from 1); an item outside the list changes nothing.
  void select(int item);

  // refillRationCodes: the list rebuilt from the register (which drops the records that can no longer
  // be used). The entry shown stays by number when the list still has it, else entry 1.
  void refillRationCodes();
  // showRationOfFile: shows the entry of a problem file's ration, entry 1 when the file has no
  // ration code; the box stays as it is when no entry carries the code.
  void showRationOfFile(const std::filesystem::path& problemFile);
  // addFeedCode: registers a ration in the current register and appends its entry. Refused,
  // with a message and nothing written, when the code is registered already (trimmed, Turkish
  // upper case), when a value does not fit its register field, or when the register cannot
  // be opened or appended to.
  bool addFeedCode(const operations::RationDetails& details, const std::string& fileName);

  // Called after every change of the list or of the entry shown.
  std::function<void()> changed;

 private:
  void notify();

  std::vector<Entry> list_;
  int current_ = 0;
};

// The answer of the new-data-file dialog, nullopt after Cancel.
using RationDetailsAsker = std::function<std::optional<operations::RationDetails>()>;

class ProblemCommands {
 public:
  ProblemCommands(ProblemShell& shell, RationCodeBox& box) : shell_(shell), box_(box) {}

  // Commands.
  void newProblemFile(const RationDetailsAsker& askDetails);
  bool openFileFromDialog();
  // Opens a problem data file; mode "H" leaves the ration-code box as it is.
  bool openFileAtPath(const std::string& path, std::string_view mode = {});
  // Close; false when the problem stays open because saving it failed.
  bool closeFile();
  // Save; false when the writer refused or failed (it has said why).
  bool saveProblem();
  bool saveAs();
  // A pick in the ration-code box: entry `item` (from 1).
  void listSelectionChanged(int item);

  // Steps.
  bool openDataFile(const std::filesystem::path& file);
  bool createDataFile(const std::filesystem::path& file, int layout);
  void closeProblemData();
  void showSavedSolution();
  void getNutrientDesc();

  // The two flags of the main window.
  bool newProblem() const { return newProblem_; }
  bool resetCombo() const { return resetCombo_; }

  // The open problem file; empty when none is open.
  static std::filesystem::path openFile();

 private:
  bool openAfterClose(const std::filesystem::path& file, std::string_view mode);
  // The save question of a changed open problem; false when Yes was answered and the save
  // failed (the writer has said why).
  bool askToSave();
  bool createNewFile(const std::filesystem::path& target, const std::filesystem::path& replaced);
  // Writes the problem in memory into the target of Save As (layout 1 ".RVD", 2 ".OVD"); an
  // ".RVD" copy becomes the open problem file.
  bool writeSaveAsCopy(const std::filesystem::path& target, int layout);
  void setOpenCaption(const std::filesystem::path& file);

  ProblemShell& shell_;
  RationCodeBox& box_;
  bool newProblem_ = false;
  bool resetCombo_ = true;
};

// The window caption while a problem is open, whether it was opened, made new or saved as:
// "[<operation> Operation]> <file name>" for a file of the operation's folder, else its path.
std::string openCaption(const std::filesystem::path& file);

}  // namespace vexa::app
