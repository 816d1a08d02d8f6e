/*
 * byName_ maps each column name to a Slot, which gives the column's kind and its index into
 * numbers_ or texts_. fields_ keeps the creation order across both kinds, and numberNames_ follows
 * numbers_. Every column is kept at rows_ entries: a new column starts at that length, and resize
 * changes all of them together. A lookup throws MissingColumn for a name that is absent or of the
 * other kind.
 */
#include "models/nasem/nasem_table.h"

namespace vexa::nasem {

bool NasemTable::addNumber(const std::string& name) {
  if (byName_.count(name)) return false;
  byName_.emplace(name, Slot{false, numbers_.size()});
  fields_.push_back({name, false});
  numberNames_.push_back(name);
  // The new column is sized to the current row count, so a column added after resize has as many
  // records as the others.
  numbers_.emplace_back(rows_, 0.0);
  return true;
}

bool NasemTable::addText(const std::string& name, const std::string& fill) {
  if (byName_.count(name)) return false;
  byName_.emplace(name, Slot{true, texts_.size()});
  fields_.push_back({name, true});
  texts_.emplace_back(rows_, fill);
  // textFill_ runs parallel to texts_, so resize pads each text column with its own fill.
  textFill_.push_back(fill);
  return true;
}

void NasemTable::resize(std::size_t rows) {
  rows_ = rows;
  for (auto& c : numbers_) c.resize(rows, 0.0);
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i].resize(rows, textFill_[i]);
}

const NasemTable::Slot* NasemTable::find(std::string_view name) const {
  // The map is keyed by std::string, so each lookup builds one from the view. This is why stages
  // look a column up once.
  const auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : &it->second;
}

bool NasemTable::has(std::string_view name) const { return find(name) != nullptr; }

bool NasemTable::isText(std::string_view name) const {
  const Slot* s = find(name);
  return s && s->text;
}

// The returned reference points into numbers_. A later addNumber can reallocate numbers_ and
// invalidate it, so take references after the last column is added.
std::vector<double>& NasemTable::num(std::string_view name) {
  const Slot* s = find(name);
  if (!s || s->text) throw MissingColumn(std::string(name));
  return numbers_[s->index];
}

const std::vector<double>& NasemTable::num(std::string_view name) const {
  const Slot* s = find(name);
  if (!s || s->text) throw MissingColumn(std::string(name));
  return numbers_[s->index];
}

std::vector<std::string>& NasemTable::text(std::string_view name) {
  const Slot* s = find(name);
  if (!s || !s->text) throw MissingColumn(std::string(name));
  return texts_[s->index];
}

const std::vector<std::string>& NasemTable::text(std::string_view name) const {
  const Slot* s = find(name);
  if (!s || !s->text) throw MissingColumn(std::string(name));
  return texts_[s->index];
}

}  // namespace vexa::nasem
