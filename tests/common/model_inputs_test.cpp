#include <gtest/gtest.h>

#include <cmath>

#include "common/model_inputs.h"

using namespace vexa;

namespace {

TEST(ModelInputs, RefusalsNameTheInputAndWhatIsAccepted) {
  EXPECT_EQ(valueOutside("NLIVEWT", "live weight", 50, 100, 800, " kg"),
            "NLIVEWT (live weight) must lie between 100 and 800 kg; it is 50.");
  EXPECT_EQ(valueOutside("NENERGYCONC", "energy", 1.05, 0.95, 1.05), std::nullopt);
  EXPECT_EQ(valueOutside("NENERGYCONC", "energy", std::nan(""), 0.95, 1.05),
            "NENERGYCONC (energy) must lie between 0.95 and 1.05; it is not a number.");
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", 0, 0, " kg"), "SBW (shrunk body weight) must be above 0 kg; it is 0.");
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", INFINITY, 0), "SBW (shrunk body weight) must be above 0; it is not a number.");
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", 0.25, 0), std::nullopt);
  EXPECT_EQ(valueBelow("T", "wind", -1.5, 0, " km/h"), "T (wind) must be 0 km/h or more; it is -1.5.");
  EXPECT_EQ(valueBelow("T", "wind", 0, 0), std::nullopt);
  EXPECT_EQ(wholeOutside("ILACTNO", "number of lactations", 4, 1, 3),
            "ILACTNO (number of lactations) must be 1 to 3; it is 4.");
  EXPECT_EQ(wholeOutside("ILACTNO", "number of lactations", 3, 1, 3), std::nullopt);
}

}  // namespace
