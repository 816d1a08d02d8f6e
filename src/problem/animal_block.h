#pragma once
// The animal-requirement block: the inputs that the user last confirmed in the dialogs of the
// NRC requirement models, kept in the matrix column after the group-membership rows (standard
// nutrient system only).
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::problem {

// Reads the block. `column` is the matrix column of every record, `marker` the index of the
// record holding the block's marker (column.size() when the file has none). Lists the block
// does not carry keep their values. A block whose animal type does not fit a whole number of
// the program is not read at all: false, with the reason in *error.
bool readAnimalBlock(const std::vector<std::string>& column, std::size_t marker, ActiveProblem& p,
               std::string* error = nullptr);

// The texts of the block, the marker first, one per record.
std::vector<std::string> nrcBlockRecords(const ActiveProblem& p);

// The item lists the block stores for the problem's current tag (what the writer checks for
// commas before it writes).
std::vector<const std::vector<std::string>*> animalBlockLists(const ActiveProblem& p);

}  // namespace vexa::problem
