#include "matrices/library/starting_tables.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "common/number_text.h"
#include "matrices/library/columns.h"
#include "matrices/library/energy_calculator.h"
#include "matrices/library/feed_classes.h"
#include "matrices/library/feed_csv.h"
#include "matrices/library/nrc_feed_values.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "common/data_servers.h"
#include "problem/nutrient_definitions.h"

namespace fs = std::filesystem;

namespace vexa::matrices::library {

using problem::MatrixKind;

namespace {

constexpr int kValueWidth = 11;
constexpr std::string_view kCalfLiquidCategory = "Calf Liquid Feed";

// NRC 2001, young calf: liquid feeds.
inline constexpr struct CalfLiquidConstants {
  double geProtein = 5.86, geFat = 9.37, geCarbohydrate = 3.95;  // Mcal/kg of each
  double deOfGe = 0.97, meOfDe = 0.96;
  double nemOfMe = 0.86, negOfMe = 0.69;
  double digestibleCp = 0.93;
  double deOfTdn = 0.04409;  // Mcal DE per kg TDN
} kCalfLiquid;

std::string rightAligned(const std::string& text) { return text.empty() ? text : rt::PadL(text, kValueWidth); }

std::string formatted(double v, int decimals) {
  return rt::AllTrim(rt::Str(roundDecimals(v, decimals), kValueWidth, decimals));
}

// The degradable share of a feed's CP in % of CP: what the undegradable share (the library's
// RUP, % of CP) leaves, so that RDP + RUP is the CP. Blank for a feed without its CP or RUP.
std::string degradableCp(const std::string& cpText, const std::string& rupText, int decimals) {
  if (rt::IsBlank(cpText) || rt::IsBlank(rupText)) return {};
  const double rup = rt::Val(rupText);
  if (rup < 0 || rup > 100) return {};
  return formatted(100 - rup, decimals);
}

// The young calf's values of library row `row` when it is a liquid feed with its protein, fat
// and ash; nothing for every other feed.
std::optional<CalfLiquidValues> calfLiquidValuesOf(const FeedCsv& csv, std::size_t row) {
  if (csv.cell(row, "Fd_Category") != kCalfLiquidCategory) return std::nullopt;
  const std::string& cp = csv.cell(row, "Fd_CP");
  const std::string& fat = csv.cell(row, "Fd_CFat");
  const std::string& ash = csv.cell(row, "Fd_Ash");
  if (rt::IsBlank(cp) || rt::IsBlank(fat) || rt::IsBlank(ash)) return std::nullopt;
  return calfLiquidValues(rt::Val(cp), rt::Val(fat), rt::Val(ash));
}

// The calf values of a liquid feed's column; empty for every other feed and for a feed whose
// protein, fat or ash the library leaves blank.
std::string calfLiquidValue(const ColumnEntry& e, const FeedCsv& csv, std::size_t row) {
  const std::optional<CalfLiquidValues> liquid = calfLiquidValuesOf(csv, row);
  if (!liquid) return {};
  const CalfLiquidValues& v = *liquid;
  const std::string_view field = e.field;
  const double value = field == "CGE"     ? v.CGE
                       : field == "CDE"   ? v.CDE
                       : field == "CMEG"  ? v.CMEG
                       : field == "CME_CGE" ? v.CME_CGE
                       : field == "CNEM"  ? v.CNEM
                       : field == "CNEG"  ? v.CNEG
                                          : v.CDCP;
  return formatted(value, e.decimals);
}

// The value text of one column for library row `row`, before the calculator.
std::string valueOf(const ColumnEntry& e, const FeedCsv& csv, std::size_t row) {
  switch (e.source) {
    case Source::None:
    case Source::Calculated:
      return {};
    case Source::AsPublished:
      return csv.cell(row, e.csvColumn);
    case Source::Thousandth:
      return shiftDecimal(csv.cell(row, e.csvColumn), 3);
    case Source::Hundredth:
      return shiftDecimal(csv.cell(row, e.csvColumn), 2);
    case Source::Unadjusted:
      return kUnadjustedProcessing;
    case Source::LigninNdfDigestibility:
      return ligninNdfDigestibility(csv.cell(row, "Fd_NDF"), csv.cell(row, "Fd_NDFIP"),
                                    csv.cell(row, "Fd_Lg"), e.decimals);
    case Source::DegradableCp:
      return degradableCp(csv.cell(row, "Fd_CP"), csv.cell(row, e.csvColumn), e.decimals);
    case Source::CalfLiquid:
      return calfLiquidValue(e, csv, row);
  }
  return {};
}

// The descriptive cells of a feed in front of its values.
std::vector<std::string> keyCells(MatrixKind kind, const FeedCsv& csv, std::size_t row) {
  const std::string& index = csv.cell(row, "Fd_Index");
  const std::string& name = csv.cell(row, "Fd_Name");
  const std::string& category = csv.cell(row, "Fd_Category");
  const std::string& type = csv.cell(row, "Fd_Type");
  switch (kind) {
    case MatrixKind::Program:
      return {index, fittedFeedName(name, 30), "", programGroup(category, type, name)};
    case MatrixKind::Nasem:
      return {csv.cell(row, "UID").substr(0, 6), index, fittedFeedName(name, 35), category, type,
              csv.cell(row, "Fd_Conc"), ""};
    case MatrixKind::Nrc: {
      const NrcClass c = nrcClass(category, type, rt::Val(csv.cell(row, "Fd_DM")));
      return {index, fittedFeedName(name, 35), c.category, c.energyClass, c.forageDesc};
    }
    case MatrixKind::Inra:
      break;
  }
  throw std::logic_error("no library feeds for this matrix");
}

// The energy columns of a calf liquid feed in the program matrix: its young-calf values (ME,
// NEm, NEg as the NRC-2001 matrix has them, TDN from the DE), so that milk and milk replacers
// supply a calf's energy needs in a problem. NE_L stays blank: no calf feed is fed for milk.
void calfLiquidEnergy(std::vector<std::string>& record, const std::vector<const ColumnEntry*>& columns,
                      std::size_t firstValue, const CalfLiquidValues& v) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string_view name = columns[i]->shortName;
    const double value = name == "ME_RU" ? v.CMEG
                         : name == "NE_M" ? v.CNEM
                         : name == "NE_G" ? v.CNEG
                         : name == "TDN"  ? v.TDN
                                          : -1;
    if (value >= 0) record[firstValue + i] = formatted(value, columns[i]->decimals);
  }
}

