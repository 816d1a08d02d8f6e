// The matrix editor's row store over a program matrix of 2,000 feeds x 101 nutrients: reading
// the enciphered table into memory, one typed nutrient value through the cell rule, and the
// save that rewrites the whole table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/data_servers.h"
#include "common/operation_state.h"
#include "matrices/matrix_store.h"
#include "platform/dbf/dbf.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"

namespace {

namespace fs = std::filesystem;
using namespace vexa;
using matrices::MatrixStore;
using problem::MatrixKind;

constexpr int kFeeds = 2000;
constexpr int kNutrients = 101;

// A home of its own under the temporary folder with the program matrix and its definitions.
class BigMatrix {
 public:
  // VEXA_HOME is set to a folder named after the process id before resetOperationState and
  // currentFolder are called. Both therefore run with this home in place, and runs of different
  // processes cannot share it.
  BigMatrix() {
    home_ = fs::temp_directory_path() / ("vexa-bench-matrix-" + std::to_string(getpid()));
    fs::create_directories(home_);
    setenv("VEXA_HOME", home_.c_str(), 1);
    resetOperationState();
    const fs::path folder = currentFolder();
    fs::create_directories(folder);

    // Four descriptive fields come first, then 101 nutrient fields named DM and N1 through N100.
    std::vector<dbf::Field> fields = {{"KOD", dbf::FieldType::Numeric, 4, 0},
                                          {"YM_ADI", dbf::FieldType::Character, 30, 0},
                                          {"FIATI", dbf::FieldType::Character, 11, 0},
                                          {"GRUBU", dbf::FieldType::Character, 11, 0}};
    std::vector<std::string> names;
    for (int n = 0; n < kNutrients; ++n) {
      names.push_back(n == 0 ? "DM" : "N" + std::to_string(n));
      fields.push_back({names.back(), dbf::FieldType::Character, 11, 0});
    }
    const fs::path file = folder / problem::matrixInfo(MatrixKind::Program).matrixFile;
    dbf::Table::create(file, fields);
    {
      EncipheredTableServer s(file, false);
      for (int i = 1; i <= kFeeds; ++i) {
        // Within each record, KOD is put directly on the table through the server's arrow, while
        // every other field goes through writeField.
        s->appendBlank();
        s->putNumber("KOD", i);
        s.writeField("YM_ADI", "Feed " + std::to_string(i));
        s.writeField("FIATI", "      1.000");
        s.writeField("GRUBU", "Grain");
        for (int n = 0; n < kNutrients; ++n) {
          // The value is ((i + n) % 97) followed by ".1234", padded on the left to 11. Feed 1,
          // nutrient 0 gives "1.1234" after five spaces.
          s.writeField(names[static_cast<std::size_t>(n)], rt::PadL(std::to_string((i + n) % 97) + ".1234", 11));
        }
      }
      // The server lives in its own block, so it is closed and gone before the definitions table
      // is created.
      s.close();
    }
    const fs::path defs = folder / problem::matrixInfo(MatrixKind::Program).definitionFile;
    dbf::Table::create(defs, problem::nutrientDefinitionFields());
    dbf::Table t = dbf::Table::open(defs, dbf::OpenMode::Exclusive);
    // There is one definition per nutrient: NUM 1 to 101, ABRRE equal to the matrix field name,
    // unit %, and 2 decimals.
    for (int n = 0; n < kNutrients; ++n) {
      t.appendBlank();
      t.putNumber("NUM", n + 1);
      t.put("NAME", "Nutrient " + std::to_string(n + 1));
      t.put("ABRRE", names[static_cast<std::size_t>(n)]);
      t.put("UNIT", "%");
      t.putNumber("DECIM", 2);
    }
  }
  ~BigMatrix() {
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

 private:
  fs::path home_;
};

// Built on first call and kept for the whole run. Each benchmark calls this first, so whichever
// runs first builds the home.
BigMatrix& bigMatrix() {
  static BigMatrix m;
  return m;
}

void BM_OpenMatrix(benchmark::State& state) {
  bigMatrix();
  for (auto _ : state) {
    // Each iteration loads the whole program matrix. A null store means the load failed.
    std::unique_ptr<MatrixStore> store = MatrixStore::load(MatrixKind::Program);
    if (!store) state.SkipWithError("the matrix did not open");
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_OpenMatrix)->Unit(benchmark::kMillisecond);

void BM_TypedNutrientValue(benchmark::State& state) {
  bigMatrix();
  std::unique_ptr<MatrixStore> store = MatrixStore::load(MatrixKind::Program);
  if (!store) {
    state.SkipWithError("the matrix did not open");
    return;
  }
  // Fifty columns past the descriptive fields, so the column is a nutrient value.
  const int column = store->descriptiveFields() + 50;
  // The cursor moves to row 1000 of 2000 once, and every iteration writes there.
  store->server().goTo(kFeeds / 2);
  for (auto _ : state) {
    // The typed text uses a comma as its decimal mark and passes through the cell rule before it
    // is put and committed.
    const std::string value = store->normaliseTyped(column, "12,3456");
    store->server().fieldPut(column, value);
    store->server().commit();
    benchmark::DoNotOptimize(value.data());
  }
}
BENCHMARK(BM_TypedNutrientValue);

void BM_SaveMatrix(benchmark::State& state) {
  bigMatrix();
  std::unique_ptr<MatrixStore> store = MatrixStore::load(MatrixKind::Program);
  if (!store) {
    state.SkipWithError("the matrix did not open");
    return;
  }
  for (auto _ : state) {
    // The same loaded store is saved on every pass, and each save rewrites the whole table. A
    // failed save marks the benchmark with its message.
    const matrices::SaveOutcome out = matrices::saveMatrix(*store);
    if (!out.saved) state.SkipWithError(out.error.c_str());
  }
}
BENCHMARK(BM_SaveMatrix)->Unit(benchmark::kMillisecond);

}  // namespace
