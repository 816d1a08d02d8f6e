#include "platform/arrays/array_server.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <system_error>

#include "platform/arrays/array_cells.h"
#include "platform/dbf/dbf.h"
#include "platform/rt/dates.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

constexpr long kMaxAppendRows = 65535;

using arrays::cellOf;
using arrays::fileMessage;

// A date read the way the run time reads dates: eight digits year, month, day (as tables and
// exports store it) or day/month/year as typed ("01.02.2024", "1-2-2024", "1/2/24").
ArrayDate parseDate(std::string_view text) {
  const std::string t = rt::AllTrim(text);
  const rt::Date d = t.size() == 8 && t.find_first_not_of("0123456789") == std::string::npos
                         ? rt::SToD(t)
                         : rt::CToD(t);
  if (d.isEmpty()) return {};
  return ArrayDate{d.year(), d.month(), d.day()};
}

rt::Date toDate(const ArrayDate& d) {
  return d.empty() ? rt::Date() : rt::Date::fromYmd(d.year, d.month, d.day);
}

// Eight digits year, month, day; 8 blanks for the empty date.
std::string dateDigits(const ArrayDate& d) { return rt::DToS(toDate(d)); }

// Day/month/year as the program shows dates.
std::string dateText(const ArrayDate& d) { return rt::DToC(toDate(d)); }

// A number as text, without padding; the program's one rounding and formatter.
std::string numberText(double value, int decimals) {
  return rt::Str(value, 0, std::clamp(decimals, 0, 15));
}

// A value of any kind as plain text, for a field whose type does not match it.
std::string looseText(const ArrayValue& v, int decimals) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<double>(&v)) return numberText(*n, decimals);
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  if (auto d = std::get_if<ArrayDate>(&v)) return dateDigits(*d);
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, shape, buffer

ArrayServer::ArrayServer(std::vector<ArrayField> structure, std::vector<ArrayRow> rows)
    : structure_(std::move(structure)), rows_(std::move(rows)) {
  for (int i = 1; i <= fieldCount(); ++i) defaults_.push_back(defaultValue(i));
  validators_.resize(structure_.size());
  syncShape();
  recNo_ = 1;
  if (!rows_.empty()) {
    loadBufferCopy();
  } else {
    bof_ = eof_ = true;
  }
}

// Takes in rows that a caller added or removed through data(): new rows are filled up with
// default values and carry no deletion mark; the pointer stays inside the table.
void ArrayServer::syncShape() {
  if (deleted_.size() != rows_.size()) {
    for (std::size_t r = std::min(deleted_.size(), rows_.size()); r < rows_.size(); ++r) {
      ArrayRow& row = rows_[r];
      for (std::size_t i = row.size(); i < defaults_.size(); ++i) row.push_back(defaults_[i]);
    }
    deleted_.resize(rows_.size(), false);
  }
  const long count = recCount();
  if (count == 0) {
    bof_ = eof_ = true;
    if (recNo_ > 1) recNo_ = 1;
  } else if (eof_ || recNo_ > count || recNo_ < 1) {
    // Rows added through data() to an empty table, or rows removed under the pointer.
    recNo_ = count + 1;
    eof_ = true;
  }
  if (static_cast<std::size_t>(locked_) > rows_.size()) locked_ = 0;
}

ArrayRow* ArrayServer::currentRow() {
  if (eof_ || recNo_ < 1 || recNo_ > recCount()) return nullptr;
  return bufferIsRow_ ? &rows_[static_cast<std::size_t>(recNo_ - 1)] : &buffer_;
}

const ArrayRow* ArrayServer::currentRow() const {
  return const_cast<ArrayServer*>(this)->currentRow();
}

void ArrayServer::loadBufferCopy() {
  if (recNo_ >= 1 && recNo_ <= recCount()) buffer_ = rows_[static_cast<std::size_t>(recNo_ - 1)];
  bufferIsRow_ = false;
}

void ArrayServer::aliasBuffer() {
  buffer_.clear();
  bufferIsRow_ = true;
}

