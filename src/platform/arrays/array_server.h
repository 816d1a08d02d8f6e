#pragma once
// ArrayServer: a data server over an in-memory table. The rows are an array of rows, each
// row one value per field; the fields are described by a structure array (name, type letter,
// length, decimals) as the dBASE layer describes a table. Clients (the data grid, model code)
// register a callback and receive the server's notifications; the answer to the notification
// "intent to move" can veto a move.
//
// The server keeps a current row with begin-of-file and end-of-file flags, a row buffer that
// clients read and write, deletion marks that can be hidden, a filter, seek, sort, and import
// from and export to dBASE tables and text files. Plain C++: the NASEM model tables use it too.
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexa::dbf {
class Table;
}

namespace vexa {

// A calendar date; year 0 is the empty date (no date).
struct ArrayDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool empty() const { return year == 0; }
  auto operator<=>(const ArrayDate&) const = default;
};

// One value of a row: no value (NIL), text ("C" and "M" fields, UTF-8), number ("N"),
// logical ("L") or date ("D").
using ArrayValue = std::variant<std::monostate, std::string, double, bool, ArrayDate>;
using ArrayRow = std::vector<ArrayValue>;

// One entry of the structure array.
struct ArrayField {
  std::string name;
  char type = 'C';  // 'C', 'N', 'D', 'L' or 'M'
  int length = 10;  // characters
  int decimals = 0;
  bool operator==(const ArrayField&) const = default;
};

// Notification codes sent to the clients.
enum class ArrayNotify : int {
  FieldChange = -1,   // a field of the current row was stored; description: the field name
  Close = 0,          // close()
  IntentToMove = 2,   // before a move, append, seek, sort, filter change, import or export
  RecordChange = 3,   // the current row changed (goTo, skip, seek, refresh)
  GoBottom = 4,       // after goBottom()
  GoTop = 5,          // after goTop(), setFilter(), clearFilter(), sort()
  Delete = 6,         // a row was marked deleted
  Append = 7,         // a row was appended
  FileChange = 10,    // the table changed as a whole (pack, setDeleted, import, export)
};

class ArrayServer {
 public:
  // A client's answer: a logical value or none. Only the answer to IntentToMove is used:
  // false refuses the move.
  using Client = std::function<std::optional<bool>(ArrayNotify code,
                                                   const std::string& description)>;
  // The filter: called for the row under test with its record number; true keeps it visible.
  using FilterTest = std::function<bool(const ArrayRow& row, long recno)>;
  // A seek test: true for a row that matches.
  using SeekTest = std::function<bool(const ArrayRow& row)>;
  // Field validation before a value is stored: false refuses the value.
  using FieldValidator = std::function<bool(const ArrayValue& value)>;

  // Rows shorter than the structure are filled up with the fields' default values.
  explicit ArrayServer(std::vector<ArrayField> structure, std::vector<ArrayRow> rows = {});
  ArrayServer(const ArrayServer&) = delete;
  ArrayServer& operator=(const ArrayServer&) = delete;

