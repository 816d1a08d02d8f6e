/*
 * Turns a reference-matrix table into an editable in-memory grid and writes it back.
 * MatrixStore::load reads every undeleted record of the opened matrix table into an ArrayServer,
 * closes the table, and keeps the file identity it read. The editing methods (insert, delete,
 * shift, typed and pasted values) change only those rows and rely on the per-kind layout and the
 * nutrient definitions for field names and number rules. saveMatrix then rebuilds the whole table
 * from the rows and puts it in place through win::replaceFile. The replacement is checked against
 * the stored identity, so a table changed since it was read is overwritten only after the user
 * agrees.
 */
#include "matrices/matrix_store.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "common/data_servers.h"
#include "common/files.h"
#include "common/number_text.h"
#include "common/turkish_text.h"
#include "matrices/nutrient_values.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "problem/openers.h"

namespace vexa::matrices {

namespace fs = std::filesystem;

namespace {

// One layout per matrix kind, built once. NRC has an empty price field and is not editable, so it
// never filters typing or accepts a paste. NASEM lists no paste-protected fields of its own.
const std::vector<MatrixEditorLayout>& layouts() {
  static const std::vector<MatrixEditorLayout> all = {
      {MatrixKind::Program,
       "Note: In this matrix; all nutrients except %DM, %CP, %NDF must be entered on a dry matter basis.", true,
       2, "YM_ADI", "FIATI", 3, 4, {"KOD", "YM_ADI", "GRUBU"}},
      {MatrixKind::Inra,
       "Note: In this matrix; all nutrients except %DM, %CP, %NDF must be entered on a dry matter basis.", true,
       4, "YM_ADI", "FIATI", 2, 2, {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI"}},
      {MatrixKind::Nasem, "Note: In this matrix; all nutrients except % FD_DM must be entered on a dry matter basis.",
       true, 4, "FD_NAME", "FD_PRICE", 2, 2, {}},
      {MatrixKind::Nrc, "", false, 2, "FeedName", "", 0, 0,
       {"FeedName", "Category", "EnEqClass", "ForageDesc"}},
  };
  return all;
}

// The paste check looks at the three lists whatever matrix is open.
bool inAnyPasteList(std::string_view field) {
  // The lists of every layout are checked, so a field name protected in one matrix is also
  // protected in any other matrix that has a field of that name.
  for (const auto& l : layouts()) {
    for (const char* f : l.pasteProtected) {
      if (rt::sameKey(f, field)) return true;
    }
  }
  return false;
}

ArrayField toArrayField(const dbf::Field& f) {
  return ArrayField{f.name, static_cast<char>(f.type), f.width, f.decimals};
}

// Anything other than a string, such as a number or a blank cell, reads as empty text.
std::string textOf(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// A blank cell counts as 0, and a string is converted with rt::Val.
double numberOf(const ArrayValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* s = std::get_if<std::string>(&v)) return rt::Val(*s);
  return 0;
}

// A whole number text: digits with one optional point or comma and a leading minus.
bool isNumberText(std::string_view text) {
  // Tracing the loop: "-12,5" has three digits and one separator, so it passes. "1.2.3" fails at
  // the second point, "1-2" fails because its minus is not first, and "-" fails because it has no
  // digit.
  const std::string t = rt::AllTrim(text);
  if (t.empty()) return false;
  int digits = 0, points = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c == '.' || c == ',') {
      if (++points > 1) return false;
    } else if (!(c == '-' && i == 0)) {
      return false;
    }
  }
  return digits > 0;
}

}  // namespace

const MatrixEditorLayout& editorLayout(MatrixKind kind) {
  for (const auto& l : layouts()) {
    if (l.kind == kind) return l;
  }
  // Each kind in the table above is found before this point is reached, so the throw fires only
  // for a kind the table lacks.
  throw std::logic_error("unknown matrix kind");
}

// Returns nullopt when the definition table cannot be opened. Only undeleted records are read, in
// table order.
std::optional<std::vector<NutrientDefinition>> readDefinitions(MatrixKind kind) {
  if (!problem::openDefinitionTable(kind)) return std::nullopt;
  std::vector<NutrientDefinition> out;
  try {
    dbf::Table& t = problem::nutrientDescSrv->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted()) continue;
      out.push_back({static_cast<int>(t.getNumber("NUM")), rt::AllTrim(t.getString("NAME")),
                     rt::AllTrim(t.getString("ABRRE")), rt::AllTrim(t.getString("UNIT")),
                     static_cast<int>(t.getNumber("DECIM"))});
    }
  } catch (const dbf::DbfError&) {
    problem::closeServer(problem::nutrientDescSrv);
    throw;
  }
  problem::closeServer(problem::nutrientDescSrv);
  return out;
}

