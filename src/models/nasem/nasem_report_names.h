#pragma once
// The report tables name the model's values by the names of the report's own description,
// which often differ from the names the model computes them under (nasem_variables.def):
// `An_NEIn` is the model's An_NELIn, `Abs_EAA_g` its Abs_EAA2_g. One table in
// nasem_report_names.cpp holds every such correspondence; the tables read every value through
// it and never spell a model name themselves.
#include <string_view>

namespace vexa::nasem {

struct NasemResult;

class ReportValues {
 public:
  explicit ReportValues(const NasemResult& m) : m_(m) {}
  // The value the report calls `name`: the model variable it corresponds to, or the model
  // variable of that very name. An unknown name is a fault of the table code and throws
  // std::out_of_range naming it.
  double operator()(std::string_view name) const;

 private:
  const NasemResult& m_;
};

// Whether the report name is known (tests check every name a table reads).
bool isReportName(std::string_view name);

}  // namespace vexa::nasem
