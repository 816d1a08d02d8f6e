// Time of a least-cost solve on generated rations of three sizes (feeds x nutrients), with
// ratios and groups. Reports the passes of the simplex loop and the pivots as counters.
#include <benchmark/benchmark.h>

#include "../tests/optimizer/ration_generator.h"
#include "optimizer/lp_kernel.h"
#include "optimizer/lp_model.h"

namespace {

using namespace vexa::optimizer;

OptimizerInput ration(int feeds, int nutrients) {
  testing::RationGenerator gen(7919 + feeds * 1000 + nutrients);
  testing::RationShape shape;
  shape.feeds = feeds;
  shape.nutrients = nutrients;
  shape.ratios = 4;
  shape.groups = 4;
  shape.limitedShare = 0.5;
  return gen.make(shape);
}

// The kernel alone, on a program built once.
void BM_Kernel(benchmark::State& state) {
  const LeastCostModel model =
      buildLeastCostModel(ration(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  const StandardForm sf = toStandardForm(model.lp);
  LpResult r;
  for (auto _ : state) {
    r = solveLp(sf);
    benchmark::DoNotOptimize(r.objective);
  }
  if (!r.optimum()) state.SkipWithError("the generated ration has no optimum");
  state.counters["rows"] = sf.rows;
  state.counters["columns"] = sf.columns;
  state.counters["iterations"] = static_cast<double>(r.passes);
  state.counters["pivots"] = static_cast<double>(r.pivots);
  state.counters["rebuilds"] = static_cast<double>(r.reinversions);
}

// Model building, standard form and kernel together: a whole solve from the intake's data.
void BM_BuildAndSolve(benchmark::State& state) {
  const OptimizerInput input =
      ration(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  LpResult r;
  for (auto _ : state) {
    const LeastCostModel model = buildLeastCostModel(input);
    r = solveLp(toStandardForm(model.lp));
    benchmark::DoNotOptimize(r.objective);
  }
  state.counters["iterations"] = static_cast<double>(r.passes);
}

BENCHMARK(BM_Kernel)->Args({20, 30})->Args({60, 80})->Args({200, 300})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndSolve)
    ->Args({20, 30})
    ->Args({60, 80})
    ->Args({200, 300})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
