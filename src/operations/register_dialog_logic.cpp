/*
 * Holds the logic of the ration register dialog. In List mode the dialog shows the live records of
 * the current register for deletion. In Add mode it shows the .RVD problem files in the current
 * data folder that no record names, so their details can be filled in. start reads the register,
 * refills rationCodeList and builds rows_, with order_ giving each listed row's position in the
 * register. complete and deleteRow change rows_, and deleteRow notes each removed row in deleted_.
 * save reads the register again, checks its file identity, deletes the problem files of rows
 * marked for that, and writes the whole new record set through storeImage. changed_ and saved tell
 * askToSave and callers what is left to write.
 */
#include "operations/register_dialog_logic.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "common/files.h"
#include "common/operation_state.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "common/data_servers.h"
#include "problem/item_list.h"
#include "problem/openers.h"
#include "problem/problem_layout.h"
#include "common/record_image.h"

namespace vexa::operations {

namespace fs = std::filesystem;
using problem::rationRegisterServer;

namespace {

std::string trimmed(const dbf::Table& t, const char* field) { return rt::AllTrim(t.getString(field)); }

RegisterRow readRow(const dbf::Table& t) {
  // The values follow RegisterRow's member order: code, database, name, start, finish, file. Dates
  // are read from their stored form with SToD.
  return {trimmed(t, "RASCODE"), trimmed(t, "RASVTYPE"), trimmed(t, "RASNAME"),
          rt::SToD(t.getString("STRTDATE")), rt::SToD(t.getString("FINIDATE")),
          trimmed(t, "FILENAME")};
}

// The date as the dialog's date edits show it; an empty date gives an empty text.
std::string dateText(rt::Date d) { return d.isEmpty() ? std::string() : rt::DToC(d); }

// A row is written to the register only with both a code and a name.
bool writable(const RegisterRow& r) { return !rt::IsBlank(r.rationCode) && !rt::IsBlank(r.rationName); }

void putRow(RecordImage& image, long rec, const RegisterRow& r) {
  image.put(rec, "RASCODE", r.rationCode);
  image.put(rec, "RASNAME", r.rationName);
  image.put(rec, "RASVTYPE", r.rationDatabase);
  // Dates are written with DToS, the form readRow reads back with SToD.
  image.put(rec, "STRTDATE", rt::DToS(r.startDate));
  image.put(rec, "FINIDATE", rt::DToS(r.finishDate));
  image.put(rec, "FILENAME", r.rationFileName);
}

// The current register as it stands: its path, its fields and its live records. False when it
// cannot be opened or read (said why).
struct RegisterContents {
  // The register's path, used both for the identity check and as the target of storeImage.
  fs::path file;
  std::vector<dbf::Field> fields;
  std::vector<RegisterRow> records;
};
// Only records not marked deleted are collected. After a read error `out` may hold some records,
// but false is returned.
bool readRegister(RegisterContents& out) {
  if (!problem::openRationRegister()) return false;
  bool ok = true;
  try {
    dbf::Table& t = rationRegisterServer->table();
    out.file = rationRegisterServer->path();
    out.fields = t.fields();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.deleted()) out.records.push_back(readRow(t));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    ok = false;
  }
  problem::closeServer(rationRegisterServer);
  return ok;
}

// Deletes a problem file; true when no file is left at its place.
bool deleteProblemFile(const fs::path& file) {
  std::error_code ec;
  // A file that is already gone counts as deleted.
  if (!fs::exists(file, ec)) return true;
  // deleteTableFile is tried first and a plain remove second; success is judged only by whether
  // the file is still there.
  deleteTableFile(file);
  if (fs::exists(file, ec)) fs::remove(file, ec);
  return !fs::exists(file, ec);
}

}  // namespace

std::string problemFileDatabase(const fs::path& problemFile) {
  // Opened read-only and not shared; an unreadable file gives "" rather than a database.
  TableServer server(problemFile, /*shared=*/false, /*readOnly=*/true);
  if (!server.isOpen()) return {};
  std::vector<std::string> items;
  try {
    dbf::Table& t = server.table();
    for (t.goTop(); !t.eof(); t.skip()) {
      // Looks for the record whose matrix field holds kPrmMarker; the items are in the record that
      // follows it.
      if (rt::AllTrim(t.getString(problem::fld::kFeedNutrientMatrixField)) != problem::kPrmMarker) continue;
      t.skip();
      if (!t.eof()) items = problem::splitItems(t.getString(problem::fld::kFeedNutrientMatrixField));
      break;
    }
  } catch (const dbf::DbfError&) {
    return {};  // a table without the matrix column is no problem file
  }
  // A ninth item (index 7) other than "2" means NRC. Fewer than eight items, or no marker record,
  // gives INRA; for example, a file without the marker row is listed as "INRA".
  const bool standard = items.size() >= 8 && rt::AllTrim(items[7]) != "2";
  return standard ? kDatabaseNrc : kDatabaseInra;
}

