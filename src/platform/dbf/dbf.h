#pragma once
// dBASE tables (level 3 layout with the Windows-1254 code-page byte), readable by any dBASE
// reader. Text is UTF-8 in the program and CP1254 on disk; widths count characters.
//
// Errors: every failure to create, open, read or write throws DbfError, whose message names
// the file. A short, truncated or foreign file is refused and left untouched.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::dbf {

class DbfError : public std::runtime_error {
 public:
  DbfError(const std::filesystem::path& file, const std::string& what);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

enum class FieldType : char { Character = 'C', Numeric = 'N', Logical = 'L', Date = 'D' };

struct Field {
  std::string name;  // at most 10 characters, stored upper case
  FieldType type = FieldType::Character;
  int width = 10;    // C may be wider than 255 (up to 65535)
  int decimals = 0;  // N only
  bool operator==(const Field&) const = default;
};

enum class OpenMode {
  Shared,     // others may open it too (advisory shared lock)
  Exclusive,  // fails cleanly when anyone else has it open
  ReadOnly,   // shared, and no write is allowed
};

// Key of an in-memory index: the value of one field, optionally passed through a function
// (upper-casing, trimming). Keys compare as byte strings of their UTF-8 text.
struct IndexSpec {
  std::string field;
  std::function<std::string(const std::string&)> transform;  // may be empty
  bool unique = false;  // keep only the first record of each key
};

class Table {
 public:
  // Creates a new empty table with these fields; an existing file of that name is replaced
  // only once the new one is complete.
  static void create(const std::filesystem::path& file, const std::vector<Field>& fields);
  static Table open(const std::filesystem::path& file, OpenMode mode = OpenMode::Shared);

  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;
  ~Table();  // commits and closes; never throws

  const std::filesystem::path& path() const;
  const std::vector<Field>& fields() const;
  int fieldCount() const;
  // Position (1-based) of a field by name, case-insensitive; 0 when there is none.
  int fieldPos(std::string_view name) const;

  // Navigation. Records are numbered from 1. After the last record eof() is true and the
  // record number is recCount() + 1; skipping before the first sets bof().
  long recCount() const;
  long recNo() const;
  bool bof() const;
  bool eof() const;
  bool goTo(long recno);
  void goTop();
  void goBottom();
  void skip(long n = 1);

  // Field access by name or position (1-based). getString gives the stored text decoded,
  // padded to the field width for C and N fields; a D field gives "YYYYMMDD" (or blanks),
  // an L field "T", "F" or " ".
  std::string getString(std::string_view field) const;
  std::string getString(int pos) const;
  double getNumber(std::string_view field) const;  // blank or unreadable gives 0
  bool getLogical(std::string_view field) const;

  // Writes into the current record. A text longer than a C field, or a number that does not
  // fit an N field, throws DbfError and changes nothing: values are never silently cut.
  void put(std::string_view field, std::string_view text);
  void put(int pos, std::string_view text);
  void putNumber(std::string_view field, double value);
  void putLogical(std::string_view field, bool value);

  void appendBlank();  // appends an empty record and makes it current
  void deleteRecord();
  void recall();
  bool deleted() const;
  // Remove deleted records / all records. Both write the new table beside the old one and move
  // it over when complete; the table must be open exclusively.
  void pack();
  void zap();
  // Writes the pending record and the header to disk.
  void commit();

  // In-memory index; while one is set, goTop/skip/goBottom follow key order.
  void setIndex(IndexSpec spec);
  void clearIndex();
  // Positions on the first record whose key starts with `key` (after the index transform is
  // applied to `key` too); returns false and sets eof() when none does.
  bool seek(std::string_view key);

  // Appends every record of another table, copying fields of the same name.
  void appendFrom(const std::filesystem::path& other);

 private:
  struct Impl;
  explicit Table(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vexa::dbf
