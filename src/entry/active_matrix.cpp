/*
 * Turns the active problem's nutrient-by-feed matrix into the fields and rows of an array server
 * and back again, and holds the cell rules and the Interpolate rescaling. matrixFields and
 * matrixRows build the working copy with a label column in front, and edits pass through
 * matrixCellEnd or matrixCellPaste. writeBackMatrix drops the label column and replaces
 * activeMatrix. interpolate works directly on the server's records, so field 1 there is the label
 * and feeds start at field 2.
 */
#include "entry/active_matrix.h"

#include <algorithm>
#include <utility>

#include "common/macro_rescale.h"
#include "common/number_text.h"
#include "common/text_lists.h"
#include "common/turkish_text.h"
#include "matrices/matrix_tools.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

// Fills a cell that the matrix lacks and a cell whose typed text is blank.
const std::string kBlank(kNumberTextWidth, ' ');

std::string textOf(const ArrayValue& v) {
  // Any value that is not text reads as empty text.
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

// The text of a number as typed: digits with at most one point (or comma) and a leading minus.
bool isNumberText(std::string_view text) {
  const std::string t = rt::AllTrim(text);
  bool digit = false;
  int points = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' || c == ',') ++points;
    else if (!(c == '-' && i == 0)) return false;
  }
  // "-1,5" passes. "1.2.3" and "1-" fail, and so do a lone "-" and a blank text, the last two
  // because they have no digit.
  return digit && points <= 1;
}

}  // namespace

std::string nutrientUnitText(std::string_view name, std::string_view unit) {
  std::string text = rt::AllTrim(name);
  const std::string u = rt::AllTrim(unit);
  // A requirement per day is a content per kg of feed: "Mcal/Day" reads "Mcal/Kg".
  if (!u.empty()) text += ", " + rt::StrTran(u, "Day", "Kg");
  return text;
}

std::string feedColumnCaption(const problem::ActiveProblem& p, std::size_t feed) {
  std::string name;
  if (p.nutrientSystem == problem::kInraSystem) {
    if (feed < p.feedEntry.size() && !p.feedEntry[feed].empty()) {
      const std::string cell = rt::AllTrim(p.feedEntry[feed][problem::feedCell::NAME]);
      const std::size_t dash = cell.find('-');
      // Keeps only the part after the first dash, so "12-BARLEY" gives "BARLEY"; a name without a
      // dash is kept whole.
      name = dash == std::string::npos ? cell : cell.substr(dash + 1);
    }
  } else if (feed < p.feedNames.size()) {
    name = p.feedNames[feed];
  }
  const std::vector<std::string> words = splitAfterSeparators(name, " .,;:");
  const std::vector<std::string> lines = spreadWordsOverLines(words, 2);
  // With fewer than two words or lines, an empty first line puts the whole name on the second; a
  // feed index out of range gives a newline alone.
  if (words.size() < 2 || lines.size() < 2) return "\n" + rt::AllTrim(name);
  return rt::AllTrim(lines[0]) + "\n" + rt::AllTrim(lines[1]);
}

std::string feedFieldName(std::size_t feed) { return "MATYMNAME" + std::to_string(feed + 1); }

std::vector<ArrayField> matrixFields(const problem::ActiveProblem& p) {
  // The first field is 25 wide, or as wide as its longest text, so no name is cut.
  int width = 25;
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    const std::string unit = i < p.nutrientUnits.size() ? p.nutrientUnits[i] : std::string();
    width = std::max(width, rt::Len(nutrientUnitText(p.nutrientNames[i], unit)));
  }
  std::vector<ArrayField> fields{{kNutrientUnitField, 'C', width, 0}};
  for (std::size_t j = 0; j < p.feedNames.size(); ++j) {
    // Adds one field per feed name, whatever the width of activeMatrix.
    fields.push_back({feedFieldName(j), 'C', kNumberTextWidth, 0});
  }
  return fields;
}

