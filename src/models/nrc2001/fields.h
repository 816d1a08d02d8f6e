#pragma once
// The variables each stage writes, by name, so that the run can check them after the stage and
// a test or a report can list a whole result.
#include <span>
#include <string_view>

#include "models/nrc2001/model.h"

namespace vexa::nrc2001 {

struct NumberField {
  const char* name;
  float Nrc2001Result::*member;
};
struct WholeField {
  const char* name;
  int Nrc2001Result::*member;
};
struct TableField {
  const char* name;
  ScoreTable Nrc2001Result::*member;
};

struct StageFields {
  const char* stage;
  std::span<const NumberField> numbers;
  std::span<const WholeField> wholes;
  std::span<const TableField> tables;
};

// Stages in run order: the derived inputs, the adult stages, the calf stage, then the minerals,
// whose table MINTABLE has no fields of its own here.
std::span<const StageFields> stageFields();
// The fields of one stage by its name; an empty StageFields when unknown.
StageFields fieldsOfStage(std::string_view stage);

}  // namespace vexa::nrc2001