  // ---- structure and rows
  const std::vector<ArrayField>& dbStruct() const { return structure_; }
  // The rows themselves. A caller that changes them changes the table; rows added or removed
  // here are picked up (unmarked) by the next operation of the server.
  std::vector<ArrayRow>& data() { return rows_; }
  const std::vector<ArrayRow>& data() const { return rows_; }
  // Replaces every row at once. A change still held in the row buffer is dropped, not written
  // back: a copy of the old current row must not land on the new rows at the next move. A
  // caller that wants the pending change commits and reads the rows first. The pointer stays
  // on its record number when that still exists, otherwise it goes to the first row.
  void replaceRows(std::vector<ArrayRow> rows);
  long recCount() const { return static_cast<long>(rows_.size()); }
  long lastRec() const { return recCount(); }
  // 1 .. recCount() on a row, recCount() + 1 at end of file (0 after the last row was packed).
  long recNo() const { return recNo_; }
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }

  // ---- fields: by position (1-based) or by name (compared without regard to letter case)
  int fieldCount() const { return static_cast<int>(structure_.size()); }
  int fieldPos(int pos) const;
  int fieldPos(std::string_view name) const;
  std::string fieldName(int pos) const;
  int fieldLen(int pos) const;

  // The value in the row buffer; the field's default value at end of file, no value (NIL) for
  // a field that does not exist.
  ArrayValue fieldGet(int pos) const;
  ArrayValue fieldGet(std::string_view name) const { return fieldGet(fieldPos(name)); }
  // The buffer value as display text (numbers with the field's decimals, dates day/month/year).
  std::string fieldGetFormatted(int pos) const;
  std::string fieldGetFormatted(std::string_view name) const {
    return fieldGetFormatted(fieldPos(name));
  }
  // The value as text: a text value as it stands, other values as fieldGetFormatted gives
  // them; empty for no value.
  std::string fieldText(int pos) const;
  std::string fieldText(std::string_view name) const { return fieldText(fieldPos(name)); }
  // Stores the value in the row buffer and sends FieldChange; returns the value. A field that
  // does not exist, end of file or a refused value stores nothing and returns the default.
  ArrayValue fieldPut(int pos, ArrayValue value);
  ArrayValue fieldPut(std::string_view name, ArrayValue value) {
    return fieldPut(fieldPos(name), std::move(value));
  }
  void setFieldValidator(int pos, FieldValidator validator);

  // The value of field `pos` in row `recno` as clients see it: the row buffer for the current
  // row, the stored row otherwise; NIL outside the table.
  ArrayValue valueAt(long recno, int pos) const;

  ArrayValue defaultValue(int pos) const;
  ArrayRow emptyRow() const;
  // Text to a value of field `pos`'s type, and back (the field-type table of the server).
  ArrayValue string2Usual(std::string_view text, int pos) const;
  std::string usual2String(const ArrayValue& value, int pos) const;

  // ---- row buffer and end of use
  bool commit();
  bool refresh();
  bool close();

  // ---- notifications
  int registerClient(Client client);
  void unregisterClient(int id);
  std::optional<bool> notify(ArrayNotify code, const std::string& description = {});
  ArrayServer& suspendNotification();
  ArrayServer& resetNotification();
  int suspendCount() const { return suspend_; }

  // ---- navigation
  bool goTo(long recno);
  bool goTop();
  bool goBottom();
  bool skip(long n = 1);

  // ---- appending and deletion
  bool append();
  bool deleteRow();
  bool deleted() const;
  bool recall();
  bool recallAll();
  // Removes the current row from the table, whatever its mark.
  bool pack();
  bool setDeleted() const { return setDeleted_; }
  bool setDeleted(bool hide);
  // True when row `recno` is hidden from navigation (deleted and hidden, or filtered out).
  bool isHidden(long recno) const;
  bool isDeletedRow(long recno) const;

  // ---- record lock (the check-column toggle brackets its read and write with it)
  bool rLock();
  void unlock();
  long lockedRecord() const { return locked_; }

  // ---- filter, seek, sort
  bool setFilter(FilterTest test, std::string text = {});
  bool clearFilter();
  const std::string& filter() const { return filterText_; }
  bool filterActive() const { return filterActive_; }
  // Positions on the first visible row whose first field matches: a text matches a row whose
  // text begins with it, other values by equality. True when the server ends on a row.
  bool seek(const ArrayValue& value);
  bool seek(const SeekTest& test);
  // Sorts the rows ascending by one field; deletion marks travel with their rows.
  bool sort(int pos);
  bool sort(std::string_view name) { return sort(fieldPos(name)); }

  // ---- import and export. Each returns false on failure and leaves a message naming the
  // file in lastError(); rows imported before a failing line stay in the table.
  bool appendDb(const std::filesystem::path& table);
  bool appendDb(dbf::Table& source);
  bool copyDb(const std::filesystem::path& table);
  bool copyDb(dbf::Table& target);
  bool appendSdf(const std::filesystem::path& file);
  bool appendDelimited(const std::filesystem::path& file, std::string_view delimiter = ",");
  bool copySdf(const std::filesystem::path& file);
  bool copyDelimited(const std::filesystem::path& file, std::string_view delimiter = ",");
  const std::string& lastError() const { return lastError_; }

 private:
  void syncShape();
  ArrayRow* currentRow();
  const ArrayRow* currentRow() const;
  void loadBufferCopy();
  void aliasBuffer();
  void writeBack();
  bool movePrologue();
  bool hidingActive() const { return setDeleted_ || filterActive_; }
  void forwardSkip(long n);
  void backwardSkip(long n);
  long firstVisibleFrom(long recno) const;
  void positionOnFirstVisible();
  bool seekFirst(const SeekTest& test);
  std::optional<std::string> exportText(const ArrayValue& value, int pos) const;
  bool checkExportable(const std::filesystem::path& file);
  void beginImport();
  void endImport();
  void beginExport();
  void endExport();
  bool importDbRows(dbf::Table& source);
  bool exportDbRows(dbf::Table& target);
  bool writeText(const std::filesystem::path& file, std::string_view delimiter, bool sdf);
  bool fail(std::string message);

  std::vector<ArrayField> structure_;
  std::vector<ArrayRow> rows_;
  std::vector<bool> deleted_;
  ArrayRow defaults_;
  std::vector<FieldValidator> validators_;
  ArrayRow buffer_;
  bool bufferIsRow_ = false;  // the buffer is the stored current row itself
  long recNo_ = 1;
  bool bof_ = false;
  bool eof_ = false;
  bool setDeleted_ = false;
  std::int16_t suspend_ = 0;
  FilterTest filter_;
  std::string filterText_;
  bool filterActive_ = false;
  long locked_ = 0;
  struct ClientEntry {
    int id;
    Client client;
  };
  std::vector<ClientEntry> clients_;
  int nextClientId_ = 1;
  std::string lastError_;
};

}  // namespace vexa
