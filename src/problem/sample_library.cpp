#include "problem/sample_library.h"

namespace vexa::problem {

std::vector<ArrayRow> G_ORNRAS;
std::vector<ArrayRow> G_ORNYMMAT;
bool G_ORNHAYTAN = false;

}  // namespace vexa::problem
