#pragma once
// What the evaluation run of the NRC-2001 evaluation window hands to evaluateNrc2001Ration, with
// no window: the eleven report options and their states by animal type (openReportOptions, "Select
// All", reportOption), the ration array with the ration's dry-matter intake and, on the as-fed
// base, each feed's share of the dry matter, and the as-fed total that puts an intake estimate
// into the ration by those shares.
#include <array>
#include <string>
#include <vector>

#include "entry/ration_grid.h"
#include "models/nrc2001/evaluation.h"

namespace vexa::nrc2001 {

inline constexpr std::size_t kReportOptions = 11;
// One flag per report option, option 1 at index 0.
using OptionFlags = std::array<bool, kReportOptions>;

// openReportOptions: the option boxes enabled for the described animal. A calf: 1 and 11; a breeding
// heifer: all but 10; every other animal all eleven; no lines: all eleven (nothing is changed).
OptionFlags openReportOptions(const std::vector<std::string>& lines);
// "Select All": the boxes its press ticks for the described animal (the enabled ones).
OptionFlags selectAllTicks(const std::vector<std::string>& lines);
// reportOption: the numbers of the ticked boxes that the animal's type has enabled, ascending: a
// tick left on a box the description disabled asks the model for no section it does not
// compute.
std::vector<int> reportOption(const OptionFlags& ticked, const std::vector<std::string>& lines);

// The ration array of a run: one row per feed, each field of the library row taken by its name,
// then the dry matter fed (kg/day: the amount on the dry-matter base, the amount x DM / 100 on
// the as-fed base) and the price. The intake: the amount footer on the dry-matter base, the
// dry matter fed summed and rounded to 3 decimals on the as-fed base.
struct RationArray {
  std::vector<RationRow> rows;
  double intake = 0;
  // As-fed base: each feed's dry matter in % of the ration's (0 for all when it has none).
  std::vector<double> dryMatterShares;
  // A library row without one of the library's fields: the refusal naming it.
  std::string error;
};
inline constexpr const char* kLibrarySource = "The feed library ONRC01KUMAD.DBF";
RationArray rationArrayOf(const entry::RationGrid& grid, const std::vector<ArrayRow>& library,
                          const std::vector<std::string>& fieldNames, bool dmBase);

// The as-fed total that gives the ration `estimate` kg of dry matter by its dry-matter shares:
// the sum over the feeds of share / 100 x estimate / (DM / 100), a feed without dry matter
// adding 0, rounded to 3 decimals.
double asFedTotalFor(double estimate, const RationArray& array);

}  // namespace vexa::nrc2001
