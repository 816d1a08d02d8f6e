// The pickers over an enciphered program matrix of 5,000 feeds in 10 groups: filling one
// group's list, and adding 50 picked feeds to a problem of 300 nutrients (each a value column
// of the matrix, converted into its daily unit).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "common/data_servers.h"
#include "common/operation_state.h"
#include "dialogs/picked_feeds.h"
#include "dialogs/pickers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"

namespace {

using namespace vexa;

constexpr int kFeeds = 5000;

// A home with the program's matrix of kFeeds feeds and its nutrient definitions, made once.
struct BigMatrix {
  std::filesystem::path home;
  // VEXA_HOME is set to a per-process folder before resetOperationState and dataRoot are used, so
  // both tables are created under it.
  BigMatrix() {
    home = std::filesystem::temp_directory_path() / ("vexa-bench-pickers-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("VEXA_HOME", home.c_str(), 1);
    resetOperationState();
    std::filesystem::create_directories(win::dataRoot());
    problem::createMatrixTable(problem::MatrixKind::Program);
    problem::createNutrientDefinitionTable(problem::MatrixKind::Program);
    const auto fields = problem::dryMatterMatrixFields();
    {
      // The definitions server is closed at the end of its block, before the matrix is opened. NUM
      // is i - 3, so field 5 gets NUM 2.
      TableServer defs(win::dataRoot() / "FENQBMDESC7.DBF", false, false);
      for (std::size_t i = 5; i < fields.size(); ++i) {
        defs->appendBlank();
        defs->putNumber("NUM", static_cast<double>(i) - 3);
        defs->put("ABRRE", fields[i].name);
        defs->put("UNIT", "%");
      }
    }
    EncipheredTableServer m(win::dataRoot() / "MATKUMAD7.DBF", false, false);
    m->goTop();
    // Feed 1 is written into the record that goTop lands on, and only later feeds append a record,
    // giving kFeeds records in all.
    for (int f = 1; f <= kFeeds; ++f) {
      if (f > 1) m.appendBlankRecord();
      m.writeField("YM_ADI", "Feed " + std::to_string(f));
      // The group is f % 10, so G3 holds feeds 3, 13, 23 and so on: 500 of the 5000.
      m.writeField("GRUBU", "G" + std::to_string(f % 10));
      // Every value field from index 4 on gets (f % 97) followed by ".5", padded to 11. Feed 100
      // gives "3.5".
      for (std::size_t i = 4; i < fields.size(); ++i) m.writeField(fields[i].name, rt::PadL(std::to_string(f % 97) + ".5", 11));
    }
  }
  ~BigMatrix() { std::filesystem::remove_all(home); }
};

BigMatrix& bigMatrix() {
  static BigMatrix m;
  return m;
}

void BM_FillOneGroupList(benchmark::State& state) {
  bigMatrix();
  // The picker is set up once, outside the loop, and each pass fills the G3 list again.
  dialogs::FeedPicker picker;
  picker.finishSetup();
  for (auto _ : state) {
    picker.fillGroupFeedList("G3");
    benchmark::DoNotOptimize(picker.rowCount());
  }
  picker.closePickerTables();
}
BENCHMARK(BM_FillOneGroupList)->Unit(benchmark::kMillisecond);

void BM_AddFiftyFeedsTo300Nutrients(benchmark::State& state) {
  bigMatrix();
  problem::ActiveProblem base;
  base.nutrientSystem = problem::kStandardSystem;
  const auto fields = problem::dryMatterMatrixFields();
  for (int n = 0; n < 300; ++n) {
    // Names cycle over the matrix value fields from index 4. With fewer fields than 300, nutrient
    // names repeat, e.g. n and n + (fields.size() - 4) share a name.
    const std::string name = fields[4 + static_cast<std::size_t>(n) % (fields.size() - 4)].name;
    base.nutrientNames.push_back(name);
    base.nutrientUnits.push_back("g/Day");
    // The entry row is 11-space cells, with the name padded to 15 and the unit to 11. An empty
    // matrix row is added for each nutrient.
    problem::Row row(problem::nutrientCell::CELLS, std::string(11, ' '));
    row[0] = rt::PadR(name, 15);
    row[1] = rt::PadR("g/Day", 11);
    base.nutrientEntry.push_back(row);
    base.activeMatrix.emplace_back();
  }
  std::vector<long> picks;
  // Picks are records 97, 194, and so on up to 4850, all inside the 5000 feeds.
  for (long r = 1; r <= 50; ++r) picks.push_back(r * 97);
  // The reference matrix and the definitions stay open for every iteration and are closed after
  // the loop.
  problem::openStandardReferenceMatrix();
  problem::openNutrientDefinitions();
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass starts from the same 300-nutrient problem with no feeds added, and this reset is
    // not timed.
    problem::activeProblem() = base;
    state.ResumeTiming();
    benchmark::DoNotOptimize(dialogs::addFeedsToActiveMatrix(dialogs::FeedProfile::Standard, picks));
  }
  problem::closeServer(problem::referenceMatrixServer);
  problem::closeServer(problem::nutrientDescSrv);
}
BENCHMARK(BM_AddFiftyFeedsTo300Nutrients)->Unit(benchmark::kMillisecond);

}  // namespace
