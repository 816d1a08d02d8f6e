#pragma once
// The commands whose window or step comes with a later version of the program. Each still
// reaches its handler, which says "This command is not available in this version.".
#include <string_view>
#include <vector>

namespace vexa::app {

// A command whose window or step comes with a later version: its method name and where the
// user finds it.
struct LaterCommand {
  const char* symbol;
  const char* menuPath;
};
// Every such command, in menu order, then the navigation-bar-only and start-up ones.
const std::vector<LaterCommand>& laterCommands();
bool isLaterCommand(std::string_view symbol);

}  // namespace vexa::app
