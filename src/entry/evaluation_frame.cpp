/*
 * Window-free helpers of the ration evaluation windows: a context-menu state built from two flags,
 * the report text of an earlier run, the price currency taken from the open problem or the
 * settings, and the hand-over of kept requirement rows, which is refused when no problem is open.
 */
#include "entry/evaluation_frame.h"

#include "common/settings_store.h"
#include "platform/rt/strings.h"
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

std::string priceCurrency() {
  const problem::ActiveProblem& p = problem::activeProblem();
  constexpr std::size_t kCurrencyItem = 2;
  // Item 2 of parameterItems is the problem's currency; a missing or blank item falls through to
  // the settings, and a blank setting falls through to "$".
  if (p.parameterItems.size() > kCurrencyItem && !rt::IsBlank(p.parameterItems[kCurrencyItem])) {
    return rt::AllTrim(p.parameterItems[kCurrencyItem]);
  }
  if (!rt::IsBlank(settings().currencyUnit)) return rt::AllTrim(settings().currencyUnit);
  return "$";
}

std::string rationPriceCaption() { return "Price,\r\n" + priceCurrency() + "/kg"; }

std::optional<bool> KeptRequirements::handOver(const std::vector<std::string>& lines,
                                               const HandoverTexts& texts) const {
  if (!problem::activeProblem().problemFileServer) return std::nullopt;
  return handOverRequirements(rows_, lines, texts);
}

}  // namespace vexa::entry
