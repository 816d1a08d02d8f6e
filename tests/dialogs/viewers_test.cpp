// The rows of the contribution, feed-content, description and adjustment viewers.
#include <gtest/gtest.h>

#include "dialogs/viewers.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::test {
namespace {

using problem::ActiveProblem;
// An all-space cell 11 wide fills every cell of a feed row before its name and solution cells are
// set.
const std::string kBlank(11, ' ');

// Four feeds; feed 2 has no solution amount, feed 4 a zero amount. Nutrients DM, DMI, CP.
ActiveProblem viewerProblem() {
  ActiveProblem p;
  p.nutrientSystem = problem::kStandardSystem;
  const char* feeds[] = {"Arpa", "Yonca", "Soya", "Saman"};
  // The solution cells are blank for Yonca, carry a leading marker for Soya and hold zero for
  // Saman.
  const char* amounts[] = {"      4.000", "", "   *  2.000", "      0.000"};
  for (int i = 0; i < 4; ++i) {
    p.feedNames.push_back(feeds[i]);
    problem::Row row(problem::feedCell::CELLS, kBlank);
    row[problem::feedCell::NAME] = rt::PadR(feeds[i], 30);
    row[problem::feedCell::SOLUTION] = amounts[i];
    p.feedEntry.push_back(row);
  }
  p.nutrientNames = {"DM", "DMI", "CP", "CALCIUM"};
  p.nutrientUnits = {"%", "Kg/Day", "g/Day", "g/Day"};
  // There is one row per nutrient and one column per feed. The DMI row is left-aligned, and cells
  // are empty under CP for Saman and under CALCIUM for Arpa and Soya.
  p.activeMatrix = {{"    88.0000", "    90.0000", "    89.0000", "     0.0000"},
                {"1.0000     ", "1.0000     ", "1.0000     ", "1.0000     "},
                {"   115.0000", "   185.0000", "   440.0000", ""},
                {"", "     8.0000", "", "     3.0000"}};
  return p;
}

TEST(Contribution, ListsSolutionFeedsWithTheirGapsAndAFooterOfTotals) {
  const ActiveProblem p = viewerProblem();
  // CP supplied: 4 x 115 + 2 x 440 = 1340.
  const dialogs::Contribution c = dialogs::contributionOf(p, " CP ", "*  1340.000");
  // Yonca has no solution amount, so it gets no row. Each position keeps the feed's own place in
  // the problem and is two characters wide.
  ASSERT_EQ(c.rows.size(), 3u);
  EXPECT_EQ(c.rows[0].position, " 1");
  EXPECT_EQ(c.rows[1].position, " 3");
  EXPECT_EQ(c.rows[2].position, " 4");
  EXPECT_EQ(c.rows[0].contributionPercent, "  34.328");
  EXPECT_EQ(c.rows[1].contributionPercent, "  65.672");
  EXPECT_EQ(c.rows[2].contributionPercent, "   0.000") << "a zero amount is listed with no share";
  EXPECT_EQ(c.rows[1].feedSolution, "   *  2.000") << "the solution cell is shown as it stands";
  ASSERT_EQ(c.footer.size(), 4u);
  EXPECT_EQ(c.footer[0], "#");
  EXPECT_EQ(rt::Len(c.footer[1]), 30);
  // The footer amount adds up the listed amounts: 4 + 2 + 0 = 6.
  EXPECT_EQ(c.footer[2], "      6.000");
  EXPECT_EQ(c.footer[3], " 100.000");
}

TEST(Contribution, EmptyOrZeroSolutions) {
  const ActiveProblem p = viewerProblem();
  // A total that does not read as a number lists no feeds. A total of zero still lists them, but
  // gives each share and the footer 0.000 instead of dividing by it.
  EXPECT_TRUE(dialogs::contributionOf(p, "CP", " ** ").rows.empty());
  const dialogs::Contribution zero = dialogs::contributionOf(p, "CP", "0");
  ASSERT_EQ(zero.rows.size(), 3u);
  for (const auto& r : zero.rows) EXPECT_EQ(r.contributionPercent, "   0.000");
  EXPECT_EQ(zero.footer[3], "   0.000");
}

TEST(FeedContent, ShowsDryMatterAndAsFedValuesWithoutDmi) {
  const ActiveProblem p = viewerProblem();
  struct Case {
    const char* feed;
    std::vector<std::vector<std::string>> rows;  // name, unit, in DM, as fed
  };
  // The as-fed value is the dry-matter value scaled by DM, so 115 x 0.88 = 101.2. Per-Day units
  // show per Kg, DMI gets no row, and an empty cell shows 0.0000. Saman's DM of 0 makes every
  // as-fed value zero, including its CALCIUM of 3.
  const Case cases[] = {
      {"Arpa",
       {{"DM", "%", "    88.0000", "    88.0000"},
        {"CP", "g/Kg", "   115.0000", "   101.2000"},
        {"CALCIUM", "g/Kg", "     0.0000", "     0.0000"}}},
      {"Saman",  // dry matter 0: nothing as fed
       {{"DM", "%", "     0.0000", "     0.0000"},
        {"CP", "g/Kg", "     0.0000", "     0.0000"},
        {"CALCIUM", "g/Kg", "     3.0000", "     0.0000"}}},
  };
  for (const Case& c : cases) {
    const auto rows = dialogs::feedContentOf(p, c.feed);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.feed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Positions run 1, 2, 3 over the listed rows, so CP is 2 even though DMI sits between DM and
      // CP in the problem.
      EXPECT_EQ(rows[i].position, dialogs::viewerPosition(static_cast<int>(i) + 1));
      EXPECT_EQ((std::vector<std::string>{rows[i].nutrientName, rows[i].nutrientUnit, rows[i].dryMatterValue, rows[i].asFedValue}),
                c.rows[i])
          << c.feed << " row " << i;
    }
  }
}

TEST(TextViewers, NumberFromOneInInputOrder) {
  ActiveProblem p;
  p.animalDescriptionLines = {"Holstein cow", "Milk 32 kg"};
  const auto rows = dialogs::descriptionRows(p);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{" 1", "Holstein cow"}));
  EXPECT_EQ(rows[1].first, " 2");
  EXPECT_TRUE(dialogs::descriptionRows(ActiveProblem{}).empty());
  // The 25-character name comes back 25 long. viewerPosition pads to two characters but does not
  // cut a three-digit number.
  const auto adj = dialogs::adjustmentRows({{"Roughage NDF Ratio (%DMI)", "      21.50"}});
  ASSERT_EQ(adj.size(), 1u);
  EXPECT_EQ(rt::Len(adj[0].nutrientName), 25);
  EXPECT_EQ(dialogs::viewerPosition(123), "123");
}

}  // namespace
}  // namespace vexa::test