// ---- MatrixStore -----------------------------------------------------------------------------

MatrixStore::MatrixStore(MatrixKind kind, std::vector<ArrayField> fields, std::vector<ArrayRow> rows,
                         int descriptiveFields)
    : kind_(kind),
      server_(std::make_shared<ArrayServer>(std::move(fields), std::move(rows))),
      descriptive_(descriptiveFields) {
  // The cursor starts on the first row, so a fresh store is never at eof unless it has no rows.
  server_->goTop();
}

// Returns nullptr when the opener fails; the opener itself reports why.
std::unique_ptr<MatrixStore> MatrixStore::load(MatrixKind kind) {
  if (!problem::openMatrixTable(kind)) return nullptr;
  // The wait window stands, drawn, while the rows are read.
  const std::unique_ptr<Progress> wait = prompter().startWait(kReadingCaption, kReadingText);
  // The short pause lets the wait window draw before the read blocks.
  appClock().sleepFor(std::chrono::milliseconds(200));
  EncipheredTableServer& srv = *problem::referenceMatrixServer;
  // The count of descriptive fields comes from the value the matrix selection set. Columns after
  // that many fields are nutrient columns (see definitionOf).
  const int descriptive = problem::nutrientDefinitionOffset;
  std::vector<ArrayField> fields;
  for (const auto& f : srv.table().fields()) fields.push_back(toArrayField(f));
  std::vector<ArrayRow> rows;
  dbf::Table& t = srv.table();
  rows.reserve(static_cast<std::size_t>(t.recCount()));
  for (t.goTop(); !t.eof(); t.skip()) {
    if (t.deleted()) continue;
    ArrayRow row;
    row.reserve(fields.size());
    for (int pos = 1; pos <= static_cast<int>(fields.size()); ++pos) {
      // Numeric fields are converted from their raw text. All other fields go through the server's
      // readField, and a field it cannot give becomes empty text.
      if (fields[static_cast<std::size_t>(pos - 1)].type == 'N') {
        row.emplace_back(rt::Val(t.getString(pos)));
      } else {
        row.emplace_back(srv.readField(pos).value_or(std::string{}));
      }
    }
    rows.push_back(std::move(row));
  }
  // The identity is taken before the server is closed. saveMatrix compares it with the file on
  // disk to detect changes made since this read.
  const win::FileIdentity identity = srv.identity();
  problem::closeServer(problem::referenceMatrixServer);
  auto store = std::make_unique<MatrixStore>(kind, std::move(fields), std::move(rows), descriptive);
  store->setReadIdentity(identity);
  return store;
}

int MatrixStore::priceColumn() const {
  const char* price = layout().priceField;
  // Returns 0 when the layout names no price field (NRC) or when the table lacks it.
  return *price ? server_->fieldPos(price) : 0;
}

long MatrixStore::freeCode() const {
  const char* field = kind_ == MatrixKind::Nasem ? "FD_INDEX" : kind_ == MatrixKind::Nrc ? "Code" : "KOD";
  const int pos = server_->fieldPos(field);
  if (!pos) return 0;
  double highest = 0;
  // The code is one above the highest code present. For codes 3, 7 and 5 it gives 8, and for no
  // rows it gives 1. A table without the code field gives 0.
  for (const auto& row : server_->data()) highest = std::max(highest, numberOf(row[static_cast<std::size_t>(pos - 1)]));
  return static_cast<long>(highest) + 1;
}

// A new row's code: one no other row has, so the code a feed form shows is the code the feed
// gets, and a feed keeps its code whatever is inserted, deleted or moved around it (users,
// sample rations and exports name feeds by it).
void MatrixStore::giveNewRowItsCode(long recno) {
  // recno is 1-based. Each put writes only fields the table has, so a missing field is left alone.
  auto& row = server_->data()[static_cast<std::size_t>(recno - 1)];
  auto put = [&](const char* field, ArrayValue v) {
    if (const int pos = server_->fieldPos(field)) row[static_cast<std::size_t>(pos - 1)] = std::move(v);
  };
  switch (kind_) {
    case MatrixKind::Program:
    case MatrixKind::Inra:
      put("KOD", static_cast<double>(freeCode()));
      break;
    case MatrixKind::Nasem:
      put("FD_INDEX", static_cast<double>(freeCode()));
      // NASEM rows also get a fixed UID text, padded to the UID field's width.
      put("UID", rt::PadR("NRC16F", server_->fieldLen(server_->fieldPos("UID"))));
      break;
    case MatrixKind::Nrc:
      put("Code", static_cast<double>(freeCode()));
      break;
  }
}