const char* RationRegisterLogic::caption() const {
  return mode_ == Mode::List ? "Registered Ration Informations"
                             : "Add Missing Ration Information Dialog";
}

bool RationRegisterLogic::start() {
  // The shared list is cleared first, so codes from an earlier dialog session do not remain.
  rationCodeList.clear();
  rows_.clear();
  order_.clear();
  deleted_.clear();
  changed_ = false;
  RegisterContents contents;
  if (!readRegister(contents)) {
    saved = false;
    return false;
  }
  // Remembered so that a List-mode save can tell whether another program changed the register
  // since this read.
  readIdentity_ = win::fileIdentity(contents.file);
  std::vector<RegisterRow>& records = contents.records;
  std::vector<std::string> registeredFiles;
  for (const RegisterRow& r : records) {
    // Only records with both a file name and a code count as registered, for codes and files
    // alike.
    if (!r.rationFileName.empty() && !r.rationCode.empty()) {
      rationCodeList.push_back(r.rationCode);
      registeredFiles.push_back(foldCase(r.rationFileName));
    }
  }

  if (mode_ == Mode::List) {
    rows_ = std::move(records);
    // In List mode the rows are the live records in register order, so order_[i] starts out equal
    // to i.
    for (std::size_t i = 0; i < rows_.size(); ++i) order_.push_back(i);
    return true;
  }
  const fs::path folder = currentDataFolder();
  for (const fs::path& file : win::listFiles(folder, "*.RVD")) {
    const std::string name = file.filename().string();
    // Names are compared folded, so a file whose name differs only in letter case still counts as
    // registered.
    if (std::find(registeredFiles.begin(), registeredFiles.end(), foldCase(name)) !=
        registeredFiles.end()) {
      continue;
    }
    RegisterRow row;
    row.rationFileName = name;
    rows_.push_back(std::move(row));
  }
  // In Add mode an empty list ends start with a message, so the dialog is not shown.
  if (rows_.empty()) {
    infoBox("There is no ration file with missing information!", "Warning...");
    return false;
  }
  // The database is guessed from each file's contents; a file that cannot be read gets "".
  for (RegisterRow& r : rows_) r.rationDatabase = problemFileDatabase(folder / r.rationFileName);
  return true;
}

RationDetails RationRegisterLogic::detailsOf(std::size_t row) const {
  // at() throws std::out_of_range for a row beyond the list.
  const RegisterRow& r = rows_.at(row);
  return {rt::AllTrim(r.rationCode), rt::AllTrim(r.rationName),  rt::AllTrim(r.rationDatabase),
          dateText(r.startDate),   dateText(r.finishDate), rt::AllTrim(r.rationFileName)};
}

void RationRegisterLogic::complete(std::size_t row, const RationDetails& d) {
  RegisterRow& r = rows_.at(row);
  // The file name is not taken from `d`: the row keeps the name it was listed with.
  r.rationCode = d.rationCodeField;
  r.rationName = d.rationNameField;
  r.rationDatabase = d.databaseType;
  r.startDate = rt::CToD(d.startDate);
  r.finishDate = rt::CToD(d.endDate);
  changed_ = true;
}

bool RationRegisterLogic::deleteRow(std::size_t row) {
  // A row beyond the list is refused without a prompt.
  if (row >= rows_.size()) return false;
  bool deleteFile = false;
  if (mode_ == Mode::List) {
    // The record's problem file goes with it unless the user keeps it.
    const std::string file = rt::AllTrim(rows_[row].rationFileName);
    const Answer a = prompter().message(
        "Warning...",
        "The selected ration record is being deleted!\n\nIts problem file " + file + " in " +
            currentDataFolder().string() + " is deleted with it when you save.\n\n"
            "Yes: delete the record and the file " + file + ".\n"
            "No: delete the record and keep the file.\n"
            "Cancel: delete nothing.",
        MsgButtons::YesNoCancel, MsgIcon::Question);
    // Cancel, or any answer other than Yes or No, deletes nothing.
    if (a != Answer::Yes && a != Answer::No) return false;
    deleteFile = a == Answer::Yes;
  } else if (!askYesNo("The selected ration record is being deleted!")) {
    return false;
  }
  // The slot keeps the row's register position. In Add mode order_ is empty, so the row index is
  // stored, but the Add branch of save does not use deleted_.
  deleted_.push_back({rows_[row], row < order_.size() ? order_[row] : row, deleteFile});
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  // order_ is erased at the same index, so rows_[i] and order_[i] stay paired.
  if (row < order_.size()) order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(row));
  changed_ = true;
  return true;
}

