#include "models/nasem/nasem_intake_estimates.h"

#include <algorithm>
#include <cmath>

#include "common/data_servers.h"
#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace vexa::nasem {

namespace {

double item(const AnimalDefinition& a, std::size_t position) { return rt::Val(a[position - 1]); }

// Coefficients of the two lactating-cow intake equations (NASEM 2021).
struct IntakeConstants {
  // Milk net energy, Mcal/kg: fat, true protein (as crude / 0.93), lactose; the constant that
  // stands for the lactose term when no lactose is entered.
  double neFat = 0.0929, neProtein = 0.0547, tpShare = 0.93, neLactose = 0.0395;
  double neNoLactose = 0.192;
  // Animal factors, with the parity factor P = 1: each ...Base term stands alone, its ...P twin
  // is multiplied by P.
  double parity = 1;
  double interceptBase = 3.7, interceptP = 5.7, kMilkEnergy = 0.305, kBW = 0.022, kBCSBase = -0.689, kBCSP = -1.87;
  double lagBase = 0.212, lagP = 0.136, lagDIM = -0.053;
  double e = 2.71828;  // the constant of the published equation, not the exact e
  // Animal and fibre factors; fConstant is the equation's constant term.
  double fConstant = 12.0, fForNDF = -0.107, fADF_NDF = 8.17, fForNDFD = 0.0253, fInter = -0.328;
  double adfNdfRef = 0.602, forNdfdRef = 48.3, fMilk = 0.225, fMilkInter = 0.0039, milkRef = 33.1;
};
constexpr IntakeConstants kC{};

double valueOf(const ArrayRow& row, const LibraryStructure& s, const char* field) {
  for (std::size_t i = 0; i < s.fields.size() && i < row.size(); ++i) {
    if (s.fields[i].name != field) continue;
    if (const auto* d = std::get_if<double>(&row[i])) return *d;
    if (const auto* t = std::get_if<std::string>(&row[i])) return rt::Val(*t);
  }
  return 0;
}

std::string textOf(const ArrayRow& row, const LibraryStructure& s, const char* field) {
  for (std::size_t i = 0; i < s.fields.size() && i < row.size(); ++i) {
    if (s.fields[i].name != field) continue;
    if (const auto* t = std::get_if<std::string>(&row[i])) return rt::AllTrim(*t);
  }
  return {};
}

}  // namespace

double dmiFromAnimal(const AnimalDefinition& a) {
  const double BW = item(a, 6), BCS = item(a, 7), DIM = item(a, 9), MY = item(a, 21);
  const double fat = item(a, 24), tp = item(a, 27), lactose = item(a, 28);
  const double lactoseTerm = lactose == 0 ? kC.neNoLactose : kC.neLactose * lactose;
  const double E = kC.neFat * fat + kC.neProtein * (tp / kC.tpShare) + lactoseTerm;
  const double ME = E * MY;
  const double P = kC.parity;
  return ((kC.interceptBase + kC.interceptP * P) + kC.kMilkEnergy * ME + kC.kBW * BW + (kC.kBCSBase + kC.kBCSP * P) * BCS) *
         (1.0 - (kC.lagBase + kC.lagP * P) * std::pow(kC.e, kC.lagDIM * DIM));
}

RationFibre rationFibre(const std::vector<ArrayRow>& library, const std::vector<double>& dm,
                        const LibraryStructure& s, const std::vector<std::string>& forages) {
  RationFibre f;
  for (std::size_t i = 0; i < library.size() && i < dm.size(); ++i) {
    const ArrayRow& row = library[i];
    f.NDF += valueOf(row, s, "Fd_NDF") / 100 * dm[i];
    f.ADF += valueOf(row, s, "Fd_ADF") / 100 * dm[i];
    const std::string name = textOf(row, s, "Fd_Name");
    if (std::find(forages.begin(), forages.end(), name) != forages.end()) {
      const double ndf = valueOf(row, s, "Fd_NDF") / 100 * dm[i];
      f.FNDF += ndf;
      // The library's 48-h digestibility is a share of the feed's NDF, not of its dry matter.
      f.FDNDF += valueOf(row, s, "Fd_DNDF48") / 100 * ndf;
    }
    f.T += dm[i];
  }
  f.T = roundDecimals(f.T, 3);
  return f;
}

std::optional<std::vector<std::string>> forageNames() {
  if (!problem::openNasemReferenceMatrix()) return std::nullopt;
  std::vector<std::string> names;
  EncipheredTableServer& library = *problem::referenceMatrixServer;
  dbf::Table& t = library.table();
  for (t.goTop(); !t.eof(); t.skip()) {
    if (rt::AllTrim(library.readField("FD_TYPE").value_or(std::string())) == "Forage") {
      names.push_back(rt::AllTrim(library.readField("FD_NAME").value_or(std::string())));
    }
  }
  problem::closeServer(problem::referenceMatrixServer);
  return names;
}

FibreEstimate dmiFromAnimalAndFibre(const AnimalDefinition& a, const RationFibre& f) {
  if (f.T == 0) return {std::nullopt, "The ration has no dry matter yet..."};
  if (f.NDF == 0) return {std::nullopt, "The ration has no NDF..."};
  if (f.FNDF == 0) return {std::nullopt, "The ration has no forage NDF..."};
  const double forNDF = f.FNDF / f.T * 100;
  const double forNDFD = f.FDNDF / f.FNDF * 100;
  const double adfNdf = f.ADF / f.NDF;
  const double MY = item(a, 21);
  const double dmi = kC.fConstant + kC.fForNDF * forNDF + kC.fADF_NDF * adfNdf + kC.fForNDFD * forNDFD +
                     kC.fInter * (adfNdf - kC.adfNdfRef) * (forNDFD - kC.forNdfdRef) +
                     kC.fMilk * MY + kC.fMilkInter * (forNDFD - kC.forNdfdRef) * (MY - kC.milkRef);
  return {dmi, {}};
}

std::string estimateText(double dmi) { return rt::AllTrim(rt::Str(roundDecimals(dmi, 3), 11, 3)); }

}  // namespace vexa::nasem
