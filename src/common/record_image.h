#pragma once
// A whole table held in memory: its fields and the text of every field of every record. The
// problem-file reader parses an image and the writer builds the next one, so both work
// without a table open; loading and storing an image are the only steps that touch the disk.
//
// Values are held as the table gives them: character fields blank-padded to their width,
// logical fields "T", "F" or " ".
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/win/folders.h"

namespace vexa {

struct RecordImage {
  std::vector<dbf::Field> fields;
  std::vector<std::vector<std::string>> records;

  // Position (0-based) of a field by name, case-insensitive; -1 when there is none.
  int fieldIndex(std::string_view name) const;
  bool hasField(std::string_view name) const { return fieldIndex(name) >= 0; }
  long count() const { return static_cast<long>(records.size()); }

  // Value of a field in record `rec` (0-based); empty for a missing field.
  const std::string& get(long rec, std::string_view name) const;
  // Puts a value (padded to the field's width, never cut); a missing field is ignored.
  void put(long rec, std::string_view name, std::string_view value);
  void putLogical(long rec, std::string_view name, bool value);
  // Appends a record whose fields are all blank (logicals "F").
  void appendBlank();
  // The blank value of a field.
  std::string blankValue(int index) const;
};

// Blank-padded on the right to `width` characters; a longer text is kept whole (so that a
// table refuses it rather than a value being cut without notice).
std::string padToWidth(std::string_view text, int width);

// The same records in another layout: each value goes to the field of the same name and kind;
// a value too wide for its new field, and a field the new layout lacks, are left out.
RecordImage withFields(const RecordImage& image, std::vector<dbf::Field> fields);

// Reads every record of an open table.
RecordImage loadImage(dbf::Table& table);
RecordImage loadImage(const std::filesystem::path& file);

// Stores an image as the table `file` through win::replaceFile: the new table is written beside
// the old one under a unique name and moved over it only when complete, under the file's
// replacement lock, so a failure leaves the old file as it was and two programs saving the same
// file never mix. Throws dbf::DbfError (naming the file) on failure; a save that `options`
// declined (the file changed since it was read) comes back with the status Declined.
// `afterRecord`, when given, is called after each record is written (a test uses it to fail on
// purpose half-way).
win::ReplaceResult storeImage(const std::filesystem::path& file, const RecordImage& image,
                              const std::function<void(long)>& afterRecord = {},
                              const win::ReplaceOptions& options = {});

}  // namespace vexa
