#pragma once
// G_ORNYMMAT: the feed-library rows of the sample ration that the NRC-2001 and NASEM evaluation
// windows share, one row per ration feed. The add-feed picker appends whole library records
// to it: the first five fields as the table gives them (texts, and numbers for numeric
// fields), every further field as the number at the start of its text.
#include <vector>

#include "platform/arrays/barrayserver.h"

namespace vexa::problem {

extern std::vector<ArrayRow> G_ORNYMMAT;

}  // namespace vexa::problem