void ArrayServer::writeBack() {
  if (eof_ || recNo_ < 1 || recNo_ > recCount()) return;
  if (!bufferIsRow_) rows_[static_cast<std::size_t>(recNo_ - 1)] = std::move(buffer_);
  aliasBuffer();
}

// ---------------------------------------------------------------------------------------------
// Fields

int ArrayServer::fieldPos(int pos) const { return pos >= 1 && pos <= fieldCount() ? pos : 0; }

int ArrayServer::fieldPos(std::string_view name) const {
  // Field names hold no blanks, so a name with blanks around names no field; otherwise names
  // compare as keys.
  if (rt::AllTrim(name).size() != name.size()) return 0;
  for (int i = 0; i < fieldCount(); ++i) {
    if (rt::sameKey(structure_[static_cast<std::size_t>(i)].name, name)) return i + 1;
  }
  return 0;
}

std::string ArrayServer::fieldName(int pos) const {
  return fieldPos(pos) ? structure_[static_cast<std::size_t>(pos - 1)].name : std::string();
}

int ArrayServer::fieldLen(int pos) const {
  return fieldPos(pos) ? structure_[static_cast<std::size_t>(pos - 1)].length : 0;
}

ArrayValue ArrayServer::fieldGet(int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayRow* row = currentRow();
  if (!row || static_cast<std::size_t>(pos) > row->size()) return defaultValue(pos);
  return (*row)[static_cast<std::size_t>(pos - 1)];
}

std::string ArrayServer::fieldGetFormatted(int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  ArrayValue v = fieldGet(pos);
  switch (f.type) {
    case 'N':
      if (auto n = std::get_if<double>(&v)) return rt::Str(*n, f.length, std::clamp(f.decimals, 0, 15));
      break;
    case 'D':
      if (auto d = std::get_if<ArrayDate>(&v)) return dateText(*d);
      break;
    default:
      break;
  }
  return looseText(v, f.decimals);
}

std::string ArrayServer::fieldText(int pos) const {
  ArrayValue v = fieldGet(pos);
  if (auto s = std::get_if<std::string>(&v)) return *s;
  return fieldGetFormatted(pos);
}

ArrayValue ArrayServer::fieldPut(int pos, ArrayValue value) {
  syncShape();
  if (!fieldPos(pos)) return {};
  ArrayRow* row = currentRow();
  const auto idx = static_cast<std::size_t>(pos - 1);
  if (!row || idx >= row->size()) return defaultValue(pos);
  if (validators_[idx] && !validators_[idx](value)) return defaultValue(pos);
  (*row)[idx] = value;
  notify(ArrayNotify::FieldChange, rt::Upper(structure_[idx].name));
  return value;
}

void ArrayServer::setFieldValidator(int pos, FieldValidator validator) {
  if (fieldPos(pos)) validators_[static_cast<std::size_t>(pos - 1)] = std::move(validator);
}

ArrayValue ArrayServer::valueAt(long recno, int pos) const {
  if (!fieldPos(pos) || recno < 1 || recno > recCount()) return {};
  const ArrayRow* row =
      (recno == recNo_ && !eof_) ? currentRow() : &rows_[static_cast<std::size_t>(recno - 1)];
  if (!row || static_cast<std::size_t>(pos) > row->size()) return {};
  return (*row)[static_cast<std::size_t>(pos - 1)];
}

ArrayValue ArrayServer::defaultValue(int pos) const {
  if (!fieldPos(pos)) return {};
  switch (structure_[static_cast<std::size_t>(pos - 1)].type) {
    case 'C':
    case 'M':
      return std::string();
    case 'N':
      return 0.0;
    case 'D':
      return ArrayDate{};
    case 'L':
      return false;
    default:
      return {};
  }
}

ArrayRow ArrayServer::emptyRow() const {
  ArrayRow row;
  for (int i = 1; i <= fieldCount(); ++i) {
    const ArrayField& f = structure_[static_cast<std::size_t>(i - 1)];
    row.push_back(f.type == 'C' ? ArrayValue(rt::Space(f.length)) : defaultValue(i));
  }
  return row;
}

