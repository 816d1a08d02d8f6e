#include "common/column_arithmetic.h"

#include <algorithm>

#include "common/number_text.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::vector<std::string> arithmeticColumns(const std::string& selectedMatrix,
                                           const std::vector<std::string>& fieldNames) {
  std::vector<std::string> excluded;
  const std::string id = rt::Upper(selectedMatrix);
  if (startsWith(id, "FENQ")) {
    excluded = {"KOD", "YM_ADI", "FIATI", "GRUBU"};
  } else if (startsWith(id, "INRA2018")) {
    excluded = {"KOD", "INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "GR_STAGE", "GS_DETAI", "FIATI"};
  } else if (startsWith(id, "NASEM21")) {
    excluded = {"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY", "FD_TYPE", "FD_CONC"};
  } else if (startsWith(id, "NRC2001")) {
    excluded = {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"};
  } else {
    return {};
  }
  std::vector<std::string> out;
  for (const std::string& name : fieldNames) {
    const std::string u = rt::Upper(name);
    const bool left = std::any_of(excluded.begin(), excluded.end(),
                                  [&](const std::string& e) { return startsWith(u, e); });
    if (!left) out.push_back(name);
  }
  return out;
}

ColumnArithmeticChoice::ColumnArithmeticChoice(std::vector<std::string> columns)
    : columns_(std::move(columns)) {}

bool ColumnArithmeticChoice::isColumnName(const std::string& text) {
  if (picked_ && std::find(columns_.begin(), columns_.end(), text) != columns_.end()) {
    operandKind = "A";
    return true;
  }
  operandKind = "N";
  return false;
}

std::string ColumnArithmeticChoice::focusLost(const std::string& boxText) {
  const std::string t = rt::AllTrim(boxText);
  if (t.empty() || isColumnName(t)) return boxText;
  return normalNumber(t, 4);
}

bool ColumnArithmeticChoice::operate(const std::string& button, const std::string& boxText,
                                     bool changed) {
  const std::string text = rt::AllTrim(changed ? focusLost(boxText) : boxText);
  if (text.empty()) return false;
  operandValue = text;
  columnOperation = button == "--" ? "-" : button;
  return true;
}

void ColumnArithmeticChoice::cancel() {
  operandValue.clear();
  columnOperation.clear();
  operandKind = "U";
}

std::optional<double> applyColumnOperation(double cell, const std::string& operation,
                                           double operand) {
  if (operation == "+") return cell + operand;
  if (operation == "-") return cell - operand;
  if (operation == "*") return cell * operand;
  if (operation == "/") {
    if (operand == 0.0) return std::nullopt;
    return cell / operand;
  }
  if (operation == "K") return operand;
  return std::nullopt;
}

}  // namespace vexa
