#pragma once
// A tip table for the tip tests: HEADING, TIPTEXT and SHOWMORE, one record a tip, "<heading>
// n" and "<text> n", more-information on the records `more` chooses.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/dbf/dbf.h"

namespace vexa::test {

inline std::unique_ptr<dbf::Table> tipTable(const std::filesystem::path& file, int records,
                                            const std::string& heading, const std::string& text,
                                            const std::function<bool(int)>& more) {
  dbf::Table::create(file, {{"HEADING", dbf::FieldType::Character, 30},
                            {"TIPTEXT", dbf::FieldType::Character, 100},
                            {"SHOWMORE", dbf::FieldType::Logical, 1}});
  auto table = std::make_unique<dbf::Table>(dbf::Table::open(file));
  for (int i = 1; i <= records; ++i) {
    table->appendBlank();
    table->put("HEADING", heading + " " + std::to_string(i));
    table->put("TIPTEXT", text + " " + std::to_string(i));
    table->putLogical("SHOWMORE", more(i));
  }
  table->goTop();
  return table;
}

}  // namespace vexa::test