ArrayValue ArrayServer::string2Usual(std::string_view text, int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  switch (f.type) {
    case 'C':
      return rt::PadR(text, f.length);
    case 'M':
      return std::string(text);
    case 'N':
      return rt::Val(rt::AllTrim(text));
    case 'D':
      return parseDate(text);
    case 'L': {
      const std::string t = rt::AllTrim(text);
      return t.size() == 1 && (t[0] == 'Y' || t[0] == 'y' || t[0] == 'T' || t[0] == 't');
    }
    default:
      return {};
  }
}

std::string ArrayServer::usual2String(const ArrayValue& value, int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  if (auto text = exportText(value, pos)) return *text;
  // Does not fit its field: a text is cut, a number becomes stars.
  if (f.type == 'N') return std::string(static_cast<std::size_t>(std::max(f.length, 0)), '*');
  return rt::PadR(looseText(value, f.decimals), f.length);
}

// The text of a value in the export layout, or nothing when it does not fit its field.
std::optional<std::string> ArrayServer::exportText(const ArrayValue& value, int pos) const {
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  const bool nil = std::holds_alternative<std::monostate>(value);
  switch (f.type) {
    case 'C': {
      if (nil) return rt::Space(f.length);
      std::string text = looseText(value, f.decimals);
      if (rt::Len(text) > f.length) return std::nullopt;
      return rt::PadR(text, f.length);
    }
    case 'M':
      return looseText(value, f.decimals);
    case 'N': {
      if (nil) return rt::Space(f.length);
      double n = 0.0;
      if (auto d = std::get_if<double>(&value)) {
        n = *d;
      } else if (auto s = std::get_if<std::string>(&value)) {
        n = rt::Val(rt::AllTrim(*s));
      } else {
        return std::nullopt;
      }
      const std::string text = numberText(n, f.decimals);
      if (rt::Len(text) > f.length) return std::nullopt;
      return rt::PadL(text, f.length);
    }
    case 'D':
      if (nil) return rt::Space(8);
      if (auto d = std::get_if<ArrayDate>(&value)) return dateDigits(*d);
      return std::nullopt;
    case 'L':
      if (nil) return rt::Space(f.length);
      if (auto b = std::get_if<bool>(&value)) return rt::PadR(*b ? "T" : "F", std::max(f.length, 1));
      return std::nullopt;
    default:
      return std::string();
  }
}

// ---------------------------------------------------------------------------------------------
// Row buffer, notifications

bool ArrayServer::commit() {
  syncShape();
  writeBack();
  return true;
}

void ArrayServer::replaceRows(std::vector<ArrayRow> rows) {
  aliasBuffer();
  rows_ = std::move(rows);
  deleted_.clear();
  syncShape();
  if (rows_.empty()) return;
  if (recNo_ < 1 || recNo_ > recCount()) recNo_ = 1;
  bof_ = eof_ = false;
  aliasBuffer();
}

bool ArrayServer::refresh() {
  syncShape();
  if (!eof_) {
    aliasBuffer();
    notify(ArrayNotify::RecordChange);
  }
  return true;
}

bool ArrayServer::close() {
  commit();
  notify(ArrayNotify::Close);
  return true;
}

int ArrayServer::registerClient(Client client) {
  int id = nextClientId_++;
  clients_.push_back({id, std::move(client)});
  return id;
}

void ArrayServer::unregisterClient(int id) {
  std::erase_if(clients_, [id](const ClientEntry& e) { return e.id == id; });
}

std::optional<bool> ArrayServer::notify(ArrayNotify code, const std::string& description) {
  std::optional<bool> answer;
  if (suspend_ == 0) {
    // A client may unregister (or register another) while it is told: work on a copy.
    std::vector<ClientEntry> clients = clients_;
    for (const ClientEntry& e : clients) {
      std::optional<bool> a = e.client(code, description);
      if (a.has_value() && (!answer.has_value() || !*a)) answer = a;
    }
  }
  if (code == ArrayNotify::IntentToMove && !answer.has_value()) answer = true;
  return answer;
}

