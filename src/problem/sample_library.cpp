#include "problem/sample_library.h"

namespace vexa::problem {

std::vector<ArrayRow> G_ORNYMMAT;

}  // namespace vexa::problem
