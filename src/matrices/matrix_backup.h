#pragma once
// The "Reference Matrices" menu of the main window: which of the four reference matrices is
// selected (a check mark in "Select a Matrix"), and the Backup and Get From Backup commands
// that copy the selected matrix table and its nutrient-definition table between the current
// operation's folder and a folder of the user's choice.
//
// The two tables are copied as one change: both copies are written beside their targets and
// only then renamed over them, so a failure leaves both previous tables as they were, and an
// interruption between the two renames is completed by settleMatrixCopies at the next start.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/command_ids.h"

namespace vexa::matrices {

// One entry of "Select a Matrix".
struct MatrixChoice {
  const char* command;            // the main-window method: "RMSELECT_PRG"
  int menuId;                     // its menu entry
  const char* tag;                // the selected-matrix tag: "FENQ27"
  const char* editorCaption;      // caption of the matrix editor
  const char* definitionsCaption; // caption of the nutrient-definition editor
};

// The four entries in menu order: program, NRC-2001, NASEM-2021, INRA-2018.
std::span<const MatrixChoice> matrixChoices();
// The entry of a tag or of a command name; nullptr for none.
const MatrixChoice* choiceByTag(std::string_view tag);
const MatrixChoice* choiceByCommand(std::string_view command);

// A menu change the main window applies: (menu id, on).
using MenuSwitch = std::pair<int, bool>;

struct SelectionChange {
  std::vector<MenuSwitch> checks;   // check marks, in the order they are set
  std::vector<MenuSwitch> enables;  // enabled/disabled entries, in the order they are set
};

// The selected reference matrix: empty at start, else one of the four tags. The matrix
// editor, the nutrient-definition editor and the feed forms read it when they are created.
class MatrixSelection {
 public:
  // selectedMatrixTag: the selected tag, "" when none.
  const std::string& selectedMatrixTag() const { return tag_; }
  // The selected entry, nullptr when none.
  const MatrixChoice* selected() const { return choiceByTag(tag_); }

  // A Select command (RMSELECT_PRG, RMSELECT_NRC, RMSELECT_NASEM, RMSELECT_INRA): a checked entry is
  // unchecked and the matrix operations switched off; otherwise the entry is checked, the
  // others unchecked, the operations switched on and nutrientDefinitionOffset set to the matrix's number of
  // descriptive fields (a deselection leaves nutrientDefinitionOffset as it was). Nothing else happens: no
  // table is opened. An unknown command changes nothing.
  SelectionChange select(std::string_view command);
  // Back to the state at start (no matrix selected).
  void reset();

 private:
  std::string tag_;
};

// The program's one selection.
MatrixSelection& matrixSelection();

// The tables of a matrix, in the order they are copied: the matrix table, then its
// nutrient-definition table.
std::vector<std::string> matrixTables(const MatrixChoice& choice);

// Asks for a folder; nullopt (or an empty text) when the user cancelled. The argument is the
// folder proposed. The default is the folder dialog the window layer installs (the backup
// folder entry); without one it asks through the prompter's folder dialog.
using FolderChooser = std::function<std::optional<std::string>(const std::string& proposal)>;
FolderChooser defaultFolderChooser();
// Installs the folder dialog of Backup and Get From Backup (an empty chooser removes it).
void setFolderDialog(FolderChooser chooser);

// Folder proposed for backups: the "RMD_YedE" folder in the report/backup folder
// (C:\Vexa_TData\RMD_YedE).
std::filesystem::path backupFolder();

// backUpReferenceMatrix: copies the tables from the operation folder into a chosen folder, replacing
// the copies there. False when cancelled or when a table is missing or cannot be copied
// (with a message); then the copies in the chosen folder are as they were.
bool backUpReferenceMatrix(const std::vector<std::string>& tables,
                const std::filesystem::path& operationFolder,
                const FolderChooser& chooseFolder = defaultFolderChooser());

// restoreReferenceMatrix: copies the tables from a chosen folder back into the operation folder.
// Every table must be in the chosen folder and sound (backupTableFault) before anything is
// copied, and the user confirms that the operation's tables are to be replaced. Each table is
// replaced only once its copy is complete.
bool restoreReferenceMatrix(const std::vector<std::string>& tables,
                    const std::filesystem::path& operationFolder,
                    const FolderChooser& chooseFolder = defaultFolderChooser());

// Why a table of a backup cannot replace the operation's table: a header that does not fit the
// file (a table cut short), a record that cannot be read, a field the program reads of a table
// of that name missing, or a definition table without a definition. "" for a sound table.
std::string backupTableFault(const std::filesystem::path& file);

// Copies tables over their targets, all in one folder, as one change (win::copyFilesTogether):
// every copy is written beside its target before any target is replaced, so a folder never
// holds one table of one version and its partner of another. A read-only target is made
// writable first, as every file the program writes is. On failure *failed is the position of
// the copy that failed (copies.size() when it came after every copy was written) and *error
// the reason, naming the file.
bool copyTablesTogether(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies,
                        std::size_t* failed = nullptr, std::string* error = nullptr);

// Completes or rolls back a copy of a matrix pair into `folder` that was interrupted (the
// program killed between the two tables), and removes what a killed save of a table left
// there: called at start for the operation's folder.
bool settleMatrixCopies(const std::filesystem::path& folder);

// The commands on the selected matrix in the current operation's folder; false (and nothing
// done) while no matrix is selected.
bool backupSelectedMatrix(const FolderChooser& chooseFolder = defaultFolderChooser());
bool restoreSelectedMatrix(const FolderChooser& chooseFolder = defaultFolderChooser());

// RM_WRITING before the editor opens: the selected matrix's table is created in the operation
// folder when it is missing. False when no matrix is selected or the table cannot be created
// (the creator has said why).
bool prepareMatrixEditor();

}  // namespace vexa::matrices
