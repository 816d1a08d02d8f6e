#include "models/nasem/nasem_ration.h"

#include "common/number_text.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nasem {

namespace {

using entry::kRationAmount;
using entry::kRationPercent;
using entry::kRationPrice;

void warn(const std::string& text) { infoBox(text, "Warning..."); }

bool blank(const std::string& text) { return rt::AllTrim(text).empty(); }

}  // namespace

std::string noDryMatterText(bool dmBase) {
  return dmBase ? "The ration holds no dry matter: enter the dry-matter amounts of the feeds..."
                : "The ration holds no dry matter: enter the feed amounts (on the as-fed basis, "
                  "of feeds with a dry matter value)...";
}

NasemRation::NasemRation()
    : grid_(problem::sampleRation, problem::sampleFeedMat, kNasemLibraryLayout) {}

void NasemRation::finishSetup() {
  grid_.addRowsForLibrary();
  if (problem::sampleAnimalDefined && grid_.count() > 0) {
    grid_.amountFooter = grid_.savedAmountText();
    setTotalIntake(grid_.amountFooter);
    grid_.percentFooter = grid_.savedPercent();
    calculateCostFooter();
    chooseUserSpecifiedIntake();
  } else {
    grid_.amountFooter = grid_.percentFooter = grid_.priceFooter = std::string(11, ' ');
  }
}

void NasemRation::setTotalIntake(const std::string& total) {
  if (dryMatterBasis) {
    totalDmiEdit = total;
    totalDryMatter = rt::Val(total);
    totalAsFed = 0;
  } else {
    totalAsFed = rt::Val(total);
    totalDryMatter = 0;
  }
}

void NasemRation::recalculateFooters() {
  const double total = grid_.totalAmounts();
  setTotalIntake(rt::Str(roundDecimals(total, 3), 11, 3));
  // The cost is the amounts times their prices: it follows every change of the amounts.
  calculateCostFooter();
}

bool NasemRation::sharesOf(double total) {
  if (total == 0) {
    warn(kFirstEnterAmountsText);
    return false;
  }
  const std::vector<ArrayRow> before = grid_.rows();
  grid_.sharesOf(total);
  // Shares worked out anew as they were are no change to save.
  if (grid_.rows() != before) rowsChanged = true;
  return true;
}

bool NasemRation::computePercentages() {
  double total = rt::Val(grid_.amountFooter);
  if (total == 0) total = totalDryMatter;
  if (total == 0) total = grid_.sum(kRationAmount);
  return sharesOf(total);
}

bool NasemRation::computeAsFedPercentages() {
  double total = rt::Val(grid_.amountFooter);
  // Without a dry-matter percentage of the ration there is no as-fed total to derive.
  if (total == 0 && dryMatterPercent != 0) total = totalDryMatter / (dryMatterPercent / 100.0);
  if (total == 0 && totalAsFed != 0) total = totalAsFed;
  return sharesOf(total);
}

bool NasemRation::computeAmountsFromPercentages() {
  double total = rt::Val(grid_.amountFooter);
  if (total == 0) total = totalDryMatter;
  const std::vector<ArrayRow> before = grid_.rows();
  if (!grid_.amountsFromSharesOrWarn(total)) return false;
  // An evaluation's intake that gives the amounts the ration has changes nothing to save.
  if (grid_.rows() != before) rowsChanged = true;
  calculateCostFooter();
  return true;
}

void NasemRation::convertAmountsToDryMatter() {
  if (grid_.count() == 0) return;
  totalDryMatter = roundDecimals(grid_.convertAmounts(true), 3);
  rowsChanged = true;
  computePercentages();
  calculateCostFooter();
}

void NasemRation::convertAmountsToAsFed() {
  if (grid_.count() == 0) return;
  const double total = roundDecimals(grid_.convertAmounts(false), 3);
  // An as-fed total of 0 (no feed with dry matter) leaves the ration's dry matter as it was.
  if (totalDryMatter != 0 && total != 0) {
    dryMatterPercent = static_cast<float>(roundDecimals(totalDryMatter / total * 100, 2));
  }
  totalAsFed = total;
  rowsChanged = true;
  computeAsFedPercentages();
  calculateCostFooter();
}

bool NasemRation::setBasis(bool dryMatter) {
  if (dryMatterBasis == dryMatter) return false;
  dryMatterBasis = dryMatter;
  if (dryMatter) {
    convertAmountsToDryMatter();
  } else {
    convertAmountsToAsFed();
  }
  return true;
}

bool NasemRation::animalAndFeeds() const {
  if (!problem::sampleAnimalDefined) {
    warn(kNoAnimalText);
    return false;
  }
  if (problem::sampleFeedMat.empty()) {
    warn(kNoFeedText);
    return false;
  }
  return true;
}

void NasemRation::hundredPercentClicked() {
  if (!animalAndFeeds()) return;
  if (dryMatterBasis) {
    computePercentages();
  } else {
    computeAsFedPercentages();
  }
}

