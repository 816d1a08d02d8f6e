/*
 * Tools of the matrix editor that rewrite cells of the store in place: interpolation of one row
 * along a macronutrient, column arithmetic, the DCAD column and find and replace. Each function
 * looks up fields by name with findField, calls the server's commit before writing, and then
 * writes straight into the server's row data through cell(). It ends with finish, or the same two
 * calls, so the changed flag is set and the grid is told the whole table changed. Column
 * arithmetic works out every new cell before writing any of them, so a refused value leaves the
 * column untouched.
 */
#include "matrices/matrix_tools.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "common/macro_rescale.h"
#include "matrices/nutrient_values.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {
namespace {

// Width of a written number cell and of a blank cell.
constexpr int kWidth = 11;

// Text of a cell as the tools compare it: a string as it stands, a whole double with no decimals
// and any other double with 4; any other alternative gives empty text.
std::string rawText(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return rt::Str(*d, 0, *d == std::floor(*d) ? 0 : 4);
  return {};
}

// Reference into the server's data; recno and pos are 1-based and must lie within rowCount and
// fieldCount, since no bounds are checked. Writes through it are followed by finish, which tells
// the grid.
ArrayValue& cell(MatrixStore& store, long recno, int pos) {
  return store.server().data()[static_cast<std::size_t>(recno - 1)][static_cast<std::size_t>(pos - 1)];
}

std::string numberText(double value, int decimals) { return rt::Str(value, kWidth, decimals); }

std::string blanks() { return std::string(kWidth, ' '); }

// Compares names with rt::sameKey; 0 when no field matches, which every caller treats as an absent
// field.
int findField(const MatrixStore& store, std::string_view name) {
  const ArrayServer& s = store.server();
  for (int p = 1; p <= s.fieldCount(); ++p) {
    if (rt::sameKey(s.fieldName(p), name)) return p;
  }
  return 0;
}

// "YM_ADI" for every kind other than NASEM-2021 and NRC-2001.
const char* nameField(MatrixKind kind) {
  switch (kind) {
    case MatrixKind::Nasem: return "FD_NAME";
    case MatrixKind::Nrc: return "FeedName";
    default: return "YM_ADI";
  }
}

// Marks the store changed and tells the grid that the whole table changed.
void finish(MatrixStore& store) {
  store.setChanged(true);
  store.server().notify(ArrayNotify::FileChange);
}

}  // namespace

std::vector<std::string> nutrientFields(const MatrixStore& store) {
  std::vector<std::string> out;
  const ArrayServer& s = store.server();
  // Starts after the descriptive fields, so the first name is the field at descriptiveFields() +
  // 1.
  for (int p = store.descriptiveFields() + 1; p <= s.fieldCount(); ++p) out.push_back(s.fieldName(p));
  return out;
}

// ---- interpolation ----------------------------------------------------------------------------

std::string currentText(const MatrixStore& store, const std::string& field) {
  const int pos = findField(store, field);
  // Empty for an absent field or when the current row is outside 1..rowCount.
  if (!pos || store.current() < 1 || store.current() > store.rowCount()) return {};
  return rt::AllTrim(rawText(store.server().valueAt(store.current(), pos)));
}

std::optional<std::string> macroRefusal(const MatrixStore& store, const std::string& macro) {
  const std::string old = currentText(store, macro);
  // The empty case is tested first, so an empty macro gets its own message rather than the zero
  // one.
  if (old.empty()) return std::string(kMacroEmpty);
  if (rt::Val(old) == 0.0) return std::string(kMacroZero);
  return std::nullopt;
}

std::string macroPrompt(const MatrixStore& store, const std::string& macro) {
  return currentText(store, nameField(store.kind())) + "->" + macro + " Enter the value:";
}

std::string normalisedMacro(const MatrixStore& store, const std::string& macro, const std::string& typed) {
  const int pos = findField(store, macro);
  if (!pos) return {};
  // Empty text here means the typed value was refused for this column.
  const std::string text = store.normaliseTyped(pos, typed);
  if (rt::AllTrim(text).empty()) return {};
  const std::string old = rawText(store.server().valueAt(store.current(), pos));
  // Equal after trimming also counts as unchanged, e.g. " 12.5" against "12.5".
  if (text == old || rt::AllTrim(text) == rt::AllTrim(old)) return {};
  return text;
}

