#pragma once
// The four INRA cattle kinds as requirement models (installed for the nutrient windows and the
// report command by models/inra/ui): a run shows the kind's description dialog(s) through
// prompter(), computes, and then in mode 1 (transfer) returns the rows and description lines,
// in mode 2 (report) writes the kind's report into Temp_Data and returns its file; any other
// mode computes only. A cancelled dialog returns nothing and says nothing; a refused input
// returns no rows and the model's message as the note.
#include "common/requirement_row.h"

namespace vexa::inra {

RequirementResult runInraDairyCow(int mode);
RequirementResult runInraGrowFinish(int mode);
RequirementResult runInraBeefCow(int mode);
RequirementResult runInraCullCow(int mode);

}  // namespace vexa::inra
