#include "entry/requirement_handover.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <initializer_list>

#include "common/command_router.h"
#include "common/number_text.h"
#include "common/nutrient_names.h"
#include "common/operation_state.h"
#include "dialogs/picked_feeds.h"
#include "optimizer/available_ration.h"
#include "optimizer/least_cost_run.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_tables.h"
#include "problem/openers.h"
#include "problem/units.h"

namespace vexa::entry {

namespace {

using problem::ActiveProblem;
using problem::Row;
namespace nutrientCell = problem::nutrientCell;

const std::string kBlankCell(static_cast<std::size_t>(problem::kNumberWidth), ' ');

const char* const kNrcFirstLine =
    "You have conducted new cattle Nutrient requirement estimation calculations...";
const char* const kNrcNoteUpper =
    "NOTE: Valid only for animals of the same type and standard nutrient names.";

// True when a nutrient row holds a fixed value or a limit.
bool hasValueOrLimit(const Row& row) {
  for (int c : {nutrientCell::FIXED, nutrientCell::LOWER, nutrientCell::UPPER}) {
    if (static_cast<std::size_t>(c) < row.size() && !rt::IsBlank(row[static_cast<std::size_t>(c)])) {
      return true;
    }
  }
  return false;
}

// True when a requirement row brings a fixed value or a limit.
bool rowHasValue(const RequirementRow& req) {
  return !rt::IsBlank(req[2]) || !rt::IsBlank(req[3]) || !rt::IsBlank(req[4]);
}

bool named(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The nutrient a row named `name` reaches: the first of exactly that name, else the first that
// is the same nutrient by key or by the other spelling of a vitamin (the model's "CA" reaches
// the INRA matrix's "Ca", "VIT-A" reaches "VITA"); -1 for none.
int nutrientOfRow(const std::vector<std::string>& nutrients, const std::string& name) {
  for (std::size_t i = 0; i < nutrients.size(); ++i) {
    if (nutrients[i] == name) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < nutrients.size(); ++i) {
    if (sameNutrient(nutrients[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Per row, the position of the nutrient it reaches (-1 for none).
std::vector<int> rowTargets(const std::vector<RequirementRow>& rows,
                            const std::vector<std::string>& nutrients) {
  std::vector<int> targets;
  for (const RequirementRow& req : rows) targets.push_back(nutrientOfRow(nutrients, rt::AllTrim(req[0])));
  return targets;
}

std::string trimmedCell(const Row& row, int c) {
  return static_cast<std::size_t>(c) < row.size() ? rt::AllTrim(row[static_cast<std::size_t>(c)])
                                                   : std::string();
}

bool anyLimit(const std::vector<Row>& rows, std::initializer_list<int> cells) {
  for (const Row& row : rows) {
    for (int c : cells) {
      if (!trimmedCell(row, c).empty()) return true;
    }
  }
  return false;
}

std::string kgText(double v) { return rt::AllTrim(rt::Str(roundDecimals(v, 2), 11, 2)); }

// The problem's intake (actualDmiFromLimits) with the DMI row's three cells as given.
double intakeWith(const Row& dmiRow) {
  ActiveProblem one;
  one.nutrientNames = {"DMI"};
  one.nutrientEntry = {dmiRow};
  return optimizer::actualDmiFromLimits(one);
}

// What a merge does to each nutrient of the problem: the model's values, or of the nutrients
// with a value or limit of their own, kept (a caller's kept nutrient that no row reaches) or
// removed; the upper limits of nutrients that take a row without one; and the intake before
// and after.
struct MergePlan {
  std::vector<int> targets;  // per row, its nutrient
  std::vector<std::string> taken, kept, removed, upperDropped, keptPerDay;
  bool feedLimits = false, groupLimits = false;
  double intakeBefore = 0, intakeAfter = 0;
};

MergePlan mergePlan(const ActiveProblem& p, const std::vector<RequirementRow>& rows,
                    const std::vector<std::string>& keptNutrients) {
  MergePlan plan;
  plan.targets = rowTargets(rows, p.nutrientNames);
  const std::size_t n = std::min(p.nutrientNames.size(), p.nutrientEntry.size());
  // Per nutrient, the last row with a value that reaches it (a later row wins), and whether
  // any row reaches it at all.
  std::vector<int> from(n, -1);
  std::vector<bool> reached(n, false);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int t = plan.targets[r];
    if (t < 0 || static_cast<std::size_t>(t) >= n) continue;
    reached[static_cast<std::size_t>(t)] = true;
    if (rowHasValue(rows[r])) from[static_cast<std::size_t>(t)] = static_cast<int>(r);
  }
  int dmi = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = p.nutrientNames[i];
    const Row& own = p.nutrientEntry[i];
    if (name == "DMI") dmi = static_cast<int>(i);
    if (from[i] >= 0) {
      const RequirementRow& req = rows[static_cast<std::size_t>(from[i])];
      const std::string rowName = rt::AllTrim(req[0]);
      plan.taken.push_back(rt::sameKey(rowName, name) ? name : name + " (the model's " + rowName + ")");
      if (!trimmedCell(own, nutrientCell::UPPER).empty() && rt::IsBlank(req[4])) {
        plan.upperDropped.push_back(name + " (" + trimmedCell(own, nutrientCell::UPPER) + ")");
      }
    } else if (!hasValueOrLimit(own)) {
      continue;  // nothing to keep or remove
    } else if (named(keptNutrients, name) && !reached[i]) {
      plan.kept.push_back(name);
      const std::string unit = i < p.nutrientUnits.size() ? rt::Upper(p.nutrientUnits[i]) : std::string();
      if (unit.find("/DAY") != std::string::npos) plan.keptPerDay.push_back(name);
    } else {
      plan.removed.push_back(name);
    }
  }
  plan.feedLimits = anyLimit(p.feedEntry, {problem::feedCell::FIXED, problem::feedCell::LOWER, problem::feedCell::UPPER});
  plan.groupLimits = anyLimit(p.groupEntry, {problem::grp::FIXED, problem::grp::LOWER, problem::grp::UPPER});
  if (dmi >= 0) {
    const Row& own = p.nutrientEntry[static_cast<std::size_t>(dmi)];
    plan.intakeBefore = intakeWith(own);
    Row after = own;
    after.resize(std::max(after.size(), static_cast<std::size_t>(nutrientCell::UPPER + 1)), kBlankCell);
    after[nutrientCell::FIXED] = after[nutrientCell::LOWER] = after[nutrientCell::UPPER] = kBlankCell;
    if (const int r = from[static_cast<std::size_t>(dmi)]; r >= 0) {
      const RequirementRow& req = rows[static_cast<std::size_t>(r)];
      after[nutrientCell::FIXED] = req[2];
      after[nutrientCell::LOWER] = req[3];
      after[nutrientCell::UPPER] = req[4];
    }
    plan.intakeAfter = intakeWith(after);
  }
  return plan;
}

// The lines of a merge question after the caller's text: which nutrients get the model's
// values, which keep their own and which lose theirs, the upper limits the rows drop, and a
// change of the intake with the limits that were set per day for the old one.
std::string planLines(const MergePlan& plan) {
  std::string text;
  if (!plan.taken.empty()) text += "\nNew limits from the model: " + joined(plan.taken) + ".";
  if (!plan.kept.empty()) {
    text += "\nLimits kept (the model sets no need for them): " + joined(plan.kept) + ".";
  }
  if (!plan.removed.empty()) text += "\nLimits removed: " + joined(plan.removed) + ".";
  if (!plan.upperDropped.empty()) {
    text += "\nUpper limits removed (the model sets none): " + joined(plan.upperDropped) + ".";
  }
  if (roundDecimals(plan.intakeBefore, 2) != roundDecimals(plan.intakeAfter, 2)) {
    if (plan.intakeBefore == 0) {
      text += "\nThe dry-matter intake becomes " + kgText(plan.intakeAfter) + " kg/day.";
    } else {
      text += "\nThe dry-matter intake changes from " + kgText(plan.intakeBefore) + " to " +
              (plan.intakeAfter == 0 ? std::string("none") : kgText(plan.intakeAfter) + " kg/day") +
              ".";
      std::vector<std::string> perDay = plan.keptPerDay;
      if (plan.feedLimits) perDay.push_back("the feed limits");
      if (plan.groupLimits) perDay.push_back("the feed-group limits");
      if (!perDay.empty()) {
        text += "\nThe limits kept per day (" + joined(perDay) + ") were set for the old intake of " +
                kgText(plan.intakeBefore) + " kg/day: they now stand for other shares of the ration.";
      }
    }
  }
  return text;
}

// The question of a merge: the caller's text and what happens to which limit.
std::string mergeQuestion(const HandoverTexts& texts, const MergePlan& plan) {
  const std::string lines = planLines(plan);
  return lines.empty() ? substituteQuestionText(texts) : substituteQuestionText(texts) + "\n" + lines;
}

// The fixed values and limits of the rows go to the nutrients they reach (the same name as a
// key, or the other spelling of a vitamin); the caller's kept nutrients that no row reaches
// keep theirs; every other nutrient loses its fixed value and limits. False when the user
// answered No.
bool merge(ActiveProblem& p, const std::vector<RequirementRow>& rows, const HandoverTexts& texts) {
  int set = 0;
  for (const Row& row : p.nutrientEntry) set += hasValueOrLimit(row) ? 1 : 0;
  const MergePlan plan = mergePlan(p, rows, texts.keptNutrients);
  if ((set != 0 || texts.askWithoutLimits) && !askYesNo(mergeQuestion(texts, plan), kHandoverCaption)) return false;

  for (std::size_t i = 0; i < p.nutrientEntry.size(); ++i) {
    Row& row = p.nutrientEntry[i];
    if (row.size() < static_cast<std::size_t>(nutrientCell::UPPER + 1)) {
      row.resize(static_cast<std::size_t>(nutrientCell::UPPER + 1), kBlankCell);
    }
    if (i < p.nutrientNames.size() && named(plan.kept, p.nutrientNames[i])) continue;
    row[nutrientCell::FIXED] = row[nutrientCell::LOWER] = row[nutrientCell::UPPER] = kBlankCell;
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int t = plan.targets[r];
    if (t < 0 || static_cast<std::size_t>(t) >= p.nutrientEntry.size()) continue;
    Row& row = p.nutrientEntry[static_cast<std::size_t>(t)];
    row[nutrientCell::FIXED] = rows[r][2];
    row[nutrientCell::LOWER] = rows[r][3];
    row[nutrientCell::UPPER] = rows[r][4];
  }
  return true;
}

std::vector<std::string> offeredNutrients();

// The reference matrix of the problem's system, open while one lives (with its nutrient
// definitions, which the unit conversion reads): its nutrient columns and its feeds' keys and
// records. Not open when either table is missing or cannot be opened.
class ReferenceMatrix {
 public:
  explicit ReferenceMatrix(const ActiveProblem& p) : inra_(p.nutrientSystem == problem::kInraSystem) {
    const problem::MatrixKind kind = inra_ ? problem::MatrixKind::Inra : problem::MatrixKind::Program;
    std::error_code error;
    const bool present =
        std::filesystem::exists(problem::matrixTablePath(currentFolder(), kind), error) &&
        std::filesystem::exists(problem::tablePath(currentFolder(), problem::matrixInfo(kind).definitionFile), error);
    if (!present || !problem::openMatrixTable(kind)) return;
    if (!problem::openDefinitionTable(kind)) {
      problem::closeServer(problem::referenceMatrixServer);
      return;
    }
    open_ = true;
    EncipheredTableServer& m = matrix();
    const auto& fields = m.table().fields();
    for (std::size_t i = std::min<std::size_t>(problem::nutrientDefinitionOffset, fields.size()); i < fields.size(); ++i) {
      columns_.push_back(fields[i].name);
    }
    dbf::Table& t = m.table();
    for (t.goTop(); !t.eof(); t.skip()) {
      keys_.push_back(rt::AllTrim(m.readField(inra_ ? "INR_FKOD" : "YM_ADI").value_or("")));
      records_.push_back(t.recNo());
    }
  }
  ~ReferenceMatrix() {
    if (!open_) return;
    problem::closeServer(problem::referenceMatrixServer);
    problem::closeServer(problem::nutrientDescSrv);
  }
  ReferenceMatrix(const ReferenceMatrix&) = delete;
  ReferenceMatrix& operator=(const ReferenceMatrix&) = delete;

  bool isOpen() const { return open_; }
  // Goes to the record of a feed key; false when the matrix has none.
  bool goToFeed(const std::string& key) {
    const auto k = std::find_if(keys_.begin(), keys_.end(),
                                [&](const std::string& own) { return !own.empty() && rt::sameKey(own, key); });
    return k != keys_.end() && matrix().table().goTo(records_[static_cast<std::size_t>(k - keys_.begin())]);
  }
  // The column of a nutrient by the hand-over's comparison, or nothing.
  std::optional<std::string> columnOf(const std::string& nutrient) const {
    const int c = nutrientOfRow(columns_, nutrient);
    return c < 0 ? std::nullopt : std::optional(columns_[static_cast<std::size_t>(c)]);
  }
  // The current record's value of a nutrient (row `unit`), as adding the feed would read it.
  std::string valueOf(const std::string& column, const std::string& unit) {
    return inra_ ? matrix().readField(column).value_or(kBlankCell) : problem::readReferenceValueInUnit(column, unit, "Y");
  }
  // Whether any record holds a value other than 0 in `column`.
  bool anyFeedCarries(const std::string& column) {
    dbf::Table& t = matrix().table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.deleted() && rt::Val(matrix().readField(column).value_or("")) != 0) return true;
    }
    return false;
  }

 private:
  EncipheredTableServer& matrix() { return *problem::referenceMatrixServer; }
  bool inra_;
  bool open_ = false;
  std::vector<std::string> columns_, keys_;
  std::vector<long> records_;
};

// The values of the problem's feeds for the nutrients not `filled` yet, read from the reference
// matrix as adding the feeds would read them: the column of the nutrient's name (the same
// comparison as the hand-over's), in the nutrient's unit for the program's matrix, the intake's
// cell for "DMI". Returns the feeds without a record of their key in the matrix (all of them
// when the matrix cannot be read); their cells stay blank.
std::vector<std::string> feedValuesFromMatrix(ActiveProblem& p, const std::vector<bool>& filled) {
  ReferenceMatrix matrix(p);
  if (!matrix.isOpen()) return p.feedNames;
  const bool inra = p.nutrientSystem == problem::kInraSystem;
  std::vector<std::string> withoutRecord;
  for (std::size_t f = 0; f < p.feedNames.size(); ++f) {
    if (!matrix.goToFeed(p.feedNames[f])) {
      withoutRecord.push_back(p.feedNames[f]);
      continue;
    }
    for (std::size_t j = 0; j < p.nutrientNames.size(); ++j) {
      if (filled[j]) continue;
      std::string& cell = p.activeMatrix[j][f];
      if (p.nutrientNames[j] == "DMI") {
        cell = inra ? dialogs::inraDmiCell() : dialogs::dmiCell();
      } else if (const std::optional<std::string> column = matrix.columnOf(p.nutrientNames[j])) {
        cell = matrix.valueOf(*column, p.nutrientEntry[j][nutrientCell::UNIT]);
      }
    }
  }
  return withoutRecord;
}

// A need no feed can supply: its limits make every ration infeasible, so the hand-over leaves
// its fixed value and lower limit blank (its upper limit stays) and names it. With feeds, a
// need whose every feed has no value of it (a blank or 0 in the active matrix); without feeds,
// a need whose column of the reference matrix has no value for any feed (the program's matrix
// carries no effective NDF). The intake is no need of a column. Only the nutrients a row of the
// model reaches are the model's needs: a limit the user set on a nutrient the model sets no need
// for (a fibre floor kept by a merge) stays as the user set it. Returns the texts naming them,
// "E_NDF (2.18 Kg/Day)".
std::vector<std::string> dropUnsuppliedNeeds(ActiveProblem& p, const std::vector<RequirementRow>& rows) {
  std::vector<bool> fromModel(p.nutrientNames.size(), false);
  for (const RequirementRow& req : rows) {
    const int j = nutrientOfRow(p.nutrientNames, rt::AllTrim(req[0]));
    if (j >= 0) fromModel[static_cast<std::size_t>(j)] = true;
  }
  std::vector<std::size_t> needs;
  for (std::size_t j = 0; j < p.nutrientNames.size() && j < p.nutrientEntry.size(); ++j) {
    const Row& row = p.nutrientEntry[j];
    if (p.nutrientNames[j] == "DMI" || !fromModel[j]) continue;
    if (rt::Val(trimmedCell(row, nutrientCell::FIXED)) > 0 || rt::Val(trimmedCell(row, nutrientCell::LOWER)) > 0) {
      needs.push_back(j);
    }
  }
  if (needs.empty()) return {};
  std::vector<std::size_t> unsupplied;
  if (!p.feedNames.empty()) {
    for (const std::size_t j : needs) {
      const bool carried = j < p.activeMatrix.size() &&
                           std::any_of(p.activeMatrix[j].begin(), p.activeMatrix[j].end(),
                                       [](const std::string& cell) { return rt::Val(cell) != 0; });
      if (!carried) unsupplied.push_back(j);
    }
  } else {
    ReferenceMatrix matrix(p);
    if (!matrix.isOpen()) return {};
    for (const std::size_t j : needs) {
      const std::optional<std::string> column = matrix.columnOf(p.nutrientNames[j]);
      if (column && !matrix.anyFeedCarries(*column)) unsupplied.push_back(j);
    }
  }
  std::vector<std::string> texts;
  for (const std::size_t j : unsupplied) {
    Row& row = p.nutrientEntry[j];
    const std::string need = trimmedCell(row, rt::Val(trimmedCell(row, nutrientCell::LOWER)) > 0 ? nutrientCell::LOWER
                                                                                               : nutrientCell::FIXED);
    const std::string unit = trimmedCell(row, nutrientCell::UNIT);
    texts.push_back(p.nutrientNames[j] + " (" + need + (unit.empty() ? "" : " " + unit) + ")");
    row[nutrientCell::FIXED] = row[nutrientCell::LOWER] = kBlankCell;
  }
  return texts;
}

// The rows become the nutrient table, each under the name the matrix gives its nutrient
// (tableNutrientName). The feeds stay: the user's feeds, limits, stock flags, groups and
// amounts are never dropped by a hand-over. Each new nutrient keeps the matrix row of the old
// nutrient it is (the intake, the dry matter) and takes its other values from the reference
// matrix (feedValuesFromMatrix); a ratio stays when both its nutrients are still there.
// Returns the feeds that found no record in the reference matrix (their new values are blank).
std::vector<std::string> replace(ActiveProblem& p, const std::vector<RequirementRow>& rows,
                                 const std::vector<std::string>& offered) {
  const bool inra = p.nutrientSystem == problem::kInraSystem;
  const std::vector<std::string> oldNames = p.nutrientNames;
  const std::vector<problem::Cells> oldMatrix = p.activeMatrix;
  p.nutrientNames.clear();
  p.nutrientUnits.clear();
  p.nutrientEntry.clear();
  for (const RequirementRow& req : rows) {
    Row row(req.begin(), req.end());
    row.resize(static_cast<std::size_t>(nutrientCell::CELLS), kBlankCell);
    const std::string name = tableNutrientName(rt::AllTrim(req[0]), offered, inra);
    if (name != rt::AllTrim(req[0])) row[nutrientCell::NAME] = rt::PadR(name, std::max(rt::Len(req[0]), rt::Len(name)));
    p.nutrientEntry.push_back(std::move(row));
    p.nutrientNames.push_back(name);
    p.nutrientUnits.push_back(rt::AllTrim(req[1]));
  }
  std::erase_if(p.ratioEntry, [&p](const Row& ratio) {
    return nutrientOfRow(p.nutrientNames, trimmedCell(ratio, problem::ratioCell::NUMERATOR)) < 0 ||
           nutrientOfRow(p.nutrientNames, trimmedCell(ratio, problem::ratioCell::DENOMINATOR)) < 0;
  });
  const std::size_t feeds = p.feedNames.size();
  p.activeMatrix.assign(p.nutrientNames.size(), problem::Cells{});
  std::vector<std::string> withoutRecord;
  if (feeds > 0) {
    std::vector<bool> filled(p.nutrientNames.size(), false);
    for (std::size_t j = 0; j < p.nutrientNames.size(); ++j) {
      const int old = nutrientOfRow(oldNames, p.nutrientNames[j]);
      if (old >= 0 && static_cast<std::size_t>(old) < oldMatrix.size()) {
        p.activeMatrix[j] = oldMatrix[static_cast<std::size_t>(old)];
        filled[j] = true;
      }
      p.activeMatrix[j].resize(feeds, kBlankCell);
    }
    withoutRecord = feedValuesFromMatrix(p, filled);
  }
  // Every section that belongs to the nutrients or the feeds is written again at the next save.
  p.feedChanged = p.feedListChanged = p.feedAmountChanged = p.ratioChanged = p.groupChanged = p.matChanged = true;
  return withoutRecord;
}

}  // namespace

HandoverTexts nrcDairy1989Texts(bool pane) {
  return {kNrcFirstLine,
          pane ? kNrcNoteUpper
               : "Note: Valid only for animals of the same type and standard nutrient names."};
}

HandoverTexts nrcDairy2001Texts() { return {kNrcFirstLine, kNrcNoteUpper}; }

HandoverTexts nrcBeef2000Texts(bool pane) {
  HandoverTexts t{kNrcFirstLine, std::string(kNrcNoteUpper) + "\n" +
                                     (pane ? "Also, remove other limits (FI, NR and FIG) before solving..."
                                           : "Also, remove other limits before solving...")};
  return t;
}

HandoverTexts inraTexts() {
  return {"You have conducted Ruminant Nutrient requirement estimation calculations...",
          "Note: Only animals of the same type and standard nutrient names are valid."};
}

HandoverTexts nrcEvaluationTexts() {
  HandoverTexts t;
  t.question =
      "Should the calculated nutrient needs be replaced by existing ones?\n\n"
      "Note: Only the same type of animal and standard nutrient names are valid.";
  return t;
}

HandoverTexts nasemTexts() {
  HandoverTexts t;
  t.question =
      "Should the nutrient needs be replaced by those existing?\n\n"
      "Note: Only the same type of animal and standard nutrient names are valid.";
  return t;
}

std::string tableNutrientName(const std::string& name, const std::vector<std::string>& offered,
                              bool inraMatrix) {
  if (named(offered, name)) return name;
  const std::string other(otherNutrientSpelling(name));
  if (other.empty()) return name;
  if (named(offered, other)) return other;
  // Without the definitions, the program matrix's spelling is the one without the dash.
  return offered.empty() && !inraMatrix && other.find('-') == std::string::npos ? other : name;
}

std::optional<std::string> rowsWithoutColumnNotice(const std::vector<std::string>& nutrients,
                                                   const std::vector<std::string>& offered) {
  if (offered.empty()) return std::nullopt;  // the matrix's names are not known
  std::vector<std::string> missing;
  for (const std::string& name : nutrients) {
    // The intake is no column of a matrix: every feed counts its whole dry matter.
    if (name == "DMI" || nutrientOfRow(offered, name) >= 0 || named(missing, name)) continue;
    missing.push_back(name);
  }
  if (missing.empty()) return std::nullopt;
  const bool one = missing.size() == 1;
  return "The selected matrix has no column for " + joined(missing) + ", so the feed ingredients " +
         "added bring no value for " + (one ? "it" : "them") + ".\nAdding feed ingredients asks " +
         "which column stands for " + (one ? "it" : "each") + " (Skip takes " +
         (one ? "it" : "such a nutrient") + " out of the problem).";
}

std::optional<std::string> unsuppliedNeedsNotice(const std::vector<std::string>& needs, bool feeds) {
  if (needs.empty()) return std::nullopt;
  const bool one = needs.size() == 1;
  return std::string(feeds ? "No feed of the problem" : "No feed of the selected matrix") + " has a value of " +
         joined(needs) + ", so " + (one ? "this need was" : "these needs were") +
         " not made a limit: no ration could meet " + (one ? "it" : "them") +
         ".\nGive the feeds their values in the matrix and set the limit by hand to have it kept.";
}

std::optional<std::string> feedsWithoutValuesNotice(const std::vector<std::string>& feeds) {
  if (feeds.empty()) return std::nullopt;
  return "The feed ingredients stay in the problem. These have no record in the selected matrix, "
         "so they have no values for the new nutrients: " +
         joined(feeds) + ".\nEnter their values in the matrix, or remove them and add them from the matrix again.";
}

std::string substituteQuestionText(const HandoverTexts& texts) {
  if (!texts.question.empty()) return texts.question;
  return texts.firstLine + "\n" + kSubstituteQuestion + "\n\n" + texts.noteLines;
}

namespace {

// The short names the Add Nutrient list offers: those of the nutrient-definition table it reads
// (the INRA-2018 one for a problem of that system, else the program matrix's), read without a
// word when the table cannot be read (then nothing is offered).
std::vector<std::string> offeredNutrients() {
  const problem::MatrixKind kind = problem::activeProblem().nutrientSystem == problem::kInraSystem
                                       ? problem::MatrixKind::Inra
                                       : problem::MatrixKind::Program;
  std::vector<std::string> names;
  try {
    const auto path = problem::tablePath(currentFolder(), problem::matrixInfo(kind).definitionFile);
    dbf::Table t = dbf::Table::open(path, dbf::OpenMode::ReadOnly);
    for (t.goTop(); !t.eof(); t.skip()) {
      const std::string name = rt::AllTrim(t.getString("ABRRE"));
      if (!t.deleted() && !name.empty()) names.push_back(name);
    }
  } catch (const std::exception&) {
    return {};
  }
  return names;
}

}  // namespace

std::vector<std::string> rowsWithoutNutrient(const std::vector<RequirementRow>& rows,
                                             const std::vector<std::string>& nutrients) {
  std::vector<std::string> missing;
  for (const RequirementRow& req : rows) {
    const std::string name = rt::AllTrim(req[0]);
    if (rowHasValue(req) && nutrientOfRow(nutrients, name) < 0 && !named(missing, name)) {
      missing.push_back(name);
    }
  }
  return missing;
}

std::optional<std::string> rowsNotTakenNotice(
    const std::vector<RequirementRow>& rows, const std::vector<std::string>& nutrients,
    const std::optional<std::vector<std::string>>& offeredNames) {
  const std::vector<std::string> missing = rowsWithoutNutrient(rows, nutrients);
  if (missing.empty()) return std::nullopt;
  // Only a nutrient the Add Nutrient list offers can be added; the others can only be stood in
  // for by hand.
  const std::vector<std::string> offered = offeredNames ? *offeredNames : offeredNutrients();
  std::vector<std::string> addable, notOffered;
  for (const std::string& name : missing) {
    const int o = nutrientOfRow(offered, name);
    if (o < 0) {
      notOffered.push_back(name);
    } else {
      const std::string& as = offered[static_cast<std::size_t>(o)];
      addable.push_back(rt::sameKey(as, name) ? as : as + " (for " + name + ")");
    }
  }
  std::string text =
      "These rows of the model found no nutrient of their name in the problem and were not "
      "taken over: " +
      joined(missing) + ".\nThe problem has no limit for them.";
  if (!addable.empty()) {
    text += "\nThe Add Nutrient list offers " + joined(addable) +
            ": add them and transfer again, or set their limits by hand, before solving.";
  }
  if (!notOffered.empty()) {
    text += "\nNo nutrient of the selected matrix has the name" +
            std::string(notOffered.size() == 1 ? " " : "s ") + joined(notOffered) +
            ": set the limits of the matching nutrients by hand before solving.";
  }
  return text;
}

namespace {

// The notices of the hand-overs made while a HandoverNoticeHold lives, and how many live.
struct HeldNotice {
  bool warning;
  std::string text;
};
struct NoticeHolds {
  int count = 0;
  std::vector<HeldNotice> notices;
};
NoticeHolds& holds() {
  static NoticeHolds h;
  return h;
}

void notify(bool warning, const std::string& text) {
  if (holds().count > 0) {
    holds().notices.push_back({warning, text});
  } else if (warning) {
    warningBox(text, kHandoverCaption);
  } else {
    infoBox(text, kHandoverCaption);
  }
}

}  // namespace

HandoverNoticeHold::HandoverNoticeHold() { ++holds().count; }

HandoverNoticeHold::~HandoverNoticeHold() {
  if (--holds().count > 0) return;
  std::vector<HeldNotice> notices = std::move(holds().notices);
  holds().notices.clear();
  try {
    for (const HeldNotice& n : notices) notify(n.warning, n.text);
  } catch (...) {
    // A notice that cannot be shown must not end the program from a destructor.
  }
}

bool handOverRequirements(const std::vector<RequirementRow>& rows,
                          const std::vector<std::string>& description, const HandoverTexts& texts) {
  // No rows would empty the whole problem in the replacement and clear every limit in the
  // merge: nothing is handed over.
  if (rows.empty()) return false;
  ActiveProblem& p = problem::activeProblem();
  std::optional<std::string> feedsNotice;
  std::optional<std::string> withoutColumn;
  if (p.nutrientEntry.size() > 2 && p.nutrientNames.size() > 2) {
    if (!merge(p, rows, texts)) return false;
  } else {
    const std::vector<std::string> offered = offeredNutrients();
    feedsNotice = feedsWithoutValuesNotice(replace(p, rows, offered));
    withoutColumn = rowsWithoutColumnNotice(p.nutrientNames, offered);
  }
  const std::optional<std::string> unsupplied = unsuppliedNeedsNotice(dropUnsuppliedNeeds(p, rows), !p.feedNames.empty());
  p.parametersChanged = true;
  p.animalDescriptionLines = description;
  p.nutrientChanged = true;
  // The needs are new: solve rounds kept for earlier ones no longer hold (a caller that wants
  // rounds for these sets them after this).
  optimizer::setSolveRounds({});
  if (feedsNotice) notify(false, *feedsNotice);
  if (withoutColumn) notify(false, *withoutColumn);
  if (auto notice = rowsNotTakenNotice(rows, p.nutrientNames)) notify(true, *notice);
  if (unsupplied) notify(true, *unsupplied);
  return true;
}

bool handOverResult(const RequirementResult& result, const HandoverTexts& texts, bool keepNe) {
  if (!result.decimalsChanged || result.requirementTable.empty()) return false;
  // The model's own line (an energy band) goes into the question after the caller's text.
  HandoverTexts asked = texts;
  if (!result.handoverNote.empty()) (asked.question.empty() ? asked.noteLines : asked.question) += "\n" + result.handoverNote;
  if (!handOverRequirements(result.requirementTable, result.animalDescriptionLines, asked)) return false;
  ActiveProblem& p = problem::activeProblem();
  if (!result.modelTag.empty() && p.modelTag != result.modelTag) {
    p.modelTag = result.modelTag;
    p.animalBlockChanged = true;
  }
  if (keepNe && result.beefNetEnergy) {
    p.nrcBeefNe = static_cast<float>(*result.beefNetEnergy);
    p.parametersChanged = true;
  }
  return true;
}

EstimateOutcome runRequirementEstimate(RequirementModelKind kind, const HandoverTexts& texts,
                                       bool keepNe) {
  const RequirementModelRun* model = requirementModel(kind);
  if (model == nullptr || !*model) {
    showNotAvailable();
    return EstimateOutcome::NotAvailable;
  }
  // The model's dialogs remember their entries in the problem and mark its animal block
  // changed; an estimate that hands nothing over (cancelled, refused input, declined) leaves the
  // changed flags as they were, so that it asks no save question of its own. The remembered
  // entries stay for the dialog's next opening.
  const bool animalBlockChanged = problem::activeProblem().animalBlockChanged;
  const RequirementResult result = (*model)(1);
  if (!result.decimalsChanged || result.requirementTable.empty()) {
    problem::activeProblem().animalBlockChanged = animalBlockChanged;
    if (!rt::IsBlank(result.note)) warningBox(result.note);
    return EstimateOutcome::Cancelled;
  }
  if (!handOverResult(result, texts, keepNe)) {
    problem::activeProblem().animalBlockChanged = animalBlockChanged;
    return EstimateOutcome::Refused;
  }
  return EstimateOutcome::HandedOver;
}

}  // namespace vexa::entry
