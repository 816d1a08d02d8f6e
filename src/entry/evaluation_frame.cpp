#include "entry/evaluation_frame.h"

#include "problem/active_problem.h"

namespace vexa::entry {

RationPaneMenuState rationPaneMenuState(bool rows, bool mayAdd) {
  RationPaneMenuState s;
  s.cut = s.copy = s.paste = s.deleteFeed = rows;
  s.addFeed = mayAdd;
  return s;
}

std::string previousRunReport(const std::string& report) {
  if (report.empty()) return {};
  return std::string(kPreviousRunNote) + "\n\n" + report;
}

std::optional<bool> KeptRequirements::handOver(const std::vector<std::string>& lines,
                                               const HandoverTexts& texts) const {
  if (!problem::activeProblem().problemFileServer) return std::nullopt;
  return handOverRequirements(rows_, lines, texts);
}

}  // namespace vexa::entry
