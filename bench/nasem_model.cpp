// One NASEM 2021 evaluation of a lactating cow on a ten-feed ration: input check, tables,
// every calculation stage and the 21 report tables; the same with the nine-section text
// report built from them; and the evaluation window's "Get Report" without its file and viewer:
// model inputs from the animal items and library rows, the model, the copies of the tables, the
// text and the requirement rows (target for each: under 5 ms).
#include <benchmark/benchmark.h>

#include "models/nasem/nasem_evaluation.h"
#include "models/nasem/nasem_model.h"
#include "models/nasem/nasem_requirement_rows.h"
#include "models/nasem/nasem_tables.h"
#include "models/nasem/nasem_text_report.h"
#include "platform/prompt/clock.h"

namespace {

using namespace vexa::nasem;

// A lactating Holstein of 650 kg on ten feeds, with a 40 kg milk target and a 25 kg dry-matter
// intake target.
NasemInput tenFeedRation() {
  NasemInput in;
  in.animal.An_Type = "Lactating Cow";
  in.animal.An_Breed = "Holstein";
  in.animal.An_BW = 650;
  in.animal.An_BW_mature = 700;
  in.animal.An_Age = 1461;
  in.animal.An_BCS = 3;
  in.animal.An_LactDay = 100;
  in.animal.An_GestDay = 60;
  in.animal.Env_Temp = 20;
  in.animal.Trg_MilkProd = 40;
  in.animal.Trg_MilkFatp = 3.8;
  in.animal.Trg_MilkTPp = 3.1;
  in.animal.Trg_MilkLacp = 4.8;
  in.Trg_DMIn = 25;
  // The feed columns are the library's required ones, so each feed row below gets one value per
  // column.
  in.Fd_ShortNames = requiredLibraryColumns();
  const char* categories[] = {"Grain Crop Forage", "Grass/Legume Forage", "Energy Source",
                              "Plant Protein",     "Plant Protein",       "Plant Protein",
                              "Fatty Acid Supplement", "By-Product/Other", "Vitamin/Mineral",
                              "Vitamin/Mineral"};
  for (int f = 0; f < 10; ++f) {
    NasemFeedRow row;
    row.UID = "B" + std::to_string(f);
    row.Fd_Index = f;
    row.Fd_Name = "Feed " + std::to_string(f);
    row.Fd_Categry = categories[f];
    // The first two feeds get Fd_Conc 0 and the other eight get 100.
    row.Fd_Conc = f < 2 ? 0 : 100;
    row.values.resize(in.Fd_ShortNames.size());
    // Values are 1 + (f * 7 + c * 3) % 40, always between 1 and 40. Feed 2, column 1 gives 1 + 17
    // = 18.
    for (std::size_t c = 0; c < row.values.size(); ++c) row.values[c] = 1 + (f * 7 + c * 3) % 40;
    in.Fd_LibRows.push_back(row);
    // Shares run from 10 to 19, and prices from 0.1 to 1.0, across the ten feeds.
    in.Dt_FdShare.push_back(10 + f);
    in.Fd_Price.push_back(0.1 * (f + 1));
  }
  return in;
}

void BM_NasemEvaluation(benchmark::State& state) {
  const NasemInput in = tenFeedRation();
  for (auto _ : state) {
    NasemRun run = runNasem(in);
    // run.error is read only after ok() has failed.
    if (!run.ok()) state.SkipWithError(run.error->message.c_str());
    benchmark::DoNotOptimize(run.result.Dt_DMIn);
  }
}
BENCHMARK(BM_NasemEvaluation)->Unit(benchmark::kMicrosecond);

void BM_NasemEvaluationWithTextReport(benchmark::State& state) {
  const NasemInput in = tenFeedRation();
  const std::vector<int> sections{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (auto _ : state) {
    NasemRun run = runNasem(in);
    if (!run.ok()) state.SkipWithError(run.error->message.c_str());
    // The text report takes all nine sections from the result's own tables.
    std::string text = buildTextReport(sections, run.result.An_Type, run.result.tables, vexa::appClock());
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_NasemEvaluationWithTextReport)->Unit(benchmark::kMicrosecond);

// The same ration as the window holds it: the animal items, library rows and their shares.
struct WindowRation {
  // Value-initialised, then items 0 to 30 are filled below. Item 0 is the animal type passed on to
  // the report and the requirement rows.
  AnimalDefinition animal{};
  NasemModelInputs inputs;
  LibraryStructure structure;
};

WindowRation windowRation() {
  const NasemInput in = tenFeedRation();
  WindowRation w;
  const char* items[31] = {"Lactating Cow", "Holstein", "700.00", ".F.",  "48.00", "650.00",
                           "3.00",          "33.00",    "100.00", "24.00", "60.00", "20.00",
                           ".F.",           "Mild",     "",       "",      "44.10", ".F.",
                           "0.10",          "0.00",     "40.00",  "2.0",   ".T.",   "3.80",
                           ".F.",           ".T.",      "3.10",   "4.80",  ".F.",   ".T.",
                           "396.00"};
  // Copies the 31 item strings in order into the animal definition.
  for (std::size_t i = 0; i < 31; ++i) w.animal[i] = items[i];
  std::vector<NutrientDefinition> definitions;
  // One definition per required library column, each with unit %. The field structure is built
  // from these.
  for (const std::string& name : in.Fd_ShortNames) definitions.push_back({name, "%"});
  w.structure = buildMatrixFields(definitions);
  for (const NasemFeedRow& f : in.Fd_LibRows) {
    // Each window row holds UID, index, name, category, the class "Concentrate", Fd_Conc and an
    // empty text, followed by the feed's values in column order.
    vexa::ArrayRow row{f.UID, f.Fd_Index, f.Fd_Name, f.Fd_Categry, std::string("Concentrate"),
                       f.Fd_Conc, std::string("")};
    for (double v : f.values) row.emplace_back(v);
    w.inputs.sampleLibraryRows.push_back(std::move(row));
  }
  // Shares, prices and total dry matter come from the same ten-feed input, so this ration has the
  // same feeds as the benchmarks above.
  w.inputs.dryMatterShares = in.Dt_FdShare;
  w.inputs.feedPrices = in.Fd_Price;
  w.inputs.totalDryMatter = in.Trg_DMIn;
  return w;
}

void BM_NasemGetReportCore(benchmark::State& state) {
  const WindowRation w = windowRation();
  const std::vector<int> sections{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (auto _ : state) {
    // Converting the window items into model inputs happens inside the loop, so that conversion is
    // part of the timed work.
    NasemRun run = runNasem(nasemInputFrom(w.animal, w.inputs, w.structure));
    if (!run.ok()) state.SkipWithError(run.error->message.c_str());
    NasemReportTables copies;
    // Each of the nine sections copies its tables into copies, and the text report is built from
    // those copies rather than from run.result.tables.
    for (int s : sections) copySectionTables(run.result.tables, s, copies);
    std::string text = buildTextReport(sections, w.animal[0], copies, vexa::appClock());
    // The requirement rows use the original result tables and the total dry matter from the window
    // inputs.
    auto rows = nasemRequirementRows(w.animal[0], run.result.tables, w.inputs.totalDryMatter);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_NasemGetReportCore)->Unit(benchmark::kMicrosecond);

}  // namespace
