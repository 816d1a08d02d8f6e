#pragma once
// Writing the prices of the feed grid into the reference matrix of the problem's nutrient
// system (MATKUMAD7.DBF, or IFUSKUMAD.DBF for INRA): each grid row finds its matrix record by
// name (INRA: by code and name), and a price whose value differs from the matrix is written.
// The table is never changed in place: a copy with the new prices is written beside it and
// replaces it whole (win::replaceFile), so an interrupted save leaves every price as it was.
#include <functional>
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
  bool declined = false;  // the table changed since it was read and the user kept that version
  std::string error;      // the reason the table could not be replaced (nothing was written)
  bool saved() const { return opened && !declined && error.empty(); }
};

// Reads the matrix of `nutrientSystem` and writes the changed prices of `gridRows` into a copy
// that replaces it. An empty grid price leaves the matrix price as it is; a price that does not
// fit the field is refused (never cut) and named in the result. When the table changed between
// the read and the replacement, the user is asked before it is overwritten.
PriceSaveResult writePricesToMatrix(int nutrientSystem, const std::vector<problem::Row>& gridRows);

inline constexpr const char* kMatrixChangedText =
    " was changed by another program after it was read.\r\n\r\nOverwrite it with these prices?";

// For tests: called after the matrix has been read and before it is replaced (another program
// saving the matrix at that moment). An empty function removes it.
void setPriceReadHook(std::function<void()> hook);

// The message for the prices that were not written.
std::string notFittingMessage(const std::vector<std::string>& feeds);

// What the windows do with a result: the prices that did not fit and a failed replacement are
// reported. True when the prices are settled and their changed mark can go; false while they
// are still to be saved (the matrix did not open or was not replaced, or the user kept a
// version another program wrote).
bool reportPriceSave(const PriceSaveResult& result);

// Why Save Price Changes writes nothing while the problems take their data from their own files.
inline constexpr const char* kPricesKeptInProblemText =
    "Prices are written back to the reference matrix only when the Formula Data Source is "
    "\"Ready Matrix\" (Settings > Do Settings; a changed source takes effect when the program "
    "starts again).\n\nWith \"Data File\" the problem keeps its own prices: save the problem to "
    "keep them.";
inline constexpr const char* kSavePriceChangesCaption = "Save Price Changes";

// Where the offer comes from: the command Save Price Changes, or the window (pane) closing.
enum class PriceOffer { Command, Closing };

// The price step of every feed grid: under "Ready Matrix" the question "Save to base matrix?",
// then the write of `gridRows()` (called only on Yes) and its report; under "Data File" the
// command says why it writes nothing, and a closing window asks nothing. True when the
// prices are settled and their changed mark can go (No, or every price written).
bool offerPriceSave(PriceOffer offer, int nutrientSystem,
                    const std::function<std::vector<problem::Row>()>& gridRows);

}  // namespace vexa::entry