// Fills the calculated columns of a program-matrix record from its other values.
void calculate(std::vector<std::string>& record, const std::vector<const ColumnEntry*>& columns,
               std::size_t firstValue, const FeedCsv& csv, std::size_t row) {
  if (const std::optional<CalfLiquidValues> liquid = calfLiquidValuesOf(csv, row)) {
    calfLiquidEnergy(record, columns, firstValue, *liquid);
    return;
  }
  if (!calculatorFits(csv.cell(row, "Fd_Category"))) return;
  std::vector<NutrientValue> list;
  for (std::size_t i = 0; i < columns.size(); ++i)
    list.push_back({columns[i]->shortName, columns[i]->unit, record[firstValue + i]});
  calculateEnergyValues(list, record[3]);  // the feed group, GRUBU
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i]->source == Source::Calculated) record[firstValue + i] = rt::AllTrim(list[i].value);
  }
}

// Moves a complete table to its name without replacing a file that appeared meanwhile.
bool moveInPlace(const fs::path& from, const fs::path& to, std::string* error) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    std::error_code ec;
    fs::remove(from, ec);
    return true;
  }
  const int err = errno;
  if (err == EEXIST) {
    if (error) *error = to.string() + " exists already";
    return false;
  }
  // A file system without hard links: rename, after one more look for the target.
  std::error_code ec;
  if (fs::exists(to, ec)) {
    if (error) *error = to.string() + " exists already";
    return false;
  }
  fs::rename(from, to, ec);
  if (ec && error) *error = to.string() + ": " + ec.message();
  return !ec;
}

}  // namespace

CalfLiquidValues calfLiquidValues(double cp, double fat, double ash) {
  const CalfLiquidConstants& k = kCalfLiquid;
  CalfLiquidValues v;
  v.CGE = (k.geProtein * cp + k.geFat * fat + k.geCarbohydrate * (100 - cp - fat - ash)) / 100;
  v.CDE = k.deOfGe * v.CGE;
  v.CMEG = k.meOfDe * v.CDE;
  v.CME_CGE = v.CGE > 0 ? v.CMEG / v.CGE : 0;
  v.CNEM = k.nemOfMe * v.CMEG;
  v.CNEG = k.negOfMe * v.CMEG;
  v.CDCP = k.digestibleCp * cp;
  v.TDN = v.CDE / k.deOfTdn;
  return v;
}

