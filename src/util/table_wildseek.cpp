/*
 * Adapts a dbf::Table to WildSeekServer: each step goes straight to the table under the order set
 * at construction, and a record's key is the order field's text after the order's transform.
 */
#include "util/table_wildseek.h"

namespace vexa {

TableWildSeek::TableWildSeek(dbf::Table& table, dbf::IndexSpec order)
    : table_(table), order_(std::move(order)) {
  table_.setIndex(order_);
}

bool TableWildSeek::goTop() {
  table_.goTop();
  return !table_.eof();
}

bool TableWildSeek::seek(std::string_view key) { return table_.seek(key); }

bool TableWildSeek::eof() const { return table_.eof(); }

std::string TableWildSeek::orderKeyVal() const {
  const std::string value = table_.getString(order_.field);
  return order_.transform ? order_.transform(value) : value;
}

// Reports true whatever the move did; the end of the table shows through eof.
bool TableWildSeek::skip() {
  table_.skip(1);
  return true;
}

}  // namespace vexa