void MatrixStore::insertBlankFeedRow() {
  ArrayServer& s = *server_;
  // The committed pending edit lands in its own row before the rows shift under it.
  s.commit();
  // At eof or in an empty store the row is appended. Otherwise it goes in at the cursor: with 5
  // rows and the cursor on 3, the new row becomes 3 and the old row 3 becomes 4.
  long at = s.eof() || s.recCount() == 0 ? s.recCount() + 1 : s.recNo();
  auto& rows = s.data();
  rows.insert(rows.begin() + (at - 1), s.emptyRow());
  giveNewRowItsCode(at);
  s.commit();
  s.goTo(at);
  s.notify(ArrayNotify::FileChange);
}

bool MatrixStore::deleteCurrentRow() {
  ArrayServer& s = *server_;
  s.commit();
  if (s.eof() || s.recCount() == 0) return false;
  const long r = s.recNo();
  s.data().erase(s.data().begin() + (r - 1));
  s.commit();
  // The cursor stays at the same position, or moves to the new last row when the last row was
  // deleted. Deleting row 5 of 5 moves it to row 4.
  s.goTo(std::min(r, s.recCount()));
  s.notify(ArrayNotify::FileChange);
  changed_ = true;
  return true;
}

bool MatrixStore::shiftFeedRow() {
  ArrayServer& s = *server_;
  s.commit();
  const long m = marked_;
  const long c = s.recNo();
  // The mark is used up even when the move is refused, so every shift needs a fresh mark.
  marked_ = 0;
  if (m < 1 || m > s.recCount() || c < 1 || c > s.recCount() || m == c) return false;
  auto& rows = s.data();
  ArrayRow moved = std::move(rows[static_cast<std::size_t>(m - 1)]);
  rows.erase(rows.begin() + (m - 1));
  // Downwards the row lands directly above the row that had the cursor.
  const long target = c > m ? c - 1 : c;
  // Moving down from 2 with the cursor on 5: after the removal the target is 4, so the row ends up
  // just above the old row 5. Moving up from 5 to 2: the row takes position 2 and the old row 2
  // becomes 3.
  rows.insert(rows.begin() + (target - 1), std::move(moved));
  s.commit();
  s.goTo(target);
  s.notify(ArrayNotify::FileChange);
  changed_ = true;
  return true;
}

long MatrixStore::findByName(std::string_view text) const {
  // The match is a case-folded prefix on the trimmed name, and the first matching row wins.
  // Returns 0 for empty text, a missing name field or no match.
  const std::string wanted = upperTurkish(rt::AllTrim(text));
  if (wanted.empty()) return 0;
  const int pos = server_->fieldPos(layout().nameField);
  if (!pos) return 0;
  const int n = rt::Len(wanted);
  for (long r = 1; r <= server_->recCount(); ++r) {
    const std::string name = rt::AllTrim(textOf(server_->valueAt(r, pos)));
    if (rt::Len(name) < n) continue;
    if (upperTurkish(rt::Left(name, n)) == wanted) return r;
  }
  return 0;
}

bool MatrixStore::filtersTyping(int pos) const {
  if (!layout().editable) return false;
  // The pos check keeps column 0 from matching a priceColumn of 0.
  return (pos && pos == priceColumn()) || isNutrientColumn(pos);
}

const NutrientDefinition* MatrixStore::definitionOf(int pos) const {
  if (!isNutrientColumn(pos)) return nullptr;
  // The first nutrient column maps to definition 0. With 4 descriptive fields, column 5 gets
  // defs_[0]. Columns past the definitions get nullptr.
  const auto k = static_cast<std::size_t>(pos - descriptive_ - 1);
  return k < defs_.size() ? &defs_[k] : nullptr;
}

