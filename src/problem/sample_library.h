#pragma once
// The sample ration that the NRC-2001 and NASEM evaluation windows share (only one of them is
// open at a time):
//   sampleRation     the ration rows, one per feed: code (number), name, amount, percent, price
//                (texts of 11 characters, 11 blanks for none);
//   sampleFeedMat   the feed-library rows of the same feeds, row i for ration row i. The add-feed
//                picker appends whole library records to it: the first five fields as the
//                table gives them (texts, and numbers for numeric fields), every further field
//                as the number at the start of its text;
//   sampleFeedMatFields  the library's field names of those rows, in row order (set by whoever
//                fills sampleFeedMat), so that a value is taken by its field's name;
//   sampleAnimalDefined  an animal has been described for the ration.
#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa::problem {

extern std::vector<ArrayRow> sampleRation;
extern std::vector<ArrayRow> sampleFeedMat;
extern std::vector<std::string> sampleFeedMatFields;
extern bool sampleAnimalDefined;

}  // namespace vexa::problem
