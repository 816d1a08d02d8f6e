#pragma once
// The animal of the last estimate, kept for the session: every INRA description dialog opens on
// the inputs its kind's last accepted description held (the lists' choices and the edits' texts,
// taken over by `recallInputs`), so that a second estimate of the same animal, or of one that
// differs in a field or two, is not typed again. A cancelled dialog leaves the kept animal as
// it was. Nothing is stored: the program starts with the dialogs' own defaults.
#include <optional>

#include "platform/prompt/prompter.h"

namespace vexa::inra {

class BeefCowDescription;
class CullCowDescription;
class DairyCowDescription;
class DairyGoatDescription;
class EweDescription;
class GrowFinishDescription;
class LambDescription;
class ReferenceAnimalSelection;
class YoungGoatDescription;

// Takes the animal of `last` into a dialog just made: its inputs, not what belonged to that
// opening (the field OK stopped at, the dairy cow's changed mark and result, the reference
// animal that the grow-finish dialog was made for).
void recallInputs(BeefCowDescription& dialog, const BeefCowDescription& last);
void recallInputs(CullCowDescription& dialog, const CullCowDescription& last);
void recallInputs(DairyCowDescription& dialog, const DairyCowDescription& last);
void recallInputs(DairyGoatDescription& dialog, const DairyGoatDescription& last);
void recallInputs(EweDescription& dialog, const EweDescription& last);
void recallInputs(GrowFinishDescription& dialog, const GrowFinishDescription& last);
void recallInputs(LambDescription& dialog, const LambDescription& last);
void recallInputs(ReferenceAnimalSelection& dialog, const ReferenceAnimalSelection& last);
void recallInputs(YoungGoatDescription& dialog, const YoungGoatDescription& last);

// Forgets every kept description (a fresh start; tests).
void forgetKeptDescriptions();
// Registers how one kind's kept description is forgotten (once per kind).
void registerKeptDescription(void (*forget)());

// The kept description of one kind: the last one accepted, or nothing.
template <class Description>
std::optional<Description>& keptDescription() {
  static std::optional<Description> kept;
  static const bool registered = (registerKeptDescription([] { kept.reset(); }), true);
  (void)registered;
  return kept;
}

// Shows `dialog` through the prompter, opened on the kept description of its kind; keeps it
// when the run accepted it: `accepted` tells (given the dialog and the prompter's result),
// else a result other than 0 does. Returns the prompter's result.
template <class Description>
int describeKept(Description& dialog, bool (*accepted)(const Description&, int) = nullptr) {
  std::optional<Description>& kept = keptDescription<Description>();
  if (kept) recallInputs(dialog, *kept);
  const int result = prompter().runModal(dialog);
  if (accepted ? accepted(dialog, result) : result != 0) kept = dialog;
  return result;
}

}  // namespace vexa::inra
