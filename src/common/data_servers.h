#pragma once
// The two table servers every table of the program goes through.
//
// TableServer serves the plain tables (the open problem file, nutrient definitions, operations,
// ration registers, sample rations, settings store, users). It adds to the table one behaviour:
// an append that keeps trying every 100 ms and, after 5 seconds, asks the user whether to go
// on trying ("Adding Record:" with the error, Retry/Cancel).
//
// EncipheredTableServer serves the four reference matrices. It keeps the text of every field outside a
// fixed list of descriptive fields enciphered in the file and deciphers on reading, so callers
// only ever see plain text. A text is enciphered at the full width of its field, so a short
// value reads back exactly as written, without deciphered padding after it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/win/folders.h"

namespace vexa {

class TableServer {
 public:
  // Opens the table; never throws. Afterwards status() is empty when the table is open and
  // holds the failure (naming the file) otherwise. readOnly wins over shared.
  TableServer(const std::filesystem::path& file, bool shared, bool readOnly = false);
  virtual ~TableServer();
  TableServer(const TableServer&) = delete;
  TableServer& operator=(const TableServer&) = delete;

  bool isOpen() const { return table_ != nullptr; }
  const std::string& status() const { return status_; }
  const std::filesystem::path& path() const { return path_; }
  // The size and modification time of the file when it was opened.
  const win::FileIdentity& identity() const { return identity_; }
  // Descriptive label: the table's file name.
  std::string label() const;

  // The open table; throws std::logic_error when the open failed.
  dbf::Table& table();
  const dbf::Table& table() const;
  dbf::Table* operator->() { return &table(); }

  // Appends one blank record and makes it current, trying again every 100 ms; after 5 seconds
  // every failure is put to the user (Retry/Cancel). False after Cancel.
  bool appendBlankRecord();

  // Commits and closes the table (nothing when it is not open).
  void close();

 protected:
  // One attempt at appending; throws dbf::DbfError on failure.
  virtual void appendOnce();

 private:
  std::filesystem::path path_;
  std::unique_ptr<dbf::Table> table_;
  std::string status_;
  win::FileIdentity identity_;
};

class EncipheredTableServer : public TableServer {
 public:
  EncipheredTableServer(const std::filesystem::path& file, bool shared, bool readOnly = false);

  // The plain value of a field of the current record; nullopt when the table has no such
  // field (a position outside the table, or an unknown name). Character fields come padded to
  // their width, as the table gives them.
  std::optional<std::string> readField(std::string_view name) const;
  std::optional<std::string> readField(int pos) const;
  // Stores a value, enciphered where the rule says so; false when the table has no such field.
  // A value longer than its field throws dbf::DbfError (it is never cut).
  bool writeField(std::string_view name, std::string_view value);
  bool writeField(int pos, std::string_view value);
  // The text writeField stores for `value` in field `pos` (enciphered at the field's width where
  // the rule says so); a value wider than its field comes back as it is.
  std::string storedText(int pos, std::string_view value) const;

  // Replaces the list of plain fields by a copy of `fields`.
  const std::vector<std::string>& setUnencryptedFields(std::vector<std::string> fields);
  // Sets the plain fields from the table's file name.
  void setUnencryptedFieldsFromTableName();

  const std::string& cipherKey() const { return key_; }
  const std::string& tableFileName() const { return name_; }
  const std::vector<std::string>& unencryptedFields() const { return plain_; }

  // Whether a value of this field is enciphered (not a plain field, a character field, not
  // blank).
  bool enciphers(int pos, std::string_view value) const;

 private:
  std::string name_;
  std::string key_;
  std::vector<std::string> plain_;
};

}  // namespace vexa
