#pragma once
// The two dry-matter intake estimates of the NASEM evaluation window for a lactating cow, from
// the NASEM 2021 equations: from animal factors (estimateIntakeFromAnimal), and from animal and diet fibre
// factors (estimateIntakeFromAnimalAndDiet). Items of the animal definition are read as numbers (empty 0).
#include <optional>
#include <string>
#include <vector>

#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_library.h"
#include "platform/arrays/array_server.h"

namespace vexa::nasem {

// DMI from BW (item 6), BCS (7), days in milk (9), milk yield (21), fat (24), protein (27, as
// true protein) and lactose (28; 0 takes the constant 0.192 for its term), kg/d.
double dmiFromAnimal(const AnimalDefinition& animal);

// The fibre of the ration: NDF and ADF of all feeds, NDF and 48-h digestible NDF of the feeds
// named as forage, and the dry-matter total, all kg/d. The library holds NDF and ADF in % of
// dry matter and the 48-h NDF digestibility (Fd_DNDF48) in % of NDF.
struct RationFibre {
  double NDF = 0, ADF = 0, FNDF = 0, FDNDF = 0, T = 0;
};
// From the library rows of the ration (fields by the structure's names), their dry-matter
// amounts, and the names of the library's forage feeds (trimmed, compared exactly).
RationFibre rationFibre(const std::vector<ArrayRow>& library, const std::vector<double>& dmAmounts,
                        const LibraryStructure& structure, const std::vector<std::string>& forages);
// The trimmed names of the library's feeds whose trimmed type is "Forage"; nothing when the
// library could not be opened.
std::optional<std::vector<std::string>> forageNames();

// DMI from animal and fibre, kg/d; a text saying why there is none when the ration has no
// forage NDF, no NDF or no dry matter (the ratios of the equation have no value then).
struct FibreEstimate {
  std::optional<double> dmi;
  std::string why;
};
FibreEstimate dmiFromAnimalAndFibre(const AnimalDefinition& animal, const RationFibre& fibre);

// The estimate as the field shows it: rounded to 3 decimals, without leading blanks.
std::string estimateText(double dmi);

}  // namespace vexa::nasem