std::optional<std::string> interpolateRow(MatrixStore& store, const std::string& macro, const std::string& newMacro,
                                          const std::vector<std::string>& affiliated) {
  // Checked first, so an empty or zero macro leaves the row as it was.
  if (auto refusal = macroRefusal(store, macro)) return refusal;
  const int macroPos = findField(store, macro);
  const long row = store.current();
  // Read before anything is written, because the macro cell is overwritten at the end.
  const double oldValue = rt::Val(currentText(store, macro));
  const double newValue = rt::Val(newMacro);
  store.server().commit();
  for (const std::string& name : affiliated) {
    const int pos = findField(store, name);
    // Absent fields and the macro itself are skipped, so the macro is never rescaled by its own
    // ratio.
    if (!pos || pos == macroPos) continue;
    const std::string text = rt::AllTrim(rawText(cell(store, row, pos)));
    // Empty affiliated cells stay empty.
    if (text.empty()) continue;
    const std::optional<double> scaled = rescaleAlongMacro(rt::Val(text), oldValue, newValue);
    if (!scaled) continue;  // refused above; kept for safety
    // Four decimals, or the more its definition gives.
    const NutrientDefinition* def = store.definitionOf(pos);
    // A definition with 2 decimals gives 4; one with 6 gives 6.
    const int decimals = std::max(4, def ? def->decimals : 0);
    cell(store, row, pos) = numberText(rt::Round(*scaled, decimals), decimals);
  }
  // The macro is written last and as given, since it is already normalised.
  cell(store, row, macroPos) = newMacro;
  store.server().goTo(row);
  finish(store);
  return std::nullopt;
}

// ---- column arithmetic ------------------------------------------------------------------------

int arithmeticDecimals(MatrixKind kind) {
  return kind == MatrixKind::Program || kind == MatrixKind::Nrc ? 4 : 2;
}

std::optional<std::string> arithmeticRefusal(const MatrixStore& store, int pos) {
  if (pos < 1 || pos > store.server().fieldCount()) return std::string("First, choose a numeric column!");
  // Nutrient columns and the price column are valid targets; a descriptive column is refused, with
  // wording that depends on the matrix kind.
  if (pos > store.descriptiveFields() || pos == store.priceColumn()) return std::nullopt;
  const MatrixKind k = store.kind();
  if (k == MatrixKind::Program || k == MatrixKind::Nrc) return std::string("Select a numeric column first!");
  return std::string("First, choose a numeric column!");
}

double applyOperator(const std::string& op, double a, double b) {
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  // Division by zero yields 0 instead of an infinity.
  if (op == "/") return b == 0.0 ? 0.0 : a / b;
  return 0.0;
}

std::string arithmeticQuestion(const std::string& field, const std::string& op, const std::string& kind,
                               const std::string& value) {
  const std::string sure = "\n\nAre you sure about what you are doing?";
  if (kind == "N") {
    if (op == "K") return "To the selected column (" + field + ") " + value + " value will be copied..." + sure;
    return "To the selected column (" + field + "=" + field + op + value + ") process will be applied" + sure;
  }
  if (op == "K") return "To the selected column (" + field + "), " + value + " field values ??will be copied..." + sure;
  return "To the selected reference matrix (" + field + "=" + field + op + value + ") process will be applied..." +
         sure;
}

// Always "Warning...", whatever operator and value kind are given.
std::string arithmeticCaption(const std::string&, const std::string&) { return "Warning..."; }

