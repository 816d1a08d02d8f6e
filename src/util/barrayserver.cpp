/*
 * Holds a table in memory, rows of typed values under a list of fields, and serves it through a
 * record pointer with begin and end flags, deletion marks, an optional filter and a lock slot.
 * Field reads and writes go through the current row, which is either a copy in buffer_ that
 * writeBack stores or the stored row itself. Every move first asks the registered clients, then
 * writes the buffer back. Clients hear of moves, changes and imports through notify, which
 * suspendNotification can hold back. Rows can be appended from fixed-width text, delimited text
 * and dBASE tables, and written out to each of them.
 */
#include "util/barrayserver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/dbf/dbf.h"
#include "platform/rt/utf8.h"

namespace vexa {

namespace {

// append refuses a new row once the table holds this many; the imports do not check it.
constexpr long kMaxAppendRows = 65535;

// Only ASCII letters change; other bytes, such as those of UTF-8 sequences, pass through.
std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Compares without case over ASCII letters only; texts of different byte length are never equal.
bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string_view trimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Only blanks are trimmed; tabs and line ends stay.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return trimRight(s);
}

// Pads with blanks or cuts to `length` characters.
std::string padCut(std::string_view text, int length) {
  // Counts characters, not bytes: the text is widened to code points so a multibyte letter takes
  // one place; e.g. "ab" at length 4 becomes "ab  ".
  if (length <= 0) return {};
  std::u32string chars = rt::toU32(text);
  chars.resize(static_cast<std::size_t>(length), U' ');
  return rt::toUtf8(chars);
}

// A negative count gives an empty text.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The number right-aligned in `length` places with `decimals` decimals, rounded half away
// from zero. The text is longer than `length` when the number does not fit.
std::string formatNumber(double value, int length, int decimals) {
  // Decimals are held to 0..15 before scaling.
  decimals = std::clamp(decimals, 0, 15);
  const double scale = std::pow(10.0, decimals);
  // The tiny nudge away from zero makes halves that the double stores just below .5 round up:
  // 2.675 at two decimals is 267.4999... after scaling, 267.500000001 after the nudge, and prints
  // as 2.68.
  double rounded = std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9)) / scale;
  if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
  char buf[512];
  // The width is a minimum: 1234.5 at length 5 with one decimal prints "1234.5", six places, which
  // exportText then refuses.
  std::snprintf(buf, sizeof buf, "%*.*f", std::max(length, 0), decimals, rounded);
  return buf;
}

// Reads the number at the start of a text: blanks, a sign, digits, a point and decimals;
// reading stops at the first other character. No number gives 0.
double readNumber(std::string_view text) {
  // Example: "  -12.5kg" reads "-12.5" and gives -12.5; "-." and "abc" have no digit and give 0;
  // ".5" gives 0.5.
  text = trim(text);
  std::size_t i = 0;
  std::string s;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) s += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    s += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    s += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      s += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  return std::strtod(s.c_str(), nullptr);
}

bool validDate(int y, int m, int d) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int max = days[m - 1];
  // Leap years are those divisible by 4, except centuries not divisible by 400, so February of
  // 1900 has 28 days and of 2000 has 29.
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) max = 29;
  return d <= max;
}

bool allDigits(std::string_view s) {
  // An empty text is not all digits, so empty parts of a date are refused.
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date as the program types it (day/month/year) or as tables and exports store it
// (eight digits year, month, day). Anything else is the empty date.
ArrayDate parseDate(std::string_view text) {
  text = trim(text);
  int y = 0, m = 0, d = 0;
  // Eight digits split 4-2-2 into year, month and day.
  if (text.size() == 8 && allDigits(text)) {
    y = std::stoi(std::string(text.substr(0, 4)));
    m = std::stoi(std::string(text.substr(4, 2)));
    d = std::stoi(std::string(text.substr(6, 2)));
  } else {
    std::size_t a = text.find('/');
    std::size_t b = a == std::string_view::npos ? a : text.find('/', a + 1);
    // Both slashes are needed; a text with one slash or none is the empty date.
    if (b == std::string_view::npos) return {};
    std::string_view ds = text.substr(0, a), ms = text.substr(a + 1, b - a - 1),
                     ys = text.substr(b + 1);
    // Day and month take one or two digits and the year exactly four, so a two-digit year is
    // refused.
    if (!allDigits(ds) || !allDigits(ms) || !allDigits(ys) || ds.size() > 2 || ms.size() > 2 ||
        ys.size() != 4) {
      return {};
    }
    d = std::stoi(std::string(ds));
    m = std::stoi(std::string(ms));
    y = std::stoi(std::string(ys));
  }
  // Rejects any zero part and days past the month's end, e.g. day 31 in month 4.
  if (!validDate(y, m, d)) return {};
  return ArrayDate{y, m, d};
}

std::string dateDigits(const ArrayDate& d) {
  // The empty date keeps the eight-place width of the stored form, so fixed-width exports stay
  // aligned.
  if (d.empty()) return blanks(8);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year, d.month, d.day);
  return buf;
}

std::string dateText(const ArrayDate& d) {
  // Ten characters, the width of the day/month/year form.
  if (d.empty()) return "  /  /    ";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
  return buf;
}

// A value of any kind as plain text, for a field whose type does not match it.
std::string looseText(const ArrayValue& v, int decimals) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  // Numbers are printed at width 0 and trimmed, so they carry no leading blanks.
  if (auto n = std::get_if<double>(&v)) return std::string(trim(formatNumber(*n, 0, decimals)));
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  if (auto d = std::get_if<ArrayDate>(&v)) return dateDigits(*d);
  // Any other alternative, including the empty monostate, gives "".
  return {};
}

