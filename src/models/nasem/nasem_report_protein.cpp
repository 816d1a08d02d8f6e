// Report section 6: protein supply, the protein functions at entered and nutrient-allowable
// milk protein, the milk-protein prediction, the duodenal amino-acid flows and the use of the
// essential amino acids.
#include <array>

#include "models/nasem/nasem_report.h"
#include "models/nasem/nasem_report_cells.h"
#include "models/nasem/nasem_report_names.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

using namespace cells;

// The ten amino acids in the order of the model's profiles (Mlk_AA_TP and the others). Every
// per-acid loop below gives one row per acid in this order, and each spelling is put into report
// names, so it must match the names ReportValues knows.
constexpr std::array<const char*, 10> kAminoAcids = {"Arg", "His", "Ile", "Leu", "Lys",
                                                     "Met", "Phe", "Thr", "Trp", "Val"};
// Several model values are held in grams, and the supply table shows kg/d; they are divided by
// this before being shown.
constexpr double kGramsPerKg = 1000;

// A report name with the amino acid put in for "{A}".
std::string aa(const char* pattern, const char* acid) {
  // Only the first "{A}" is replaced, and each pattern here holds exactly one: aa("Du_{A}RUP_g",
  // "Lys") gives "Du_LysRUP_g".
  std::string s(pattern);
  s.replace(s.find("{A}"), 3, acid);
  return s;
}

}  // namespace

ReportTable buildProteinSupply(const NasemResult& m) {
  const ReportValues v(m);
  // These are the widths of the item, value and unit columns. Every row added to t is padded to
  // them.
  constexpr int kItem = 31, kValue = 11, kUnit = 11;
  // MP the body yields when it loses weight, as a positive amount; 0 while it gains or keeps.
  const double bodyUse = v("Body_MPUse_g");
  // Body_MPUse_g of -250 g/d shows as 0.25 kg/d of MP from body loss; +100 g/d (gain) shows as 0.
  const double bodyLossMP = bodyUse < 0 ? -bodyUse / kGramsPerKg : 0;
  ItemTable t(kItem, kValue, kUnit, 3);
  // This row comes before the section label, so it stands alone at the top of the table.
  t.add({{"DE from Non-Protein Components", v("An_DEInp"), "Macl/d"}});
  t.add({label("Ruminal Digestion and OutFlow", kItem), blank(kValue), blank(kUnit)});
  t.add({{"  Rumen Digested Starch", v("Rum_DigStIn"), "kg/d"},
         {"  Rumen Digested NDF", v("Rum_DigNDFIn"), "kg/d"},
         {"  Microbial Protein(MiCP)", v("Du_MiCP"), "kg/d"},
         {"  RDP-MiCP Balance", v("Rum_RDPMiCPBal_g") / kGramsPerKg, "kg/d"},
         {"  Rumen Undegraded Protein", v("An_RUPIn"), "kg/d"},
         {"Metabolized Protein Supply", v("An_MPIn"), "kg/d"},
         {"  MP from Microbial CP", v("An_MPMiCPIn"), "kg/d"},
         {"  MP fro RUP", v("An_MPRUPIn"), "kg/d"},
         {"  MP from Body Weight Loss", bodyLossMP, "kg/d"}});
  // The rule separates the MP supply rows from the energy ratios below it.
  t.rule();
  // The last two ratios, like the two before them, are 0 when the energy is 0.
  t.add({{"MP Supply/ME Suply", v("An_MPIn_MEIn"), "g/Mcal"},
         {"MP Use/ME Use", v("An_MPUse_MEUse"), "g/Mcal"},
         {"CP Supply / ME Supply", ratioOf(v("An_CPIn_g"), v("An_MEIn")), "g/Mcal"},
         {"CP Required / ME Required", ratioOf(v("An_CPReqAlw_g"), v("An_MEUse")), "g/Mcal"}});
  t.rule();
  return t.take();
}