std::optional<std::string> applyColumnArithmetic(MatrixStore& store, int pos, const std::string& op,
                                                 const std::string& kind, const std::string& value) {
  if (auto refusal = arithmeticRefusal(store, pos)) return refusal;
  const NutrientDefinition* def = store.definitionOf(pos);
  const int dec = arithmeticDecimals(store.kind());
  const std::string v = rt::AllTrim(value);
  // For + and -, the second operand's written decimals count too; for * and / only the cell's own
  // text counts.
  const bool additive = op == "+" || op == "-";
  store.server().commit();
  const long rows = store.rowCount();
  int other = 0;
  if (kind != "N") {
    other = findField(store, v);
    // Kind "A" needs another existing field; the refusal comes before any cell is written.
    if (!other || other == pos) return std::string(kSameField);
  }
  // Every new cell is worked out first: a value refused in any row leaves the column as it was.
  std::vector<ArrayValue> column;
  column.reserve(static_cast<std::size_t>(rows));
  std::optional<std::string> refusal;
  // A result of row r; `operands` the texts it was made of, whose decimals it keeps.
  auto computed = [&](long r, double result, std::initializer_list<std::string_view> operands) -> ArrayValue {
    if (!def) return numberText(result, dec);
    // If the definition gives 2 decimals and "1.125" is added to "0.5", the result keeps 3.
    int decimals = std::max(def->decimals, 0);
    for (std::string_view t : operands) decimals = std::max(decimals, writtenDecimals(t));
    NutrientEntry entry = computedNutrientValue(result, decimals, *def);
    // Only the first refusal is kept; the loop condition then stops at that row.
    if (entry.refusal && !refusal) refusal = "The feed ingredient \"" + store.feedLabel(r) + "\": " + *entry.refusal;
    return std::move(entry.text);
  };
  for (long r = 1; r <= rows && !refusal; ++r) {
    ArrayValue c = cell(store, r, pos);
    const std::string a = rt::AllTrim(rawText(c));
    if (kind == "N") {
      const double operand = rt::Val(v);
      if (op == "K") {
        // The typed constant is stored as typing it into the cell would store it.
        if (def) {
          NutrientEntry entry = typedNutrientValue(v, *def);
          if (entry.refusal) refusal = "The feed ingredient \"" + store.feedLabel(r) + "\": " + *entry.refusal;
          c = std::move(entry.text);
        } else {
          c = numberText(operand, dec);
        }
      } else if (!a.empty()) {
        c = computed(r, applyOperator(op, rt::Val(a), operand), {a, additive ? std::string_view(v) : std::string_view()});
      } else if (additive) {
        const double result = applyOperator(op, 0.0, operand);
        // An empty cell with + or - counts as 0; a zero result, such as adding 0, writes blanks
        // instead of a number.
        c = result == 0.0 ? ArrayValue(blanks()) : computed(r, result, {v});
      }
    } else if (op == "K") {
      // A copy takes the other column's raw text, so a double comes over as rawText writes it.
      c = ArrayValue(std::string(rawText(cell(store, r, other))));
    } else {
      const std::string b = rt::AllTrim(rawText(cell(store, r, other)));
      if (!a.empty() && !b.empty()) {
        c = computed(r, applyOperator(op, rt::Val(a), rt::Val(b)), {a, additive ? std::string_view(b) : std::string_view()});
      } else if (additive) {
        const double result = applyOperator(op, rt::Val(a), rt::Val(b));
        // If one side is empty, a nonzero sum or difference is still written. A zero result keeps
        // a written "0.0000" or "0.00" right-aligned, and otherwise blanks the cell.
        if (result != 0.0) c = computed(r, result, {a, b});
        else if (a == "0.0000" || a == "0.00") c = rt::PadL(a, kWidth);
        else c = blanks();
      } else {
        // * and / with an empty side blank the cell.
        c = blanks();
      }
    }
    column.push_back(std::move(c));
  }
  if (refusal) return refusal;
  // Reached only when no row was refused, so the column is replaced all at once.
  for (long r = 1; r <= rows; ++r) cell(store, r, pos) = std::move(column[static_cast<std::size_t>(r - 1)]);
  store.server().goTop();
  finish(store);
  return std::nullopt;
}

// ---- DCAD -------------------------------------------------------------------------------------

int dcadDecimals(MatrixKind kind) { return kind == MatrixKind::Inra ? 2 : 4; }