bool isBlank(std::string_view s) { return trim(s).empty(); }

// Value `i` of a row; no value for a row that a caller left short.
const ArrayValue& cellOf(const ArrayRow& row, std::size_t i) {
  // A static empty value, so the returned reference stays valid after the call.
  static const ArrayValue nil;
  return i < row.size() ? row[i] : nil;
}

std::string fileMessage(const std::filesystem::path& file, const std::string& what) {
  // Every file error reads as the file's path, a colon and the reason.
  return file.string() + ": " + what;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction, shape, buffer

BARRAYSERVER::BARRAYSERVER(std::vector<ArrayField> structure, std::vector<ArrayRow> rows)
    : structure_(std::move(structure)), rows_(std::move(rows)) {
  // defaults_ holds one value per field in field order; syncShape below uses it to pad rows
  // shorter than the structure.
  for (int i = 1; i <= fieldCount(); ++i) defaults_.push_back(defaultValue(i));
  // One validator slot per field, empty until setFieldValidator fills it.
  validators_.resize(structure_.size());
  syncShape();
  recNo_ = 1;
  if (!rows_.empty()) {
    // The first row starts as a copy in buffer_, so edits wait for commit or a move.
    loadBufferCopy();
  } else {
    bof_ = eof_ = true;
  }
}

// Takes in rows that a caller added or removed through data(): new rows are filled up with
// default values and carry no deletion mark; the pointer stays inside the table.
void BARRAYSERVER::syncShape() {
  // deleted_ differs in size from rows_ only after rows were added or removed through data();
  // equal sizes mean there is nothing to take in.
  if (deleted_.size() != rows_.size()) {
    // Only rows past the old end of deleted_ are padded; a row shortened in place before that
    // point is left as it is.
    for (std::size_t r = std::min(deleted_.size(), rows_.size()); r < rows_.size(); ++r) {
      ArrayRow& row = rows_[r];
      // Pads with the values of defaults_, from the row's own length up to the field count.
      for (std::size_t i = row.size(); i < defaults_.size(); ++i) row.push_back(defaults_[i]);
    }
    deleted_.resize(rows_.size(), false);
  }
  const long count = recCount();
  if (count == 0) {
    bof_ = eof_ = true;
    // An empty table keeps recNo_ at 1 or below, with both flags set.
    if (recNo_ > 1) recNo_ = 1;
  } else if (eof_ || recNo_ > count || recNo_ < 1) {
    // Rows added through data() to an empty table, or rows removed under the pointer.
    recNo_ = count + 1;
    eof_ = true;
  }
  // A lock on a row that no longer exists is dropped; 0 means no lock.
  if (static_cast<std::size_t>(locked_) > rows_.size()) locked_ = 0;
}

ArrayRow* BARRAYSERVER::currentRow() {
  if (eof_ || recNo_ < 1 || recNo_ > recCount()) return nullptr;
  // After loadBufferCopy, reads and writes go to the copy in buffer_; after aliasBuffer they go
  // straight to the stored row. At end of file, or outside the table, there is no current row.
  return bufferIsRow_ ? &rows_[static_cast<std::size_t>(recNo_ - 1)] : &buffer_;
}

const ArrayRow* BARRAYSERVER::currentRow() const {
  // Shares the non-const lookup; nothing is changed.
  return const_cast<BARRAYSERVER*>(this)->currentRow();
}

void BARRAYSERVER::loadBufferCopy() {
  // The copy is taken only for a row inside the table; otherwise buffer_ keeps what it had, yet
  // the flag still switches to the copy.
  if (recNo_ >= 1 && recNo_ <= recCount()) buffer_ = rows_[static_cast<std::size_t>(recNo_ - 1)];
  bufferIsRow_ = false;
}

void BARRAYSERVER::aliasBuffer() {
  // The old copy is dropped, so stale values cannot be written back later.
  buffer_.clear();
  bufferIsRow_ = true;
}

void BARRAYSERVER::writeBack() {
  if (eof_ || recNo_ < 1 || recNo_ > recCount()) return;
  // The copy is moved into the row and the buffer is then aliased, so the moved-from buffer_ is
  // never read as data.
  if (!bufferIsRow_) rows_[static_cast<std::size_t>(recNo_ - 1)] = std::move(buffer_);
  aliasBuffer();
}

// ---------------------------------------------------------------------------------------------
// Fields

int BARRAYSERVER::fieldPos(int pos) const { return pos >= 1 && pos <= fieldCount() ? pos : 0; }

// Matches names without case over ASCII letters; the first matching field wins, positions count
// from 1, and 0 means no such field.
int BARRAYSERVER::fieldPos(std::string_view name) const {
  for (int i = 0; i < fieldCount(); ++i) {
    if (equalNoCase(structure_[static_cast<std::size_t>(i)].name, name)) return i + 1;
  }
  return 0;
}

std::string BARRAYSERVER::fieldName(int pos) const {
  return fieldPos(pos) ? structure_[static_cast<std::size_t>(pos - 1)].name : std::string();
}

int BARRAYSERVER::fieldLen(int pos) const {
  return fieldPos(pos) ? structure_[static_cast<std::size_t>(pos - 1)].length : 0;
}

ArrayValue BARRAYSERVER::fieldGet(int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayRow* row = currentRow();
  // With no current row (end of file), or a row too short for the field, it gives the type's
  // default instead of failing.
  if (!row || static_cast<std::size_t>(pos) > row->size()) return defaultValue(pos);
  return (*row)[static_cast<std::size_t>(pos - 1)];
}

std::string BARRAYSERVER::fieldGetFormatted(int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  ArrayValue v = fieldGet(pos);
  // N uses the field's width and decimals and D the day/month/year form; a value whose kind does
  // not match the field type falls through to looseText.
  switch (f.type) {
    case 'N':
      if (auto n = std::get_if<double>(&v)) return formatNumber(*n, f.length, f.decimals);
      break;
    case 'D':
      if (auto d = std::get_if<ArrayDate>(&v)) return dateText(*d);
      break;
    default:
      break;
  }
  return looseText(v, f.decimals);
}

std::string BARRAYSERVER::fieldText(int pos) const {
  ArrayValue v = fieldGet(pos);
  // A text value comes back exactly as stored, with no padding or cutting.
  if (auto s = std::get_if<std::string>(&v)) return *s;
  return fieldGetFormatted(pos);
}

ArrayValue BARRAYSERVER::fieldPut(int pos, ArrayValue value) {
  // Rows added through data() are padded first, so the index below exists on them.
  syncShape();
  if (!fieldPos(pos)) return {};
  ArrayRow* row = currentRow();
  const auto idx = static_cast<std::size_t>(pos - 1);
  if (!row || idx >= row->size()) return defaultValue(pos);
  // A validator that refuses leaves the field unchanged and returns the type's default, as a
  // missing row or field does.
  if (validators_[idx] && !validators_[idx](value)) return defaultValue(pos);
  (*row)[idx] = value;
  // Clients hear the field name in upper case, whatever case the structure uses.
  notify(ArrayNotify::FieldChange, upperAscii(structure_[idx].name));
  return value;
}

void BARRAYSERVER::setFieldValidator(int pos, FieldValidator validator) {
  if (fieldPos(pos)) validators_[static_cast<std::size_t>(pos - 1)] = std::move(validator);
}

ArrayValue BARRAYSERVER::valueAt(long recno, int pos) const {
  if (!fieldPos(pos) || recno < 1 || recno > recCount()) return {};
  const ArrayRow* row =
      (recno == recNo_ && !eof_) ? currentRow() : &rows_[static_cast<std::size_t>(recno - 1)];
  if (!row || static_cast<std::size_t>(pos) > row->size()) return {};
  return (*row)[static_cast<std::size_t>(pos - 1)];
}

ArrayValue BARRAYSERVER::defaultValue(int pos) const {
  if (!fieldPos(pos)) return {};
  // C and M start as ""; emptyRow pads C to the field length instead.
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

ArrayRow BARRAYSERVER::emptyRow() const {
  ArrayRow row;
  for (int i = 1; i <= fieldCount(); ++i) {
    const ArrayField& f = structure_[static_cast<std::size_t>(i - 1)];
    // Example: a C field of length 4 starts as four blanks, and an N field as 0.0.
    row.push_back(f.type == 'C' ? ArrayValue(blanks(f.length)) : defaultValue(i));
  }
  return row;
}

ArrayValue BARRAYSERVER::string2Usual(std::string_view text, int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  switch (f.type) {
    case 'C':
      // C values are padded or cut to the field length in characters; M keeps the whole text.
      return padCut(text, f.length);
    case 'M':
      return std::string(text);
    case 'N':
      return readNumber(text);
    case 'D':
      return parseDate(text);
    case 'L': {
      std::string_view t = trim(text);
      // Only a single Y, y, T or t is true; "yes" and "1" are false.
      return t.size() == 1 && (t[0] == 'Y' || t[0] == 'y' || t[0] == 'T' || t[0] == 't');
    }
    default:
      return {};
  }
}

std::string BARRAYSERVER::usual2String(const ArrayValue& value, int pos) const {
  if (!fieldPos(pos)) return {};
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  // exportText gives the layout when the value fits, so only misfits reach the lines below.
  if (auto text = exportText(value, pos)) return *text;
  // Does not fit its field: a text is cut, a number becomes stars.
  if (f.type == 'N') return std::string(static_cast<std::size_t>(std::max(f.length, 0)), '*');
  return padCut(looseText(value, f.decimals), f.length);
}

// The text of a value in the export layout, or nothing when it does not fit its field.
std::optional<std::string> BARRAYSERVER::exportText(const ArrayValue& value, int pos) const {
  const ArrayField& f = structure_[static_cast<std::size_t>(pos - 1)];
  // NIL in any typed field exports as blanks of the field's width, or 8 blanks for D.
  const bool nil = std::holds_alternative<std::monostate>(value);
  switch (f.type) {
    case 'C': {
      if (nil) return blanks(f.length);
      std::string text = looseText(value, f.decimals);
      // The check counts characters, so a text of f.length multibyte letters still fits.
      if (static_cast<long>(rt::charCount(text)) > f.length) return std::nullopt;
      return padCut(text, f.length);
    }
    case 'M':
      return looseText(value, f.decimals);
    case 'N': {
      if (nil) return blanks(f.length);
      double n = 0.0;
      if (auto d = std::get_if<double>(&value)) {
        n = *d;
      } else if (auto s = std::get_if<std::string>(&value)) {
        // A text in a numeric field is read as a number, and trailing words are dropped.
        n = readNumber(*s);
      } else {
        return std::nullopt;
      }
      std::string text = formatNumber(n, f.length, f.decimals);
      // Example: N length 5 with 2 decimals holding 123.456 prints "123.46", six places, and so
      // does not fit.
      if (static_cast<long>(text.size()) > f.length) return std::nullopt;
      return text;
    }
    case 'D':
      if (nil) return blanks(8);
      if (auto d = std::get_if<ArrayDate>(&value)) return dateDigits(*d);
      return std::nullopt;
    case 'L':
      if (nil) return blanks(f.length);
      // A logical prints T or F, padded to the field length and at least one place wide.
      if (auto b = std::get_if<bool>(&value)) return padCut(*b ? "T" : "F", std::max(f.length, 1));
      return std::nullopt;
    default:
      // Unknown field types export as "" and so always count as fitting.
      return std::string();
  }
}

// ---------------------------------------------------------------------------------------------
// Row buffer, notifications

bool BARRAYSERVER::commit() {
  syncShape();
  // Stores the pending buffer; the result is always true.
  writeBack();
  return true;
}

bool BARRAYSERVER::refresh() {
  syncShape();
  if (!eof_) {
    // Discards the pending copy in buffer_; later reads and writes use the stored row directly.
    aliasBuffer();
    notify(ArrayNotify::RecordChange);
  }
  return true;
}

bool BARRAYSERVER::close() {
  // The buffer is stored before clients hear Close.
  commit();
  notify(ArrayNotify::Close);
  return true;
}

int BARRAYSERVER::registerClient(Client client) {
  // Ids come from a counter that only grows, so unregistering one client cannot remove another.
  int id = nextClientId_++;
  clients_.push_back({id, std::move(client)});
  return id;
}

void BARRAYSERVER::unregisterClient(int id) {
  // An unknown id removes nothing.
  std::erase_if(clients_, [id](const ClientEntry& e) { return e.id == id; });
}

std::optional<bool> BARRAYSERVER::notify(ArrayNotify code, const std::string& description) {
  std::optional<bool> answer;
  if (suspend_ == 0) {
    // A client may unregister (or register another) while it is told: work on a copy.
    std::vector<ClientEntry> clients = clients_;
    for (const ClientEntry& e : clients) {
      std::optional<bool> a = e.client(code, description);
      // A false answer from any client wins and no later answer undoes it; otherwise the result is
      // true if any client answered, and empty if none did.
      if (a.has_value() && (!answer.has_value() || !*a)) answer = a;
    }
  }
  // A move nobody objected to, including one made while notifications are held back, counts as
  // allowed.
  if (code == ArrayNotify::IntentToMove && !answer.has_value()) answer = true;
  return answer;
}

BARRAYSERVER& BARRAYSERVER::suspendNotification() {
  // Counts nestings; notify stays silent until every suspend has its reset.
  ++suspend_;
  return *this;
}

BARRAYSERVER& BARRAYSERVER::resetNotification() {
  --suspend_;
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Hidden rows and navigation

bool BARRAYSERVER::isDeletedRow(long recno) const {
  // Rows past the end of deleted_, such as rows added through data() before syncShape, count as
  // not deleted.
  return recno >= 1 && recno <= static_cast<long>(deleted_.size()) &&
         deleted_[static_cast<std::size_t>(recno - 1)];
}

bool BARRAYSERVER::isHidden(long recno) const {
  if (recno < 1 || recno > recCount()) return false;
  // Deletion marks hide rows only while setDeleted(true) is in force.
  if (setDeleted_ && isDeletedRow(recno)) return true;
  // The filter gets the stored row, not the pending buffer, together with its 1-based number.
  return filterActive_ && filter_ && !filter_(rows_[static_cast<std::size_t>(recno - 1)], recno);
}

long BARRAYSERVER::firstVisibleFrom(long recno) const {
  // Returns the first visible row at or after recno, or 0 when there is none; a recno below 1
  // starts at 1.
  for (long r = std::max(recno, 1L); r <= recCount(); ++r) {
    if (!isHidden(r)) return r;
  }
  return 0;
}

// Shared first part of every move: false when the move must not happen (empty table or
// refused by a client); otherwise the buffer of the row being left has been written back.
bool BARRAYSERVER::movePrologue() {
  syncShape();
  if (recCount() == 0) return false;
  // Only an explicit false refuses; no answer at all lets the move go on.
  if (notify(ArrayNotify::IntentToMove) == false) return false;
  writeBack();
  return true;
}

void BARRAYSERVER::forwardSkip(long n) {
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
    // Example without hiding: 10 rows, pointer on 8, skip 5 gives 13, which is held at 11 with the
    // end flag set.
    recNo_ += n;
    if (recNo_ > count) {
      recNo_ = count + 1;
      eof_ = true;
    }
  }
}

void BARRAYSERVER::backwardSkip(long n) {
  if (hidingActive()) {
    // n is negative here, so -n steps are taken.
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
    // Example: pointer on 2, skip -5 gives -3, which is held at row 1 with the begin flag set.
    recNo_ += n;
    if (recNo_ < 1) {
      recNo_ = 1;
      bof_ = true;
    }
  }
}

// Row 1, or the first visible row after it; end of file when every row is hidden.
void BARRAYSERVER::positionOnFirstVisible() {
  recNo_ = 1;
  eof_ = bof_ = false;
  // When row 1 is hidden, it takes one visible step forward, which reaches end of file when every
  // row is hidden.
  if (isHidden(1)) forwardSkip(1);
  // No buffer copy is taken at end of file, since there is no row to copy.
  if (!eof_) loadBufferCopy();
}

bool BARRAYSERVER::goTo(long recno) {
  // A refused move, or one on an empty table, still returns true; callers see no failure.
  if (!movePrologue()) return true;
  const long count = recCount();
  // Below 1 lands on row 1 with the begin flag, and past the end goes to count + 1 at end of file.
  // Hidden rows are not skipped here.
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

bool BARRAYSERVER::goTop() {
  if (!movePrologue()) return true;
  positionOnFirstVisible();
  notify(ArrayNotify::GoTop);
  return true;
}

bool BARRAYSERVER::goBottom() {
  if (!movePrologue()) return true;
  recNo_ = recCount();
  eof_ = bof_ = false;
  // When the last row is hidden, it steps back to the nearest visible one; if all are hidden,
  // backwardSkip ends at end of file.
  if (isHidden(recNo_)) backwardSkip(-1);
  if (!eof_) loadBufferCopy();
  notify(ArrayNotify::GoBottom);
  return true;
}

bool BARRAYSERVER::skip(long n) {
  if (movePrologue()) {
    // skip(0) at end of file leaves the pointer there; any other case clears both flags before
    // moving.
    if (!(n == 0 && recNo_ > recCount())) {
      eof_ = bof_ = false;
      if (n == 0) {
        // skip(0) rereads the current row; refresh tells clients RecordChange itself, and the
        // notify below tells them again.
        refresh();
      } else if (n > 0) {
        forwardSkip(n);
      } else {
        backwardSkip(n);
      }
    }
    // A fresh copy of the row now current, taken after the move.
    if (!eof_) loadBufferCopy();
  }
  // A refused move keeps the row buffer as it was: pending field values are not dropped.
  notify(ArrayNotify::RecordChange);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Appending and deletion

bool BARRAYSERVER::append() {
  syncShape();
  // Clients are asked before the size limit is checked, so a refused append and a full table both
  // give false.
  if (notify(ArrayNotify::IntentToMove) == false) return false;
  if (recCount() >= kMaxAppendRows) return false;
  writeBack();
  // The new row is a copy of defaults_, so C fields start as "" rather than blanks.
  rows_.push_back(defaults_);
  deleted_.push_back(false);
  recNo_ = recCount();
  eof_ = bof_ = false;
  // The new row is edited in place, with no buffer copy to commit.
  aliasBuffer();
  notify(ArrayNotify::Append);
  return true;
}

bool BARRAYSERVER::deleteRow() {
  syncShape();
  // Only marks the row: it stays in place and counted until pack, and the pointer does not move
  // even while deleted rows are hidden.
  if (!eof_) {
    deleted_[static_cast<std::size_t>(recNo_ - 1)] = true;
    notify(ArrayNotify::Delete);
  }
  return true;
}

// False at end of file.
bool BARRAYSERVER::deleted() const { return !eof_ && isDeletedRow(recNo_); }

bool BARRAYSERVER::recall() {
  syncShape();
  if (!eof_) deleted_[static_cast<std::size_t>(recNo_ - 1)] = false;
  return true;
}

bool BARRAYSERVER::recallAll() {
  syncShape();
  // Clears every mark at once, without moving the pointer or telling clients.
  std::fill(deleted_.begin(), deleted_.end(), false);
  return true;
}

bool BARRAYSERVER::pack() {
  syncShape();
  if (eof_) return true;
  const long count = recCount();
  const auto idx = static_cast<std::size_t>(recNo_ - 1);
  // Removes the current row, marked or not, together with its deletion mark.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(idx));
  deleted_.erase(deleted_.begin() + static_cast<std::ptrdiff_t>(idx));
  // A lock on the removed row is released.
  if (locked_ == recNo_) locked_ = 0;
  // Removing the last row moves the pointer to the new last row, or into the empty-table state.
  // Otherwise recNo_ now names the row that followed: of 5 rows, removing row 3 makes the old row
  // 4 current.
  if (recNo_ == count) {
    recNo_ = recCount();
    eof_ = bof_ = (recNo_ == 0);
  } else {
    eof_ = bof_ = false;
  }
  aliasBuffer();
  // refresh aliases the buffer and, outside end of file, tells clients RecordChange before
  // FileChange.
  refresh();
  notify(ArrayNotify::FileChange);
  return true;
}

bool BARRAYSERVER::setDeleted(bool hide) {
  setDeleted_ = hide;
  // Goes to the top, so the pointer is not left on a row that has just become hidden.
  goTop();
  notify(ArrayNotify::FileChange);
  return setDeleted_;
}

bool BARRAYSERVER::rLock() {
  syncShape();
  if (eof_) return false;
  // Only one row is locked at a time; a new lock replaces the old one.
  locked_ = recNo_;
  return true;
}

void BARRAYSERVER::unlock() { locked_ = 0; }

// ---------------------------------------------------------------------------------------------
// Filter, seek, sort

bool BARRAYSERVER::setFilter(FilterTest test, std::string text) {
  syncShape();
  // A refused call, or one on an empty table, changes nothing and returns whether a filter was
  // already active.
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return filterActive_;
  // Notifications are held while the pointer moves, so clients hear a single GoTop at the end.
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

bool BARRAYSERVER::clearFilter() {
  syncShape();
  // A refused call, or one on an empty table, changes nothing and returns whether no filter is
  // active.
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

bool BARRAYSERVER::seek(const ArrayValue& value) {
  return seekFirst([&value](const ArrayRow& row) {
    // Compares only the first field of each row.
    if (row.empty()) return false;
    const ArrayValue& first = row.front();
    if (auto sought = std::get_if<std::string>(&value)) {
      auto have = std::get_if<std::string>(&first);
      // A text seeks by prefix: "AB" matches "ABC" and "AB" but not "A"; any other kind must be
      // equal, kind included.
      return have && have->compare(0, sought->size(), *sought) == 0;
    }
    return first == value;
  });
}

bool BARRAYSERVER::seek(const SeekTest& test) { return seekFirst(test); }

bool BARRAYSERVER::seekFirst(const SeekTest& test) {
  syncShape();
  // On a refused call or an empty table the pointer stays, and the result tells whether it is on a
  // row.
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return !eof_;
  writeBack();
  long found = 0;
  // Only visible rows count: a hidden match is passed over and the search goes on.
  for (long r = 1; r <= recCount() && !found; ++r) {
    // The first visible match in row order wins; an empty test matches nothing.
    if (!isHidden(r) && test && test(rows_[static_cast<std::size_t>(r - 1)])) found = r;
  }
  if (found) {
    recNo_ = found;
    eof_ = bof_ = false;
    loadBufferCopy();
  } else {
    recNo_ = recCount() + 1;
    // No match leaves the pointer at end of file.
    eof_ = true;
  }
  notify(ArrayNotify::RecordChange);
  return !eof_;
}

bool BARRAYSERVER::sort(int pos) {
  syncShape();
  if (recCount() == 0 || notify(ArrayNotify::IntentToMove) == false) return true;
  // An unknown field position leaves the order as it was but still returns true.
  if (!fieldPos(pos)) return true;
  suspendNotification();
  writeBack();
  const auto idx = static_cast<std::size_t>(pos - 1);
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so rows with equal values keep their order. Values of different kinds compare by their
  // place in ArrayValue's list of kinds, and a short row's missing cell counts as NIL.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return cellOf(rows_[a], idx) < cellOf(rows_[b], idx);
  });
  std::vector<ArrayRow> rows;
  std::vector<bool> marks;
  rows.reserve(rows_.size());
  for (std::size_t i : order) {
    rows.push_back(std::move(rows_[i]));
    // Deletion marks move with their rows.
    marks.push_back(deleted_[i]);
  }
  rows_ = std::move(rows);
  deleted_ = std::move(marks);
  // The pointer goes to the first visible row of the new order.
  positionOnFirstVisible();
  resetNotification();
  notify(ArrayNotify::GoTop);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Import and export

bool BARRAYSERVER::fail(std::string message) {
  // Stores the message and returns false, so callers can write return fail(...).
  lastError_ = std::move(message);
  return false;
}

// Common start of every import: the clients are told, notifications are held back and the
// pending row buffer is stored, so that no typed value is lost when the buffer moves on.
void BARRAYSERVER::beginImport() {
  syncShape();
  lastError_.clear();
  notify(ArrayNotify::IntentToMove);
  suspendNotification();
  writeBack();
}

// Common end of every import: the last row becomes current.
void BARRAYSERVER::endImport() {
  // Gives each imported row an unmarked deletion slot.
  deleted_.resize(rows_.size(), false);
  // The last row, the newest import, becomes current and is edited in place.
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
void BARRAYSERVER::beginExport() {
  syncShape();
  lastError_.clear();
  notify(ArrayNotify::IntentToMove);
  suspendNotification();
  writeBack();
}

void BARRAYSERVER::endExport() {
  // Lifts the hold that beginExport set, then tells clients the table changed.
  resetNotification();
  notify(ArrayNotify::FileChange);
}

namespace {

std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // The error code keeps a missing or unreadable path from throwing; it is reported as not a file.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fileMessage(file, "the file does not exist or is not a file");
    return std::nullopt;
  }
  // Binary mode keeps line endings as stored, so textLines and parseDelimited deal with "\r\n"
  // themselves.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fileMessage(file, "the file cannot be opened");
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    error = fileMessage(file, "the file cannot be read");
    return std::nullopt;
  }
  return ss.str();
}

// Splits a text into lines at "\n" or "\r\n"; empty lines are left out.
std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // A lone "\r" that is not followed by "\n" does not end a line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// One parsed record: its pieces in order and the line it starts on, which error messages report.
struct DelimitedRecord {
  std::vector<std::string> pieces;
  std::size_t line = 0;
};

// Reads delimited text: one record a line, pieces cut at the delimiter and trimmed of blanks.
// A piece that starts with a double quote runs to the closing quote (a doubled quote inside
// stands for one quote) and may hold the delimiter, line breaks and blanks that stay.
std::vector<DelimitedRecord> parseDelimited(std::string_view text, std::string_view delim) {
  // Example with ",": the line a, "b,c" ,"d""e" gives the pieces a, b,c and d"e.
  std::vector<DelimitedRecord> records;
  const std::size_t n = text.size();
  std::size_t i = 0, line = 1;
  auto atLineEnd = [&](std::size_t k) {
    // A bare "\r" is not a line end; only "\n" or "\r\n" count.
    return text[k] == '\n' || (text[k] == '\r' && k + 1 < n && text[k + 1] == '\n');
  };
  // The delimiter may be longer than one character.
  auto atDelim = [&](std::size_t k) { return text.substr(k, delim.size()) == delim; };
  auto skipLineEnd = [&] {
    i += text[i] == '\r' ? 2 : 1;
    ++line;
  };
  while (i < n) {
    // Empty lines between records are skipped but still counted.
    if (atLineEnd(i)) {
      skipLineEnd();
      continue;
    }
    DelimitedRecord rec;
    rec.line = line;
    for (;;) {
      std::string piece;
      std::size_t j = i;
      while (j < n && text[j] == ' ') ++j;
      if (j < n && text[j] == '"') {
        i = j + 1;
        while (i < n) {
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              piece += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // Line breaks inside a quoted piece advance the count, so later records report their own
          // line.
          if (text[i] == '\n') ++line;
          piece += text[i++];
        }
        // Text after the closing quote is trimmed and appended: a quoted ab followed by a blank
        // and x becomes abx.
        std::string tail;
        while (i < n && !atDelim(i) && !atLineEnd(i)) tail += text[i++];
        piece += trim(tail);
      } else {
        while (i < n && !atDelim(i) && !atLineEnd(i)) piece += text[i++];
        piece = std::string(trim(piece));
      }
      rec.pieces.push_back(std::move(piece));
      // A delimiter at the end of a line or of the text leaves one more, empty piece on the next
      // pass, so "a," gives two pieces.
      if (i < n && atDelim(i)) {
        i += delim.size();
        continue;
      }
      if (i < n) skipLineEnd();
      break;
    }
    records.push_back(std::move(rec));
  }
  return records;
}

// Writes the text beside the file and moves it over the file once complete.
bool replaceFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
  std::filesystem::path tmp = file;
  // The new text goes to a sibling file first, so a failed write leaves the old file as it was.
  tmp += ".vexa-new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = fileMessage(file, "the file cannot be created");
      return false;
    }
    // The stream closes at the end of this block, before the rename.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      error = fileMessage(file, "the file cannot be written");
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    // On failure the temporary file is removed and the old file stays.
    std::filesystem::remove(tmp, ec);
    error = fileMessage(file, "the file cannot be replaced");
    return false;
  }
  return true;
}

bool needsQuotes(std::string_view s, std::string_view delim) {
  return s.find(delim) != std::string_view::npos || s.find('"') != std::string_view::npos ||
         s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos ||
         (!s.empty() && s.front() == ' ' && !isBlank(s));
}

std::string quoteText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    // Each quote is doubled inside the surrounding quotes, as parseDelimited reads it back.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace

bool BARRAYSERVER::appendSdf(const std::filesystem::path& file) {
  lastError_.clear();
  std::optional<std::string> text = readWholeFile(file, lastError_);
  if (!text) return false;
  // An empty file appends nothing and sends no notification.
  if (text->empty()) return true;
  beginImport();
  for (std::string_view line : textLines(*text)) {
    // Each line starts from emptyRow, so fields the line does not reach keep their blanks or
    // defaults.
    ArrayRow row = emptyRow();
    // Field widths count characters, so the line is cut as code points.
    std::u32string chars = rt::toU32(line);
    std::size_t at = 0;
    for (int i = 1; i <= fieldCount(); ++i) {
      std::u32string_view rest = std::u32string_view(chars).substr(std::min(at, chars.size()));
      // Stops at the first field whose remaining text is all blanks or gone, so a line shorter
      // than the first field's width fills that field and leaves the rest.
      if (rest.find_first_not_of(U' ') == std::u32string_view::npos) break;
      const ArrayField& f = structure_[static_cast<std::size_t>(i - 1)];
      const std::size_t len = static_cast<std::size_t>(std::max(f.length, 0));
      std::string piece = rt::toUtf8(rest.substr(0, len));
      // A text field keeps its leading blanks (right-aligned number texts stay aligned).
      row[static_cast<std::size_t>(i - 1)] =
          string2Usual(f.type == 'C' ? trimRight(piece) : trim(piece), i);
      // Example: fields C 3 and N 5 read the line abc   12 as abc and 12.
      at += len;
    }
    rows_.push_back(std::move(row));
  }
  endImport();
  return true;
}

bool BARRAYSERVER::appendDelimited(const std::filesystem::path& file, std::string_view delimiter) {
  // An empty delimiter falls back to a comma.
  if (delimiter.empty()) delimiter = ",";
  lastError_.clear();
  std::optional<std::string> text = readWholeFile(file, lastError_);
  if (!text) return false;
  if (text->empty()) return true;
  beginImport();
  bool ok = true;
  for (const DelimitedRecord& rec : parseDelimited(*text, delimiter)) {
    // A record with more pieces than fields stops the import; rows read before it stay appended.
    if (static_cast<long>(rec.pieces.size()) > fieldCount()) {
      ok = fail(fileMessage(file, "line " + std::to_string(rec.line) + " has more values (" +
                                      std::to_string(rec.pieces.size()) + ") than the " +
                                      std::to_string(fieldCount()) + " fields"));
      break;
    }
    // Fewer pieces than fields leave the remaining fields at emptyRow's values.
    ArrayRow row = emptyRow();
    for (std::size_t i = 0; i < rec.pieces.size() && ok; ++i) {
      const ArrayField& f = structure_[i];
      // Trailing blanks do not count against a C field's length, since string2Usual cuts to that
      // length.
      if (f.type == 'C' && static_cast<long>(rt::charCount(trimRight(rec.pieces[i]))) > f.length) {
        ok = fail(fileMessage(file, "line " + std::to_string(rec.line) + ": the value of " +
                                        f.name + " is longer than " + std::to_string(f.length) +
                                        " characters"));
        break;
      }
      row[i] = string2Usual(rec.pieces[i], static_cast<int>(i + 1));
    }
    if (!ok) break;
    rows_.push_back(std::move(row));
  }
  endImport();
  return ok;
}

bool BARRAYSERVER::checkExportable(const std::filesystem::path& file) {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const long recno = static_cast<long>(r + 1);
    for (int i = 1; i <= fieldCount(); ++i) {
      // Runs after beginExport stored the buffer, so valueAt and rows_ agree.
      const ArrayValue v = valueAt(recno, i);
      if (!exportText(v, i)) {
        // The first misfit ends the check; its message names the row, field, type and length.
        return fail(fileMessage(file, "row " + std::to_string(recno) + ": the value of " +
                                          fieldName(i) + " does not fit the field (" +
                                          std::string(1, structure_[static_cast<std::size_t>(
                                                             i - 1)].type) +
                                          ", " + std::to_string(fieldLen(i)) + ")"));
      }
    }
  }
  return true;
}

