#pragma once
// The estimate commands of the nutrient window and panes up to the model: the user picks the
// NRC model, or the INRA animal kind (and for sheep and goats the kind of animal), and gets the
// model kind to run with the wording of its hand-over question.
#include <optional>

#include "common/requirement_models.h"
#include "entry/requirement_handover.h"
#include "problem/active_problem.h"
#include "reports/current_report.h"

namespace vexa::entry {

// NrcModelChoiceDialog: the chosen NRC model, nothing after Cancel.
std::optional<RequirementModelKind> chooseNrcModel();
// InraAnimalTypeDialog, then for sheep DAIRY_OR_GFINS_DLG and for goats LACTATING_GROW_DLG.
std::optional<RequirementModelKind> chooseInraModel();
// The wording of a model's hand-over question; `pane` for the nutrient pane's.
HandoverTexts handoverTextsFor(RequirementModelKind kind, bool pane);
// True when a hand-over to this problem would merge (more than two nutrient rows and keys)
// rather than replace the table.
bool handoverMerges(const problem::ActiveProblem& p);

// The report road of an estimate: runs the installed model of `kind` in mode 2 and shows the
// report it wrote in the chosen viewer. Without an installed model the user is told that the
// command is not available; a run that wrote no report shows its note, when it has one.
// True when a report was shown.
bool runRequirementReport(RequirementModelKind kind, const reports::ViewerActions& viewers);

}  // namespace vexa::entry
