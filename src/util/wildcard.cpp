/*
 * The matching calls go to the platform wildcard routines. seekWildcard raises and suspends the
 * server's notifications before any move. Afterwards it always sends the record-change notice,
 * resets and refreshes, whether or not a record was found.
 */
#include "util/wildcard.h"

#include "platform/rt/utf8.h"
#include "platform/win/wildcard.h"

namespace vexa {

std::size_t findWildcard(std::string_view pattern) { return win::wildPos(pattern); }

bool matchesWildcard(std::string_view text, std::string_view pattern) {
  return win::wildMatch(text, pattern, false);
}

bool seekWildcard(WildSeekServer& server, std::string_view key) {
  server.notifyIntentToMove();
  server.suspendNotification();
  bool found = false;
  // For "AB*C" findWildcard gives 3, so the prefix is "AB" and the scan starts from a seek on it;
  // w of 1 leaves an empty prefix and starts at the top instead.
  if (const std::size_t w = findWildcard(key); w > 0) {
    // The text before the wildcard, cut by characters.
    const std::string prefix = rt::toUtf8(rt::toU32(key).substr(0, w - 1));
    found = w == 1 ? server.goTop() : server.seek(prefix);
    if (found) {
      found = false;
      std::string current = server.orderKeyVal();
      while (!server.eof()) {
        if (matchesWildcard(current, key)) {
          found = true;
          break;
        }
        // The scan ends once it leaves the keys that begin with the prefix; an empty prefix always
        // compares equal, so a pattern that starts with a wildcard scans on to eof.
        if (current.compare(0, prefix.size(), prefix) != 0) break;
        if (!server.skip()) break;
        current = server.orderKeyVal();
      }
    }
  } else {
    found = server.seek(key);
  }
  server.notifyRecordChange();
  server.resetNotification();
  server.refresh();
  return found;
}

}  // namespace vexa
