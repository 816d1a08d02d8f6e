/*
 * Keeps one static list of later commands, built on first use, and reports whether a symbol
 * matches any entry exactly.
 */
#include "app/later_commands.h"

#include <algorithm>

namespace vexa::app {

const std::vector<LaterCommand>& laterCommands() {
  static const std::vector<LaterCommand> list = {
  };
  return list;
}

bool isLaterCommand(std::string_view symbol) {
  const auto& list = laterCommands();
  return std::any_of(list.begin(), list.end(),
                     [&](const LaterCommand& c) { return symbol == c.symbol; });
}

}  // namespace vexa::app