ReportTable buildProteinUse(const NasemResult& m) {
  const ReportValues v(m);
  constexpr int kItem = 38, kValue = 11;
  // The underscore is followed by three spaces, so it sits where the point of a 3-decimal number
  // in this column would stand.
  const std::string none = right("_   ", kValue);
  // A cell: the named value, or the placeholder for a function without such a value.
  auto c = [&](const char* name) { return name ? number(v(name), kValue, 3) : none; };
  auto row = [&](const char* item, const char* np, const char* cp, const char* mp) {
    return ReportRow{label(item, kItem), c(np), c(cp), c(mp)};
  };
  // Only a lactating cow gets the two lactation rows; for any other type the table is two rows
  // shorter.
  const bool lactating = m.An_Type == "Lactating Cow";
  ReportTable t;
  // The separator spans the item column and the three value columns, matching the heading row.
  t.push_back(separator(kItem, 3, kValue));
  t.push_back({label("Item", kItem), centred("Net TP", kValue), centred("CP", kValue),
               centred("MP(a)", kValue)});
  t.push_back(separator(kItem, 3, kValue));
  t.push_back(row("Scurf, g/d", "Scrf_NP_g", nullptr, "Scrf_MP_g"));
  t.push_back(row("Endog Urinary, g/d", "Ur_NPEnd_g", nullptr, "Ur_MPEnd_g"));
  t.push_back(row("Metabolic Fecal, g/d", "Fe_NPMet_g", "Fe_CPMet_g", "Fe_MPMet_g"));
  t.push_back(row("Frame Growth, g/d", "Frm_NPGain_g", "Frm_CPGain_g", "Frm_MPUse_g"));
  t.push_back(row("Body Reserves, g/d", "Rsrv_NPGain_g", "Rsrv_CPGain_g", "Rsrv_MPUse_g"));
  t.push_back(row("Pregnancy, g/d", "Gest_NP_g", "Gest_CP_g", "Gest_MPUse_g"));
  if (lactating) {
    t.push_back(row("Lactation, User Entred, g/d", "Mlk_NPUsr_g", nullptr, "Mlk_MPUseUsr_g"));
  }
  t.push_back(separator(kItem, 3, kValue));
  t.push_back(row("Total Required at User Entred, g/d", "An_NPReqUsr_g", nullptr,
                  "An_MPReqUsr_g"));
  t.push_back(row("Supply, g/d", nullptr, "An_CPIn_g", "An_MPIn_g"));
  t.push_back(row("Supply-Required at User Entred, g/d", nullptr, nullptr, "An_MPBalUsr_g"));
  t.push_back(row("Required Eff at User Entred, g/d", nullptr, nullptr, "An_MPEffUsr"));
  t.push_back(separator(kItem, 3, kValue));
  if (lactating) {
    t.push_back(row("Lactation Nutrient Allowable, g/d", "Mlk_NPAlw_g", nullptr,
                    "Mlk_MPUseAlw_g"));
  }
  t.push_back(row("Total Required at Nutrient AAble, g/d", "An_NPReqAlw_g", "An_CPReqAlw_g",
                  "An_MPReqAlw_g"));
  t.push_back(row("Supply-Required at Nutrient AAble, g/d", nullptr, nullptr, "An_MPBalAlw_g"));
  t.push_back(row("Predicted Eff at Nutrient AAble, g/d", nullptr, nullptr, "An_MPEffAlw"));
  t.push_back(separator(kItem, 3, kValue));
  return t;
}