std::string shiftDecimal(const std::string& text, int places) {
  const std::string t = rt::AllTrim(text);
  if (t.empty()) return t;
  std::size_t start = 0;
  std::string sign;
  if (t[0] == '-' || t[0] == '+') {
    if (t[0] == '-') sign = "-";
    start = 1;
  }
  const std::size_t point = t.find('.', start);
  std::string whole = t.substr(start, point == std::string::npos ? std::string::npos : point - start);
  std::string fraction = point == std::string::npos ? "" : t.substr(point + 1);
  for (char ch : whole + fraction) {
    if (ch < '0' || ch > '9') throw std::invalid_argument("not a number: \"" + text + "\"");
  }
  while (static_cast<int>(whole.size()) <= places) whole.insert(0, "0");
  fraction = whole.substr(whole.size() - static_cast<std::size_t>(places)) + fraction;
  whole.erase(whole.size() - static_cast<std::size_t>(places));
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const std::string result = fraction.empty() ? whole : whole + "." + fraction;
  return result == "0" ? result : sign + result;
}

StartingTable startingMatrix(MatrixKind kind) {
  StartingTable table{problem::matrixFields(kind), {}};
  const std::size_t firstValue = static_cast<std::size_t>(problem::matrixInfo(kind).descriptiveFields);
  if (kind == MatrixKind::Inra) {
    std::vector<std::string> record(table.fields.size());
    record[0] = "1";
    table.records.push_back(record);
    return table;
  }
  const std::vector<const ColumnEntry*> columns = columnsOf(kind);
  if (firstValue + columns.size() != table.fields.size())
    throw std::runtime_error(std::string(problem::matrixInfo(kind).matrixFile) + ": the column table does not match the layout");
  const FeedCsv& csv = startingFeedLibrary();
  for (std::size_t row = 0; row < csv.rowCount(); ++row) {
    std::vector<std::string> record = keyCells(kind, csv, row);
    for (const ColumnEntry* e : columns) record.push_back(valueOf(*e, csv, row));
    if (kind == MatrixKind::Program) calculate(record, columns, firstValue, csv, row);
    for (std::size_t i = firstValue; i < record.size(); ++i) record[i] = rightAligned(record[i]);
    table.records.push_back(std::move(record));
  }
  return table;
}

StartingTable startingDefinitions(MatrixKind kind) {
  StartingTable table{problem::nutrientDefinitionFields(), {}};
  int num = 0;
  for (const ColumnEntry* e : columnsOf(kind)) {
    ++num;
    table.records.push_back({std::to_string(num), e->name, e->shortName, e->unit, std::to_string(e->decimals)});
  }
  return table;
}

bool writeStartingTable(const fs::path& folder, MatrixKind kind, TableRole role, std::string* error) {
  const problem::MatrixInfo& info = problem::matrixInfo(kind);
  const std::string name = role == TableRole::Matrix ? info.matrixFile : info.definitionFile;
  std::error_code ec;
  if (fs::exists(win::findFileNoCase(folder, name), ec)) return false;
  const fs::path staging = folder / (".starting-" + std::to_string(::getpid()));
  const fs::path file = staging / name;
  try {
    const StartingTable t = role == TableRole::Matrix ? startingMatrix(kind) : startingDefinitions(kind);
    fs::create_directories(staging);
    fs::remove(file, ec);
    dbf::Table::create(file, t.fields);
    std::unique_ptr<TableServer> server;
    EncipheredTableServer* crypt = nullptr;
    if (role == TableRole::Matrix) {
      auto c = std::make_unique<EncipheredTableServer>(file, false);
      crypt = c.get();
      server = std::move(c);
    } else {
      server = std::make_unique<TableServer>(file, false);
    }
    if (!server->isOpen()) throw std::runtime_error(server->status());
    for (const auto& record : t.records) {
      if (!server->appendBlankRecord()) throw std::runtime_error(file.string() + ": a record could not be added");
      for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i].empty()) continue;
        const int pos = static_cast<int>(i) + 1;
        if (crypt) {
          crypt->writeField(pos, record[i]);
        } else {
          server->table().put(pos, record[i]);
        }
      }
    }
    server->close();
    const bool moved = moveInPlace(file, folder / name, error);
    fs::remove_all(staging, ec);
    return moved;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    fs::remove_all(staging, ec);
    return false;
  }
}

}  // namespace vexa::matrices::library