ArrayServer& ArrayServer::suspendNotification() {
  ++suspend_;
  return *this;
}

ArrayServer& ArrayServer::resetNotification() {
  --suspend_;
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Hidden rows and navigation

bool ArrayServer::isDeletedRow(long recno) const {
  return recno >= 1 && recno <= static_cast<long>(deleted_.size()) &&
         deleted_[static_cast<std::size_t>(recno - 1)];
}

bool ArrayServer::isHidden(long recno) const {
  if (recno < 1 || recno > recCount()) return false;
  if (setDeleted_ && isDeletedRow(recno)) return true;
  return filterActive_ && filter_ && !filter_(rows_[static_cast<std::size_t>(recno - 1)], recno);
}

long ArrayServer::firstVisibleFrom(long recno) const {
  for (long r = std::max(recno, 1L); r <= recCount(); ++r) {
    if (!isHidden(r)) return r;
  }
  return 0;
}

// Shared first part of every move: false when the move must not happen (empty table or
// refused by a client); otherwise the buffer of the row being left has been written back.
bool ArrayServer::movePrologue() {
  syncShape();
  if (recCount() == 0) return false;
  if (notify(ArrayNotify::IntentToMove) == false) return false;
  writeBack();
  return true;
}

void ArrayServer::forwardSkip(long n) {
  const long count = recCount();
  if (hidingActive()) {
    for (long i = 0; i < n; ++i) {
      ++recNo_;
      while (recNo_ <= count && isHidden(recNo_)) ++recNo_;
      if (recNo_ > count) {
        recNo_ = count + 1;
        eof_ = true;
        return;
      }
    }
  } else {
    recNo_ += n;
    if (recNo_ > count) {
      recNo_ = count + 1;
      eof_ = true;
    }
  }
}

void ArrayServer::backwardSkip(long n) {
  if (hidingActive()) {
    for (long i = 0; i < -n; ++i) {
      --recNo_;
      while (recNo_ > 0 && isHidden(recNo_)) --recNo_;
      if (recNo_ <= 0) {
        // Passed the top: stop on the first visible row, as a skip without hidden rows
        // stops on row 1.
        bof_ = true;
        long first = firstVisibleFrom(1);
        if (first) {
          recNo_ = first;
        } else {
          recNo_ = recCount() + 1;
          eof_ = true;
        }
        return;
      }
    }
  } else {
    recNo_ += n;
    if (recNo_ < 1) {
      recNo_ = 1;
      bof_ = true;
    }
  }
}

// Row 1, or the first visible row after it; end of file when every row is hidden.
void ArrayServer::positionOnFirstVisible() {
  recNo_ = 1;
  eof_ = bof_ = false;
  if (isHidden(1)) forwardSkip(1);
  if (!eof_) loadBufferCopy();
}

bool ArrayServer::goTo(long recno) {
  if (!movePrologue()) return true;
  const long count = recCount();
  if (recno < 1) {
    recNo_ = 1;
    bof_ = true;
    eof_ = false;
    loadBufferCopy();
  } else if (recno > count) {
    recNo_ = count + 1;
    eof_ = true;
  } else {
    recNo_ = recno;
    eof_ = bof_ = false;
    loadBufferCopy();
  }
  notify(ArrayNotify::RecordChange);
  return true;
}

bool ArrayServer::goTop() {
  if (!movePrologue()) return true;
  positionOnFirstVisible();
  notify(ArrayNotify::GoTop);
  return true;
}

bool ArrayServer::goBottom() {
  if (!movePrologue()) return true;
  recNo_ = recCount();
  eof_ = bof_ = false;
  if (isHidden(recNo_)) backwardSkip(-1);
  if (!eof_) loadBufferCopy();
  notify(ArrayNotify::GoBottom);
  return true;
}

bool ArrayServer::skip(long n) {
  if (movePrologue()) {
    if (!(n == 0 && recNo_ > recCount())) {
      eof_ = bof_ = false;
      if (n == 0) {
        refresh();
      } else if (n > 0) {
        forwardSkip(n);
      } else {
        backwardSkip(n);
      }
    }
    if (!eof_) loadBufferCopy();
  }
  // A refused move keeps the row buffer as it was: pending field values are not dropped.
  notify(ArrayNotify::RecordChange);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Appending and deletion

bool ArrayServer::append() {
  syncShape();
  if (notify(ArrayNotify::IntentToMove) == false) return false;
  if (recCount() >= kMaxAppendRows) return false;
  writeBack();
  rows_.push_back(defaults_);
  deleted_.push_back(false);
  recNo_ = recCount();
  eof_ = bof_ = false;
  aliasBuffer();
  notify(ArrayNotify::Append);
  return true;
}

bool ArrayServer::deleteRow() {
  syncShape();
  if (!eof_) {
    deleted_[static_cast<std::size_t>(recNo_ - 1)] = true;
    notify(ArrayNotify::Delete);
  }
  return true;
}

bool ArrayServer::deleted() const { return !eof_ && isDeletedRow(recNo_); }

bool ArrayServer::recall() {
  syncShape();
  if (!eof_) deleted_[static_cast<std::size_t>(recNo_ - 1)] = false;
  return true;
}

bool ArrayServer::recallAll() {
  syncShape();
  std::fill(deleted_.begin(), deleted_.end(), false);
  return true;
}

bool ArrayServer::pack() {
  syncShape();
  if (eof_) return true;
  const long count = recCount();
  const auto idx = static_cast<std::size_t>(recNo_ - 1);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(idx));
  deleted_.erase(deleted_.begin() + static_cast<std::ptrdiff_t>(idx));
  if (locked_ == recNo_) locked_ = 0;
  if (recNo_ == count) {
    recNo_ = recCount();
    eof_ = bof_ = (recNo_ == 0);
  } else {
    eof_ = bof_ = false;
  }
  aliasBuffer();
  refresh();
  notify(ArrayNotify::FileChange);
  return true;
}

bool ArrayServer::setDeleted(bool hide) {
  setDeleted_ = hide;
  goTop();
  notify(ArrayNotify::FileChange);
  return setDeleted_;
}

bool ArrayServer::rLock() {
  syncShape();
  if (eof_) return false;
  locked_ = recNo_;
  return true;
}

void ArrayServer::unlock() { locked_ = 0; }

// ---------------------------------------------------------------------------------------------
// Filter, seek, sort

bool ArrayServer::setFilter(FilterTest test, std::string text) {
  syncShape();
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return filterActive_;
  suspendNotification();
  writeBack();
  filter_ = std::move(test);
  filterText_ = std::move(text);
  filterActive_ = true;
  positionOnFirstVisible();
  resetNotification();
  notify(ArrayNotify::GoTop);
  return filterActive_;
}

bool ArrayServer::clearFilter() {
  syncShape();
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return !filterActive_;
  suspendNotification();
  writeBack();
  filter_ = nullptr;
  filterText_.clear();
  filterActive_ = false;
  positionOnFirstVisible();
  resetNotification();
  notify(ArrayNotify::GoTop);
  return true;
}

bool ArrayServer::seek(const ArrayValue& value) {
  return seekFirst([&value](const ArrayRow& row) {
    if (row.empty()) return false;
    const ArrayValue& first = row.front();
    if (auto sought = std::get_if<std::string>(&value)) {
      auto have = std::get_if<std::string>(&first);
      return have && have->compare(0, sought->size(), *sought) == 0;
    }
    return first == value;
  });
}

bool ArrayServer::seek(const SeekTest& test) { return seekFirst(test); }

bool ArrayServer::seekFirst(const SeekTest& test) {
  syncShape();
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return !eof_;
  writeBack();
  long found = 0;
  // Only visible rows count: a hidden match is passed over and the search goes on.
  for (long r = 1; r <= recCount() && !found; ++r) {
    if (!isHidden(r) && test && test(rows_[static_cast<std::size_t>(r - 1)])) found = r;
  }
  if (found) {
    recNo_ = found;
    eof_ = bof_ = false;
    loadBufferCopy();
  } else {
    recNo_ = recCount() + 1;
    eof_ = true;
  }
  notify(ArrayNotify::RecordChange);
  return !eof_;
}

bool ArrayServer::sort(int pos) {
  syncShape();
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return true;
  if (!fieldPos(pos)) return true;
  suspendNotification();
  writeBack();
  const auto idx = static_cast<std::size_t>(pos - 1);
  // Texts sort in Turkish order (Ç after C, ı before i, case ignored) by their sort keys;
  // other values by their own order.
  std::vector<std::string> keys(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    if (auto text = std::get_if<std::string>(&cellOf(rows_[r], idx))) keys[r] = rt::turkishSortKey(*text);
  }
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const ArrayValue& x = cellOf(rows_[a], idx);
    const ArrayValue& y = cellOf(rows_[b], idx);
    if (std::holds_alternative<std::string>(x) && std::holds_alternative<std::string>(y)) {
      return keys[a] < keys[b];
    }
    return x < y;
  });
  std::vector<ArrayRow> rows;
  std::vector<bool> marks;
  rows.reserve(rows_.size());
  for (std::size_t i : order) {
    rows.push_back(std::move(rows_[i]));
    marks.push_back(deleted_[i]);
  }
  rows_ = std::move(rows);
  deleted_ = std::move(marks);
  positionOnFirstVisible();
  resetNotification();
  notify(ArrayNotify::GoTop);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Import and export

