// Writing and reading a problem of 80 feed ingredients x 120 nutrients with 10 ratios and
// 8 feed groups: building the file contents, parsing them, and the whole round through disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "../tests/problem/problem_fixture.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"

namespace {

using namespace vexa::problem;
using namespace vexa;

const ActiveProblem& bigProblem() {
  // Built once on first use: 80 feeds, 120 nutrients, 10 ratios and 8 groups.
  static const ActiveProblem p = fixture::sampleProblem(80, 120, 10, 8);
  return p;
}

void BM_BuildFileContents(benchmark::State& state) {
  for (auto _ : state) {
    ProblemWriter writer(bigProblem(), fixture::emptyImage());
    benchmark::DoNotOptimize(writer.image().records.data());
  }
}
BENCHMARK(BM_BuildFileContents);

void BM_ReadFileContents(benchmark::State& state) {
  // The image is built once, and every iteration parses it into a new, empty problem.
  const ProblemWriter writer(bigProblem(), fixture::emptyImage());
  for (auto _ : state) {
    ActiveProblem p;
    ProblemReader reader(writer.image(), p);
    benchmark::DoNotOptimize(p.activeMatrix.data());
  }
}
BENCHMARK(BM_ReadFileContents);

void BM_SaveAndReopenOnDisk(benchmark::State& state) {
  // The process id in the name keeps parallel runs from sharing the file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("vexa-bench-" + std::to_string(getpid()) + ".RVD");
  for (auto _ : state) {
    ProblemWriter writer(bigProblem(), fixture::emptyImage());
    // Each pass builds the image, stores it, loads it back and parses the loaded copy. The file is
    // removed once the loop ends.
    storeImage(file, writer.image());
    ActiveProblem p;
    const RecordImage image = loadImage(file);
    ProblemReader reader(image, p);
    benchmark::DoNotOptimize(p.activeMatrix.data());
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_SaveAndReopenOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
