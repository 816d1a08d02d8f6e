#pragma once
// The four INRA sheep and goat kinds as requirement models. `describe` shows the kind's
// description dialog and returns the animal, or nothing when the user cancelled (then the run
// returns nothing and says nothing). Mode 1 returns the rows and description lines; mode 2
// writes the kind's report into Temp_Data and returns its file, no rows; any other mode
// computes only. A refused input returns no rows and the model's message as the note.
#include <functional>
#include <optional>

#include "common/requirement_models.h"
#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/lamb.h"
#include "models/inra/young_goat.h"

namespace vexa::inra {

RequirementModelRun makeEweModelRun(std::function<std::optional<EweInput>()> describe);
RequirementModelRun makeLambModelRun(std::function<std::optional<LambInput>()> describe);
RequirementModelRun makeDairyGoatModelRun(std::function<std::optional<DairyGoatInput>()> describe);
RequirementModelRun makeYoungGoatModelRun(std::function<std::optional<YoungGoatInput>()> describe);

}  // namespace vexa::inra
