// The reader and writer on the open problem file, the conversion of old files and the look-ups
// in a reference matrix: the parts of the problem code that go through the table layer.
#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/prompt/prompter.h"
#include "platform/win/folders.h"
#include "common/data_servers.h"
#include "problem/matrix_edits.h"
#include "problem/problem_layout.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"

namespace vexa::problem {

namespace {

std::function<void(long)>& writeHook() {
  static std::function<void(long)> hook;
  return hook;
}

void copyFlags(const ActiveProblem& from, ActiveProblem& to) {
  to.feedChanged = from.feedChanged;
  to.feedListChanged = from.feedListChanged;
  to.feedAmountChanged = from.feedAmountChanged;
  to.nutrientChanged = from.nutrientChanged;
  to.ratioChanged = from.ratioChanged;
  to.groupChanged = from.groupChanged;
  to.matChanged = from.matChanged;
  to.parametersChanged = from.parametersChanged;
  to.animalBlockChanged = from.animalBlockChanged;
  to.entryModeChanged = from.entryModeChanged;
}

// Loads a problem file's records and refuses a table that is not a problem file.
bool loadProblemImage(const std::function<RecordImage()>& load, const std::string& name,
                      RecordImage& image, std::string& error) {
  try {
    image = load();
  } catch (const std::exception& e) {
    error = "The problem file " + name + " cannot be read:\r\n\r\n" + e.what();
    return false;
  }
  const LayoutCheck layout = checkLayout(image.fields);
  if (layout.kind == LayoutKind::Foreign) {
    error = name + " is not a problem data file (" + layout.reason + ").";
    return false;
  }
  return true;
}

}  // namespace

// --- reader ---------------------------------------------------------------------------------

ProblemReader::ProblemReader() {
  ActiveProblem& active = activeProblem();
  const auto server = active.problemFileServer;
  if (!server || !server->isOpen()) {
    readStatus = 0;
    errorText = "No problem file is open.";
    return;
  }
  RecordImage image;
  if (!loadProblemImage([&] { return loadImage(server->table()); }, server->label(), image,
                        errorText)) {
    readStatus = 0;
    errorBox(errorText);
    return;
  }
  // Read into a copy: only a complete read replaces the active problem.
  ActiveProblem fresh = active;
  ProblemReader reader(image, fresh);
  readStatus = reader.readStatus;
  omissionNotice = reader.omissionNotice;
  inraLabels_ = std::move(reader.inraLabels_);
  if (readStatus == 1) {
    active = std::move(fresh);
    mendActivityGroups();
  }
  if (readStatus == 1 && !omissionNotice.empty()) errorBox(server->label() + ": " + omissionNotice);
}

// --- writer ---------------------------------------------------------------------------------

void ProblemWriter::setWriteHook(std::function<void(long)> hook) { writeHook() = std::move(hook); }

ProblemWriter::ProblemWriter() {
  ActiveProblem& active = activeProblem();
  const auto server = active.problemFileServer;
  if (!server || !server->isOpen()) {
    fail("No problem file is open.");
    return;
  }
  const std::string name = server->label();
  if (!active.anyChanged()) {
    try {
      server->table().commit();
    } catch (const std::exception& e) {
      fail(e.what());
      errorBox(win::saveFailureText(server->path(), error_));
    }
    return;
  }
  std::string error;
  if (!loadProblemImage([&] { return loadImage(server->table()); }, name, image_, error)) {
    fail(error);
    errorBox(error);
    return;
  }
  work_ = active;
  work_.problemFileServer.reset();
  if (checkLayout(image_.fields).kind == LayoutKind::Old) {
    // A file of an earlier layout is stored in the current one, every section anew.
    image_ = withFields(image_, rvdLayoutFields());
    work_.setAllChanged();
  }
  build();
  if (!error_.empty()) {
    errorBox("Could not save " + name + ":\r\n\r\n" + error_ + "\r\n\r\nNothing was written.");
    return;
  }
  // Another program may have saved the file since it was opened: its version is not replaced
  // without asking, or the sections it changed would silently go back to what was read here.
  win::ReplaceOptions options;
  options.expected = &server->identity();
  options.confirmOverwrite = [&name, &server] {
    std::error_code ec;
    const std::filesystem::path folder = server->path().parent_path();
    // A folder that is gone cannot be written: the save goes on to fail and say so.
    if (!std::filesystem::is_directory(folder, ec)) return true;
    if (!std::filesystem::exists(server->path(), ec)) {
      return askYesNo(name + " is no longer in " + folder.string() +
                      ": another program deleted or moved it after it was opened.\r\n\r\n"
                      "Save the problem there as it is here?");
    }
    return askYesNo(name + " was changed by another program after it was opened.\r\n\r\n"
                    "Overwrite it with the problem as it is here?");
  };
  try {
    if (storeImage(server->path(), image_, writeHook(), options).status == win::ReplaceStatus::Declined) {
      std::error_code ec;
      fail(name + (std::filesystem::exists(server->path(), ec) ? " was changed by another program"
                                                                : " is no longer there") +
           "; it was not saved.");
      return;
    }
  } catch (const std::exception& e) {
    fail(e.what());
    errorBox(win::saveFailureText(server->path(), error_));
    return;
  }
  // The file was replaced: the open server goes over to the new one.
  auto reopened = std::make_shared<TableServer>(server->path(), /*shared=*/true);
  copyFlags(work_, active);
  active.parameterItems = work_.parameterItems;
  if (reopened->isOpen()) {
    active.problemFileServer = std::move(reopened);
  } else {
    // The old server still reads the contents from before this save: the next save must then
    // write every section from memory, or it would bring back what this one replaced.
    active.setAllChanged();
    errorBox(name + " was saved but could not be opened again: " + reopened->status());
  }
}

bool writeProblemCopy(const std::filesystem::path& target, const std::vector<dbf::Field>& fields,
                      ActiveProblem& written, std::string& error) {
  ActiveProblem problem = activeProblem();
  problem.problemFileServer.reset();
  problem.setAllChanged();
  RecordImage fresh;
  fresh.fields = fields;
  ProblemWriter writer(problem, std::move(fresh));
  if (!writer.succeeded()) {
    error = writer.errorText();
    return false;
  }
  try {
    storeImage(target, writer.image(), writeHook());
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  written = writer.problemAfter();
  return true;
}

// --- conversion -----------------------------------------------------------------------------

bool convertOldProblemFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  RecordImage old;
  std::string error;
  if (!loadProblemImage([&] { return loadImage(file); }, name, old, error)) {
    errorBox(error);
    return false;
  }
  ActiveProblem problem = activeProblem();
  problem.problemFileServer.reset();
  ProblemReader reader(old, problem, /*readyMatrix=*/false);
  // No solve has been run on this file: the writer keeps the saved solutions it holds, whatever
  // the problem closed before it had solved.
  problem.solutionCount = 0;
  problem.setAllChanged();
  RecordImage fresh;
  fresh.fields = rvdLayoutFields();
  ProblemWriter writer(problem, std::move(fresh));
  if (!writer.succeeded()) {
    errorBox("Could not convert " + name + ":\r\n\r\n" + writer.errorText());
    return false;
  }
  try {
    storeImage(file, writer.image(), writeHook());
  } catch (const std::exception& e) {
    errorBox("Could not convert " + name + ":\r\n\r\n" + win::failureReason(e.what()) +
             "\r\n\r\nThe file keeps its previous contents.");
    return false;
  }
  return true;
}

}  // namespace vexa::problem
