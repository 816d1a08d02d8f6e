#pragma once
// Tiny reference matrices for the pickers, made with the program's own table creators: the
// program's matrix, the INRA-2018 and the NRC-2001 matrix with a few feeds each, and
// nutrient-definition tables that describe every value column. Helpers build small problems
// and check that a problem's tables stay in step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/data_servers.h"
#include "operations/tables_fixture.h"
#include "problem/active_problem.h"
#include "problem/matrix_tables.h"
#include "problem/nutrient_definitions.h"

namespace vexa::test {

using FeedRecord = std::map<std::string, std::string>;

// The definition unit of a value column in the fixtures.
inline std::string fixtureUnit(const std::string& column) {
  static const std::map<std::string, std::string> units = {
      {"NE_L", "Mcal/kg"}, {"UFL", "UFL/kg"}, {"PDI", "g/kg"}, {"ZINC", "mg/kg"}};
  const auto it = units.find(column);
  return it == units.end() ? "%" : it->second;
}

// Writes `records` into a freshly created matrix (the first over its starting record).
inline void writeRecords(problem::MatrixKind kind, const std::vector<FeedRecord>& records) {
  EncipheredTableServer m(win::dataRoot() / problem::matrixInfo(kind).matrixFile, false, false);
  m->goTop();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) ASSERT_TRUE(m.appendBlankRecord());
    for (const auto& [field, value] : records[i]) ASSERT_TRUE(m.writeField(field, value)) << field;
  }
  m.close();
}

// Creates a matrix and its definition table, one definition row per value column.
inline void makeMatrix(problem::MatrixKind kind, const std::vector<FeedRecord>& records) {
  ASSERT_TRUE(problem::createMatrixTable(kind));
  ASSERT_TRUE(problem::createNutrientDefinitionTable(kind));
  const problem::MatrixInfo& info = problem::matrixInfo(kind);
  const auto fields = problem::matrixFields(kind);
  TableServer defs(win::dataRoot() / info.definitionFile, false, false);
  int num = 1;
  for (std::size_t i = static_cast<std::size_t>(info.descriptiveFields) + 1; i < fields.size(); ++i) {
    defs->appendBlank();
    defs->putNumber("NUM", ++num);
    defs->put("NAME", fields[i].name);
    defs->put("ABRRE", fields[i].name);
    defs->put("UNIT", fixtureUnit(fields[i].name));
    defs->putNumber("DECIM", 2);
  }
  defs.close();
  writeRecords(kind, records);
}

// Program matrix: Arpa, Yonca, Mısır, a record without a name, Buğday (group " Feed mix"),
// Milk replacer, each with its record number as its code, as the matrix editor numbers them.
inline std::vector<FeedRecord> programFeeds() {
  return {
      {{"KOD", "1"}, {"YM_ADI", "Arpa"}, {"GRUBU", "Concentrate"}, {"FIATI", "      0.250"}, {"DM", "88"}, {"CP", "11.5"},
       {"CALCIUM", "0.8"}},
      {{"KOD", "2"}, {"YM_ADI", "Yonca"}, {"GRUBU", "Roughage"}, {"FIATI", "      0.180"}, {"DM", "90"}, {"CP", "18.5"}},
      {{"KOD", "3"}, {"YM_ADI", "Mısır"}, {"GRUBU", "Concentrate"}, {"DM", "87"}, {"CP", "9"}, {"CALCIUM", "0.03"}},
      {{"KOD", "4"}, {"YM_ADI", ""}, {"GRUBU", "Roughage"}, {"DM", "50"}},
      {{"KOD", "5"}, {"YM_ADI", "Buğday"}, {"GRUBU", " Feed mix"}, {"DM", "89"}, {"CP", "12"}},
      {{"KOD", "6"}, {"YM_ADI", "Milk replacer"}, {"GRUBU", "Feed mix"}, {"DM", "95"}, {"CP", "22"}},
  };
}

// INRA-2018 matrix: an 8-character code with a 30-character name among them.
inline std::vector<FeedRecord> inraFeeds() {
  return {
      {{"INR_FKOD", "CC0010"}, {"GRUBU", "Grain feeds"}, {"YM_ADI", "Barley grain"}, {"FIATI", "   0.21"},
       {"DM", "     87.000"}, {"UFL", "      1.100"}, {"PDI", "80"}},
      {{"INR_FKOD", "FE002000"}, {"GRUBU", "Silages"}, {"YM_ADI", "Maize silage, 30 pc DM, dented"},
       {"DM", "     30.000"}, {"UFL", "      0.900"}},
      {{"INR_FKOD", "CC0011"}, {"GRUBU", "Grain feeds"}, {"YM_ADI", "Wheat grain"}, {"DM", "     87.500"},
       {"UFL", "      1.180"}},
      {{"INR_FKOD", "MN0001"}, {"GRUBU", "Minerals"}, {"YM_ADI", "Limestone"}, {"DM", "     99.000"}},
      {{"INR_FKOD", "FE0030"}, {"GRUBU", "Silages"}, {"YM_ADI", "Grass silage"}, {"DM", "     25.000"}},
  };
}

