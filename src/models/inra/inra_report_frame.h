#pragma once
// The frame every INRA requirement report shares: the program, date and time centred at the
// top, the report title, the animal definition under its kind heading, the requirements, and
// a centred "<>" at the end; lines of 100 characters ended by CR LF. Numbers too wide for their
// field keep their digits and push the unit to the right.
#include <string>

#include "reports/report_text.h"

namespace vexa::inra {

inline constexpr const char* kReportProgramTitle = "OPTIMAL & MANUAL RATION FORMULATION PROGRAM";
inline constexpr const char* kReportGDay = " (g/Day)";
inline constexpr const char* kReportKgDay = " (Kg/Day)";
inline constexpr const char* kReportIuDay = " (IU/Day)";

class InraReport {
 public:
  InraReport(const char* programTitle, const char* reportTitle, const std::string& kindTitle,
             const reports::ReportStamp& stamp);

  // A label filled to `labelWidth`, the number as number text `width`.`decimals` right-aligned
  // in `fieldWidth` (at least `width`), the unit.
  void value(const char* label, int labelWidth, double value, int width, const char* unit, int decimals = 2,
             int fieldWidth = 0);
  // The number with two decimals written without its leading blanks, right after the label.
  void trimmed(const char* label, int labelWidth, double value, const char* unit);
  // A text written as it stands after the label.
  void textLine(const char* label, int labelWidth, const std::string& value);
  // A text right-aligned in `fieldWidth` after the label.
  void textValue(const char* label, int labelWidth, const std::string& value, int fieldWidth);
  // The blank line and the heading of the requirements.
  void requirements();
  // A remark under the requirements, after a blank line when it is the first, wrapped at
  // blanks to the report width.
  void note(const std::string& text);
  // The closing "<>", after a blank line unless `directly`; the whole text.
  std::string finish(bool directly = false);

 private:
  reports::ReportText out_;
  bool noted_ = false;
};

}  // namespace vexa::inra
