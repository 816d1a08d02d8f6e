#pragma once
// The sample ration that the NRC-2001 and NASEM evaluation windows share (only one of them is
// open at a time):
//   G_ORNRAS     the ration rows, one per feed: code (number), name, amount, percent, price
//                (texts of 11 characters, 11 blanks for none);
//   G_ORNYMMAT   the feed-library rows of the same feeds, row i for ration row i. The add-feed
//                picker appends whole library records to it: the first five fields as the
//                table gives them (texts, and numbers for numeric fields), every further field
//                as the number at the start of its text;
//   G_ORNYMMAT_FIELDS  the library's field names of those rows, in row order (set by whoever
//                fills G_ORNYMMAT), so that a value is taken by its field's name;
//   G_ORNHAYTAN  an animal has been described for the ration.
#include <string>
#include <vector>

#include "platform/arrays/barrayserver.h"

namespace vexa::problem {

extern std::vector<ArrayRow> G_ORNRAS;
extern std::vector<ArrayRow> G_ORNYMMAT;
extern std::vector<std::string> G_ORNYMMAT_FIELDS;
extern bool G_ORNHAYTAN;

}  // namespace vexa::problem
