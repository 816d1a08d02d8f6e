#pragma once
// Writing the prices of the feed grid into the reference matrix of the problem's nutrient
// system (MATKUMAD7.DBF, or IFUSKUMAD.DBF for INRA): each grid row finds its matrix record by
// name (INRA: by code and name), and a price whose value differs from the matrix is written.
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::entry {

inline constexpr const char* kPricesChangedText =
    "Feed ingredient prices have changed!\n\nSave to base matrix?";
inline constexpr const char* kPriceWaitText = "Transactions are being carried out..!";

struct PriceSaveResult {
  bool opened = false;                  // false: the opener has shown its message
  int written = 0;                      // records whose price was written
  std::vector<std::string> notFitting;  // feeds whose price does not fit the matrix field
};

// Opens the matrix of `nutrientSystem`, writes the changed prices of `gridRows` and closes it.
// An empty grid price leaves the matrix price as it is; a price that does not fit the field is
// refused (never cut) and named in the result.
PriceSaveResult writePricesToMatrix(int nutrientSystem, const std::vector<problem::Row>& gridRows);

// The message for the prices that were not written.
std::string notFittingMessage(const std::vector<std::string>& feeds);

}  // namespace vexa::entry
