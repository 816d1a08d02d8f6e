// The two intake estimates of the NASEM evaluation window for a lactating cow: the animal
// equation with its lactose and days-in-milk edges, the fibre sums of a ration with its forage
// names, and the fibre equation with the rations for which it has no value.
#include <gtest/gtest.h>

#include <cmath>

#include "models/nasem/nasem_intake_estimates.h"

namespace vexa::nasem {
namespace {

AnimalDefinition cow(const char* dim, const char* lactose) {
  AnimalDefinition a{};
  a[0] = "Lactating Cow";
  a[5] = "    700.00";  // BW
  a[6] = "3.00";        // BCS
  a[8] = dim;
  a[20] = "35.00";  // milk
  a[23] = "3.80";   // fat
  a[26] = "3.10";   // true protein
  a[27] = lactose;
  return a;
}

TEST(NasemIntakeEstimates, AnimalEquation) {
  // Milk energy 0.0929 x 3.8 + 0.0547 x 3.1 / 0.93 + lactose term; lag factor at DIM 0 is
  // 1 - 0.348 = 0.652.
  struct Case {
    const char* dim;
    const char* lactose;
    double expected;
  };
  const Case cases[] = {
      {"0", "0", 16.227},        // lactose term 0.192: (9.4 + 7.7645 + 15.4 - 7.677) x 0.652
      {"0", "4.85", 16.224},     // lactose term 0.191575
      {"150", "4.85", 24.880},   // lag factor 1 - 0.348 x 2.71828^-7.95
      {"", "", 16.227},          // empty items read as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dim) + "/" + c.lactose);
    EXPECT_NEAR(dmiFromAnimal(cow(c.dim, c.lactose)), c.expected, 5e-4);
  }
  EXPECT_EQ(estimateText(16.22665), "16.227");
  EXPECT_EQ(estimateText(0.0005), "0.001");
}

LibraryStructure fibreStructure() {
  LibraryStructure s;
  for (const char* name : {"UID", "Fd_Index", "Fd_Name", "Fd_Categry", "Fd_Type", "Fd_Conc",
                           "Fd_Price", "Fd_NDF", "Fd_ADF", "Fd_DNDF48"}) {
    s.fields.push_back({name, 'N', 11, 4});
  }
  return s;
}

ArrayRow feedRow(const char* name, double ndf, double adf, double dndf) {
  return {std::string("U"), 1.0, std::string(name), std::string("C"), std::string("T"),
          std::string(""), std::string(""), ndf, adf, dndf};
}

TEST(NasemIntakeEstimates, FibreOfTheRationCountsNamedForagesOnly) {
  const std::vector<ArrayRow> library = {feedRow("Corn silage   ", 40, 24, 20),
                                         feedRow("corn silage", 40, 24, 20),
                                         feedRow("Soybean meal", 10, 6, 8)};
  const RationFibre f =
      rationFibre(library, {10, 5, 5.0004}, fibreStructure(), {"Corn silage", "Alfalfa hay"});
  EXPECT_DOUBLE_EQ(f.NDF, 4 + 2 + 0.50004);
  EXPECT_DOUBLE_EQ(f.ADF, 2.4 + 1.2 + 0.300024);
  EXPECT_DOUBLE_EQ(f.FNDF, 4);  // the name differing in case is no forage
  // 20 % of the forage's 4 kg of NDF, not 20 % of its 10 kg of dry matter.
  EXPECT_DOUBLE_EQ(f.FDNDF, 0.8);
  EXPECT_DOUBLE_EQ(f.T, 20);  // rounded to 3 decimals
}

TEST(NasemIntakeEstimates, FibreEquationAndRationsWithoutAValue) {
  const AnimalDefinition a = cow("150", "4.85");
  // ForNDF 25, ForNDFD 50, ADF/NDF 0.6 and 35 kg of milk.
  const FibreEstimate e = dmiFromAnimalAndFibre(a, {6, 3.6, 5, 2.5, 20});
  ASSERT_TRUE(e.dmi.has_value());
  EXPECT_NEAR(*e.dmi, 23.3807, 1e-4);
  EXPECT_TRUE(e.why.empty());
  const std::pair<RationFibre, const char*> none[] = {
      {{6, 3.6, 5, 2.5, 0}, "The ration has no dry matter yet..."},
      {{0, 0, 0, 0, 20}, "The ration has no NDF..."},
      {{6, 3.6, 0, 0, 20}, "The ration has no forage NDF..."},
  };
  for (const auto& [fibre, why] : none) {
    const FibreEstimate n = dmiFromAnimalAndFibre(a, fibre);
    EXPECT_FALSE(n.dmi.has_value());
    EXPECT_EQ(n.why, why);
  }
}

}  // namespace
}  // namespace vexa::nasem
