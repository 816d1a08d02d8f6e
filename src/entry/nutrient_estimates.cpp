/*
 * Turns the user's answers in the requirement-model dialogs into a model kind, picks the wording
 * of that kind's hand-over question, and runs an installed model for its report. The choosers
 * return nothing when a dialog gives no known answer, so a caller runs a model only on a returned
 * kind. handoverTextsFor and handoverMerges then shape the question shown before the model's table
 * reaches the problem.
 */
#include "entry/nutrient_estimates.h"

#include "common/command_router.h"
#include "dialogs/nrc_model_choice.h"
#include "dialogs/requirement_choices.h"
#include "platform/prompt/prompter.h"
#include "problem/active_problem.h"

namespace vexa::entry {

// The modal result is not read here: any chosen number outside 1 to 3, as after Cancel, gives no
// model.
std::optional<RequirementModelKind> chooseNrcModel() {
  dialogs::NrcModelChoice dialog;
  prompter().runModal(dialog);
  switch (dialog.chosenModel()) {
    case 1: return RequirementModelKind::NrcDairy1989;
    case 2: return RequirementModelKind::NrcDairy2001;
    case 3: return RequirementModelKind::NrcBeef2000;
    default: return std::nullopt;
  }
}

std::optional<RequirementModelKind> chooseInraModel() {
  dialogs::InraTypeChoice dialog;
  // A zero from runModal ends the choice before the animal kind is read; kinds outside 1 to 6 give
  // nothing as well.
  if (prompter().runModal(dialog) == 0) return std::nullopt;
  switch (dialog.animalKind()) {
    case 1: return RequirementModelKind::InraDairyCow;
    case 2: return RequirementModelKind::InraBeefCow;
    case 3: return RequirementModelKind::InraGrowFinish;
    case 4: return RequirementModelKind::InraCullCow;
    // A kind chooser closed without a button runs no model.
    case 5: {
      dialogs::SheepKindChoice sheep;
      prompter().runModal(sheep);
      if (sheep.sheepKind() == 0) return std::nullopt;
      // Any non-zero sheep kind other than 1 counts as the second choice; goat kinds below follow
      // the same rule.
      return sheep.sheepKind() == 1 ? RequirementModelKind::InraDairyEwe
                                 : RequirementModelKind::InraLamb;
    }
    case 6: {
      dialogs::GoatKindChoice goat;
      prompter().runModal(goat);
      if (goat.goatKind() == 0) return std::nullopt;
      return goat.goatKind() == 1 ? RequirementModelKind::InraDairyGoat
                               : RequirementModelKind::InraGoatGrowth;
    }
    default: return std::nullopt;
  }
}

HandoverTexts handoverTextsFor(RequirementModelKind kind, bool pane) {
  switch (kind) {
    case RequirementModelKind::NrcDairy1989: return nrcDairy1989Texts(pane);
    case RequirementModelKind::NrcDairy2001: return nrcDairy2001Texts();
    case RequirementModelKind::NrcBeef2000: return nrcBeef2000Texts(pane);
    default: break;
  }
  // Every kind not named in the switch, the INRA kinds among them, reaches this point.
  if (!pane) return inraTexts();
  // The pane's INRA question keeps the wording of its cattle commands.
  return {"You have conducted new cattle Nutrient requirement estimation calculations...",
          "NOTE: Only animals of the same type and standard nutrient names are valid."};
}

bool handoverMerges(const problem::ActiveProblem& p) {
  // Both counts must exceed two, so a table with two rows or two names is replaced rather than
  // merged.
  return p.nutrientEntry.size() > 2 && p.nutrientNames.size() > 2;
}

bool runRequirementReport(RequirementModelKind kind, const reports::ViewerActions& viewers) {
  const RequirementModelRun* run = requirementModel(kind);
  // A missing entry and an installed but empty callable both count as not available.
  if (run == nullptr || !*run) {
    showNotAvailable();
    return false;
  }
  // The run gets 2 as its mode, and whether a report was shown comes straight back from
  // showRequirementReport.
  return reports::showRequirementReport((*run)(2), viewers);
}

}  // namespace vexa::entry