std::vector<ArrayRow> matrixRows(const problem::ActiveProblem& p) {
  std::vector<ArrayRow> rows;
  const std::vector<ArrayField> fields = matrixFields(p);
  const std::size_t feeds = p.feedNames.size();
  for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
    const std::string unit = i < p.nutrientUnits.size() ? p.nutrientUnits[i] : std::string();
    ArrayRow row{rt::PadR(nutrientUnitText(p.nutrientNames[i], unit), fields[0].length)};
    for (std::size_t j = 0; j < feeds; ++j) {
      const bool has = i < p.activeMatrix.size() && j < p.activeMatrix[i].size();
      // Rows follow nutrientNames and columns follow feedNames. Cells that the matrix lacks become
      // blanks, so a short matrix still fills every field.
      row.emplace_back(has ? p.activeMatrix[i][j] : kBlank);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string matrixCellEnd(std::string_view typed, int decimals) {
  if (rt::AllTrim(typed).empty()) return kBlank;
  // Negative decimals count as 0.
  return roundedNumber(typed, static_cast<unsigned>(std::max(decimals, 0)), 4);
}

std::optional<std::string> matrixCellPaste(std::string_view clip, int decimals) {
  if (!isNumberText(clip)) return std::nullopt;
  return matrixCellEnd(clip, decimals);
}

void writeBackMatrix(problem::ActiveProblem& p, const std::vector<ArrayRow>& rows) {
  std::vector<problem::Cells> matrix;
  matrix.reserve(rows.size());
  for (const ArrayRow& row : rows) {
    problem::Cells cells;
    cells.reserve(row.empty() ? 0 : row.size() - 1);
    // Field 0 is the label and is skipped, and fields that are not text are stored as empty text.
    for (std::size_t k = 1; k < row.size(); ++k) cells.push_back(textOf(row[k]));
    matrix.push_back(std::move(cells));
  }
  p.activeMatrix = std::move(matrix);
  // Set on every write-back, whether or not any cell differs.
  p.matChanged = true;
}

std::vector<std::string> interpolationCandidates(const problem::ActiveProblem& p) {
  std::vector<std::string> names = p.nutrientNames;
  const auto dmi = std::find_if(names.begin(), names.end(),
                                [](const std::string& n) { return rt::sameKey(n, "DMI"); });
  // Only the first matching entry is removed.
  if (dmi != names.end()) names.erase(dmi);
  return names;
}

std::optional<std::string> macroRefusal(std::string_view oldText) {
  if (rt::AllTrim(oldText).empty()) return std::string(matrices::kMacroEmpty);
  if (rt::Val(oldText) == 0.0) return std::string(matrices::kMacroZero);
  return std::nullopt;
}

std::string macroPrompt(std::string_view feedKey, std::string_view macro) {
  return rt::RTrim(feedKey) + "->" + rt::RTrim(macro) + " Enter the value:";
}

std::optional<std::string> interpolate(ArrayServer& server, const Interpolation& run) {
  if (auto refusal = macroRefusal(run.oldText)) return refusal;
  // Field 1 holds the label, so only feed fields from 2 on are accepted. A bad column or macro
  // record returns nullopt with nothing changed, the same result as success.
  if (run.column < 2 || run.column > server.fieldCount()) return std::nullopt;
  if (run.macroRow < 1 || run.macroRow > server.recCount()) return std::nullopt;
  const double oldMacro = rt::Val(run.oldText);
  const double newMacro = rt::Val(run.newText);
  // Notifications are held while the record pointer moves and are restored only after the macro
  // cell is written.
  server.suspendNotification();
  for (long row : run.affiliatedRows) {
    // Records out of range and the macro record itself are skipped, so the macro cell is never
    // rescaled.
    if (row < 1 || row > server.recCount() || row == run.macroRow) continue;
    server.goTo(row);
    const double value = rt::Val(textOf(server.fieldGet(run.column)));
    // With an old value of 4 and a new value of 6, a cell of 2 becomes 3.0000; when
    // rescaleAlongMacro gives no value, the cell gets 0.
    const double scaled = rescaleAlongMacro(value, oldMacro, newMacro).value_or(0.0);
    server.fieldPut(run.column, rt::Str(roundDecimals(scaled, 4), kNumberTextWidth, 4));
    server.commit();
  }
  server.goTo(run.macroRow);
  // The macro cell keeps the entered text exactly, without formatting.
  server.fieldPut(run.column, run.newText);
  server.commit();
  server.resetNotification();
  return std::nullopt;
}

}  // namespace vexa::entry
