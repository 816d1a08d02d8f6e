// Requirement rows: construction and the one shape check.
#include "common/requirement_row.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa {

// The text of every empty value cell: kRequirementCellWidth (11) blanks.
std::string blankRequirementCell() { return std::string(kRequirementCellWidth, ' '); }

RequirementCell RequirementCell::of(double value, int width, int decimals, int cellDecimals) {
  RequirementCell cell(std::string{});
  // A cell built by `of` has an empty ready text and a Form. Only these cells report isValue, and
  // text and fullText format them from the Form.
  cell.form_ = Form{value, width, decimals, cellDecimals};
  return cell;
}

std::string RequirementCell::text(CellRounding rounding) const {
  if (!form_) return text_;
  const Form& f = *form_;
  // A fixed value is formatted once, at its printed width and decimals.
  if (rounding == CellRounding::Nearest) return numberCell(f.value, f.width, f.decimals, f.cellDecimals, rounding);
  // A limit rounded away from its need at the printed decimals keeps as many more as it needs
  // to stay within kLimitTolerance of it (a Mg need of 3.14 g printed without decimals would be
  // a limit of 4 g, 27 % above it; with one decimal it is 3.2 g).
  std::string cell;
  // Negative decimals count as 0. Each extra decimal widens the cell by one, so the integer part
  // keeps its room. For example, 3.14 at width 5 with 0 decimals, rounded Up: d = 0 gives 4 (27 %
  // off), d = 1 gives 3.2 (1.9 %), and the loop stops. If no cell up to kMostLimitDecimals comes
  // within tolerance, the last one tried is returned.
  for (int d = std::max(f.decimals, 0); d <= kMostLimitDecimals; ++d) {
    cell = numberCell(f.value, f.width + d - std::max(f.decimals, 0), d, std::max(f.cellDecimals, d), rounding);
    // The test is written as !(a > b), so a NaN difference also ends the search. A value of 0 has
    // a tolerance of 0 and stops at the first cell that reads exactly 0.
    if (!(std::abs(rt::Val(cell) - f.value) > kLimitTolerance * std::abs(f.value))) break;
  }
  return cell;
}

std::string RequirementCell::fullText(CellRounding rounding) const {
  if (!form_) return text_;
  return numberCell(form_->value, kRequirementCellWidth, form_->cellDecimals, form_->cellDecimals, rounding);
}

RequirementCell requirementCell(double value, int width, int decimals, int cellDecimals) {
  return RequirementCell::of(value, width, decimals, cellDecimals);
}

RequirementRow makeRequirementRow(std::string_view name, std::string_view unit, const RequirementCell& fixed,
                                  const RequirementCell& lower, const RequirementCell& upper) {
  // The lower limit is rounded up and the upper one down, so the printed band stays between the
  // need and the cap.
  std::string low = lower.text(CellRounding::Up);
  std::string high = upper.text(CellRounding::Down);
  // Limits closer than the printed decimals (a need just under its cap, an intake that is both
  // limits): rounded apart they would cross, so both keep the cell's decimals, and where even
  // these cross (one value for both) both are its nearest.
  if (lower.isValue() && upper.isValue() && rt::Val(low) > rt::Val(high)) {
    low = lower.fullText(CellRounding::Up);
    high = upper.fullText(CellRounding::Down);
    if (rt::Val(low) > rt::Val(high)) {
      low = lower.fullText(CellRounding::Nearest);
      high = upper.fullText(CellRounding::Nearest);
    }
  }
  // The fixed value is always rounded to the nearest.
  return {rt::PadR(name, kRequirementNameWidth), rt::PadR(unit, kRequirementUnitWidth),
          fixed.text(CellRounding::Nearest), std::move(low), std::move(high)};
}

RequirementRow fixedValueRow(std::string_view name, std::string_view unit, const RequirementCell& cell) {
  // blankRequirementCell() becomes a ready-text cell through the implicit string constructor, so
  // the empty places stay 11 blanks.
  return makeRequirementRow(name, unit, cell, blankRequirementCell(), blankRequirementCell());
}
RequirementRow lowerLimitRow(std::string_view name, std::string_view unit, const RequirementCell& cell) {
  return makeRequirementRow(name, unit, blankRequirementCell(), cell, blankRequirementCell());
}
RequirementRow emptyRequirementRow(std::string_view name, std::string_view unit) {
  return makeRequirementRow(name, unit, blankRequirementCell(), blankRequirementCell(), blankRequirementCell());
}

RequirementRow energyBandRow(std::string_view name, std::string_view unit, double need, int width, int decimals) {
  // The cap is the need times 1.10: a need of 10 gives an upper value of 11 before rounding down.
  return makeRequirementRow(name, unit, blankRequirementCell(), requirementCell(need, width, decimals),
                            requirementCell(need * (1 + kEnergyCapShare), width, decimals));
}

