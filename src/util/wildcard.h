#pragma once
// Wildcard matching ("*" any run, "?" one character, everything else itself, case-sensitive)
// and the wildcard seek of a data server: seekWildcard positions a table on the first record, in
// the controlling order, whose key matches a pattern.
#include <cstddef>
#include <string>
#include <string_view>

namespace vexa {

// Position (from 1) of the first "*" or "?" in the pattern, 0 when it has neither.
std::size_t findWildcard(std::string_view pattern);
// True when the whole text matches the whole pattern. Comparison is by character code, so
// letters are case-sensitive and a key's padding blanks must be matched too (end in "*").
bool matchesWildcard(std::string_view text, std::string_view pattern);

// What seekWildcard needs of a data server: its notifications and its controlling order.
class WildSeekServer {
 public:
  virtual ~WildSeekServer() = default;
  // Tells the clients that the server is about to move (notification 2).
  virtual void notifyIntentToMove() {}
  virtual void suspendNotification() {}
  // Tells the clients that the current record changed (notification 3).
  virtual void notifyRecordChange() {}
  virtual void resetNotification() {}
  virtual void refresh() {}

  virtual bool goTop() = 0;
  // Positions on the first record of the order whose key begins with `key`.
  virtual bool seek(std::string_view key) = 0;
  virtual bool eof() const = 0;
  // Key of the current record in the controlling order, as text.
  virtual std::string orderKeyVal() const = 0;
  // One record forward in the order; false when the move failed.
  virtual bool skip() = 0;
};

// Seeks the first key that matches the pattern. A key with no wildcard is a plain seek. With a
// wildcard, only the records whose keys begin with the text before it are visited, from a seek
// on that text; a pattern that starts with a wildcard scans the order from the top. True when
// a matching record was found; the server then stands on it.
bool seekWildcard(WildSeekServer& server, std::string_view key);

}  // namespace vexa
