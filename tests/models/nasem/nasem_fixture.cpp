/*
 * Builds NASEM model inputs for tests. loadFeedLibrary reads a feed library CSV: it renames header
 * cells through csvToModel, sets aside the key columns and Fd_Libr, and gives every other column a
 * slot in shortNames and in each row's values, storing rows by Fd_Name. nasemFeedLibrary loads the
 * source tree's library once and keeps it, and loadRation takes feeds from it by name while
 * reading a key=value fixture. makeFeed and makeInput both use minimalShortNames, so rows from
 * makeFeed match the Fd_ShortNames that makeInput sets.
 */
#include "nasem_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "matrices/library/columns.h"
#include "models/nasem/nasem_tables.h"
#include "platform/rt/numbers.h"

namespace vexa::nasem::test {

namespace fs = std::filesystem;

namespace {

// CSV column -> model short name, where the two differ: the value columns as the NASEM-2021
// matrix's column table names them, and the category key column.
const std::map<std::string, std::string>& csvToModel() {
  // The lambda runs once, on the first call. Fd_Category is added by hand because it is a key
  // column, not a value column of the table. Columns with no csvColumn, or with the same name in
  // both, are left out, so a header without an entry keeps its own name.
  static const std::map<std::string, std::string> renames = [] {
    std::map<std::string, std::string> r{{"Fd_Category", "Fd_Categry"}};
    for (const auto* c : matrices::library::columnsOf(problem::MatrixKind::Nasem)) {
      if (c->csvColumn && std::string(c->csvColumn) != c->shortName) {
        r[c->csvColumn] = c->shortName;
      }
    }
    return r;
  }();
  return renames;
}

// Key columns of the feed table; everything else numeric becomes a nutrient column.
const std::map<std::string, int> kKeys{{"UID", 0},        {"Fd_Index", 1}, {"Fd_Name", 2},
                                       {"Fd_Categry", 3}, {"Fd_Type", 4},  {"Fd_Conc", 5}};

// Quoted cells may hold commas, and a doubled quote inside quotes gives one quote. A carriage
// return outside quotes is dropped. Example: a,"b,""c""", splits into a, then b,"c", then an empty
// cell. An empty line gives one empty cell.
std::vector<std::string> splitCsvLine(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else if (c != '\r') {
      cells.back() += c;
    }
  }
  return cells;
}

// A string of only spaces, tabs and carriage returns gives an empty string.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

FeedLibrary loadFeedLibrary(const fs::path& csv) {
  std::ifstream in(csv);
  if (!in) throw std::runtime_error("cannot read " + csv.string());
  std::string line;
  // The first line is the header. An empty file gives a header of one empty cell.
  std::getline(in, line);
  std::vector<std::string> header = splitCsvLine(line);
  for (auto& h : header) {
    if (auto it = csvToModel().find(h); it != csvToModel().end()) h = it->second;
  }
  FeedLibrary lib;
  // Maps a CSV column to its slot in values. It is -1 for key columns and Fd_Libr, which are read
  // by name below.
  std::vector<int> valueIndex(header.size(), -1);
  for (std::size_t c = 0; c < header.size(); ++c) {
    if (kKeys.count(header[c]) || header[c] == "Fd_Libr") continue;
    valueIndex[c] = static_cast<int>(lib.shortNames.size());
    lib.shortNames.push_back(header[c]);
  }
  while (std::getline(in, line)) {
    if (trim(line).empty()) continue;
    const auto cells = splitCsvLine(line);
    NasemFeedRow row;
    row.values.assign(lib.shortNames.size(), 0.0);
    // A row with fewer cells than the header keeps 0 in its remaining values, and extra cells are
    // ignored.
    for (std::size_t c = 0; c < header.size() && c < cells.size(); ++c) {
      const std::string& h = header[c];
      if (h == "UID") row.UID = cells[c];
      else if (h == "Fd_Index") row.Fd_Index = rt::Val(cells[c]);
      else if (h == "Fd_Name") row.Fd_Name = cells[c];
      else if (h == "Fd_Categry") row.Fd_Categry = cells[c];
      else if (h == "Fd_Type") row.Fd_Type = cells[c];
      else if (h == "Fd_Conc") row.Fd_Conc = rt::Val(cells[c]);
      else if (valueIndex[c] >= 0) row.values[valueIndex[c]] = rt::Val(cells[c]);
    }
    // A later row with the same Fd_Name replaces the earlier one.
    lib.byName[row.Fd_Name] = row;
  }
  return lib;
}

// The library is loaded on the first call. If loadFeedLibrary throws, the static is not
// initialised, and the next call tries again.
const FeedLibrary& nasemFeedLibrary() {
  static const FeedLibrary lib =
      loadFeedLibrary(fs::path(VEXA_SOURCE_DIR) / "data/nasem2021_feed_library.csv");
  return lib;
}

NasemInput loadRation(const std::string& name) {
  const fs::path path = fs::path(VEXA_SOURCE_DIR) / "tests/models/nasem/data" / name;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const FeedLibrary& lib = nasemFeedLibrary();
  NasemInput input;
  input.Fd_ShortNames = lib.shortNames;
  NasemAnimal& a = input.animal;
  // Trg_DMIn is written to the input, not the animal. Every other key here sets an animal field.
  const std::map<std::string, double*> numbers{
      {"An_BW_mature", &a.An_BW_mature}, {"An_Age", &a.An_Age},
      {"An_BW", &a.An_BW},               {"An_BCS", &a.An_BCS},
      {"An_LactDay", &a.An_LactDay},     {"An_GestDay", &a.An_GestDay},
      {"Env_Temp", &a.Env_Temp},         {"Env_DistParlor", &a.Env_DistParlor},
      {"Env_TripsParlor", &a.Env_TripsParlor}, {"An_CalfBW", &a.An_CalfBW},
      {"Trg_FrmGain", &a.Trg_FrmGain},   {"Trg_RsrvGain", &a.Trg_RsrvGain},
      {"Trg_MilkProd", &a.Trg_MilkProd}, {"Trg_MilkFatp", &a.Trg_MilkFatp},
      {"Trg_MilkTPp", &a.Trg_MilkTPp},   {"Trg_MilkLacp", &a.Trg_MilkLacp},
      {"Trg_MilkTP_RHA", &a.Trg_MilkTP_RHA}, {"Trg_DMIn", &input.Trg_DMIn},
      {"An_PctFirstParity", &a.An_PctFirstParity}, {"An_AgeFirstCalv", &a.An_AgeFirstCalv}};
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    // Blank lines and lines starting with '#' are skipped. Keys and values are trimmed on both
    // sides of the first '='.
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("no '=' in " + line);
    const std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    if (key == "feed") {
      std::vector<std::string> parts;
      std::stringstream ss(value);
      // A value such as X | 40 | 0.05 gives the name, the share and the price. These are pushed
      // together, so Fd_LibRows, Dt_FdShare and Fd_Price keep the same index per feed.
      for (std::string p; std::getline(ss, p, '|');) parts.push_back(trim(p));
      if (parts.size() != 3) throw std::runtime_error("feed line needs name | share | price");
      const auto it = lib.byName.find(parts[0]);
      if (it == lib.byName.end()) throw std::runtime_error("no feed " + parts[0]);
      input.Fd_LibRows.push_back(it->second);
      input.Dt_FdShare.push_back(rt::Val(parts[1]));
      input.Fd_Price.push_back(rt::Val(parts[2]));
    } else if (key == "An_Type") {
      a.An_Type = value;
    } else if (key == "An_Breed") {
      a.An_Breed = value;
    } else if (key == "Env_Topo") {
      a.Env_Topo = value;
    } else if (key == "Env_Grazing") {
      // Any value other than exactly yes gives false.
      a.Env_Grazing = value == "yes";
    } else if (auto n = numbers.find(key); n != numbers.end()) {
      *n->second = rt::Val(value);
    } else {
      // An unknown key throws, so a misspelt fixture entry fails the test instead of being
      // ignored.
      throw std::runtime_error("unknown entry " + key);
    }
  }
  return input;
}

