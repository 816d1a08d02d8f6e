#include "app/later_commands.h"

#include <algorithm>

namespace vexa::app {

const std::vector<LaterCommand>& laterCommands() {
  static const std::vector<LaterCommand> list = {
      {"NRCSIMULAT", "Report > Nutrient Requirements > NRC-Estimates"},
      {"INRA_NUT_REQ_REP", "Report > Nutrient Requirements > INRA-Estimates"},
      {"ZQVFTP", "Help > Update Program"},
      {"NRC_NUT_REQ_REP", "Navigation bar > Solution Processes > NRC-NRQ Estimates"},
      {"NRCSAMPLEFEED2", "Command line: an NRC-2001 sample ration file (.MAK)"},
  };
  return list;
}

bool isLaterCommand(std::string_view symbol) {
  const auto& list = laterCommands();
  return std::any_of(list.begin(), list.end(),
                     [&](const LaterCommand& c) { return symbol == c.symbol; });
}

}  // namespace vexa::app