std::optional<ReportTable> buildMilkProteinPrediction(const NasemResult& m) {
  // A non-lactating animal gets no table at all, which is the absent optional NasemReportTables
  // expects.
  if (m.An_Type != "Lactating Cow") return std::nullopt;
  const ReportValues v(m);
  constexpr int kItem = 40, kValue = 11;
  // The row labels quote 612 and 17.06, so a change to either constant must change its label too.
  constexpr double kBWReference = 612, kDigNDFReference = 17.06;
  // The placeholders stand where the point of a 2- or 4-decimal number would stand.
  const std::string variablePlaceholder = right("_  ", kValue), coefficientPlaceholder = right("_    ", kValue);
  auto row = [&](const char* item, double variable, double coefficient, double contribution) {
    return ReportRow{label(item, kItem), number(variable, kValue, 2),
                     number(coefficient, kValue, 4), number(contribution, kValue, 2)};
  };
  ReportTable t;
  t.push_back(separator(kItem, 3, kValue));
  t.push_back({label("Item", kItem), centred("Independ.", kValue), centred("Regresion", kValue),
               centred("Pred. Milk", kValue)});
  t.push_back({blank(kItem), centred("Var", kValue), centred("Coeff (a)", kValue),
               centred("Prot., g/d", kValue)});
  t.push_back(separator(kItem, 3, kValue));
  t.push_back({label("Intercept", kItem), variablePlaceholder, coefficientPlaceholder, number(v("Mlk_NPInt_g"), kValue, 2)});
  // BW of 650 kg gives 38. With a coefficient of 0.5 the row's contribution is 19 g/d, computed
  // here rather than read from the model as the other rows are.
  const double bw = v("An_BW") - kBWReference;
  t.push_back(row("(BW-612), kg(b)", bw, v("Mlk_NPcBW"), bw * v("Mlk_NPcBW")));
  // The variable column shows the centred digested NDF, while the contribution is the model's own
  // Mlk_NPDigNDF_g.
  t.push_back(row("(Digested NDF-17.06) % DM (c)", v("An_DigNDF") - kDigNDFReference,
                  v("Mlk_NPcDigNDF"), v("Mlk_NPDigNDF_g")));
  t.push_back(row("Non-protein DEIn, Mcal/d", v("An_DEInp"), v("Mlk_NPcDEInp"),
                  v("Mlk_NPDEInp_g")));
  // Each acid yields one row reading, for Lys, Abs_Lys_g, Mlk_NPcLys and Mlk_NPLys_g.
  for (const char* acid : kAminoAcids) {
    const std::string item = aa("Absorbed {A}, g/d", acid);
    t.push_back(row(item.c_str(), v(aa("Abs_{A}_g", acid)), v(aa("Mlk_NPc{A}", acid)),
                    v(aa("Mlk_NP{A}_g", acid))));
  }
  // "Abs_EAA_g" is a report name that ReportValues maps to the model's differently named variable.
  t.push_back(row("Absorbed EAA, g/d", v("Abs_EAA_g"), v("Mlk_NPcEAA"), v("Mlk_NPEAA_g")));
  t.push_back(row("Absorbed Other AA, g/d)", v("Abs_OthAA_g"), v("Mlk_NPcOthAA"),
                  v("Mlk_NPOthAA_g")));
  // These two result rows fill only the contribution column; the other two hold the
  // decimal-aligned placeholders.
  t.push_back({label("Nutrient Allow Milk NP, g/d", kItem), variablePlaceholder, coefficientPlaceholder,
               number(v("Mlk_NPAlw_g"), kValue, 2)});
  t.push_back({label("Nutrient Allow Milk NP/User Entre Max NP", kItem), variablePlaceholder, coefficientPlaceholder,
               number(v("Mlk_NPAlwToMax"), kValue, 2)});
  // This label row carries no numbers; all three value cells are blank.
  t.push_back({label("(305d RHA)(f)", kItem), blank(kValue), blank(kValue), blank(kValue)});
  t.push_back(separator(kItem, 3, kValue));
  return t;
}

ReportTable buildDuodenalFlows(const NasemResult& m) {
  const ReportValues v(m);
  // There are ten value columns after an 8-wide item column. The seventh value column, "From RUP",
  // begins the Metabo. EAA group.
  constexpr int kItem = 8, kValue = 11, kColumns = 10;
  const std::string underline = rt::Replicate("_", kValue);
  // A leading space plus ten underscores keeps the width at 11 but leaves a gap between the two
  // underlined groups. The heading at 186 and each value at 199 in that column are built the same
  // way, space plus width 10, so they stay aligned.
  const std::string underlineAfterBlank = " " + rt::Replicate("_", kValue - 1);
  const std::string b = blank(kValue);
  ReportTable t;
  t.push_back(separator(kItem, kColumns, kValue));
  // The group titles sit in the fourth and eighth value columns, roughly over the middle of each
  // group.
  t.push_back({blank(kItem), b, b, b, centred("Duod. Flow", kValue), b, b, b,
               centred("Metabo. EAA", kValue), b, b});
  // The two column groups underlined; the report joins this row in its own way.
  t.push_back({blank(kItem), b, underline, underline, underline, underline, underline,
               underlineAfterBlank, underline, underline, b});
  t.push_back({label("Item", kItem), centred("Diet", kValue), centred("RUP", kValue),
               centred("MiCP", kValue), centred("Endog", kValue), centred("Total:", kValue),
               centred("Total:24h", kValue), " " + centred("From RUP", kValue - 1),
               centred("From", kValue), centred("Total", kValue), centred("Tar. Supp", kValue)});
  t.push_back({blank(kItem), b, b, b, b, centred("True", kValue), centred("Hydr", kValue), b,
               centred("MiCP", kValue), b, centred("User Enter", kValue)});
  t.push_back(separator(kItem, kColumns, kValue));
  // Every flow is shown in whole grams (0 decimals).
  auto g = [&](const char* pattern, const char* acid) {
    return number(v(aa(pattern, acid)), kValue, 0);
  };
  for (const char* acid : kAminoAcids) {
    // Arg has no target supply.
    const bool arg = std::string_view(acid) == "Arg";
    t.push_back({label(acid, kItem), g("Dt_{A}In", acid), g("Du_{A}RUP_g", acid),
                 g("Du_{A}Mic_g", acid), g("Du_{A}Endog_g", acid), g("Du_{A}_g", acid),
                 g("Du_{A}24h_g", acid), " " + number(v(aa("Abs_{A}RUP_g", acid)), kValue - 1, 0),
                 g("Abs_{A}Mic_g", acid), g("Abs_{A}_g", acid),
                 arg ? right("-", kValue) : g("Trg_Abs{A}_g", acid)});
  }
  t.push_back(separator(kItem, kColumns, kValue));
  return t;
}

