#include "models/nrc2001/sample_ration.h"

#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc2001 {

namespace {

const std::string kBlank(11, ' ');

void warn(const char* text) { infoBox(text, kWarningCaption); }

}  // namespace

SampleRation::SampleRation() : grid_(problem::sampleRation, problem::sampleFeedMat, kNrcLibraryLayout) {}

void SampleRation::finishSetup(bool animalDescribed) {
  grid_.addRowsForLibrary();
  if (animalDescribed && grid_.count() > 0) {
    grid_.amountFooter = grid_.savedAmountText();
    grid_.percentFooter = grid_.savedPercent();
  } else {
    grid_.amountFooter = grid_.percentFooter = kBlank;
  }
  calculateCostFooter();
}

std::string SampleRation::typed(long row, int cell, const std::string& text) {
  (void)row;
  rowsChanged = true;
  return entry::rationTyped(text, cell);
}

void SampleRation::stored(int cell) { grid_.footersAfterStore(cell, dryMatterBasis); }

void SampleRation::computeAmountTotal() { grid_.totalAmounts(); }

void SampleRation::calculatePercentFooter() { grid_.calculatePercentFooter(); }

void SampleRation::calculateCostFooter() { grid_.calculateCostFooter(dryMatterBasis); }

bool SampleRation::computePercentages() {
  const double total = rt::Val(grid_.amountFooter);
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

bool SampleRation::computeAmountsFromPercentages() { return spreadTotal(rt::Val(grid_.amountFooter)); }

bool SampleRation::spreadTotal(double total) {
  // No amount of a ration is below 0: a total below 0 is no total.
  const std::vector<ArrayRow> before = grid_.rows();
  if (!grid_.amountsFromSharesOrWarn(total < 0 ? 0 : total)) return false;
  grid_.amountFooter = entry::footerText(total, 3, false);
  // An evaluation's intake estimate that gives the amounts the ration has changes nothing
  // to save.
  if (grid_.rows() != before) rowsChanged = true;
  calculateCostFooter();
  return true;
}

void SampleRation::convert(bool toDryMatter) {
  if (grid_.count() == 0) return;
  grid_.convertAmounts(toDryMatter);
  rowsChanged = true;
  computePercentages();
  calculateCostFooter();
}

void SampleRation::convertAmountsToDryMatter() { convert(true); }

void SampleRation::convertAmountsToAsFed() { convert(false); }

bool SampleRation::setBase(bool dryMatter) {
  if (dryMatterBasis == dryMatter) return false;
  dryMatterBasis = dryMatter;
  convert(dryMatter);
  return true;
}

bool SampleRation::deleteFeed(long n) {
  const bool deleted = grid_.deleteFeed(n, dryMatterBasis);
  if (deleted) rowsChanged = true;
  return deleted;
}

}  // namespace vexa::nrc2001