bool BARRAYSERVER::writeText(const std::filesystem::path& file, std::string_view delimiter,
                             bool sdf) {
  beginExport();
  if (!checkExportable(file)) {
    resetNotification();  // nothing was written
    return false;
  }
  std::string text;
  for (const ArrayRow& row : rows_) {
    for (int i = 1; i <= fieldCount(); ++i) {
      // checkExportable has already seen every value fit, so exportText gives a text for each.
      std::string piece = *exportText(cellOf(row, static_cast<std::size_t>(i - 1)), i);
      const char type = structure_[static_cast<std::size_t>(i - 1)].type;
      if (!sdf) {
        // SDF has neither delimiters nor quotes; its pieces already have the field widths.
        if (i > 1) text += delimiter;
        if ((type == 'C' || type == 'M') && needsQuotes(piece, delimiter)) piece = quoteText(piece);
      }
      text += piece;
    }
    // Every row, the last one included, ends with CR LF.
    text += "\r\n";
  }
  // The file is written only after the whole text is built; a write failure leaves its message in
  // lastError_.
  const bool ok = replaceFile(file, text, lastError_);
  endExport();
  return ok;
}

bool BARRAYSERVER::copySdf(const std::filesystem::path& file) { return writeText(file, {}, true); }

bool BARRAYSERVER::copyDelimited(const std::filesystem::path& file, std::string_view delimiter) {
  // An empty delimiter means a comma, as in appendDelimited.
  return writeText(file, delimiter.empty() ? std::string_view(",") : delimiter, false);
}

