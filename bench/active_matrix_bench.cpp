// Matrix Writing over a problem of 200 feeds by 300 nutrients: the working copy built as the
// window opens (rows, field list, row decimals) and written back into the active problem.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "entry/active_matrix.h"
#include "platform/arrays/array_server.h"
#include "platform/rt/numbers.h"
#include "problem/active_problem.h"

namespace {

using namespace vexa;

constexpr int kFeeds = 200;
constexpr int kNutrients = 300;

problem::ActiveProblem bigProblem() {
  problem::ActiveProblem p;
  p.nutrientSystem = 1;
  for (int j = 0; j < kFeeds; ++j) p.feedNames.push_back("FEED " + std::to_string(j + 1));
  for (int i = 0; i < kNutrients; ++i) {
    p.nutrientNames.push_back("N" + std::to_string(i + 1));
    p.nutrientUnits.push_back("g/Day");
    problem::Cells row;
    for (int j = 0; j < kFeeds; ++j) row.push_back(rt::Str((i + 1) * 0.01 + j, 11, 4));
    p.activeMatrix.push_back(std::move(row));
  }
  return p;
}

void BM_OpenAndWriteBack(benchmark::State& state) {
  problem::ActiveProblem p = bigProblem();
  std::vector<entry::NutrientDecimals> defs;
  for (int i = 0; i < kNutrients; i += 2) defs.push_back({"N" + std::to_string(i + 1), 2});
  for (auto _ : state) {
    ArrayServer server(entry::matrixFields(p), entry::matrixRows(p));
    const std::vector<int> decimals = entry::loadNutrientDecimals(p.nutrientNames, defs);
    server.goTo(1);
    server.fieldPut(2, entry::matrixCellEnd("12,5", decimals[0]));
    server.commit();
    entry::writeBackMatrix(p, server.data());
    benchmark::DoNotOptimize(p.activeMatrix.data());
  }
}
BENCHMARK(BM_OpenAndWriteBack)->Unit(benchmark::kMillisecond);

}  // namespace
