#pragma once
// The state and results of one NASEM 2021 evaluation: every model variable under its published
// name (a variable no step has written holds 0), the feed, diet and infusion tables, and the
// notes of table creation. NasemRun adds the error that stopped an evaluation.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/nasem/nasem_report_table.h"
#include "models/nasem/nasem_table.h"

namespace vexa::nasem {

struct NasemResult {
  // Texts and switches of the animal description.
  std::string An_Type;
  std::string An_Breed;
  std::string Fd_Currency = "$";  // the money the feed prices are in
  std::string Env_Topo;
  bool Env_Grazing = false;
  int An_Parity_rl = 0;  // 0 calf and heifer, 1 lactating cow, 2 any other type

  // Options, fixed for every evaluation.
  int Eqn_DMIn = 0;             // intake: 0 the entered intake
  int Opt_DNDFIV = 0;           // in-vitro NDF digestibility: 0 not used
  int Eqn_MiN = 1;              // microbial nitrogen equation, 1 to 3
  int Eqn_mProd = 1;            // milk production option
  int Eqn_mPrt = 1;             // milk true protein equation
  int Eqn_mFat = 1;             // milk fat: 0 entered, else predicted
  int Opt_Monensin = 0;         // monensin fed
  int Opt_RumDevDiscClf = 0;    // rumen-development discount of calf dry feed
  int Opt_NonMilkCPClfLiq = 0;  // calf liquid feed holds protein not from milk

  // Target efficiencies of absorbed His, Ile, Leu, Lys, Met, Phe, Thr, Trp, Val and of MP.
  std::array<double, 10> Trg_AAEff{};

  // Amino-acid composition profiles, g of amino acid per 100 g of true protein, in the order
  // Arg, His, Ile, Leu, Lys, Met, Phe, Thr, Trp, Val.
  std::array<double, 10> Mlk_AA_TP{};     // milk true protein
  std::array<double, 10> Body_AA_TP{};    // body protein (conceptus and gain)
  std::array<double, 10> Ur_AAEnd_TP{};   // endogenous urinary protein
  std::array<double, 10> Fe_AAMetab_TP{}; // metabolic fecal protein
  std::array<double, 10> Scrf_AA_TP{};    // scurf protein

  // The ration's shares as fractions of its dry matter (they sum to 1).
  std::vector<double> Dt_FdShare;

#define NASEM_VAR(name) double name = 0;
#include "models/nasem/nasem_variables.def"
#undef NASEM_VAR

  // The report tables; the milk allowance table allowableMilkTable (rows of item, value, unit)
  // comes from the last step of the main stage, for a lactating cow only, the others from
  // buildReportTables.
  NasemReportTables tables;
  // A calf has no wet-manure output: Man_out holds 0 and is shown blank.
  bool Man_out_none = false;

  NasemTable Tbl_Feed{"Tbl_Feed"};
  NasemTable Tbl_Diet{"Tbl_Diet"};
  NasemTable Tbl_Inf{"Tbl_Inf"};

  // Things table creation noticed and went on from (a computed column named like a library
  // column), one sentence each.
  std::vector<std::string> notes;
};

// Calls f(name, value) for every numeric model variable, in the order of nasem_variables.def.
void forEachVariable(const NasemResult& r,
                     const std::function<void(std::string_view, double)>& f);
// The variable of that name, or nullptr.
const double* findVariable(const NasemResult& r, std::string_view name);

// Why an evaluation stopped: the input or variable concerned, the stage, and a sentence.
struct NasemError {
  std::string variable;
  std::string stage;
  std::string message;
  // A model result that came out not finite (the sentence names the model's own variable).
  bool notFinite = false;
};

struct NasemRun {
  NasemResult result;
  std::optional<NasemError> error;
  bool ok() const { return !error.has_value(); }
};

}  // namespace vexa::nasem
