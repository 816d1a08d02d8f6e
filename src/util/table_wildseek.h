#pragma once
// seekWildcard over a dBASE table: the table's in-memory order is the controlling order. A table
// has no clients to notify, so the notification steps do nothing here; a data server with
// clients implements WildSeekServer itself.
#include "platform/dbf/dbf.h"
#include "util/wildcard.h"

namespace vexa {

class TableWildSeek final : public WildSeekServer {
 public:
  // Sets the order on the table; the key of a record is the field's text (padded to its width)
  // passed through the order's transform.
  TableWildSeek(dbf::Table& table, dbf::IndexSpec order);

  bool goTop() override;
  bool seek(std::string_view key) override;
  bool eof() const override;
  std::string orderKeyVal() const override;
  bool skip() override;

 private:
  dbf::Table& table_;
  dbf::IndexSpec order_;
};

}  // namespace vexa
