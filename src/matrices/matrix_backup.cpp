#include "matrices/matrix_backup.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <system_error>

#include "common/files.h"
#include "common/operation_state.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "platform/win/wildcard.h"
#include "problem/matrix_tables.h"
#include "problem/openers.h"

namespace vexa::matrices {

namespace fs = std::filesystem;

namespace {

constexpr std::array<MatrixChoice, 4> kChoices = {{
    {"RMSELECT_PRG", cmd::ID_MATRIX_PROGRAM, "FENQ27", "Dry Matter Based Reference Matrix Writing",
     "Program RM Nutrient Definitions Writing "},
    {"RMSELECT_NRC", cmd::ID_MATRIX_NRC, "NRC2001", "NRC-2001 Matrix Writing",
     "NRC-2001 RM Nutrient Definitions Writing"},
    {"RMSELECT_NASEM", cmd::ID_MATRIX_NASEM, "NASEM21", "NASEM-2021 Matrix Writing",
     "NASEM-2021 RM Nutrient Definitions Writing"},
    {"RMSELECT_INRA", cmd::ID_MATRIX_INRA, "INRA2018", "INRA-2018 Matrix Writing",
     "INRA-2018 RM Nutrient Definitions Writing"},
}};

// The entries that act on the selected matrix, in the order the menu switches them.
constexpr std::array<int, 4> kOperationEntries = {cmd::ID_FROM_BACKUP, cmd::ID_BACKUP, cmd::ID_EDIT_MATRIX,
                                                  cmd::ID_ADD_DELETE_NUTRIENTS};

constexpr const char* kWaitCaption = "Transaction Message...";
constexpr const char* kWaitText = "Process are being carried out. Please wait!.";
constexpr const char* kSameFolder = "No different drive/folder selected...";

// The wait window stands while the tables are copied; it is drawn before the copying starts.
class WaitWindow {
 public:
  WaitWindow() : progress_(prompter().startProgress(kWaitCaption, kWaitText)) {
    appClock().sleepFor(std::chrono::milliseconds(500));
  }
  ~WaitWindow() { close(); }
  WaitWindow(const WaitWindow&) = delete;
  WaitWindow& operator=(const WaitWindow&) = delete;
  void close() {
    if (progress_) progress_->close();
    progress_.reset();
  }