MatrixStore::Typed MatrixStore::typedValue(int pos, std::string_view typed) const {
  const std::string text = rt::AllTrim(typed);
  // Empty input is accepted as an empty value, which clears the cell.
  if (text.empty()) return {text, std::nullopt};
  const MatrixEditorLayout& l = layout();
  if (pos && pos == priceColumn()) {
    // A price keeps the decimals typed where they fit its field; else the cell refuses it.
    const int width = server_->fieldLen(pos);
    const std::optional<std::string> kept = keptTypedNumber(text, l.priceDecimals, width);
    if (!kept) {
      return {{}, "The feed ingredient \"" + feedLabel() + "\": " +
                      *typedNumberRefusal(text, l.priceDecimals, width) + " The cell keeps \"" +
                      rt::AllTrim(server_->fieldText(pos)) + "\"."};
    }
    std::string price = *kept;
    // A price field narrower than the number text (INRA-2018 FIATI, 8 wide) takes it trimmed.
    if (width < rt::Len(price)) price = rt::AllTrim(price);
    return {price, std::nullopt};
  }
  // Descriptive columns take the trimmed text as typed, with no number check.
  if (!isNutrientColumn(pos)) return {text, std::nullopt};
  const NutrientDefinition* def = definitionOf(pos);
  // A nutrient column without a definition is rounded to the layout's decimals cap and is never
  // refused.
  if (!def) {
    const auto cap = static_cast<unsigned>(l.nutrientDecimalsCap);
    return {roundedNumber(text, cap, cap), std::nullopt};
  }
  const NutrientEntry entry = typedNutrientValue(text, *def);
  if (!entry.refusal) return {entry.text, std::nullopt};
  return {{}, "The feed ingredient \"" + feedLabel() + "\": " + *entry.refusal + " The cell keeps \"" +
                  rt::AllTrim(server_->fieldText(pos)) + "\"."};
}

std::string MatrixStore::feedLabel(long recno) const {
  auto text = [&](const char* field) {
    const int pos = server_->fieldPos(field);
    return pos && recno >= 1 && recno <= rowCount() ? rt::AllTrim(textOf(server_->valueAt(recno, pos))) : std::string();
  };
  std::string label = text(layout().nameField);
  if (kind_ == MatrixKind::Inra) {
    const std::string inraCode = text("INR_FKOD");
    // INRA feeds are labelled "code-name", so feeds that share a name can be told apart.
    if (!inraCode.empty()) label = inraCode + "-" + label;
  }
  return label.empty() ? "row " + std::to_string(recno) : label;
}

std::optional<std::string> MatrixStore::widthRefusal(int pos, std::string_view value) const {
  // The untrimmed length is compared with the field width. A position outside the fields is never
  // refused here.
  if (pos < 1 || pos > server_->fieldCount() || rt::Len(value) <= server_->fieldLen(pos)) return std::nullopt;
  return "The value \"" + rt::AllTrim(value) + "\" of the feed ingredient \"" + feedLabel() +
         "\" does not fit the field " + server_->fieldName(pos) + " (" + std::to_string(server_->fieldLen(pos)) +
         " characters): the cell keeps \"" + rt::AllTrim(server_->fieldText(pos)) + "\".";
}

bool MatrixStore::acceptsPaste(int pos) const {
  return !inAnyPasteList(server_->fieldName(pos));
}

std::optional<MatrixStore::Typed> MatrixStore::pasteValue(int pos, const std::string& clip,
                                                          std::optional<int> copiedColumn) const {
  if (!layout().editable || pos < 1 || pos > server_->fieldCount()) return std::nullopt;
  if (rt::IsBlank(clip)) return std::nullopt;
  // Only a clip exactly as wide as the field is taken, which in practice means a whole cell copied
  // from a column of the same width.
  if (rt::Len(clip) != server_->fieldLen(pos)) return std::nullopt;
  // A protected column still accepts a paste of its own cells. No copied column (nullopt) counts
  // as a different column.
  if (copiedColumn != pos && !acceptsPaste(pos)) return std::nullopt;
  if (filtersTyping(pos)) {
    // A price or nutrient cell holds a number: anything else (a name copied from a column of
    // the same width) is refused, and a number is stored as typing it would store it.
    if (!isNumberText(clip)) return std::nullopt;
    return typedValue(pos, clip);
  }
  // Text columns take the clip as it is, padding included.
  return Typed{clip, std::nullopt};
}

// ---- save --------------------------------------------------------------------------------------

