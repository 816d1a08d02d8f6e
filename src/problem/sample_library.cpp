/*
 * Defines the shared sample-ration globals; they start empty, with no animal described.
 */
#include "problem/sample_library.h"

namespace vexa::problem {

std::vector<ArrayRow> sampleRation;
std::vector<ArrayRow> sampleFeedMat;
std::vector<std::string> sampleFeedMatFields;
bool sampleAnimalDefined = false;

}  // namespace vexa::problem
