// Speed of the array server over a large table: walking it, walking it with hidden rows,
// seeking and sorting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/arrays/array_server.h"

namespace {

// Builds n rows of key, value and flag. The key uses (i * 7919) % n so keys do not follow row
// order; row 1 of 1000 gets KEY919. For the sizes used here, 1000 and 50000, 7919 shares no factor
// with n, so each key appears exactly once.
std::vector<vexa::ArrayRow> makeRows(long n) {
  std::vector<vexa::ArrayRow> rows;
  rows.reserve(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i) {
    vexa::ArrayRow row;
    row.emplace_back(std::in_place_type<std::string>, "KEY" + std::to_string((i * 7919) % n));
    row.emplace_back(static_cast<double>(i));
    // Every third row (i = 0, 3, 6, ...) is flagged, so the filtered walk below visits about a
    // third of the rows.
    row.emplace_back(i % 3 == 0);
    rows.push_back(std::move(row));
  }
  return rows;
}

const std::vector<vexa::ArrayField> kFields = {
    {"KEY", 'C', 12, 0}, {"VALUE", 'N', 12, 3}, {"FLAG", 'L', 1, 0}};

void BM_SkipThrough(benchmark::State& state) {
  vexa::ArrayServer s(kFields, makeRows(state.range(0)));
  for (auto _ : state) {
    double sum = 0;
    // fieldGet(2) has to return the double cell for std::get<double> to succeed, so field numbers
    // count from 1 here.
    for (s.goTop(); !s.eof(); s.skip(1)) sum += std::get<double>(s.fieldGet(2));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkipThrough)->Arg(1000)->Arg(50000);

void BM_SkipThroughFiltered(benchmark::State& state) {
  vexa::ArrayServer s(kFields, makeRows(state.range(0)));
  // The predicate receives the row and a long it ignores, and keeps only rows whose FLAG cell is
  // true.
  s.setFilter([](const vexa::ArrayRow& row, long) { return std::get<bool>(row[2]); });
  for (auto _ : state) {
    long n = 0;
    for (s.goTop(); !s.eof(); s.skip(1)) ++n;
    benchmark::DoNotOptimize(n);
  }
  // Items are counted as every stored row, not only the visible third, so the rate compares
  // directly with the unfiltered walk.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkipThroughFiltered)->Arg(1000)->Arg(50000);

void BM_SeekLast(benchmark::State& state) {
  const long n = state.range(0);
  vexa::ArrayServer s(kFields, makeRows(n));
  // Key of the last row in storage order, which every iteration seeks.
  const std::string last = std::get<std::string>(s.data().back()[0]);
  for (auto _ : state) benchmark::DoNotOptimize(s.seek(last));
}
BENCHMARK(BM_SeekLast)->Arg(1000)->Arg(50000);

void BM_Sort(benchmark::State& state) {
  const auto rows = makeRows(state.range(0));
  for (auto _ : state) {
    // A new server is built each pass so every sort starts from the unsorted rows, and its
    // construction from the const rows is left out of the timing.
    state.PauseTiming();
    vexa::ArrayServer s(kFields, rows);
    state.ResumeTiming();
    s.sort("KEY");
  }
}
BENCHMARK(BM_Sort)->Arg(1000)->Arg(50000);

void BM_FieldPutCommit(benchmark::State& state) {
  vexa::ArrayServer s(kFields, makeRows(1000));
  double v = 0;
  for (auto _ : state) {
    // v grows by one each pass, so every put on the current row changes the stored value before
    // commit.
    s.fieldPut(2, v += 1.0);
    s.commit();
  }
}
BENCHMARK(BM_FieldPutCommit);

}  // namespace
