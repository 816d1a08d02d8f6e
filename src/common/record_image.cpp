/*
 * Holds a table's fields and the text of its records in memory, and edits them by field name.
 * Every access finds the field through fieldIndex, and a record or field that is out of range
 * makes the call do nothing (get returns one shared empty string). put pads character values
 * through padToWidth, and appendBlank fills a new record with each field's blank value. withFields
 * rebuilds an image in another layout and carries over only the values whose field name and type
 * match and whose trimmed text fits the new width.
 */
#include "common/record_image.h"

#include <strings.h>

#include "platform/rt/strings.h"

namespace vexa {

int RecordImage::fieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i].name;
    // The sizes are compared first so that strncasecmp compares whole names: "ORpath" does not
    // match "ORpathX". Case is ignored, so of two names that differ only in case, the first one
    // matches.
    if (f.size() == name.size() && strncasecmp(f.data(), name.data(), name.size()) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const std::string& RecordImage::get(long rec, std::string_view name) const {
  // get returns a reference, so a miss needs a value that outlives the call; this one static
  // string serves every miss.
  static const std::string empty;
  const int i = fieldIndex(name);
  if (i < 0 || rec < 0 || rec >= count()) return empty;
  return records[static_cast<std::size_t>(rec)][static_cast<std::size_t>(i)];
}

void RecordImage::put(long rec, std::string_view name, std::string_view value) {
  const int i = fieldIndex(name);
  if (i < 0 || rec < 0 || rec >= count()) return;
  const auto& f = fields[static_cast<std::size_t>(i)];
  // Only character fields are padded; every other type is stored exactly as given. padToWidth
  // never shortens, so a value that is too long stays whole here.
  records[static_cast<std::size_t>(rec)][static_cast<std::size_t>(i)] =
      f.type == dbf::FieldType::Character ? padToWidth(value, f.width) : std::string(value);
}

void RecordImage::putLogical(long rec, std::string_view name, bool value) {
  const int i = fieldIndex(name);
  if (i < 0 || rec < 0 || rec >= count()) return;
  // assign(1, ...) replaces whatever the field held (for example " ") with exactly one letter.
  records[static_cast<std::size_t>(rec)][static_cast<std::size_t>(i)].assign(1, value ? 'T' : 'F');
}

std::string RecordImage::blankValue(int index) const {
  const auto& f = fields[static_cast<std::size_t>(index)];
  // A blank logical is "F", so a new record reads as false; any other field becomes blanks of its
  // width (width 8 gives 8 spaces).
  if (f.type == dbf::FieldType::Logical) return "F";
  return std::string(static_cast<std::size_t>(f.width), ' ');
}

void RecordImage::appendBlank() {
  std::vector<std::string> rec;
  rec.reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) rec.push_back(blankValue(static_cast<int>(i)));
  records.push_back(std::move(rec));
}

std::string padToWidth(std::string_view text, int width) {
  // For example, "abc" at width 5 becomes "abc  ", and at width 2 it stays "abc".
  return rt::Len(text) >= width ? std::string(text) : rt::PadR(text, width);
}

RecordImage withFields(const RecordImage& image, std::vector<dbf::Field> fields) {
  RecordImage out;
  out.fields = std::move(fields);
  for (long r = 0; r < image.count(); ++r) {
    // Each record starts blank, so a field with no matching old value holds its blank value.
    out.appendBlank();
    for (std::size_t i = 0; i < out.fields.size(); ++i) {
      const auto& f = out.fields[i];
      const int from = image.fieldIndex(f.name);
      // A value moves only to a field of the same name (case-insensitive) and the same type; a
      // changed type leaves the new field blank.
      if (from < 0 || image.fields[static_cast<std::size_t>(from)].type != f.type) continue;
      // Trailing blanks are trimmed so that padding from a wider old field does not count against
      // the new width. A value still longer than the width is dropped: "Hello" into a width of 3
      // leaves the field blank.
      const std::string value = rt::RTrim(image.records[static_cast<std::size_t>(r)][static_cast<std::size_t>(from)]);
      if (rt::Len(value) <= f.width) out.put(r, f.name, value);
    }
  }
  return out;
}

}  // namespace vexa
