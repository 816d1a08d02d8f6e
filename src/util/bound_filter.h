#pragma once
// BoundFilter binds a condition to the array server it is tested on, so that the pair travels
// as one callable object: evaluate tests the condition on the server's current row, and the block
// serves as the server's filter, where it is tested on each row in turn.
//
// The condition reads the fields of one row through a FilterRecord, so one condition serves
// both: under evaluate the record is the current row (the row buffer, with its unsaved changes),
// under the filter it is the row being tested.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/arrays/array_server.h"

namespace vexa {

// One row of a server as a condition sees it.
class FilterRecord {
 public:
  FilterRecord(const ArrayServer& server, long recno) : server_(server), recno_(recno) {}
  const ArrayServer& server() const { return server_; }
  long recNo() const { return recno_; }
  // A field's value in this row; no value for a field that does not exist.
  ArrayValue field(std::string_view name) const {
    return server_.valueAt(recno_, server_.fieldPos(name));
  }
  ArrayValue field(int pos) const { return server_.valueAt(recno_, pos); }

 private:
  const ArrayServer& server_;
  long recno_;
};

class BoundFilter {
 public:
  using Condition = std::function<bool(const FilterRecord& record)>;

  BoundFilter(ArrayServer* server, Condition condition);
  // The destructor clears the block (clear); a filter installed from it then hides nothing.
  ~BoundFilter() { clear(); }
  BoundFilter(const BoundFilter&) = delete;
  BoundFilter& operator=(const BoundFilter&) = delete;

  ArrayServer* server() const { return state_->server; }
  bool hasCondition() const { return static_cast<bool>(state_->condition); }

  // The condition on the server's current row; nothing once the block is cleared (no server or
  // no condition left to test).
  std::optional<bool> evaluate() const;
  // Drops the server and the condition.
  void clear();

  // The block as the server's filter test. It keeps to this block's state: after clear it
  // keeps every row.
  ArrayServer::FilterTest asFilter() const;
  // Installs the block as its server's filter (with a description for the filter text); false
  // without a server or when a client refused the change.
  bool setAsFilter(std::string text = {}) const;

 private:
  struct State {
    ArrayServer* server = nullptr;
    Condition condition;
  };
  std::shared_ptr<State> state_;
};

}  // namespace vexa
