#include "app/problem_commands.h"
#include "optimizer/report_parameters.h"

#include <exception>
#include <system_error>

#include "platform/prompt/save_question.h"
#include "version.h"
#include "common/files.h"
#include "common/settings_store.h"
#include "common/turkish_text.h"
#include "matrices/matrix_backup.h"
#include "common/operation_state.h"
#include "operations/ration_register.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_as.h"
#include "platform/rt/dates.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "platform/win/wildcard.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/file_conversion.h"
#include "problem/matrix_tables.h"
#include "problem/openers.h"
#include "problem/problem_layout.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"

namespace vexa::app {

using namespace problem;

namespace fs = std::filesystem;

std::vector<NutrientDefinition> nutrientDesc;

namespace {

constexpr const char* kTwoBreaks = "\r\n\r\n";
// The file dialogs show a filter as its label followed by its patterns in brackets.
constexpr const char* kDataFileFilter = VEXA_PROGRAM_NAME " Data File";

std::string programTitle() { return std::string(kProgramName) + " " + kProgramVersion; }

ActiveProblem& active() { return activeProblem(); }

bool isFile(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

// Two paths name the same file: the same text, or the same file on disk.
bool sameFile(const fs::path& a, const fs::path& b) {
  if (a.lexically_normal() == b.lexically_normal()) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The folder of a path without a closing separator, as problemFileFolder gives it.
bool inFolder(const fs::path& file, const fs::path& folder) {
  return sameFile(fs::path(problemFileFolder(file.string())), folder);
}

bool hasSavedCell(const std::vector<Row>& rows, int cell) {
  for (const Row& r : rows) {
    if (static_cast<int>(r.size()) > cell && !rt::IsBlank(r[static_cast<std::size_t>(cell)])) {
      return true;
    }
  }
  return false;
}

}  // namespace

// --- captions -------------------------------------------------------------------------------

std::string openCaption(const fs::path& file) {
  const auto& op = operation();
  if (inFolder(file, currentDataFolder())) {
    const std::string code = op.currentOperationCode.empty() ? std::string(kBaseCode) : op.currentOperationCode;
    return programTitle() + " - [" + code + " Operation]> " + fileNameOf(file);
  }
  return programTitle() + " - " + file.string();
}

// --- ration-code box ------------------------------------------------------------------------

void RationCodeBox::notify() {
  if (changed) changed();
}

void RationCodeBox::select(int item) {
  if (item < 1 || item > static_cast<int>(list_.size())) return;
  current_ = item;
  notify();
}

void RationCodeBox::refillRationCodes() {
  list_ = operations::getRationCodeList();
  if (current_ > static_cast<int>(list_.size()) || current_ < 1) {
    current_ = list_.empty() ? 0 : 1;
  }
  notify();
}

void RationCodeBox::showRationOfFile(const fs::path& problemFile) {
  const int item = operations::rationEntryOfFile(list_, problemFile.string());
  if (item > 0) select(item);
}

bool RationCodeBox::addFeedCode(const operations::RationDetails& d, const std::string& fileName) {
  if (!openRationRegister()) return false;
  dbf::Table& t = rationRegisterServer->table();
  const std::string code = rt::AllTrim(d.rationCodeField);
  const std::string start = rt::DToS(rt::CToD(d.startDate));
  const std::string finish = rt::DToS(rt::CToD(d.endDate));
  const std::vector<std::pair<const char*, std::string>> values = {
      {"RASCODE", code},    {"RASNAME", d.rationNameField},  {"RASVTYPE", d.databaseType},
      {"STRTDATE", start},  {"FINIDATE", finish}, {"FILENAME", fileName}};
  try {
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.deleted() && rt::sameKey(t.getString("RASCODE"), code)) {
        closeServer(rationRegisterServer);
        infoBox(std::string("A ration with the same code is available...") + kTwoBreaks +
                    "Please change this code...",
                "Warning...");
        return false;
      }
    }
    // A value that does not fit its field is refused before a record is added.
    for (const auto& [field, value] : values) {
      const int pos = t.fieldPos(field);
      if (pos == 0) continue;
      const int width = t.fields()[static_cast<std::size_t>(pos - 1)].width;
      if (rt::Len(rt::RTrim(value)) > width) {
        closeServer(rationRegisterServer);
        errorBox("The " + std::string(field) + " value \"" + value + "\" is longer than the " +
                 std::to_string(width) + " characters the ration register holds." + kTwoBreaks +
                 "Nothing was registered.");
        return false;
      }
    }
    if (!rationRegisterServer->appendBlankRecord()) {
      closeServer(rationRegisterServer);
      errorBox(std::string("Adding records to the Operation-Ration Codes database failed...") +
               kTwoBreaks + "Then try again...");
      return false;
    }
    for (const auto& [field, value] : values) t.put(field, rt::RTrim(value));
    t.commit();
  } catch (const dbf::DbfError& e) {
    closeServer(rationRegisterServer);
    errorBox(std::string("Adding records to the Operation-Ration Codes database failed...") +
             kTwoBreaks + e.what());
    return false;
  }
  closeServer(rationRegisterServer);
  const int number = operations::nextRationNumber(list_);
  if (list_.empty()) list_.emplace_back(operations::kNoRationEntry, operations::kNoRationEntry);
  list_.emplace_back(operations::rationEntryText(number, code), fileName);
  if (current_ < 1) current_ = 1;
  notify();
  return true;
}

// --- problem-file commands ------------------------------------------------------------------

fs::path ProblemCommands::openFile() {
  const auto& server = active().problemFileServer;
  return server ? server->path() : fs::path();
}

bool ProblemCommands::openDataFile(const fs::path& file) {
  closeProblemFile();
  auto server = std::make_shared<TableServer>(file, /*shared=*/true);
  if (!server->isOpen()) {
    errorBox("Could not open " + fileNameOf(file) + " data file! : " + server->status());
    return false;
  }
  active().problemFileServer = std::move(server);
  return true;
}

namespace {

// "Failed to create X.RVD data File..." with the folder and the system's reason.
std::string createFailureText(const fs::path& file, const std::string& error) {
  // The reason is the file's: a folder standing where the file goes is "Is a directory".
  return "Failed to create " + fileNameOf(file) + " data File...\r\n\r\n" + file.string() + ": " +
         win::failureReason(error);
}

}  // namespace

bool ProblemCommands::createDataFile(const fs::path& file, int layout) {
  try {
    dbf::Table::create(file, layout == 2 ? ovdLayoutFields() : rvdLayoutFields());
  } catch (const dbf::DbfError& e) {
    errorBox(createFailureText(file, e.what()));
    return false;
  }
  return true;
}

void ProblemCommands::closeProblemData() {
  closeProblemFile();
  if (resetCombo_) {
    box_.select(1);
  } else {
    resetCombo_ = true;
  }
  shell_.updateMenuState();
}

bool ProblemCommands::saveProblem() {
  if (!active().problemFileServer) return false;
  shell_.commitChildWindows();
  return ProblemWriter().succeeded();
}

bool ProblemCommands::askToSave() {
  const ActiveProblem& p = active();
  // Every changed section counts, the entry mode too: it is stored with the parameters.
  if (p.problemFileServer && p.anyChanged()) {
    const std::string text = "The data in the " + fileNameOf(openFile()) +
                             " file has changed...\n\nDo you want to save?";
    // A failed save has said why; it, Cancel and Escape keep the problem, nothing is lost.
    if (!askToSaveBeforeLeaving(text, [this] { return saveProblem(); }, SaveButtons::WithCancel)) {
      return false;
    }
  }
  return true;
}

bool ProblemCommands::closeFile() {
  // Every question comes before anything closes; a Cancel in any of them keeps every window
  // with its work and the problem open.
  if (!shell_.closeChildWindowsAsking([this] { return askToSave(); })) return false;
  closeProblemData();
  return true;
}

void ProblemCommands::showSavedSolution() {
  ActiveProblem& p = active();
  if (hasSavedCell(p.feedEntry, feedCell::SAVED)) p.feedSavedSolutionExists = true;
  if (hasSavedCell(p.nutrientEntry, nutrientCell::SAVED)) p.nutrientSavedSolutionExists = true;
  if (hasSavedCell(p.ratioEntry, ratioCell::SAVED)) p.ratioSavedSolutionExists = true;
  if (hasSavedCell(p.groupEntry, grp::SAVED)) p.groupSavedSolutionExists = true;
}

void ProblemCommands::getNutrientDesc() {
  const MatrixInfo* info = matrixInfoByTag(matrices::matrixSelection().selectedMatrixTag());
  if (!info || !openDefinitionTable(info->kind)) return;
  try {
    dbf::Table& t = nutrientDescSrv->table();
    if (t.recCount() > 0) {
      nutrientDesc.clear();
      for (t.goTop(); !t.eof(); t.skip()) {
        if (t.deleted()) continue;
        const std::string abrre = rt::AllTrim(t.getString("ABRRE"));
        if (abrre.empty()) continue;
        nutrientDesc.push_back({static_cast<int>(t.getNumber("NUM")), abrre,
                            static_cast<int>(t.getNumber("DECIM"))});
      }
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  closeServer(nutrientDescSrv);
}

void ProblemCommands::setOpenCaption(const fs::path& file) { shell_.setCaption(openCaption(file)); }

bool ProblemCommands::openFileFromDialog() {
  const fs::path folder = currentDataFolder();
  FileRequest request;
  request.caption = "Open...";
  request.folder = folder.string();
  request.filters = {{kDataFileFilter, "*.RVD"}};
  const std::optional<std::string> chosen = prompter().openFile(request);
  restoreProgramFolder();
  if (!chosen || chosen->empty()) return false;
  return openFileAtPath(*chosen, "E");
}

bool ProblemCommands::openFileAtPath(const std::string& path, std::string_view mode) {
  if (path.empty()) return false;
  if (rt::Len(path) <= 3 || rt::Upper(rt::Right(path, 4)) != ".RVD") {
    errorBox(afterLastSeparator(path) + " ile is not an " VEXA_PROGRAM_TITLE " data file...");
    return false;
  }
  // A name from the register or the command line finds its file whatever its letter case.
  fs::path file(path);
  if (file.has_parent_path()) file = win::findFileNoCase(file.parent_path(), file.filename());
  if (!isFile(file)) {
    if (active().problemFileServer) {
      box_.showRationOfFile(openFile());
    } else {
      box_.refillRationCodes();
      box_.select(1);
    }
    errorBox(afterLastSeparator(path) + " file could not be found...");
    return false;
  }
  if (active().problemFileServer) {
    if (sameFile(openFile(), file)) return false;
    resetCombo_ = false;
    if (!closeFile()) {
      resetCombo_ = true;
      return false;
    }
  }
  return openAfterClose(file, mode);
}

bool ProblemCommands::openAfterClose(const fs::path& file, std::string_view mode) {
  makeFileWritable(file);
  if (!openDataFile(file)) return false;

  ActiveProblem& p = active();
  if (p.nutrientSystem == kStandardSystem &&
      checkLayout(p.problemFileServer->table().fields()).kind == LayoutKind::Old) {
    if (!convertOldFileOnOpen(file)) {
      errorBox("Former versions data file conversion failed...");
      return false;
    }
    if (!openDataFile(file)) return false;
  }

  if (p.problemFileServer->table().recCount() == 0) {
    if (newProblem_) {
      p.parameterItems = optimizer::newProblemParameters(settings(), p.nutrientSystem);
      p.entryMode = kAirDry;
      p.parametersChanged = true;
      ProblemWriter writer;
    }
  } else {
    // The file brings its own entry mode: a change of the mode left unsaved in the problem
    // closed before is no change of this one.
    p.entryModeChanged = false;
    ProblemReader reader;
    if (reader.readStatus == 0) {
      resetCombo_ = true;
      closeProblemData();
      return false;
    }
    showSavedSolution();
    if (active().activeMatrix.empty() || active().nutrientNames.size() <= 2) newProblem_ = true;
  }

  setOpenCaption(file);
  shell_.updateMenuState();
  if (mode != "H") box_.showRationOfFile(file);
  const bool nutrientsFirst = newProblem_;
  newProblem_ = false;
  shell_.openFirstEntryWindow(nutrientsFirst);
  return true;
}

void ProblemCommands::listSelectionChanged(int item) {
  const auto& list = box_.rationCodeCb();
  if (item < 1 || item > static_cast<int>(list.size())) return;
  const std::string value = rt::AllTrim(list[static_cast<std::size_t>(item - 1)].second);
  if (value == operations::kNoRationEntry) {
    if (active().problemFileServer) box_.showRationOfFile(openFile());
    return;
  }
  const fs::path folder = currentDataFolder();
  const fs::path file = win::findFileNoCase(folder, value);
  std::error_code ec;
  if (!isFile(file) && fs::is_directory(folder, ec)) {
    // The ration's file is not in its folder: its register record goes only when the user says
    // so, since the file may come back (a disk plugged in again, a file restored).
    const std::string code = operations::entryCode(list[static_cast<std::size_t>(item - 1)]);
    if (askYesNo(value + " file could not be found in " + folder.string() + "...\n\nRemove the ration " +
                 code + " from the register? Its code, name and feeding period are then lost.")) {
      operations::removeRationRecords(value);
    }
    box_.refillRationCodes();
    if (active().problemFileServer) {
      box_.showRationOfFile(openFile());
    } else {
      box_.select(1);
    }
    return;
  }
  openFileAtPath((folder / value).string(), "E");
}

bool ProblemCommands::createNewFile(const fs::path& target, const fs::path& replaced) {
  // The new file is made beside its place and moved there only once it exists, so an old file
  // it replaces is kept until then, and a failure names the system's reason.
  if (!replaced.empty()) makeFileWritable(replaced);
  const win::ReplaceResult r = win::replaceFile(target, [&](const fs::path& fresh, std::string& why) {
    try {
      dbf::Table::create(fresh, rvdLayoutFields());
    } catch (const dbf::DbfError& e) {
      why = e.what();
      return false;
    }
    if (!replaced.empty() && active().problemFileServer &&
        win::equalsNoCase(openFile().lexically_normal().string(),
                          replaced.lexically_normal().string())) {
      closeProblemData();
    }
    return true;
  });
  if (!r.replaced()) {
    errorBox(createFailureText(target, r.error));
    return false;
  }
  // A file of the same name in another letter case was the one replaced.
  if (!replaced.empty() && !sameFile(replaced, target)) deleteTableFile(replaced);
  return true;
}

void ProblemCommands::newProblemFile(const RationDetailsAsker& askDetails) {
  shell_.closeChildWindows();
  // The dialog changes nothing program-wide: the new file's database becomes the nutrient
  // system in force only once the problem open now has been saved or given up, since that
  // problem is saved under its own system.
  const std::optional<operations::RationDetails> details = askDetails ? askDetails() : std::nullopt;
  if (!details || details->dataFileName.empty()) return;
  std::string name = rt::AllTrim(details->dataFileName);
  if (rt::Len(name) > 4 && rt::Upper(rt::Right(name, 4)) == ".RVD") {
    name = rt::Left(name, rt::Len(name) - 4);
  }
  name = upperFileName(sanitizeFileStem(name) + ".RVD");
  const fs::path folder = currentDataFolder();
  const fs::path target = folder / name;
  const fs::path existing = win::findFileNoCase(folder, name);

  fs::path replaced;
  if (isFile(existing)) {
    if (!askYesNo(name + " file available!\n\nOverwrite?")) return;
    replaced = existing;
  }
  // The save question of the open problem comes before anything of the new one is made; a
  // failed save ends the command with that problem open as it was. A problem whose own file is
  // being replaced is closed without the question once its replacement exists.
  const bool replacingOpen = !replaced.empty() && active().problemFileServer && sameFile(openFile(), replaced);
  if (!replacingOpen && !askToSave()) return;
  if (!box_.addFeedCode(*details, name)) return;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!createNewFile(target, replaced)) {
    // The ration registered a moment ago goes again: no record is left without its file.
    operations::removeRationRecords(name, rt::AllTrim(details->rationCodeField));
    box_.refillRationCodes();
    return;
  }
  // The problem open before was saved or given up above: it closes without a second question.
  if (active().problemFileServer) {
    resetCombo_ = false;
    closeProblemData();
  }
  active().nutrientSystem = operations::nutrientSystemOf(details->databaseType);
  newProblem_ = true;
  if (!openFileAtPath(target.string(), "E")) newProblem_ = false;
}

bool ProblemCommands::writeSaveAsCopy(const fs::path& target, int layout) {
  // The problem is written as it stands in memory into the new file only: the file it was read
  // from stays as it was last saved, and a folder of that file that is gone or cannot be
  // written does not keep the work from being saved elsewhere.
  shell_.commitChildWindows();
  makeFileWritable(target);
  ActiveProblem written;
  std::string error;
  if (!writeProblemCopy(target, layout == 2 ? ovdLayoutFields() : rvdLayoutFields(), written,
                        error)) {
    errorBox(win::saveFailureText(target, error, "The file keeps its previous contents."));
    return false;
  }
  if (layout == 2) return true;  // the open file stays the one it was, with its changes
  // The new file becomes the open problem file; until it is open the former one stays open.
  auto server = std::make_shared<TableServer>(target, /*shared=*/true);
  if (!server->isOpen()) {
    errorBox(fileNameOf(target) + " was saved but could not be opened: " + server->status() +
             "\r\n\r\nThe problem stays open from " + fileNameOf(openFile()) + ".");
    return false;
  }
  moveProblemFile(std::move(server));
  ActiveProblem& p = active();
  p.feedChanged = p.feedListChanged = p.feedAmountChanged = p.nutrientChanged = p.ratioChanged = p.groupChanged = p.matChanged =
      p.parametersChanged = p.animalBlockChanged = p.entryModeChanged = false;
  p.parameterItems = written.parameterItems;
  return true;
}

bool ProblemCommands::saveAs() {
  if (!active().problemFileServer) return false;
  const fs::path former = openFile();
  FileRequest request;
  request.caption = "Save As";
  request.folder = currentDataFolder().string();
  request.fileName = former.string();
  request.filters = {{kDataFileFilter, "*.RVD"}, {"Vexa_Kel Data File", "*.OVD"}};
  int filter = 0;
  request.chosenFilter = &filter;
  const std::optional<std::string> chosen = chooseSaveAsName(request);
  restoreProgramFolder();

  std::string target = chosen ? sanitizeFileNameInPath(rt::AllTrim(*chosen)) : std::string();
  if (rt::IsBlank(afterLastSeparator(pathWithoutExtension(target)))) {
    prompter().status("No valid filename entered...");
    return false;
  }
  // The filter left selected decides the layout, whatever extension was typed.
  const bool ovd = filter == 1;
  target = pathWithoutExtension(target) + (ovd ? ".OVD" : ".RVD");
  const fs::path targetPath(target);
  if (sameFile(targetPath, former)) {
    prompter().status("Attempting to save an open file onto itself...");
    return false;
  }
  if (!mayReplace(targetPath, fileNameOf(targetPath) + " File available!\n\nOverwrite?",
                  MsgIcon::Stop)) {
    return false;
  }
  if (!writeSaveAsCopy(targetPath, ovd ? 2 : 1)) return false;
  prompter().status("The file was successfully saved as...");
  // The caption has one form whatever road opened the file.
  if (!ovd) setOpenCaption(targetPath);
  return true;
}

}  // namespace vexa::app