void NasemRation::dmiClicked() {
  if (!animalAndFeeds()) return;
  // The as-fed basis has no total intake to spread: the button does nothing there.
  if (dryMatterBasis) computeAmountsFromPercentages();
}

bool NasemRation::applyIntakeChoice() {
  std::optional<double> chosen;
  switch (intake) {
    case IntakeChoice::UserSpecified:
      if (!blank(totalDmiEdit) && rt::Val(grid_.amountFooter) != rt::Val(totalDmiEdit)) {
        chosen = rt::Val(totalDmiEdit);
      }
      break;
    case IntakeChoice::AnimalEstimate:
      if (!blank(animalIntakeEdit)) chosen = rt::Val(animalIntakeEdit);
      break;
    case IntakeChoice::AnimalFiberEstimate:
      if (!blank(animalFiberIntakeEdit)) chosen = rt::Val(animalFiberIntakeEdit);
      break;
    case IntakeChoice::None:
      break;
  }
  if (!chosen) return true;
  if (!dryMatterBasis) {
    dryMatterBasis = true;
    convertAmountsToDryMatter();
  }
  totalDryMatter = *chosen;
  grid_.amountFooter = rt::Str(*chosen, 11, 3);
  if (!computeAmountsFromPercentages()) return false;
  computePercentages();
  // The total the ration now has is the one the total-intake field shows, as after every new
  // amount total.
  setTotalIntake(grid_.amountFooter);
  return true;
}

std::optional<NasemModelInputs> NasemRation::computeModelInputs() {
  NasemModelInputs in;
  in.sampleLibraryRows = problem::sampleFeedMat;
  for (long r = 1; r <= grid_.count(); ++r) in.feedPrices.push_back(grid_.number(r, kRationPrice));
  if (dryMatterBasis) {
    // The amounts on screen are what is evaluated: the intake is their total and each feed's
    // share its amount's part of it, whatever the percent column says.
    totalDryMatter = 0;
    for (long r = 1; r <= grid_.count(); ++r) {
      in.dryMatterAmounts.push_back(grid_.number(r, kRationAmount));
      totalDryMatter += in.dryMatterAmounts.back();
    }
  } else {
    totalDryMatter = 0;
    for (long r = 1; r <= grid_.count(); ++r) {
      const double dm = grid_.number(r, kRationAmount) * (grid_.dryMatter(r) / 100);
      totalDryMatter += dm;
      in.dryMatterAmounts.push_back(dm);
    }
  }
  double amounts = 0;
  for (double a : in.dryMatterAmounts) amounts += a;
  if (totalDryMatter == 0 || amounts == 0) {
    warn(noDryMatterText(dryMatterBasis));
    return std::nullopt;
  }
  for (double a : in.dryMatterAmounts) in.dryMatterShares.push_back(a / totalDryMatter * 100);
  if (dryMatterBasis) {
    // The total evaluated, under the amounts and in the total-intake field alike.
    grid_.amountFooter = rt::Str(totalDryMatter, 11, 3);
    setTotalIntake(grid_.amountFooter);
  }
  in.totalDryMatter = totalDryMatter;
  return in;
}

void NasemRation::estimatesOutOfDate() {
  animalIntakeEdit.clear();
  animalFiberIntakeEdit.clear();
  intake = IntakeChoice::UserSpecified;
}

void NasemRation::toDryMatterBasis() {
  if (dryMatterBasis) return;
  dryMatterBasis = true;
  convertAmountsToDryMatter();
}

bool NasemRation::changeTotalDmi(const std::string& typed) {
  totalDmiEdit = normalNumber(typed, 3);
  if (!problem::sampleAnimalDefined) {
    warn(kNoAnimalText);
    return false;
  }
  if (problem::sampleFeedMat.empty()) {
    infoBox("Feed ingredients selection not made...", "WArning...");
    return false;
  }
  toDryMatterBasis();
  grid_.amountFooter = totalDmiEdit;
  computeAmountsFromPercentages();
  return true;
}

bool NasemRation::deleteFeed(long n) {
  double total = 0;
  const bool deleted = grid_.deleteFeed(n, dryMatterBasis, &total);
  if (deleted) rowsChanged = true;
  setTotalIntake(rt::Str(roundDecimals(total, 3), 11, 3));
  return deleted;
}

std::string NasemRation::typed(long row, int cell, const std::string& text) {
  (void)row;
  rowsChanged = true;
  return entry::rationTyped(text, cell);
}

void NasemRation::stored(int cell) {
  // A stored amount also makes the shares those of the amounts (entry/ration_grid.h).
  const double total = grid_.footersAfterStore(cell, dryMatterBasis);
  if (cell == kRationAmount) {
    setTotalIntake(rt::Str(roundDecimals(total, 3), 11, 3));
  }
}

}  // namespace vexa::nasem