std::vector<std::string> minimalShortNames() { return requiredLibraryColumns(); }

NasemFeedRow makeFeed(const std::string& name, const std::string& category, double conc,
                      const std::map<std::string, double>& values) {
  const auto names = minimalShortNames();
  NasemFeedRow row;
  row.UID = "T" + name;
  row.Fd_Name = name;
  row.Fd_Categry = category;
  // Only a conc of exactly 100 makes a concentrate. 50, for example, gives Forage.
  row.Fd_Type = conc == 100 ? "Concentrate" : "Forage";
  row.Fd_Conc = conc;
  row.values.assign(names.size(), 0.0);
  for (const auto& [key, value] : values) {
    bool found = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == key) {
        row.values[i] = value;
        found = true;
      }
    }
    // A key that is not a short name throws, so a test cannot set a column the model never reads.
    if (!found) throw std::runtime_error("no short name " + key);
  }
  return row;
}

NasemInput makeInput(std::vector<NasemFeedRow> feeds, std::vector<double> shares, double intake) {
  NasemInput in;
  in.animal.An_Type = "Lactating Cow";
  in.animal.An_Breed = "Holstein";
  in.animal.An_BW = 600;
  in.animal.An_BW_mature = 700;
  in.animal.An_Age = 1500;
  in.animal.An_BCS = 3;
  in.animal.An_LactDay = 100;
  in.animal.Trg_MilkProd = 35;
  in.animal.Trg_MilkFatp = 3.8;
  in.animal.Trg_MilkTPp = 3.1;
  in.animal.Trg_MilkLacp = 4.8;
  in.Fd_ShortNames = minimalShortNames();
  // This reads feeds.size() before feeds is moved from. Moving first would leave the prices empty.
  in.Fd_Price.assign(feeds.size(), 0.0);
  in.Fd_LibRows = std::move(feeds);
  in.Dt_FdShare = std::move(shares);
  in.Trg_DMIn = intake;
  return in;
}

}  // namespace vexa::nasem::test
