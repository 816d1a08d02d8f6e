#pragma once
// The ration of the NASEM evaluation window, with no window: the shared ration grid over
// sampleRation and sampleFeedMat with the window's entry basis, its totals (totalDryMatter, totalAsFed, dryMatterPercent),
// the total-intake field and the intake choice, and the steps of the window and its ration
// pane that work on them: building the footers, totals after an edit, the conversions between
// dry matter and as fed, percentages and amounts, "Set to 100%" and "% of DMI", the intake
// applied at the start of an evaluation and the model inputs made from the rows. Messages go
// through the prompter as information boxes with the caption "Warning...".
#include <optional>
#include <string>
#include <vector>

#include "entry/ration_grid.h"
#include "platform/arrays/array_server.h"

namespace vexa::nasem {

// Where a NASEMKUMAD.DBF record, as sampleFeedMat holds it, keeps the feed index, name and dry
// matter (%).
inline constexpr entry::RationGrid::LibraryLayout kNasemLibraryLayout{2, 3, 8};

// Which total the evaluation uses: the typed one, or one of the two estimates.
enum class IntakeChoice { None, UserSpecified, AnimalEstimate, AnimalFiberEstimate };

// What computeModelInputs hands to the model.
struct NasemModelInputs {
  std::vector<ArrayRow> sampleLibraryRows;  // the library rows of the feeds
  std::vector<double> dryMatterAmounts;      // dry-matter amount of each feed, kg/day
  std::vector<double> dryMatterShares;     // share of each feed in the dry matter, %
  std::vector<double> feedPrices;      // price of each feed
  double totalDryMatter = 0;                // total dry matter, kg/day
};

inline constexpr const char* kFirstEnterAmountsText = "First enter the feed amounts...";
inline constexpr const char* kFirstEnterIngredientAmountsText = entry::kFirstEnterIngredientAmounts;
inline constexpr const char* kCompleteHundredText = entry::kCompleteHundred;
inline constexpr const char* kNoAnimalText = "Animal descriptions were not made...";
inline constexpr const char* kNoFeedText = "No selection of feed ingredients was made...";
// The refusal of a ration without dry matter, naming the entry basis in force.
std::string noDryMatterText(bool dmBase);

class NasemRation {
 public:
  NasemRation();
  NasemRation(const NasemRation&) = delete;
  NasemRation& operator=(const NasemRation&) = delete;

  entry::RationGrid& grid() { return grid_; }
  const entry::RationGrid& grid() const { return grid_; }

  // The window's entry basis (true: dry matter) and totals.
  bool dryMatterBasis = true;
  double totalDryMatter = 0;
  double totalAsFed = 0;
  float dryMatterPercent = 0;
  // The total-intake field, the intake choice and the two estimate fields.
  std::string totalDmiEdit;
  IntakeChoice intake = IntakeChoice::None;
  std::string animalIntakeEdit;
  std::string animalFiberIntakeEdit;
  // The ration pane's changed flag.
  bool rowsChanged = false;

  // finishSetup of the pane: ration rows for new library rows; with an animal described and rows,
  // the footers from the rows, the total intake and "User Specified"; else blank footers.
  void finishSetup();
  void setTotalIntake(const std::string& total);
  void chooseUserSpecifiedIntake() { intake = IntakeChoice::UserSpecified; }
  // Footers after a change of the amounts, percentages or prices.
  void recalculateFooters();
  void calculatePercentFooter() { grid_.calculatePercentFooter(); }
  void calculateCostFooter() { grid_.calculateCostFooter(dryMatterBasis); }
  // Percentages of the dry-matter total and of the as-fed total, amounts from percentages;
  // false after their warning (nothing changed).
  bool computePercentages();
  bool computeAsFedPercentages();
  bool computeAmountsFromPercentages();
  // The amounts to dry matter and to as fed.
  void convertAmountsToDryMatter();
  void convertAmountsToAsFed();
  // A click on a basis button: converts and answers true when the basis changed.
  bool setBasis(bool dryMatter);
  // "Set to 100%" and "% of DMI" (warnings without an animal or feeds).
  void hundredPercentClicked();
  void dmiClicked();
  // The intake choice applied at the start of an evaluation: the chosen total spread by the
  // shares on screen, which follow the amounts as they are typed, and shown in the total-intake
  // field; false when the grid refused.
  bool applyIntakeChoice();
  // The model inputs from the rows: the dry-matter amounts as the grid shows them, their total
  // and each one's share of it; nothing (after a warning) when the ration holds no dry matter,
  // since the model needs a positive total to share.
  std::optional<NasemModelInputs> computeModelInputs();

  // A change of the animal or of the ration puts both estimates out of date: their fields are
  // emptied and the choice goes back to "User Specified".
  void estimatesOutOfDate();
  // The end of an evaluation: an as-fed grid goes over to the dry-matter basis.
  void toDryMatterBasis();
  // changeTotalDmi: a total intake typed and left (not empty) becomes the dry-matter total that the
  // amounts are computed from by their percentages; false after a warning.
  bool changeTotalDmi(const std::string& typed);

  // Delete Feed: ration row n out of both arrays, the totals, shares and total intake of what
  // is left, without a warning; false when there is no such row.
  bool deleteFeed(long n);
  // The cell-edit steps of the pane: what a typed value stores, and the totals once stored.
  std::string typed(long row, int cell, const std::string& text);
  void stored(int cell);

 private:
  // The percentages as shares of `total`; the warning when there is no total.
  bool sharesOf(double total);
  // "Set to 100%" and "% of DMI" need an animal and feeds; false after the warning.
  bool animalAndFeeds() const;

  entry::RationGrid grid_;
};

}  // namespace vexa::nasem