ReportTable buildAminoAcidUse(const NasemResult& m) {
  const ReportValues v(m);
  // Every column, the item column included, is 8 wide: 13 columns, the item column and 12 value
  // columns.
  constexpr int kWidth = 8, kColumns = 13, kEfficiencyDecimals = 2;
  ReportTable t;
  t.push_back(separator(kWidth, kColumns - 1, kWidth));
  // Heading texts by column; "Item" and the first "User" are left-aligned, the rest centred.
  const char* headings[3][kColumns] = {
      {"", "", "", "", "", "", "Milk,", "Milk,", "Total,", "Total,", "", "Nutrient", "User"},
      {"", "Urine", "Metabo.", "", "", "Body", "Nutrient", "User", "Nutrient", "User", "Target",
       "Allow", "Entered"},
      {"Item", "Endo", "Fecal", "Scurf", "Gest", "Gain", "Allow", "Enter", "Allow", "Enter",
       "Eff(b)", "Eff(b)", "Eff(b)"}};
  // Empty heading texts become blanks. Row 2 column 0 ("Item") and row 1 column 7 ("User") are
  // left-aligned, and the rest are centred.
  for (int r = 0; r < 3; ++r) {
    ReportRow row;
    for (int c = 0; c < kColumns; ++c) {
      const std::string_view text = headings[r][c];
      const bool leftAligned = (r == 2 && c == 0) || (r == 1 && c == 7);
      row.push_back(text.empty() ? blank(kWidth)
                                 : leftAligned ? label(text, kWidth) : centred(text, kWidth));
    }
    t.push_back(std::move(row));
  }
  t.push_back(separator(kWidth, kColumns - 1, kWidth));
  // These are nine amounts in whole grams per acid. With the three efficiency columns after them
  // they fill the 12 value columns.
  const char* amounts[] = {"Ur_{A}End_g",     "Fe_{A}Metab_g",  "Scrf_{A}_g",
                           "Gest_{A}_g",      "Body_{A}Gain_g", "Mlk_{A}Alw_g",
                           "Mlk_{A}Usr_g",    "An_{A}ReqAlw_g", "An_{A}ReqUsr_g"};
  for (const char* acid : kAminoAcids) {
    ReportRow row{label(acid, kWidth)};
    for (const char* pattern : amounts) row.push_back(number(v(aa(pattern, acid)), kWidth, 0));
    // Arg has no target efficiency.
    row.push_back(std::string_view(acid) == "Arg"
                      ? right("-", kWidth)
                      : number(v(aa("Trg_{A}Eff", acid)), kWidth, kEfficiencyDecimals));
    // Both model efficiencies are shown with 2 decimals for every acid, Arg included.
    row.push_back(number(v(aa("An_{A}EffAlw", acid)), kWidth, kEfficiencyDecimals));
    row.push_back(number(v(aa("An_{A}EffUsr", acid)), kWidth, kEfficiencyDecimals));
    t.push_back(std::move(row));
  }
  t.push_back(separator(kWidth, kColumns - 1, kWidth));
  return t;
}

}  // namespace vexa::nasem