RationRegisterLogic::SaveOutcome RationRegisterLogic::save() {
  if (!changed_) {
    infoBox("No changes were made!", "Warning...");
    return SaveOutcome::NoChanges;
  }
  RegisterContents contents;
  // The register is read again so the write is based on its current fields and records.
  if (!readRegister(contents)) {
    saved = false;
    return SaveOutcome::Failed;
  }
  const fs::path& registerFile = contents.file;
  // The list mode writes the rows read when the dialog opened; the add mode adds its rows to
  // the records just read.
  win::FileIdentity read = mode_ == Mode::List ? readIdentity_ : win::fileIdentity(registerFile);
  const auto confirmOverwrite = [&registerFile] {
    return askYesNo(fileNameOf(registerFile) + " was changed by another program after it was read.\r\n\r\n"
                    "Overwrite it with these records?");
  };
  // Asked before any problem file of a deleted row is deleted.
  if (win::fileIdentity(registerFile) != read) {
    if (!confirmOverwrite()) {
      saved = false;
      return SaveOutcome::Failed;
    }
    // Once the user agrees, the new identity becomes the one storeImage expects.
    read = win::fileIdentity(registerFile);
  }
  RecordImage image;
  image.fields = contents.fields;
  std::vector<RegisterRow>& kept = contents.records;  // the records that stay as they are

  std::vector<RegisterRow> next;
  if (mode_ == Mode::Add) {
    // Add mode keeps all current records and appends the completed rows. Rows still lacking a code
    // or name are dropped, so their files stay unregistered.
    next = std::move(kept);
    for (const RegisterRow& r : rows_) {
      if (writable(r)) next.push_back(r);
    }
  } else {
    // The rows left, and the deleted rows whose problem file could not be deleted, in the
    // register's order.
    std::vector<Slot> slots;
    // In List mode the written records come from rows_, not from the records just read.
    for (std::size_t i = 0; i < rows_.size(); ++i) slots.push_back({rows_[i], order_[i]});
    std::string undeleted;
    for (const Slot& s : deleted_) {
      if (!s.deleteFile) continue;  // the record goes, its file stays
      // The file is found without regard to letter case, so the name on disk may differ from the
      // stored name.
      const fs::path file = win::findFileNoCase(currentDataFolder(), rt::AllTrim(s.row.rationFileName));
      if (deleteProblemFile(file)) continue;
      // The slot goes back into the list, so the record of a file that could not be deleted is
      // written again.
      slots.push_back(s);
      undeleted += "\r\n" + file.string();
    }
    // A stable sort by register position puts restored records back in place. For example, kept
    // slots 0 and 2 plus a restored slot 1 are written as 0, 1, 2.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const Slot& a, const Slot& b) { return a.order < b.order; });
    for (const Slot& s : slots) {
      if (writable(s.row)) next.push_back(s.row);
    }
    if (!undeleted.empty()) {
      errorBox("These problem files could not be deleted; their rations stay registered:" +
               undeleted);
    }
  }

  for (const RegisterRow& r : next) {
    // The image is built from nothing, so the register ends up holding exactly the records in
    // `next`.
    image.appendBlank();
    putRow(image, image.count() - 1, r);
  }
  win::ReplaceOptions options;
  // storeImage compares the file with this identity and calls confirmOverwrite when it differs.
  options.expected = &read;
  options.confirmOverwrite = confirmOverwrite;
  try {
    // When the user declines, changed_ and deleted_ are kept, so the changes can still be saved
    // later.
    if (storeImage(registerFile, image, {}, options).status == win::ReplaceStatus::Declined) {
      saved = false;
      return SaveOutcome::Failed;
    }
  } catch (const std::exception& e) {
    errorBox(win::saveFailureText(registerFile, e.what(), "The register keeps its previous contents."));
    saved = false;
    return SaveOutcome::Failed;
  }
  // The flags are reset only after a successful write.
  deleted_.clear();
  changed_ = false;
  saved = true;
  return SaveOutcome::Saved;
}

void RationRegisterLogic::askToSave() {
  // saved starts false, so declining to save, or a failed save, leaves it false; save sets it to
  // true on success.
  saved = false;
  if (changed_ && askYesNo("There is a change in ration data.\n\nDo you want to save?")) save();
}

}  // namespace vexa::operations