// ---- dBASE tables

namespace {

// Runs a step of the table layer; a failure (which names the file) becomes the error text.
template <class Step>
bool guarded(std::string& error, Step&& step) {
  try {
    // Only std::exception and the types derived from it are caught; the error text is the
    // exception's message.
    return step();
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace

bool BARRAYSERVER::appendDb(const std::filesystem::path& table) {
  lastError_.clear();
  return guarded(lastError_, [&] {
    // The table is opened read-only; an open failure throws and becomes lastError_.
    dbf::Table source = dbf::Table::open(table, dbf::OpenMode::ReadOnly);
    return appendDb(source);
  });
}

bool BARRAYSERVER::appendDb(dbf::Table& source) {
  // Because guarded catches before endImport, the import hold is lifted and FileChange is sent
  // even when reading fails; rows read before the failure stay.
  beginImport();
  const bool ok = guarded(lastError_, [&] { return importDbRows(source); });
  endImport();
  return ok;
}

bool BARRAYSERVER::importDbRows(dbf::Table& source) {
  // Source position of each of our fields (0: the source lacks it, the value stays NIL).
  std::vector<int> from;
  // Fields are matched by name through the source's fieldPos, so their order and count may differ.
  for (const ArrayField& f : structure_) from.push_back(source.fieldPos(f.name));
  for (source.goTop(); !source.eof(); source.skip(1)) {
    // Records marked deleted in the source are not taken.
    if (source.deleted()) continue;
    // Cells start as NIL, not as field defaults.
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
          // Dates arrive as eight-digit texts and go through parseDate; an empty or bad date
          // becomes the empty date.
          row[i] = parseDate(source.getString(sp));
          break;
        default:
          // Character fields and any other source type arrive as text.
          row[i] = source.getString(sp);
          break;
      }
    }
    rows_.push_back(std::move(row));
  }
  return true;
}

bool BARRAYSERVER::copyDb(const std::filesystem::path& table) {
  lastError_.clear();
  return guarded(lastError_, [&] {
    std::error_code ec;
    // A missing table is created from this structure; an existing one is used as it is, whatever
    // its fields.
    if (!std::filesystem::exists(table, ec)) {
      std::vector<dbf::Field> fields;
      for (const ArrayField& f : structure_) {
        dbf::Field df;
        df.name = f.name;
        df.width = f.length;
        // Only numeric fields keep their decimals.
        df.decimals = f.type == 'N' ? f.decimals : 0;
        switch (f.type) {
          case 'C':
            df.type = dbf::FieldType::Character;
            break;
          case 'M':  // no memo files: a wide text field holds the text
            df.type = dbf::FieldType::Character;
            // At least 254 characters wide.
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
            // An unknown type ends the call before any file is created.
            return fail(fileMessage(table, "field " + f.name + " has the unknown type \"" +
                                               std::string(1, f.type) + "\""));
        }
        fields.push_back(df);
      }
      dbf::Table::create(table, fields);
    }
    // Opened exclusive; each row is appended after the table's present records.
    dbf::Table target = dbf::Table::open(table, dbf::OpenMode::Exclusive);
    return copyDb(target);
  });
}

bool BARRAYSERVER::copyDb(dbf::Table& target) {
  // endExport runs even when a row fails.
  beginExport();
  const bool ok = guarded(lastError_, [&] { return exportDbRows(target); });
  endExport();
  return ok;
}

bool BARRAYSERVER::exportDbRows(dbf::Table& target) {
  std::vector<int> to;
  // Target fields are found by name; 0 means the table lacks the field and the value is not
  // written.
  for (const ArrayField& f : structure_) to.push_back(target.fieldPos(f.name));
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    // Each row gets a blank record before its values are put.
    target.appendBlank();
    try {
      for (std::size_t j = 0; j < structure_.size(); ++j) {
        const int tp = to[j];
        const ArrayValue& v = cellOf(rows_[r], j);
        // NIL values and fields the table lacks leave the blank record's value.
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
            // Each table type takes only the matching kind of value; a mismatch throws and ends
            // the export at this row.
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
            // Dates go in as eight digits, and an empty date as eight blanks.
            target.put(tp, dateDigits(std::get<ArrayDate>(v)));
            break;
        }
      }
    } catch (...) {
      // No half-written record is left as data.
      target.deleteRecord();
      // The deletion mark is stored before the error goes on to guarded; rows committed earlier
      // stay in the table.
      target.commit();
      throw;
    }
    // Each record is committed on its own.
    target.commit();
  }
  return true;
}

}  // namespace vexa
