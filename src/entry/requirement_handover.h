#pragma once
// Requirement rows of a model into the active problem's nutrient table. With more than two
// nutrients the rows' fixed values and limits go to the nutrients of the same name (after
// asking, when a limit is already set); with two or fewer the rows become the nutrient table
// and the feeds, ratios, groups and matrices are emptied. Either way the description lines are
// taken over and the changed sections are marked. Plain C++: questions and notices go through
// prompter(); the window refreshes its grid from G_BMGIR when this returns true.
#include <string>
#include <vector>

#include "common/requirement_models.h"
#include "common/requirement_row.h"

namespace vexa::entry {

// The wording of one caller: the question's first line and note line(s), and the notice after
// a replacement of a problem that had feeds.
struct HandoverTexts {
  std::string firstLine;
  std::string noteLines;
  std::string feedsNotice = "Add the feed ingredients again...";
};

// The texts of each caller. `pane` selects the nutrient pane's wording where it differs.
HandoverTexts nrcDairy1989Texts(bool pane);
HandoverTexts nrcDairy2001Texts();
HandoverTexts nrcBeef2000Texts(bool pane);
HandoverTexts inraTexts();

// The hand-over itself (merge or replacement, then the finish steps that touch the problem).
// True when the table was changed; false when the user answered No (nothing changed).
bool handOverRequirements(const std::vector<RequirementRow>& rows,
                          const std::vector<std::string>& description, const HandoverTexts& texts);

// What one estimate command did.
enum class EstimateOutcome {
  NotAvailable,  // no model of that kind is installed: "This command is not available in this version."
  Cancelled,     // the model built no rows (cancel, refused input); nothing changed
  Refused,       // the user answered No; nothing changed but the beef model's NE
  HandedOver,    // the table was changed; refresh the grid
};

// Runs the installed model of `kind` in mode 1 and hands its rows over with `texts`. The beef
// model's NE is kept in G_NRCBC_NE when `keepNe` (the window, not the pane), before the
// question. Shows the not-available notice itself.
EstimateOutcome runRequirementEstimate(RequirementModelKind kind, const HandoverTexts& texts,
                                       bool keepNe);

}  // namespace vexa::entry