bool ArrayServer::fail(std::string message) {
  lastError_ = std::move(message);
  return false;
}

// Common start of every import: the clients are told, notifications are held back and the
// pending row buffer is stored, so that no typed value is lost when the buffer moves on.
void ArrayServer::beginImport() {
  syncShape();
  lastError_.clear();
  notify(ArrayNotify::IntentToMove);
  suspendNotification();
  writeBack();
}

// Common end of every import: the last row becomes current.
void ArrayServer::endImport() {
  deleted_.resize(rows_.size(), false);
  recNo_ = recCount();
  if (recNo_ > 0) {
    eof_ = bof_ = false;
    aliasBuffer();
  } else {
    eof_ = bof_ = true;
  }
  resetNotification();
  notify(ArrayNotify::FileChange);
}

// Exports write every row as it stands, the current row's pending buffer included (a grid
// stores its open cell editor when it hears of the move).
void ArrayServer::beginExport() {
  syncShape();
  lastError_.clear();
  notify(ArrayNotify::IntentToMove);
  suspendNotification();
  writeBack();
}

void ArrayServer::endExport() {
  resetNotification();
  notify(ArrayNotify::FileChange);
}

// ---- dBASE tables

namespace {

// Runs a step of the table layer; a failure (which names the file) becomes the error text.
template <class Step>
bool guarded(std::string& error, Step&& step) {
  try {
    return step();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

bool ArrayServer::appendDb(const std::filesystem::path& table) {
  lastError_.clear();
  return guarded(lastError_, [&] {
    dbf::Table source = dbf::Table::open(table, dbf::OpenMode::ReadOnly);
    return appendDb(source);
  });
}

bool ArrayServer::appendDb(dbf::Table& source) {
  beginImport();
  const bool ok = guarded(lastError_, [&] { return importDbRows(source); });
  endImport();
  return ok;
}

bool ArrayServer::importDbRows(dbf::Table& source) {
  // Source position of each of our fields (0: the source lacks it, the value stays NIL).
  std::vector<int> from;
  for (const ArrayField& f : structure_) from.push_back(source.fieldPos(f.name));
  for (source.goTop(); !source.eof(); source.skip(1)) {
    if (source.deleted()) continue;
    ArrayRow row(structure_.size());
    for (std::size_t i = 0; i < structure_.size(); ++i) {
      const int sp = from[i];
      if (!sp) continue;
      const dbf::Field& sf = source.fields()[static_cast<std::size_t>(sp - 1)];
      switch (sf.type) {
        case dbf::FieldType::Numeric:
          row[i] = source.getNumber(sf.name);
          break;
        case dbf::FieldType::Logical:
          row[i] = source.getLogical(sf.name);
          break;
        case dbf::FieldType::Date:
          row[i] = parseDate(source.getString(sp));
          break;
        default:
          row[i] = source.getString(sp);
          break;
      }
    }
    rows_.push_back(std::move(row));
  }
  return true;
}

bool ArrayServer::copyDb(const std::filesystem::path& table) {
  lastError_.clear();
  return guarded(lastError_, [&] {
    std::error_code ec;
    if (!std::filesystem::exists(table, ec)) {
      std::vector<dbf::Field> fields;
      for (const ArrayField& f : structure_) {
        dbf::Field df;
        df.name = f.name;
        df.width = f.length;
        df.decimals = f.type == 'N' ? f.decimals : 0;
        switch (f.type) {
          case 'C':
            df.type = dbf::FieldType::Character;
            break;
          case 'M':  // no memo files: a wide text field holds the text
            df.type = dbf::FieldType::Character;
            df.width = std::max(f.length, 254);
            break;
          case 'N':
            df.type = dbf::FieldType::Numeric;
            break;
          case 'L':
            df.type = dbf::FieldType::Logical;
            df.width = 1;
            break;
          case 'D':
            df.type = dbf::FieldType::Date;
            df.width = 8;
            break;
          default:
            return fail(fileMessage(table, "field " + f.name + " has the unknown type \"" +
                                               std::string(1, f.type) + "\""));
        }
        fields.push_back(df);
      }
      dbf::Table::create(table, fields);
    }
    dbf::Table target = dbf::Table::open(table, dbf::OpenMode::Exclusive);
    return copyDb(target);
  });
}

bool ArrayServer::copyDb(dbf::Table& target) {
  beginExport();
  const bool ok = guarded(lastError_, [&] { return exportDbRows(target); });
  endExport();
  return ok;
}

bool ArrayServer::exportDbRows(dbf::Table& target) {
  std::vector<int> to;
  for (const ArrayField& f : structure_) to.push_back(target.fieldPos(f.name));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    target.appendBlank();
    try {
      for (std::size_t j = 0; j < structure_.size(); ++j) {
        const int tp = to[j];
        const ArrayValue& v = cellOf(rows_[r], j);
        if (!tp || std::holds_alternative<std::monostate>(v)) continue;
        const dbf::Field& tf = target.fields()[static_cast<std::size_t>(tp - 1)];
        auto wrongType = [&] {
          return std::runtime_error(fileMessage(
              target.path(), "row " + std::to_string(r + 1) + ": the value of " +
                                 structure_[j].name + " does not suit the table's field " +
                                 tf.name));
        };
        switch (tf.type) {
          case dbf::FieldType::Character:
            if (!std::holds_alternative<std::string>(v)) throw wrongType();
            target.put(tp, std::get<std::string>(v));
            break;
          case dbf::FieldType::Numeric:
            if (!std::holds_alternative<double>(v)) throw wrongType();
            target.putNumber(tf.name, std::get<double>(v));
            break;
          case dbf::FieldType::Logical:
            if (!std::holds_alternative<bool>(v)) throw wrongType();
            target.putLogical(tf.name, std::get<bool>(v));
            break;
          case dbf::FieldType::Date:
            if (!std::holds_alternative<ArrayDate>(v)) throw wrongType();
            target.put(tp, dateDigits(std::get<ArrayDate>(v)));
            break;
        }
      }
    } catch (...) {
      // No half-written record is left as data.
      target.deleteRecord();
      target.commit();
      throw;
    }
    target.commit();
  }
  return true;
}

}  // namespace vexa