 private:
  std::unique_ptr<Progress> progress_;
};

// The folder of the dialog, or nullopt when it was cancelled or names no absolute folder
// (a folder without a drive part, which the command leaves silently).
std::optional<fs::path> askFolder(const FolderChooser& chooseFolder) {
  const std::optional<std::string> answer = chooseFolder(backupFolder().string());
  restoreProgramFolder();
  if (!answer || answer->empty()) return std::nullopt;
  fs::path folder(*answer);
  if (!folder.is_absolute()) return std::nullopt;
  return folder.lexically_normal();
}

// Whether the chosen folder is the operation's own folder.
bool isOperationFolder(const fs::path& folder, const fs::path& operationFolder) {
  std::error_code ec;
  if (fs::equivalent(folder, operationFolder, ec)) return true;
  const auto strip = [](const fs::path& p) {
    fs::path n = fs::weakly_canonical(p).lexically_normal();
    if (!n.has_filename()) n = n.parent_path();
    return n;
  };
  return strip(folder) == strip(operationFolder);
}

void sameFolderNotice() {
  infoBox(kSameFolder, "Warning...");
}

// The table named in a failure message.
const std::string& failedName(std::size_t failed, const std::vector<std::string>& tables) {
  return tables[failed < tables.size() ? failed : 0];
}

bool isFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// The fields the program reads of a table of that name, and whether it is a definition table.
struct TableNeeds {
  std::vector<std::string> fields;
  bool definitions = false;
};
TableNeeds needsOf(const std::string& name) {
  for (problem::MatrixKind kind : problem::kAllMatrixKinds) {
    const problem::MatrixInfo& info = problem::matrixInfo(kind);
    if (win::equalsNoCase(name, info.matrixFile)) return {{info.codeField, info.dryMatterField}, false};
    if (win::equalsNoCase(name, info.definitionFile)) return {{"NUM", "ABRRE", "DECIM"}, true};
  }
  return {};
}

}  // namespace

std::string backupTableFault(const fs::path& file) {
  const std::string name = file.filename().string();
  try {
    // Opening checks the header, its field list and the record count against the file's size.
    dbf::Table table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    const TableNeeds needs = needsOf(name);
    for (const std::string& field : needs.fields) {
      if (table.fieldPos(field) == 0) return "it has no " + field + " field";
    }
    long live = 0;
    for (table.goTop(); !table.eof(); table.skip()) {
      if (table.deleted()) continue;
      ++live;
      for (std::size_t f = 1; f <= table.fields().size(); ++f) (void)table.getString(static_cast<int>(f));
    }
    // A definition table always holds the dry-matter row at least.
    if (needs.definitions && live == 0) return "it holds no nutrient definition";
  } catch (const std::exception& e) {
    return win::failureReason(e.what());
  }
  return {};
}

bool copyTablesTogether(const std::vector<std::pair<fs::path, fs::path>>& copies, std::size_t* failed,
                        std::string* error) {
  for (const auto& c : copies) makeFileWritable(c.second);
  return win::copyFilesTogether(copies, error, failed);
}

std::span<const MatrixChoice> matrixChoices() { return kChoices; }

const MatrixChoice* choiceByTag(std::string_view tag) {
  for (const auto& c : kChoices) {
    if (tag == c.tag) return &c;
  }
  return nullptr;
}

const MatrixChoice* choiceByCommand(std::string_view command) {
  for (const auto& c : kChoices) {
    if (command == c.command) return &c;
  }
  return nullptr;
}

SelectionChange MatrixSelection::select(std::string_view command) {
  SelectionChange change;
  const MatrixChoice* choice = choiceByCommand(command);
  if (!choice) return change;
  if (tag_ == choice->tag) {
    change.checks.emplace_back(choice->menuId, false);
    for (int id : kOperationEntries) change.enables.emplace_back(id, false);
    tag_.clear();
    return change;
  }
  const MatrixChoice* previous = selected();
  change.checks.emplace_back(choice->menuId, true);
  tag_ = choice->tag;
  problem::nutrientDefinitionOffset =
      static_cast<std::uint16_t>(problem::matrixInfoByTag(tag_)->descriptiveFields);
  for (int id : kOperationEntries) change.enables.emplace_back(id, true);
  if (previous) change.checks.emplace_back(previous->menuId, false);
  return change;
}

void MatrixSelection::reset() { tag_.clear(); }

MatrixSelection& matrixSelection() {
  static MatrixSelection selection;
  return selection;
}

std::vector<std::string> matrixTables(const MatrixChoice& choice) {
  const problem::MatrixInfo* info = problem::matrixInfoByTag(choice.tag);
  return {info->matrixFile, info->definitionFile};
}

fs::path backupFolder() { return win::tDataFolder() / "RMD_YedE"; }

namespace {
FolderChooser& installedFolderDialog() {
  static FolderChooser chooser;
  return chooser;
}
}  // namespace

void setFolderDialog(FolderChooser chooser) { installedFolderDialog() = std::move(chooser); }

FolderChooser defaultFolderChooser() {
  if (installedFolderDialog()) return installedFolderDialog();
  return [](const std::string& proposal) {
    return prompter().chooseFolder("Select Folder", proposal);
  };
}

bool backUpReferenceMatrix(const std::vector<std::string>& tables, const fs::path& operationFolder,
                const FolderChooser& chooseFolder) {
  // The proposed backup folders; a failure shows later as a failed copy.
  win::createFolderTree(backupFolder());

  const std::optional<fs::path> folder = askFolder(chooseFolder);
  if (!folder) return false;
  if (!isFolderUsable(*folder)) {
    errorBox(folder->string() + ": driver not ready!\r\rPrepare and try again.");
    return false;
  }
  if (isOperationFolder(*folder, operationFolder)) {
    sameFolderNotice();
    return false;
  }

  WaitWindow wait;
  win::createFolderTree(*folder);
  // Every table must be there before anything is copied: the backup is always a whole pair.
  std::vector<std::pair<fs::path, fs::path>> copies;
  for (const std::string& name : tables) {
    const fs::path source = win::findFileNoCase(operationFolder, name);
    if (!isFile(source)) {
      wait.close();
      errorBox(name + " database file not found...");
      restoreProgramFolder();
      return false;
    }
    copies.emplace_back(source, win::findFileNoCase(*folder, name));
  }
  std::size_t failed = 0;
  if (!copyTablesTogether(copies, &failed)) {
    wait.close();
    errorBox("Failed to copy " + failedName(failed, tables) + " database File...");
    restoreProgramFolder();
    return false;
  }
  wait.close();
  restoreProgramFolder();
  return true;
}

bool restoreReferenceMatrix(const std::vector<std::string>& tables, const fs::path& operationFolder,
                    const FolderChooser& chooseFolder) {
  const std::optional<fs::path> folder = askFolder(chooseFolder);
  if (!folder) return false;
  if (isOperationFolder(*folder, operationFolder)) {
    sameFolderNotice();
    return false;
  }

  // A backup copied into that folder by a program killed half-way is completed (or its new
  // copies dropped) first, so the pair installed is always one backup's pair.
  std::string unsettled;
  if (!win::settleCopyGroups(*folder, &unsettled)) {
    errorBox("The backup in " + folder->string() +
             " was interrupted while it was copied and could not be completed:\r\n\r\n" + unsettled);
    restoreProgramFolder();
    return false;
  }

  // Every table must be there before anything is replaced.
  std::vector<fs::path> sources;
  for (const std::string& name : tables) {
    sources.push_back(win::findFileNoCase(*folder, name));
    if (!isFile(sources.back())) {
      errorBox(name + " database file does not exist in the selected directory...");
      restoreProgramFolder();
      return false;
    }
  }

  // Every table is read whole before anything is replaced: a damaged copy (cut short, a
  // header that does not fit its size, fields the program cannot find) never takes the place
  // of the operation's good table.
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const std::string fault = backupTableFault(sources[i]);
    if (fault.empty()) continue;
    errorBox(sources[i].string() + " is damaged and cannot be used: " + fault +
             "\r\n\r\nNothing was copied; the operation keeps its " + tables[0] +
             (tables.size() > 1 ? " and " + tables[1] : std::string()) + ".");
    restoreProgramFolder();
    return false;
  }

