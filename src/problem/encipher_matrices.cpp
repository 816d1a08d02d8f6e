/*
 * Converts a reference matrix table whose values are stored plain into one whose values are
 * enciphered. encipherMatrix opens the kind's table through EncipheredTableServer, sets its plain
 * fields, and judgeTable walks the live records until judgeRecord can tell plain from enciphered.
 * It does this by comparing sampled values as stored with the same values read back through the
 * server. Only a table judged plain is read whole, written enciphered into a ScratchFolder and
 * renamed over the original after the server is closed. Any dbf::DbfError raised during the
 * rewrite becomes WriteFailed, with a message to the user.
 */
#include "problem/encipher_matrices.h"

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/files.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "common/data_servers.h"

namespace fs = std::filesystem;

namespace vexa::problem {

namespace {

// The text and starting position used for each matrix kind: the first sampled field (1-based) and
// the two messages shown to the user.
struct EncipherTexts {
  int firstSampled;  // sampled field positions: this one and the seven after it
  const char* missing;
  const char* failed;
};

EncipherTexts encipherTexts(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Program:
      return {8, "There is no MATKUMAD7.DBF file..!", "Failed to open data file MATKUMAD7.DBF! : "};
    case MatrixKind::Nrc:
      return {8, "There is no ONRC01KUMAD.DBF file..!", "ONRC01KUMAD.DBF data file could not be opened! : "};
    case MatrixKind::Inra:
      return {9, "There is no IFUSKUMAD.DBF file..!", "Failed to open data file IFUSKUMAD.DBF! : "};
    case MatrixKind::Nasem:
      return {9, "There is no NASEMKUMAD.DBF file..!", "NASEMKUMAD.DBF file could not be opened! : "};
  }
  // Reached only for a value outside the enumerators; it gives empty messages.
  return {8, "", ""};
}

constexpr int kSampledFields = 8;
constexpr int kSampledValues = 3;

enum class Judgement { Plain, Enciphered, Unknown };

// Judges the current record by up to three non-blank sampled values, as stored and deciphered.
Judgement judgeRecord(const EncipheredTableServer& server, int firstSampled) {
  const dbf::Table& t = server.table();
  std::string stored;
  std::string deciphered;
  int counted = 0;
  // Positions are 1-based, so fields()[pos - 1] is the field at pos. With firstSampled 8 the
  // window is 8 to 15, clipped at fieldCount. Only non-blank character fields count, and the loop
  // stops after three of them.
  for (int pos = firstSampled; pos < firstSampled + kSampledFields && pos <= t.fieldCount(); ++pos) {
    if (t.fields()[pos - 1].type != dbf::FieldType::Character) continue;
    const std::string value = rt::AllTrim(t.getString(pos));
    if (rt::IsBlank(value)) continue;
    stored += value;
    deciphered += rt::AllTrim(server.readField(pos).value_or(""));
    if (++counted == kSampledValues) break;
  }
  if (stored.empty()) return Judgement::Unknown;
  const bool storedPlain = !looksEnciphered(stored);
  const bool decipheredPlain = !looksEnciphered(deciphered);
  // A record counts as plain when its stored text reads as a number but its deciphered text does
  // not, and as enciphered in the opposite case. When both read the same way, the record cannot
  // tell.
  if (storedPlain && !decipheredPlain) return Judgement::Plain;
  if (!storedPlain && decipheredPlain) return Judgement::Enciphered;
  return Judgement::Unknown;
}

Judgement judgeTable(EncipheredTableServer& server, int firstSampled) {
  dbf::Table& t = server.table();
  // Returns at the first record that tells, so later records are never looked at.
  for (t.goTop(); !t.eof(); t.skip()) {
    if (t.deleted()) continue;
    const Judgement j = judgeRecord(server, firstSampled);
    if (j != Judgement::Unknown) return j;
  }
  return Judgement::Unknown;
}

using Rows = std::vector<std::vector<std::string>>;

// Every live record's values as stored, field by field.
Rows readRows(dbf::Table& t) {
  Rows rows;
  for (t.goTop(); !t.eof(); t.skip()) {
    if (t.deleted()) continue;
    std::vector<std::string>& row = rows.emplace_back();
    // getString reads values as stored; in a table judged plain these are the plain values that
    // writeEnciphered then writes through an enciphering server.
    for (int pos = 1; pos <= t.fieldCount(); ++pos) row.push_back(t.getString(pos));
  }
  return rows;
}

// A folder beside the table that is removed with everything in it when the object goes.
class ScratchFolder {
 public:
  // The folder sits beside the table so that the later rename stays within one directory. Any
  // leftover folder from an earlier run is removed first, and only a failure to create the folder
  // is reported.
  explicit ScratchFolder(const fs::path& table) : path_(table.parent_path() / ("." + table.filename().string() + ".encipher")) {
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directory(path_, ec);
    if (ec) throw dbf::DbfError(path_, "cannot create a work folder: " + ec.message());
  }
  // Removes the fresh table too when the rename did not happen, so a failed rewrite leaves nothing
  // behind.
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Writes the rows enciphered into a new table of the same layout and name in `scratch`.
void writeEnciphered(const fs::path& file, const std::vector<dbf::Field>& fields, const Rows& rows) {
  dbf::Table::create(file, fields);
  EncipheredTableServer out(file, false, false);
  if (!out.status().empty()) throw dbf::DbfError(file, out.status());
  for (const auto& row : rows) {
    if (!out.appendBlankRecord()) throw dbf::DbfError(file, "a record could not be added");
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Values are written by 1-based field position in the order they were read, so the new
      // table's layout must equal the old one's.
      if (!out.writeField(static_cast<int>(i) + 1, row[i])) throw dbf::DbfError(file, "a value could not be written");
    }
  }
  // Committed before closing so that every appended record reaches the file before the rename.
  out->commit();
  out.close();
}

}  // namespace

