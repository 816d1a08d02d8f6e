#include "app/command_router.h"

#include <algorithm>

#include "platform/prompt/prompter.h"

namespace vexa::app {

namespace {
int busyDepth = 0;
}

bool shellBusy() { return busyDepth > 0; }

BusyScope::BusyScope() { ++busyDepth; }
BusyScope::~BusyScope() { --busyDepth; }

void showNotAvailable() { infoBox(kNotAvailableText, kNotAvailableCaption); }

const std::vector<LaterCommand>& laterCommands() {
  static const std::vector<LaterCommand> list = {
      {"YM_GIRIS", "Active Problems Entries > Feed Ingredient Data"},
      {"BM_GIRIS", "Active Problems Entries > Nutrient Data"},
      {"AMAT_GIRIS", "Active Problems Entries > Active Matrix Writing"},
      {"BMO_GIRIS", "Active Problems Entries > Nutrient Ratios"},
      {"YMG_GIRIS", "Active Problems Entries > Feed Ingredient Groups"},
      {"YM_BM_GIRIS", "Active Problems Entries > Feed Ingredient + Nutrient"},
      {"BM_BMO_GIRIS", "Active Problems Entries > Nutrients + Nutrient Ratios"},
      {"YM_YMG_GIRIS", "Active Problems Entries > Feed Ingredient + FI Groups"},
      {"KMPKTPENCERE", "Active Problems Entries > Quadruple Data Entry Window"},
      {"MANUEL_COZUM", "Solution > Manuel"},
      {"NRCSAMPLEFEED", "Solution > NRC-2001 Dairy"},
      {"NASEMSAMFEED", "Solution > NASEM-2021 Dairy"},
      {"HMFIATLIST", "Report > Feed Ingredient Prices"},
      {"AMATREPORT", "Report > Active Matrix"},
      {"NRCSIMULAT", "Report > Nutrient Requirements > NRC-Estimates"},
      {"INRA_NUT_REQ_REP", "Report > Nutrient Requirements > INRA-Estimates"},
      {"CURRENTVIEWER", "Results > Observe in Editor/Viewer, with the Html, PDF or Excel viewer"},
      {"RM_BMEDITWIN", "Reference Matrices > Matrix Operations > Add-Delete Nutrients"},
      {"RM_YAZIM", "Reference Matrices > Matrix Operations > Edit Selected Matrix"},
      {"ZQVFTP", "Help > Update Program"},
      {"NRC_NUT_REQ_REP", "Navigation bar > Solution Processes > NRC-NRQ Estimates"},
      {"NRCSAMPLEFEED2", "Command line: an NRC-2001 sample ration file (.MAK)"},
      {"NASEMSAMPLEFEED2", "Command line: a NASEM-2021 sample ration file (.NSM)"},
  };
  return list;
}

bool isLaterCommand(std::string_view symbol) {
  const auto& list = laterCommands();
  return std::any_of(list.begin(), list.end(),
                     [&](const LaterCommand& c) { return symbol == c.symbol; });
}

void CommandRouter::add(std::string symbol, Handler handler) {
  handlers_[std::move(symbol)] = std::move(handler);
}

bool CommandRouter::has(std::string_view symbol) const {
  return handlers_.find(symbol) != handlers_.end();
}

std::vector<std::string> CommandRouter::symbols() const {
  std::vector<std::string> out;
  for (const auto& [name, h] : handlers_) out.push_back(name);
  return out;
}

CommandRouter::Outcome CommandRouter::dispatch(std::string_view symbol) {
  const auto it = handlers_.find(symbol);
  if (it == handlers_.end()) return Outcome::Unknown;
  if (shellBusy()) {
    prompter().status(kBusyText);
    return Outcome::Busy;
  }
  BusyScope busy;
  // A copy, so that a handler that registers handlers does not pull its own one away.
  const Handler handler = it->second;
  handler();
  return Outcome::Ran;
}

}  // namespace vexa::app