  std::string names;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (i > 0) names += i + 1 == tables.size() ? " and " : ", ";
    names += tables[i];
  }
  if (!askYesNo("The operation's " + names + " will be replaced by the copies in " +
                folder->string() + "\r\n\r\nOverwrite?")) {
    restoreProgramFolder();
    return false;
  }

  WaitWindow wait;
  std::vector<std::pair<fs::path, fs::path>> copies;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    copies.emplace_back(sources[i], win::findFileNoCase(operationFolder, tables[i]));
  }
  std::size_t failed = 0;
  if (!copyTablesTogether(copies, &failed)) {
    wait.close();
    errorBox("Failed to copy " + failedName(failed, tables) + " database file...");
    restoreProgramFolder();
    return false;
  }
  wait.close();
  restoreProgramFolder();
  return true;
}

bool settleMatrixCopies(const fs::path& folder) {
  // What a killed save of a table left beside it goes too (the matrix editor's scratch folder).
  const bool cleared = win::removeReplacementLeftovers(folder);
  return win::settleCopyGroups(folder) && cleared;
}

bool backupSelectedMatrix(const FolderChooser& chooseFolder) {
  const MatrixChoice* choice = matrixSelection().selected();
  return choice && backUpReferenceMatrix(matrixTables(*choice), currentFolder(), chooseFolder);
}

bool restoreSelectedMatrix(const FolderChooser& chooseFolder) {
  const MatrixChoice* choice = matrixSelection().selected();
  return choice &&
         restoreReferenceMatrix(matrixTables(*choice), currentFolder(), chooseFolder);
}

bool prepareMatrixEditor() {
  const MatrixChoice* choice = matrixSelection().selected();
  if (!choice) return false;
  const problem::MatrixInfo* info = problem::matrixInfoByTag(choice->tag);
  std::error_code ec;
  if (fs::is_regular_file(problem::tablePath(currentFolder(), info->matrixFile), ec)) {
    return true;
  }
  return problem::createMatrixTable(info->kind);
}

}  // namespace vexa::matrices