std::string energyBandNote(const std::vector<RequirementRow>& rows, std::initializer_list<std::string_view> names) {
  std::string bands;
  for (const RequirementRow& row : rows) {
    const std::string name = rt::AllTrim(row[0]);
    // Rows are matched by trimmed name. A row whose lower or upper cell is blank is skipped,
    // because a band needs both.
    if (std::find(names.begin(), names.end(), name) == names.end() || rt::IsBlank(row[3]) || rt::IsBlank(row[4])) continue;
    bands += (bands.empty() ? "" : ", ") + name + " " + rt::AllTrim(row[3]) + " to " + rt::AllTrim(row[4]) + " " +
             rt::AllTrim(row[1]);
  }
  if (bands.empty()) return {};
  // The share is printed as a whole number: 0.10 × 100 gives "10".
  return "The energy is handed over as a band from the need to " +
         rt::AllTrim(rt::Str(kEnergyCapShare * 100, 5, 0)) + " % above it, as this animal must not be overfed: " +
         bands + ".";
}

namespace {

// 11 blanks, or blanks then an optional "-", digits, and at most one "." followed by digits.
bool isValueCell(const std::string& cell) {
  // The length is checked before the content, so a number of 10 or 12 characters fails.
  if (cell.size() != static_cast<std::size_t>(kRequirementCellWidth)) return false;
  std::size_t i = cell.find_first_not_of(' ');
  // Eleven blanks form an empty cell and are accepted.
  if (i == std::string::npos) return true;
  if (cell[i] == '-') ++i;
  bool digitBefore = false, point = false, digitAfter = false;
  for (; i < cell.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cell[i]);
    if (std::isdigit(c)) {
      (point ? digitAfter : digitBefore) = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // "     -4.570" passes. "4." fails because no digit follows the point, ".5" fails because no
  // digit comes before it, and a lone "-" fails. An inner blank fails, because only leading blanks
  // are skipped.
  return digitBefore && (!point || digitAfter);
}

}  // namespace

std::optional<std::string> requirementRowShapeError(const RequirementRow& row) {
  const std::string name = rt::AllTrim(row[0]);
  // The length is checked on the untrimmed name; the name is then tested after trimming, so 15
  // blanks fail as empty.
  if (rt::Len(row[0]) != kRequirementNameWidth) return "name \"" + row[0] + "\" is not 15 characters";
  if (name.empty()) return "the name is empty";
  if (rt::Len(row[1]) != kRequirementUnitWidth) return name + ": unit \"" + row[1] + "\" is not 11 characters";
  static constexpr const char* kCells[] = {"fixed", "lower", "upper"};
  // Row slots 2 to 4 are named by kCells[0] to kCells[2].
  for (int c = 2; c < 5; ++c)
    if (!isValueCell(row[c])) return name + ": " + kCells[c - 2] + " cell \"" + row[c] + "\" is not a value cell";
  return std::nullopt;
}

// NaN is not < 0, so it is returned unchanged.
double handedOverNeed(double computed) { return computed < 0 ? 0.0 : computed; }

std::optional<std::string> belowZeroNote(std::string_view need, std::string_view unit, double computed,
                                         int decimals, std::string_view why) {
  if (!(computed < 0)) return std::nullopt;
  // Negative decimals count as 0; the wide field is trimmed so that the note holds only the
  // number.
  std::string value = rt::AllTrim(rt::Str(computed, 30, std::max(decimals, 0)));
  std::string note = std::string(need) + ": the model's value is " + value;
  if (!unit.empty()) note += " " + std::string(unit);
  note += ", below 0; handed over as 0";
  if (!why.empty()) note += " (" + std::string(why) + ")";
  return note + ".";
}

std::vector<std::string> zeroNegativeNeeds(std::vector<RequirementRow>& rows,
                                           std::initializer_list<std::string_view> signedRows) {
  std::vector<std::string> notes;
  for (RequirementRow& row : rows) {
    const std::string name = rt::AllTrim(row[0]);
    // Signed rows such as DCAD are skipped entirely.
    if (std::find(signedRows.begin(), signedRows.end(), name) != signedRows.end()) continue;
    // Only the fixed value (2) and the lower limit (3) are checked; an upper limit is never
    // changed.
    for (const int c : {2, 3}) {
      const std::string text = rt::AllTrim(row[static_cast<std::size_t>(c)]);
      // The leading '-' is a quick first filter. Val then decides, so "-0.000" does not read below
      // 0 and is left as it is.
      if (text.empty() || text[0] != '-') continue;
      const double value = rt::Val(text);
      if (!(value < 0)) continue;
      // The cell's own decimals for the 0; the note shows the value without trailing zeros.
      const std::size_t point = text.find('.');
      const int cellDecimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
      int shown = cellDecimals;
      while (shown > 0 && text[text.size() - static_cast<std::size_t>(cellDecimals - shown) - 1] == '0') --shown;
      // The 0 keeps the cell's own decimals: three in the example above.
      row[static_cast<std::size_t>(c)] = rt::Str(0.0, kRequirementCellWidth, cellDecimals);
      // Only the row named "RUP" gets a reason in its note.
      const std::string why = name == "RUP" ? "microbial protein covers the RUP need" : "";
      if (auto note = belowZeroNote(name, rt::AllTrim(row[1]), value, shown, why)) notes.push_back(*note);
    }
  }
  return notes;
}

}  // namespace vexa
