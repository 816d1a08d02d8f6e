#pragma once
// The ration of the NRC-2001 evaluation window, with no window: the shared ration grid over
// sampleRation and sampleFeedMat (a feed's dry matter is the library's DM field, found by its name),
// the window's base (dry matter or as fed), the ration pane's changed flag rowsChanged and the
// pane's totals and conversions: the amount, percent and cost footers, percentages from the
// amounts ("&% 100"), amounts from the percentages and a total ("% of &DMI", "&Change Tot.
// Amount", the intake estimate), the base switch and the deletion of a feed.
//
// The cost footer follows every change of amounts, prices, rows or base. The amount footer
// changes only together with the amounts it totals: a total that the percentages cannot be
// spread over leaves footer and amounts as they were. Warnings go through the prompter as
// information boxes with the caption "Warning...".
#include <string>

#include "entry/ration_grid.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {

// Where an ONRC01KUMAD.DBF record, as sampleFeedMat holds it, keeps the feed's code and name, and
// the field that holds its dry matter (%).
inline const entry::RationGrid::LibraryLayout kNrcLibraryLayout{1, 2, 6,
                                                                &problem::sampleFeedMatFields, "DM"};

inline constexpr const char* kWarningCaption = "Warning...";
inline constexpr const char* kFirstEnterAmountsText = entry::kFirstEnterIngredientAmounts;
inline constexpr const char* kCompleteHundredText = entry::kCompleteHundred;

class SampleRation {
 public:
  SampleRation();
  SampleRation(const SampleRation&) = delete;
  SampleRation& operator=(const SampleRation&) = delete;

  entry::RationGrid& grid() { return grid_; }
  const entry::RationGrid& grid() const { return grid_; }

  // TRUE: the amounts are kg of dry matter per day; FALSE: kg as fed.
  bool dryMatterBasis = true;
  // The ration pane's changed flag.
  bool rowsChanged = false;

  // The pane's rebuild: a ration row for each library row beyond the ration; with an animal
  // described and rows, the amount and percent footers from the rows (savedAmountText, savedPercent),
  // else blank; the cost footer always.
  void finishSetup(bool animalDescribed);

  // What a typed value stores in an amount (3 decimals), percent or price cell (2): commas
  // become points, signs and other characters go (normalQuantity). Marks the pane changed.
  std::string typed(long row, int cell, const std::string& text);
  // The footers after a value was stored in a cell (typed, cut, pasted or cleared).
  void stored(int cell);

  // computeAmountTotal, calculatePercentFooter, calculateCostFooter: the amount, percent and cost footers from the rows.
  void computeAmountTotal();
  void calculatePercentFooter();
  void calculateCostFooter();

  // "&% 100": every percentage from the amounts and the amount footer; false after the
  // warning (no total).
  bool computePercentages();
  // "% of &DMI": every amount from its percentage and the amount footer.
  bool computeAmountsFromPercentages();
  // Every amount as its percentage of `total`, and the amount footer `total` (3 decimals),
  // both or neither: false after the warning (a total of 0, percentages not making 100).
  bool spreadTotal(double total);

  // The base switch: every amount converted, the footers and percentages recomputed. False
  // when the base was already the one asked for (nothing happens).
  bool setBase(bool dryMatter);
  // convertAmountsToDryMatter, convertAmountsToAsFed: the amounts to dry matter or to as fed (nothing for an empty ration).
  void convertAmountsToDryMatter();
  void convertAmountsToAsFed();

  // Deletes ration row n from both arrays; then the amount total, the percentages and the cost,
  // without a warning when no amount is left. False when there is no such row.
  bool deleteFeed(long n);

 private:
  void convert(bool toDryMatter);

  entry::RationGrid grid_;
};

}  // namespace vexa::nrc2001
