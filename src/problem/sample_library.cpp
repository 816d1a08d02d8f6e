#include "problem/sample_library.h"

namespace vexa::problem {

std::vector<ArrayRow> G_ORNRAS;
std::vector<ArrayRow> G_ORNYMMAT;
std::vector<std::string> G_ORNYMMAT_FIELDS;
bool G_ORNHAYTAN = false;

}  // namespace vexa::problem
