// Table speed: a table of 100 C(11) fields, 5,000 records appended and filled, then every
// field of every record read by name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"

using namespace vexa::dbf;

namespace {

// 100 character fields of width 11, with 5000 records.
constexpr int kFields = 100;
constexpr int kRecords = 5000;

// A temporary folder for the tables, removed when the program ends.
struct BenchFolder {
  // mkdtemp replaces the trailing XXXXXX in the buffer with a unique name and creates the folder.
  // Writing through data() is allowed on a non-const std::string. If it fails, the program aborts
  // because no benchmark could run without the folder.
  std::filesystem::path path;
  BenchFolder() {
    std::string t = (std::filesystem::temp_directory_path() / "vexa-dbf-bench-XXXXXX").string();
    if (!::mkdtemp(t.data())) std::abort();
    path = t;
  }
  ~BenchFolder() {
    // The error_code overload reports failure through ec instead of throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& benchFolder() {
  // A function-local static is made on the first call and destroyed at program exit, so every
  // benchmark shares one folder that is removed at the end.
  static const BenchFolder folder;
  return folder.path;
}

std::vector<std::string> fieldNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kFields; ++i) names.push_back("FIELD" + std::to_string(i));
  return names;
}

void fillTable(const std::filesystem::path& file) {
  std::vector<Field> fields;
  for (const auto& n : fieldNames()) fields.push_back({n, FieldType::Character, 11, 0});
  Table::create(file, fields);
  Table t = Table::open(file, OpenMode::Exclusive);
  const auto names = fieldNames();
  for (int r = 0; r < kRecords; ++r) {
    t.appendBlank();
    // The largest value is "ğş" plus 499999 (record 4999, field 99). In UTF-8 the two letters take
    // four bytes, so the value is ten bytes and fits the 11-wide field.
    for (int f = 0; f < kFields; ++f) t.put(names[f], "ğş" + std::to_string(r * kFields + f));
  }
}

void BM_CreateAndAppend5000(benchmark::State& state) {
  const auto file = benchFolder() / "APPEND.DBF";
  // Each iteration calls create and then fills the same path again, so the time covers creation
  // plus 5000 appends of 100 puts each.
  for (auto _ : state) fillTable(file);
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_CreateAndAppend5000)->Unit(benchmark::kMillisecond);

void BM_ReadEveryFieldByName(benchmark::State& state) {
  const auto file = benchFolder() / "READ.DBF";
  // The table is filled once, outside the timed loop.
  fillTable(file);
  const auto names = fieldNames();
  for (auto _ : state) {
    Table t = Table::open(file, OpenMode::ReadOnly);
    std::size_t bytes = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
      // Each read looks the field up by name, 100 lookups per record, unlike the positional loop
      // below.
      for (const auto& n : names) bytes += t.getString(n).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * kFields);
}
BENCHMARK(BM_ReadEveryFieldByName)->Unit(benchmark::kMillisecond);

void BM_ReadEveryFieldByPosition(benchmark::State& state) {
  const auto file = benchFolder() / "READPOS.DBF";
  fillTable(file);
  for (auto _ : state) {
    Table t = Table::open(file, OpenMode::ReadOnly);
    std::size_t bytes = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
      // Positions run from 1 to kFields.
      for (int f = 1; f <= kFields; ++f) bytes += t.getString(f).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kRecords * kFields);
}
BENCHMARK(BM_ReadEveryFieldByPosition)->Unit(benchmark::kMillisecond);

}  // namespace
