/*
 * Builds test problems in memory for the problem-file tests and the benchmark. sampleProblem fills
 * each section the file keeps, and its values are derived from the feed, nutrient, ratio and group
 * indices, so two calls with the same arguments give equal problems. emptyImage gives a record
 * image with the current layout's fields and no records.
 */
#pragma once
// A problem built in memory with every section filled, for the tests and the benchmark.
#include <string>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/problem_layout.h"
#include "common/record_image.h"

namespace vexa::problem::fixture {

// A number as the problem holds it: right-aligned in 11 characters.
inline std::string num(double v, int decimals = 3) { return rt::Str(v, 11, decimals); }
// Pads `s` on the right to `width` characters, the width the problem's name cells use.
inline std::string pad(const std::string& s, int width) { return rt::PadR(s, width); }

// An empty cell: 11 spaces, the same width as a number from num.
inline const std::string kBlank(11, ' ');

// A standard-system problem (or an INRA one) with `feeds` feeds, `nutrients` nutrients, `ratios`
// ratios and `groups` groups; every cell that the file keeps is filled.
inline ActiveProblem sampleProblem(int feeds, int nutrients, int ratios, int groups,
                                   int system = kStandardSystem) {
  ActiveProblem p;
  p.nutrientSystem = system;
  p.entryMode = kDryMatter;
  for (int i = 0; i < feeds; ++i) {
    const std::string name = (i == 0 ? std::string("Buğday kepeği") : "Yem " + std::to_string(i + 1));
    Row row(feedCell::CELLS, kBlank);
    // INRA feeds go by their code, FV1000 upwards, and the row's name cell joins the code and the
    // name with a dash.
    if (system == kInraSystem) {
      const std::string code = "FV" + std::to_string(1000 + i);
      p.feedNames.push_back(code);
      row[feedCell::NAME] = code + "-" + name;
    } else {
      p.feedNames.push_back(name);
      row[feedCell::NAME] = pad(name, 30);
    }
    row[feedCell::PRICE] = num(0.35 + i);
    // Only every third feed (indices 0, 3, 6, …) gets a fixed amount.
    row[feedCell::FIXED] = i % 3 == 0 ? num(1.5) : kBlank;
    row[feedCell::LOWER] = num(0.1 * i);
    row[feedCell::UPPER] = num(5 + i);
    row[feedCell::SAVED] = num(2.25 + i);
    row[feedCell::AVAILABLE] = i % 2 ? num(1 + i) : kBlank;
    p.feedEntry.push_back(row);
    // Every feed is in stock except indices 1, 5, 9, …
    p.feedInStock.push_back(i % 4 != 1);
    p.manualFeedAmounts.push_back(num(0.5 * i));
  }
  for (int j = 0; j < nutrients; ++j) {
    const std::string name = j == 0 ? "DM" : (j == 1 ? "DMI" : "BM" + std::to_string(j + 1));
    const std::string unit = j == 0 ? "%" : (j == 1 ? "Kg/Day" : "g/Day");
    p.nutrientNames.push_back(name);
    p.nutrientUnits.push_back(unit);
    Row row(nutrientCell::READ_CELLS, kBlank);
    row[nutrientCell::NAME] = pad(name, 15);
    row[nutrientCell::UNIT] = pad(unit, 11);
    row[nutrientCell::FIXED] = j == 2 ? num(-1.25) : kBlank;
    row[nutrientCell::LOWER] = num(j);
    row[nutrientCell::UPPER] = num(10 * j + 5);
    row[nutrientCell::SAVED] = num(3.5 + j);
    p.nutrientEntry.push_back(row);
    Cells cells;
    // An empty cell wherever (feed + nutrient) % 5 == 4. For example, feed 4 with nutrient 0, or
    // feed 3 with nutrient 1.
    for (int i = 0; i < feeds; ++i) cells.push_back((i + j) % 5 == 4 ? "" : num(0.5 * i + j, 4));
    p.activeMatrix.push_back(cells);
  }
  for (int k = 0; k < ratios; ++k) {
    Row row(ratioCell::READ_CELLS, kBlank);
    // Numerators cycle through the nutrients from index 2 onward, so asking for ratios needs at
    // least three nutrients. With 9 nutrients, ratios 0, 1, 2 use nutrients 2, 3, 4.
    row[ratioCell::NUMERATOR] = pad(p.nutrientNames[static_cast<std::size_t>(2 + k % (nutrients - 2))], 15);
    row[ratioCell::DENOMINATOR] = pad("DMI", 15);
    row[ratioCell::LOWER] = num(0.1 * k);
    row[ratioCell::UPPER] = num(2 + k);
    row[ratioCell::SAVED] = num(0.75 + k);
    p.ratioEntry.push_back(row);
  }
  for (int g = 0; g < groups; ++g) {
    const std::string name = "Grup " + std::to_string(g + 1);
    p.groupNames.push_back(name);
    Row row(grp::READ_CELLS, kBlank);
    row[grp::NAME] = pad(name, 20);
    row[grp::LOWER] = num(g);
    row[grp::UPPER] = num(20 + g);
    row[grp::SAVED] = num(4.5 + g);
    p.groupEntry.push_back(row);
    Cells cells;
    // Feed i belongs only to group i % groups. With 3 feeds and 2 groups, group 0 holds feeds 0
    // and 2, and group 1 holds feed 1.
    for (int i = 0; i < feeds; ++i) cells.push_back(i % groups == g ? num(1, 4) : num(0, 4));
    p.groupMembership.push_back(cells);
  }
  p.parameterItems = {"G", "12.000", "TL", "Kg", num(123.456), num(18.75)};
  if (system == kStandardSystem) {
    p.nrcBeefNe = 1.75f;  // kept for the standard system only
    p.animalDescriptionLines = {"Holstein cow: 650 kg", "Milk 32 kg/day; fat 3.6 %"};
    p.modelTag = kTagNrcBeef;
    p.nrcBeefAnimalType = 3;
    p.nrcBeefAnimalEntries = {"450", "", ".T.", "2"};
    p.nrcBeefManagementEntries = {"Angus", "12.5"};
    p.nrcBeefEnvironmentEntries = {};
    p.nrcBeefLactationEntries = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  }
  // Marks every section changed, so a save of this problem writes all of them.
  p.setAllChanged();
  return p;
}

// An empty table image of the current layout.
inline RecordImage emptyImage() {
  RecordImage image;
  image.fields = rvdLayoutFields();
  return image;
}

}  // namespace vexa::problem::fixture