inline std::vector<FeedRecord> nrcFeeds() {
  return {
      {{"FEEDNAME", "Alfalfa hay"}, {"CATEGORY", "Forage"}, {"ENEQCLASS", "Legume"}, {"DM", "90.2"}, {"CP", "19.2"}},
      {{"FEEDNAME", "Corn grain"}, {"CATEGORY", "Grain"}, {"DM", "88.1"}, {"CP", "9.4"}},
  };
}

class PickingTest : public TablesTest {
 protected:
  void SetUp() override {
    makeMatrix(problem::MatrixKind::Program, programFeeds());
    makeMatrix(problem::MatrixKind::Inra, inraFeeds());
    makeMatrix(problem::MatrixKind::Nrc, nrcFeeds());
    problem::activeProblem() = problem::ActiveProblem();
  }
  void TearDown() override { problem::activeProblem() = problem::ActiveProblem(); }
};

// Problem builders. A feed gets a row, a blank cell in every matrix row and an in-stock flag;
// a nutrient a row, a unit and a matrix row of blank cells.
inline void addFeed(problem::ActiveProblem& p, const std::string& key, const std::string& label = "") {
  p.feedNames.push_back(key);
  problem::Row row(problem::feedCell::CELLS, std::string(11, ' '));
  row[problem::feedCell::NAME] = rt::PadR(label.empty() ? key : label, p.nutrientSystem == problem::kInraSystem ? 38 : 30);
  p.feedEntry.push_back(row);
  p.feedInStock.push_back(true);
  p.feedInStockByGridRow.push_back(true);
  p.manualFeedAmounts.push_back(std::string(11, ' '));
  for (auto& r : p.activeMatrix) r.push_back("     1.0000");
  for (auto& g : p.groupMembership) g.push_back("     1.0000");
}

inline void addNutrient(problem::ActiveProblem& p, const std::string& name, const std::string& unit) {
  p.nutrientNames.push_back(name);
  p.nutrientUnits.push_back(unit);
  problem::Row row(problem::nutrientCell::READ_CELLS, std::string(11, ' '));
  row[problem::nutrientCell::NAME] = rt::PadR(name, 15);
  row[problem::nutrientCell::UNIT] = rt::PadR(unit, 11);
  p.nutrientEntry.push_back(row);
  p.activeMatrix.emplace_back(p.feedNames.size(), "     2.0000");
}

inline void addRatio(problem::ActiveProblem& p, const std::string& num, const std::string& den) {
  problem::Row row(problem::ratioCell::READ_CELLS, std::string(11, ' '));
  row[problem::ratioCell::NUMERATOR] = rt::PadR(num, 15);
  row[problem::ratioCell::DENOMINATOR] = rt::PadR(den, 15);
  p.ratioEntry.push_back(row);
}

// The tables of the problem in step: per-feed lists as long as the feed keys, one matrix row
// per nutrient with one cell per feed, a nutrient row and a unit per nutrient, every ratio
// naming nutrients of the problem.
inline void expectInStep(const problem::ActiveProblem& p, const std::string& where) {
  const std::size_t feeds = p.feedNames.size();
  EXPECT_EQ(p.feedEntry.size(), feeds) << where;
  EXPECT_EQ(p.feedInStock.size(), feeds) << where;
  EXPECT_EQ(p.feedInStockByGridRow.size(), feeds) << where;
  EXPECT_EQ(p.manualFeedAmounts.size(), feeds) << where;
  for (const auto& g : p.groupMembership) EXPECT_EQ(g.size(), feeds) << where;
  const std::size_t nutrients = p.nutrientNames.size();
  EXPECT_EQ(p.nutrientUnits.size(), nutrients) << where;
  EXPECT_EQ(p.nutrientEntry.size(), nutrients) << where;
  EXPECT_EQ(p.activeMatrix.size(), nutrients) << where;
  for (const auto& r : p.activeMatrix) EXPECT_EQ(r.size(), feeds) << where;
  for (std::size_t i = 0; i < nutrients && i < p.nutrientEntry.size(); ++i) {
    EXPECT_EQ(rt::AllTrim(p.nutrientEntry[i][0]), p.nutrientNames[i]) << where;
  }
  for (const auto& r : p.ratioEntry) {
    EXPECT_GE(p.findNutrient(r[0]), 0) << where << ": ratio of " << r[0];
    EXPECT_GE(p.findNutrient(r[1]), 0) << where << ": ratio of " << r[1];
  }
}

}  // namespace vexa::test