bool looksEnciphered(std::string_view sample) {
  // "12.500", "-0.25" and "1,5" give false; any letter or blank gives true.
  return sample.find_first_not_of("0123456789.,-+") != std::string_view::npos;
}

EncipherResult encipherMatrix(MatrixKind kind) {
  const EncipherTexts texts = encipherTexts(kind);
  const fs::path path = matrixTablePath(currentFolder(), kind);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    infoBox(texts.missing, "Warning...");
    return EncipherResult::Missing;
  }
  // Made writable before opening, since a table judged plain is replaced afterwards.
  makeFileWritable(path);
  auto server = std::make_unique<EncipheredTableServer>(path, false, false);
  if (!server->status().empty()) {
    errorBox(texts.failed + server->status());
    return EncipherResult::OpenFailed;
  }
  // Set before judging, because judgeRecord's deciphered reads go through this server.
  server->setUnencryptedFields(matrixInfo(kind).plainFields);
  const Judgement judgement = judgeTable(*server, texts.firstSampled);
  // Both AlreadyEnciphered and Undecided close the table without writing to it.
  if (judgement != Judgement::Plain) {
    server->close();
    return judgement == Judgement::Enciphered ? EncipherResult::AlreadyEnciphered : EncipherResult::Undecided;
  }
  try {
    const std::vector<dbf::Field> fields = server->table().fields();
    // The layout and every row are taken while the server is still open; after the server closes
    // below, only these copies are used.
    const Rows rows = readRows(server->table());
    // Created inside the try so that its DbfError is caught, and its destructor clears the folder
    // on every way out of the block.
    ScratchFolder scratch(path);
    const fs::path fresh = scratch.path() / path.filename();
    writeEnciphered(fresh, fields, rows);
    // The original's permissions are read before it is replaced, and applied to the new table only
    // if they could be read.
    const fs::perms perms = fs::status(path, ec).permissions();
    // Closed before the rename so the table is not held open while it is replaced.
    server->close();
    if (!ec) fs::permissions(fresh, perms, ec);
    fs::rename(fresh, path, ec);
    if (ec) throw dbf::DbfError(path, "the enciphered table could not replace it: " + ec.message());
  } catch (const dbf::DbfError& e) {
    server->close();
    errorBox(path.filename().string() + " could not be enciphered; it was left as it was.\r\n" + e.what());
    return EncipherResult::WriteFailed;
  }
  return EncipherResult::Converted;
}

// These wrappers discard the result; the user has already been told about the failures that need
// it.
void encipherStandardMatrix() { encipherMatrix(MatrixKind::Program); }
void encipherNrc2001Matrix() { encipherMatrix(MatrixKind::Nrc); }
void encipherInraMatrix() { encipherMatrix(MatrixKind::Inra); }
void encipherNasemMatrix() { encipherMatrix(MatrixKind::Nasem); }

// Each conversion stands alone: a failure in one does not stop the ones after it.
void encipherOperationMatrices() {
  encipherStandardMatrix();
  encipherNrc2001Matrix();
  encipherInraMatrix();
  encipherNasemMatrix();
}

}  // namespace vexa::problem
