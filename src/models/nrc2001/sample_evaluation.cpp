#include "models/nrc2001/sample_evaluation.h"

#include "common/number_text.h"
#include "models/nrc2001/animal_description.h"
#include "platform/rt/numbers.h"

namespace vexa::nrc2001 {

namespace {

bool lineHas(const std::vector<std::string>& lines, const char* text) {
  return !lines.empty() && lines.front().find(text) != std::string::npos;
}

}  // namespace

OptionFlags openReportOptions(const std::vector<std::string>& lines) {
  OptionFlags enabled;
  enabled.fill(true);
  if (lines.empty()) return enabled;
  if (describesCalf(lines)) {
    for (std::size_t i = 1; i <= 9; ++i) enabled[i] = false;  // options 2 to 10
  } else if (lineHas(lines, "Breeding Heifer")) {
    enabled[9] = false;  // option 10
  }
  return enabled;
}

OptionFlags selectAllTicks(const std::vector<std::string>& lines) {
  OptionFlags ticks{};
  ticks[0] = ticks[10] = true;
  const bool cow = lineHas(lines, "Dry Cow") || lineHas(lines, "Lactating Cow");
  if (cow || lineHas(lines, "Breeding Heifer")) {
    for (std::size_t i = 1; i <= 8; ++i) ticks[i] = true;  // options 2 to 9
  }
  if (cow) ticks[9] = true;
  return ticks;
}

std::vector<int> reportOption(const OptionFlags& ticked, const std::vector<std::string>& lines) {
  const OptionFlags enabled = openReportOptions(lines);
  std::vector<int> options;
  for (std::size_t i = 0; i < kReportOptions; ++i) {
    if (ticked[i] && enabled[i]) options.push_back(static_cast<int>(i) + 1);
  }
  return options;
}

RationArray rationArrayOf(const entry::RationGrid& grid, const std::vector<ArrayRow>& library,
                          const std::vector<std::string>& fieldNames, bool dmBase) {
  RationArray a;
  std::vector<double> dryMatter;
  float intake = 0;
  for (long r = 1; r <= grid.count(); ++r) {
    const std::size_t i = static_cast<std::size_t>(r - 1);
    if (i >= library.size()) break;
    const double amount = grid.number(r, entry::kRationAmount);
    const double price = grid.number(r, entry::kRationPrice);
    RationRowRead read = rationRowFromLibraryRow(library[i], fieldNames, kLibrarySource, 0, price);
    if (!read.row) {
      a.error = read.error;
      a.rows.clear();
      return a;
    }
    RationRow& row = *read.row;
    // The dry matter fed and the intake in single precision, as the model keeps them.
    const float fed = dmBase ? static_cast<float>(amount)
                             : static_cast<float>(amount) * (row[ration::DM] / 100.0f);
    row[ration::DMFED] = fed;
    intake += fed;
    dryMatter.push_back(fed);
    a.rows.push_back(std::move(row));
  }
  if (dmBase) {
    a.intake = rt::Val(grid.amountFooter);
    return a;
  }
  a.intake = roundDecimals(intake, 3);
  // No dry matter at all: no share is divided by 0; the model refuses the ration.
  for (double fed : dryMatter) {
    a.dryMatterShares.push_back(a.intake > 0 ? static_cast<float>(fed / a.intake * 100) : 0.0);
  }
  return a;
}

double asFedTotalFor(double estimate, const RationArray& array) {
  double total = 0;
  for (std::size_t i = 0; i < array.dryMatterShares.size() && i < array.rows.size(); ++i) {
    const double dm = array.rows[i][ration::DM];
    if (dm == 0) continue;
    total += static_cast<float>(array.dryMatterShares[i] / 100 * estimate) / (dm / 100);
  }
  return roundDecimals(total, 3);
}

}  // namespace vexa::nrc2001