SaveOutcome saveMatrix(MatrixStore& store) {
  SaveOutcome out;
  store.server().commit();  // the row being edited is part of the save
  // The table is opened only to learn its path and field list, and it is closed again before the
  // replacement is written.
  if (!problem::openMatrixTable(store.kind())) return out;  // the opener has said why
  const fs::path target = problem::referenceMatrixServer->path();
  std::vector<dbf::Field> fields = problem::referenceMatrixServer->table().fields();
  problem::closeServer(problem::referenceMatrixServer);

  const ArrayServer& s = store.server();
  const std::vector<ArrayRow>& rows = s.data();
  const std::vector<std::string>& plain = problem::matrixInfo(store.kind()).plainFields;

  // A change made to the table since the store read it (a price save, a definition rebuild,
  // another program) is not overwritten without asking.
  win::ReplaceOptions options;
  // Without a read identity, no change check is made.
  if (store.readIdentity()) options.expected = &*store.readIdentity();
  options.confirmOverwrite = [&target] { return askYesNo(fileNameOf(target) + kMatrixChangedSinceRead); };

  // The new table is written under the matrix's own file name (its cipher key follows the
  // name) in a scratch folder beside the table, then moved into the replacement's place.
  const win::ReplaceResult r = win::replaceFile(target, [&](const fs::path& temp, std::string& why) {
    // A save killed here leaves the scratch folder, which the next save of the table (or the
    // next start) removes with the other leftovers of its replacement.
    const fs::path scratch = fs::path(temp.string() + win::kScratchSuffix);
    std::error_code ec;
    // Leftovers of an earlier killed save are removed before the folder is created again.
    fs::remove_all(scratch, ec);
    if (!fs::create_directory(scratch, ec)) {
      why = scratch.string() + ": " + ec.message();
      return false;
    }
    const fs::path file = scratch / target.filename();
    bool ok = false;
    try {
      dbf::Table::create(file, fields);
      {
        EncipheredTableServer srv(file, false);
        // A non-empty status means the new file could not be opened, and the failure is reported
        // as the reason.
        if (!srv.status().empty()) throw std::runtime_error(srv.status());
        srv.setUnencryptedFields(plain);
        dbf::Table& t = srv.table();
        // Where each table field sits in the store's rows (0: not held), looked up once.
        std::vector<int> from;
        from.reserve(fields.size());
        for (const dbf::Field& f : fields) from.push_back(s.fieldPos(f.name));
        for (const ArrayRow& row : rows) {
          t.appendBlank();
          for (int pos = 1; pos <= static_cast<int>(fields.size()); ++pos) {
            const dbf::Field& f = fields[static_cast<std::size_t>(pos - 1)];
            const int held = from[static_cast<std::size_t>(pos - 1)];
            const std::size_t i = static_cast<std::size_t>(held - 1);
            // Table fields that the store does not hold, or that lie beyond a short row, stay
            // blank in the new record.
            if (held == 0 || i >= row.size()) continue;
            const ArrayValue& v = row[i];
            // A blank cell is skipped, so it stays blank instead of being written as 0 or empty
            // text.
            if (std::holds_alternative<std::monostate>(v)) continue;
            if (f.type == dbf::FieldType::Numeric) {
              t.putNumber(f.name, numberOf(v));
            } else {
              // Text fields go through the enciphering server. Only the matrix kind's plain fields
              // are stored unenciphered.
              srv.writeField(pos, textOf(v));
            }
          }
        }
        // The server is closed inside this scope so the file is complete before it is renamed.
        srv.close();
      }
      // Any failure before this point leaves temp unwritten, so replaceFile gets false and the
      // target stays untouched.
      fs::rename(file, temp);
      ok = true;
    } catch (const std::exception& e) {
      why = e.what();
    }
    // The scratch folder is removed on success and on failure alike.
    fs::remove_all(scratch, ec);
    return ok;
  }, options);
  // Declining the overwrite prompt is reported apart from an error, with neither saved nor error
  // set.
  if (r.status == win::ReplaceStatus::Declined) {
    out.declined = true;
    return out;
  }
  if (!r.replaced()) {
    out.error = r.error;
    return out;
  }
  // The identity of the file just written becomes the baseline, so the next save does not mistake
  // this save for an outside change.
  store.setReadIdentity(r.identity);
  out.saved = true;
  return out;
}

}  // namespace vexa::matrices
