// One NRC-2001 ration evaluation of a lactating cow on a ten-feed ration: input check, every
// step and the requirement rows, without a report and with every report section.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "models/nrc2001/evaluation.h"

namespace {

using namespace vexa::nrc2001;

// Ten feeds: two legume forages, and eight others classed as Concentrate except feed 8, which is
// Mineral.
EvalInput tenFeedRation() {
  EvalInput in;
  const char* classes[] = {"Forage", "Forage", "Concentrate", "Concentrate", "Concentrate",
                           "Concentrate", "Concentrate", "Concentrate", "Mineral", "Concentrate"};
  for (int f = 0; f < 10; ++f) {
    RationRow row;
    row.FEEDNAME = "Feed " + std::to_string(f);
    row.CATEGORY = f < 2 ? "Forage" : "Concentrate";
    row.ENEQCLASS = classes[f];
    row.FORAGEDESC = f < 2 ? "Legume" : "";
    // Every property from DM through SUGAR first gets 0.05 + ((f * 7 + p * 3) % 40) / 10. The
    // lines after this overwrite the ones the test sets on purpose.
    for (int p = ration::DM; p <= ration::SUGAR; ++p) row[p] = 0.05f + float((f * 7 + p * 3) % 40) / 10;
    row[ration::CODE] = float(f + 1);
    // Dry matter runs from 35 for feed 0 to 80 for feed 9.
    row[ration::DM] = 35 + 5 * f;
    row[ration::CP] = 8 + f * 2;
    row[ration::NDF] = f < 2 ? 45 : 15;
    row[ration::EE] = 3;
    row[ration::ASH] = 6;
    row[ration::KD] = 0.08f;
    row[ration::KP] = 0.06f;
    row[ration::PAF] = 1;
    // Each feed is fed at 2, and DMI adds 2 per feed, so the total of 20 equals the sum of DMFED.
    row[ration::DMFED] = 2;
    row[ration::PRICE] = 0.1f * (f + 1);
    in.ration.push_back(row);
    in.DMI += 2;
  }
  // The animal array gets its full adult length. Only the listed indices are set; the rest stay as
  // default AnimalValue.
  in.animal.resize(kAdultArrayLength);
  const std::pair<int, AnimalValue> animal[] = {
      {0, std::string(kLactatingCow)}, {1, std::string("48")}, {2, std::string("650")}, {3, std::string("60")},
      {4, std::string("3")}, {5, std::string("24")}, {6, std::string("13")}, {7, std::string("650")}, {8, false},
      {9, std::string("42")}, {10, false}, {11, std::string("Holstein")}, {12, std::string("20")},
      {13, std::string("20")}, {14, std::string("5")}, {15, false}, {19, std::string("Clean/Dry")},
      {20, std::string("None")}, {21, std::string("1")}, {22, true}, {25, std::string("100")},
      {26, std::string("2")}, {27, std::string("35")}, {28, std::string("3.5")}, {29, std::string("3.0")},
      {30, true}, {31, std::string("4.85")}};
  // Places each listed value at its index, overwriting the default.
  for (const auto& [i, v] : animal) in.animal[i] = v;
  return in;
}

void BM_Nrc2001Evaluation(benchmark::State& state) {
  const EvalInput in = tenFeedRation();
  for (auto _ : state) {
    EvalOutcome out = evaluateNrc2001Ration(in);
    if (!out.ok()) state.SkipWithError(out.error->message.c_str());
    benchmark::DoNotOptimize(out.result.requirementTable.data());
  }
}
BENCHMARK(BM_Nrc2001Evaluation)->Unit(benchmark::kMicrosecond);

// The same run with all eleven report options: the report's share is the difference.
void BM_Nrc2001EvaluationWithReport(benchmark::State& state) {
  EvalInput in = tenFeedRation();
  // Asks for all eleven report parts, with two description lines for the report header.
  in.reportParts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  in.descLines = {"Type: Lactating Cow", "Live Weight (Kg): 650"};
  for (auto _ : state) {
    EvalOutcome out = evaluateNrc2001Ration(in);
    if (!out.ok()) state.SkipWithError(out.error->message.c_str());
    benchmark::DoNotOptimize(out.result.SREPORT.data());
  }
}
BENCHMARK(BM_Nrc2001EvaluationWithReport)->Unit(benchmark::kMicrosecond);

}  // namespace