std::optional<std::string> calculateDcad(MatrixStore& store, const std::vector<std::string>& units, int decimals) {
  const int dcad = findField(store, "DCAD");
  // Without a DCAD field nothing is committed or written.
  if (!dcad) return std::string(kNoDcadField);
  struct Element {
    int pos;
    double divisor;
    double sign;
  };
  // Prefers the long field name and falls back to the element symbol; 0 when neither exists, and
  // that element is skipped.
  auto pick = [&](const char* a, const char* b) { return findField(store, a) ? findField(store, a) : findField(store, b); };
  // Cations add and anions subtract, each divided by the divisor given with it.
  const Element elements[] = {{pick("POTASSIUM", "K"), 39.0, 1.0},
                              {pick("SODIUM", "Na"), 23.0, 1.0},
                              {pick("CHLORINE", "Cl"), 35.5, -1.0},
                              {pick("SULFUR", "S"), 16.0, -1.0}};
  auto percent = [&](int pos) {
    // The first nutrient column maps to units[0]; a column outside the units list is not treated
    // as percent.
    const int k = pos - store.descriptiveFields() - 1;
    return k >= 0 && k < static_cast<int>(units.size()) && rt::AllTrim(units[static_cast<std::size_t>(k)]) == "%";
  };
  store.server().commit();
  for (long r = 1; r <= store.rowCount(); ++r) {
    double sum = 0.0;
    for (const Element& e : elements) {
      if (!e.pos) continue;
      double x = rt::Val(rawText(cell(store, r, e.pos)));
      if (percent(e.pos)) x *= 10.0;
      // Only positive values count. K = 1.2 % alone gives x = 12, sum = 12/39 = 0.30769, so DCAD
      // is 307.69 at 2 decimals.
      if (x > 0.0) sum += e.sign * x / e.divisor;
    }
    // Every row is overwritten; a row without any of the minerals gets 0.
    cell(store, r, dcad) = numberText(rt::Round(1000.0 * sum, decimals), decimals);
  }
  store.server().goTop();
  finish(store);
  return std::nullopt;
}

// ---- find and replace -------------------------------------------------------------------------

std::vector<std::string> replaceFields(const MatrixStore& store) {
  std::vector<std::string> out{kSelectField};
  // Starts at 2, so the first descriptive field is never offered.
  for (int p = 2; p <= store.descriptiveFields(); ++p) out.push_back(store.server().fieldName(p));
  return out;
}

std::string cellTextAt(const MatrixStore& store, long recno, int pos) {
  // Empty for pos 0 or a row outside 1..rowCount.
  if (!pos || recno < 1 || recno > store.rowCount()) return {};
  return rt::AllTrim(rawText(store.server().valueAt(recno, pos)));
}

std::optional<std::string> replaceRefusal(const MatrixStore& store, const std::string& field,
                                          const std::string& find, const std::string& replacement) {
  const int pos = findField(store, field);
  if (!pos) return "The field " + field + " is not in this matrix.";
  // Only FD_INDEX is checked; any other existing field accepts any replacement.
  if (!rt::sameKey(field, "FD_INDEX")) return std::nullopt;
  const std::string r = rt::AllTrim(replacement);
  // Digits only and not zero, so "12a" and "0" are both refused.
  if (r.empty() || r.find_first_not_of("0123456789") != std::string::npos || rt::Val(r) == 0.0)
    return std::string("FD_INDEX takes a whole number greater than 0.");
  int matches = 0;
  for (long row = 1; row <= store.rowCount(); ++row) {
    const std::string t = cellTextAt(store, row, pos);
    // A row holding the searched text counts as a match; any other non-empty row with the same
    // numeric value as the replacement refuses it.
    if (t == rt::AllTrim(find)) ++matches;
    else if (!t.empty() && rt::Val(t) == rt::Val(r)) return "FD_INDEX " + r + " is already the index of another feed.";
  }
  // More than one matching row would give several feeds the same index.
  if (matches > 1) return "FD_INDEX " + r + " would become the index of more than one feed.";
  return std::nullopt;
}

std::string replaceNotice(const std::string& caption, const std::string& find,
                          const std::string& replacement, int changedRows) {
  const std::string count = changedRows == 0   ? "No row matched: nothing changed."
                            : changedRows == 1 ? "1 row changed."
                                               : std::to_string(changedRows) + " rows changed.";
  return caption + ": " + find + "->" + replacement + "\n" + count;
}

int findAndReplace(MatrixStore& store, const std::string& field, const std::string& find,
                   const std::string& replacement) {
  const int pos = findField(store, field);
  const long here = store.current();
  store.server().commit();
  int count = 0;
  // An absent field changes no cell, but the changed flag is still set below.
  if (pos) {
    for (long r = 1; r <= store.rowCount(); ++r) {
      ArrayValue& c = cell(store, r, pos);
      // The whole trimmed cell text must equal `find` exactly.
      if (rt::AllTrim(rawText(c)) != find) continue;
      // A double cell takes the numeric value of the replacement, so it stays a number; a text
      // cell takes the text.
      if (std::holds_alternative<double>(c)) c = rt::Val(replacement);
      else c = replacement;
      ++count;
    }
  }
  store.setChanged(true);
  store.server().notify(ArrayNotify::FileChange);
  // Returns to the row that was current before the replacement.
  store.server().goTo(here);
  return count;
}

}  // namespace vexa::matrices
