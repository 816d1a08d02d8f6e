#pragma once
// The requirement models the nutrient windows can run, as hooks: a model is installed by the
// level that owns its input dialog, and a window asks for it by kind. A kind nobody installed
// is not available in this version.
#include <functional>

#include "common/requirement_row.h"

namespace vexa {

enum class RequirementModelKind {
  NrcDairy1989,
  NrcDairy2001,
  NrcBeef2000,
  InraDairyCow,
  InraBeefCow,
  InraGrowFinish,
  InraCullCow,
  InraDairyEwe,
  InraLamb,
  InraDairyGoat,
  InraGoatGrowth,
};

// One run of a model: it shows its own description dialogs (through prompter()), computes,
// and in mode 1 returns its rows with decimalsChanged true; a cancelled or refused run returns decimalsChanged
// false (with `note` saying why, when the model has something to say).
using RequirementModelRun = std::function<RequirementResult(int mode)>;

// Installs (or, with an empty function, removes) the model of a kind.
void installRequirementModel(RequirementModelKind kind, RequirementModelRun run);
// The installed model of a kind, or nullptr.
const RequirementModelRun* requirementModel(RequirementModelKind kind);

}  // namespace vexa
