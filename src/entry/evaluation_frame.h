#pragma once
// What the two ration evaluation windows (NRC-2001 and NASEM-2021) share, with no window: the
// states of their window menu and of their ration pane's context menu, and the requirement
// rows that "Transfer" hands to the open problem.
//
// Transfer hands over only what a run that went through left for the animal on screen: the
// rows are forgotten when a run starts, when another animal is described and when a file is
// opened or closed, and kept again only by a run that reached its report.
#include <optional>
#include <string>
#include <vector>

#include "common/requirement_row.h"
#include "entry/requirement_handover.h"

namespace vexa::entry {

// Which items of an evaluation window's menu are on.
struct EvaluationMenuState {
  bool close = false;
  bool save = false;
  bool saveAs = false;
  bool addFeed = false;
  bool deleteFeed = false;
  bool feedMatrix = false;
  bool operator==(const EvaluationMenuState&) const = default;
};

// Which items of the ration pane's context menu are on.
struct RationPaneMenuState {
  bool cut = false;
  bool copy = false;
  bool paste = false;
  bool addFeed = false;
  bool deleteFeed = false;
  bool operator==(const RationPaneMenuState&) const = default;
};

// The context menu of a pane over `rows` (ration or library rows present) where a feed may be
// added when `mayAdd`.
RationPaneMenuState rationPaneMenuState(bool rows, bool mayAdd);

// The line over the report of the last run that went through when it stays on screen after a
// run that did not: the report then is not of the ration on screen, and says so.
inline constexpr const char* kPreviousRunNote =
    "*** PREVIOUS RUN'S REPORT: the last run did not go through,\n"
    "*** so this report is not of the ration on screen.";
// `report` under that line (nothing for no report).
std::string previousRunReport(const std::string& report);

// The money the evaluation windows' prices are in: the open problem's currency, else the one of
// the settings, else "$".
std::string priceCurrency();
// The caption of a ration pane's price column: "Price," over the currency per kg as fed.
std::string rationPriceCaption();

// The requirement rows of the last run that went through for the animal on screen.
class KeptRequirements {
 public:
  void forget() { rows_.clear(); }
  void keep(std::vector<RequirementRow> rows) { rows_ = std::move(rows); }
  // Whether Transfer is on.
  bool available() const { return !rows_.empty(); }
  const std::vector<RequirementRow>& rows() const { return rows_; }
  // The rows and the description lines on screen into the open problem: nothing when no
  // problem is open, else whether the problem changed (never without rows).
  std::optional<bool> handOver(const std::vector<std::string>& lines,
                               const HandoverTexts& texts) const;

 private:
  std::vector<RequirementRow> rows_;
};

}  // namespace vexa::entry
