// Diet totals and diet composition: sums of the per-feed intakes, fatty-acid groups, residual
// organic matter, the diet's rumen-undegraded protein and the contents of the diet DM.
#include <algorithm>
#include <numeric>
#include <utility>

#include "models/nasem/nasem_stages.h"

namespace vexa::nasem {

namespace {

double sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Sum over the feeds of content / 100 x Fd_DMIn.
double sumPerDM(const std::vector<double>& content, const std::vector<double>& dmIn) {
  double s = 0;
  for (std::size_t i = 0; i < dmIn.size(); ++i) s += content[i] / 100 * dmIn[i];
  return s;
}

double percentOf(double part, double whole) { return whole == 0 ? 0 : part / whole * 100; }

}  // namespace

void dietTotals(NasemResult& m) {
  const NasemTable& feed = m.Tbl_Feed;
  NasemTable& diet = m.Tbl_Diet;
  const auto& dmIn = diet.num("Fd_DMIn");
  auto& dmInp = diet.num("Fd_DMInp");

  // Steps 1 and 2: intakes and each feed's share of the intake, %.
  m.Dt_DMInSum = sum(dmIn);
  m.Dt_AFIn = sum(diet.num("Fd_AFIn"));
  for (std::size_t i = 0; i < diet.rows(); ++i) dmInp[i] = percentOf(dmIn[i], m.Dt_DMIn);

  // Step 3: nutrient totals.
  const std::pair<double*, const char*> sums[] = {
      {&m.Dt_NDFIn, "Fd_NDFIn"},       {&m.Dt_ADFIn, "Fd_ADFIn"},
      {&m.Dt_LgIn, "Fd_LgIn"},         {&m.Dt_DigNDFIn_Base, "Fd_DigNDFIn_Base"},
      {&m.Dt_ForWetIn, "Fd_ForWetIn"}, {&m.Dt_PastIn, "Fd_PastIn"},
      {&m.Dt_ForIn, "Fd_ForIn"},       {&m.Dt_StIn, "Fd_StIn"},
      {&m.Dt_WSCIn, "Fd_WSCIn"},       {&m.Dt_CPIn, "Fd_CPIn"},
      {&m.Dt_CPIn_ClfLiq, "Fd_CPIn_ClfLiq"}, {&m.Dt_TPIn, "Fd_TPIn"},
      {&m.Dt_NPNCPIn, "Fd_NPNCPIn"},   {&m.Dt_NPNIn, "Fd_NPNIn"},
      {&m.Dt_NPNDMIn, "Fd_NPNDMIn"},   {&m.Dt_CPAIn, "Fd_CPAIn"},
      {&m.Dt_CPCIn, "Fd_CPCIn"},       {&m.Dt_RUPBIn, "Fd_RUPBIn"},
      // Step 5: fat, ash and energy totals.
      {&m.Dt_FAIn, "Fd_FAIn"},         {&m.Dt_FAhydrIn, "Fd_FAhydrIn"},
      {&m.Dt_C120In, "Fd_C120In"},     {&m.Dt_C140In, "Fd_C140In"},
      {&m.Dt_C160In, "Fd_C160In"},     {&m.Dt_C161In, "Fd_C161In"},
      {&m.Dt_C180In, "Fd_C180In"},     {&m.Dt_C181tIn, "Fd_C181tIn"},
      {&m.Dt_C181cIn, "Fd_C181cIn"},   {&m.Dt_C182In, "Fd_C182In"},
      {&m.Dt_C183In, "Fd_C183In"},     {&m.Dt_OtherFAIn, "Fd_OtherFAIn"},
      {&m.Dt_AshIn, "Fd_AshIn"},       {&m.Dt_GEIn, "Fd_GEIn"},
      {&m.Dt_DEIn_base_ClfLiq, "Fd_DEIn_base_ClfLiq"},
      {&m.Dt_DEIn_base_ClfDry, "Fd_DEIn_base_ClfDry"}};
  for (const auto& [total, column] : sums) *total = sum(diet.num(column));
  m.Dt_NDFnfIn = sumPerDM(feed.num("Fd_NDFnf"), dmIn);
  m.Dt_ForNDFIn = sumPerDM(feed.num("Fd_ForNDF"), dmIn);

  // Step 4: DM without pasture; the diet's rumen-undegraded protein is the sum of the feeds'
  // escapes (each carrying its share of the intercept), never below 0.
  m.Dt_DMInNoPast = m.Dt_DMInSum - m.Dt_PastIn;
  m.Dt_RUPIn = std::max(0.0, sum(diet.num("Fd_RUPIn")));

  // Step 6: fatty-acid groups and residual organic matter.
  m.Dt_UFAIn = m.Dt_C161In + m.Dt_C181tIn + m.Dt_C181cIn + m.Dt_C182In + m.Dt_C183In;
  m.Dt_MUFAIn = m.Dt_C161In + m.Dt_C181tIn + m.Dt_C181cIn;
  m.Dt_PUFAIn = m.Dt_UFAIn - m.Dt_MUFAIn;
  m.Dt_SatFAIn = m.Dt_FAIn - m.Dt_UFAIn;
  m.Dt_rOMIn = std::max(0.0, m.Dt_DMIn - m.Dt_AshIn - m.Dt_NDFIn - m.Dt_StIn - m.Dt_FAhydrIn -
                                 m.Dt_TPIn - m.Dt_NPNDMIn);

  // Organic matter intake of the diet, read by the organic-matter digestion totals.
  m.Dt_OMIn = m.Dt_DMIn - m.Dt_AshIn;

  // Step 7: contents of the diet.
  m.Dt_DM = percentOf(m.Dt_DMIn, m.Dt_AFIn);
  m.Dt_NDF = percentOf(m.Dt_NDFIn, m.Dt_DMIn);
  m.Dt_ForNDF = percentOf(m.Dt_ForNDFIn, m.Dt_DMIn);
  m.Dt_WSC = percentOf(m.Dt_WSCIn, m.Dt_DMIn);
  m.Dt_rOM = percentOf(m.Dt_rOMIn, m.Dt_DMIn);
  m.Dt_FA = percentOf(m.Dt_FAIn, m.Dt_DMIn);
  m.Dt_CP = percentOf(m.Dt_CPIn, m.Dt_DMIn);
  m.Dt_ForWet = percentOf(m.Dt_ForWetIn, m.Dt_DMIn);
  m.Dt_For = percentOf(m.Dt_ForIn, m.Dt_DMIn);
}

}  // namespace vexa::nasem
