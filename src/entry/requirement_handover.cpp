#include "entry/requirement_handover.h"

#include <algorithm>
#include <cstddef>

#include "common/command_router.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::ActiveProblem;
using problem::Row;
namespace bm = problem::bm;

const std::string kBlankCell(static_cast<std::size_t>(problem::kNumberWidth), ' ');

const char* const kNrcFirstLine =
    "You have conducted new cattle Nutrient requirement estimation calculations...";
const char* const kNrcNoteUpper =
    "NOTE: Valid only for animals of the same type and standard nutrient names.";

// True when a nutrient row holds a fixed value or a limit.
bool hasValueOrLimit(const Row& row) {
  for (int c : {bm::FIXED, bm::LOWER, bm::UPPER}) {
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

// What a merge does to each nutrient of the problem: the model's values, or of the nutrients
// with a value or limit of their own, kept (a caller's kept nutrient that no row names) or
// removed.
struct MergePlan {
  std::vector<std::string> taken, kept, removed;
};

MergePlan mergePlan(const ActiveProblem& p, const std::vector<RequirementRow>& rows,
                    const std::vector<std::string>& keptNutrients) {
  std::vector<std::string> withValue, rowNames;
  for (const RequirementRow& req : rows) {
    rowNames.push_back(rt::AllTrim(req[0]));
    if (rowHasValue(req)) withValue.push_back(rowNames.back());
  }
  MergePlan plan;
  for (std::size_t i = 0; i < p.G_BMADLAR.size() && i < p.G_BMGIR.size(); ++i) {
    const std::string& name = p.G_BMADLAR[i];
    if (named(withValue, name)) {
      plan.taken.push_back(name);
    } else if (!hasValueOrLimit(p.G_BMGIR[i])) {
      continue;  // nothing to keep or remove
    } else if (named(keptNutrients, name) && !named(rowNames, name)) {
      plan.kept.push_back(name);
    } else {
      plan.removed.push_back(name);
    }
  }
  return plan;
}

// The question of a merge: the caller's text and, when the caller keeps nutrients, what
// happens to which nutrient.
std::string mergeQuestion(const HandoverTexts& texts, const MergePlan& plan) {
  std::string text = substituteQuestionText(texts);
  if (texts.keptNutrients.empty()) return text;
  text += "\n";
  if (!plan.taken.empty()) text += "\nNew limits from the model: " + joined(plan.taken) + ".";
  if (!plan.kept.empty()) {
    text += "\nLimits kept (the model sets no need for them): " + joined(plan.kept) + ".";
  }
  if (!plan.removed.empty()) text += "\nLimits removed: " + joined(plan.removed) + ".";
  return text;
}

// The fixed values and limits of the rows go to the nutrients of the same trimmed name; the
// caller's kept nutrients that no row names keep theirs; every other nutrient loses its fixed
// value and limits. False when the user answered No.
bool merge(ActiveProblem& p, const std::vector<RequirementRow>& rows, const HandoverTexts& texts) {
  int set = 0;
  for (const Row& row : p.G_BMGIR) set += hasValueOrLimit(row) ? 1 : 0;
  const MergePlan plan = mergePlan(p, rows, texts.keptNutrients);
  if (set != 0 && !askYesNo(mergeQuestion(texts, plan), kHandoverCaption)) return false;

  for (std::size_t i = 0; i < p.G_BMGIR.size(); ++i) {
    Row& row = p.G_BMGIR[i];
    if (row.size() < static_cast<std::size_t>(bm::UPPER + 1)) {
      row.resize(static_cast<std::size_t>(bm::UPPER + 1), kBlankCell);
    }
    if (i < p.G_BMADLAR.size() && named(plan.kept, p.G_BMADLAR[i])) continue;
    row[bm::FIXED] = row[bm::LOWER] = row[bm::UPPER] = kBlankCell;
  }
  for (const RequirementRow& req : rows) {
    const std::string name = rt::AllTrim(req[0]);
    for (std::size_t i = 0; i < p.G_BMADLAR.size() && i < p.G_BMGIR.size(); ++i) {
      if (p.G_BMADLAR[i] != name) continue;  // exact: "CA" does not fill "Ca"
      Row& row = p.G_BMGIR[i];
      row[bm::FIXED] = req[2];
      row[bm::LOWER] = req[3];
      row[bm::UPPER] = req[4];
      break;
    }
  }
  return true;
}

// The rows become the nutrient table; everything that belonged to the old nutrients and feeds
// goes, and every emptied section is marked for the next save. True when the problem had feeds.
bool replace(ActiveProblem& p, const std::vector<RequirementRow>& rows) {
  const bool hadFeeds = !p.G_YMADLAR.empty();
  p.G_BMADLAR.clear();
  p.G_BMBIRIM.clear();
  p.G_BMGIR.clear();
  for (const RequirementRow& req : rows) {
    Row row(req.begin(), req.end());
    row.resize(static_cast<std::size_t>(bm::CELLS), kBlankCell);
    p.G_BMGIR.push_back(std::move(row));
    p.G_BMADLAR.push_back(rt::AllTrim(req[0]));
    p.G_BMBIRIM.push_back(rt::AllTrim(req[1]));
  }
  p.G_YMADLAR.clear();
  p.G_YMGIR.clear();
  p.G_YMSTOKVY.clear();
  p.G_YMMANMIK.clear();
  p.G_BMOGIR.clear();
  p.G_GRPADLAR.clear();
  p.G_GRPGIR.clear();
  p.G_GRPMAT.clear();
  p.G_AKTMAT.assign(p.G_BMADLAR.size(), problem::Cells{});
  p.G_YMDEG = p.G_YMLSTDEG = p.G_YMMIKDEG = p.G_BMODEG = p.G_GRPDEG = p.G_MATDEG = true;
  return hadFeeds;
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
  if (pane) t.feedsNotice = "Add the feed ingredients again...";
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

std::string substituteQuestionText(const HandoverTexts& texts) {
  if (!texts.question.empty()) return texts.question;
  return texts.firstLine + "\n" + kSubstituteQuestion + "\n\n" + texts.noteLines;
}

std::optional<std::string> rowsNotTakenNotice(const std::vector<RequirementRow>& rows,
                                              const std::vector<std::string>& nutrients) {
  std::vector<std::string> missing;
  for (const RequirementRow& req : rows) {
    const std::string name = rt::AllTrim(req[0]);
    if (rowHasValue(req) && !named(nutrients, name) && !named(missing, name)) missing.push_back(name);
  }
  if (missing.empty()) return std::nullopt;
  return "These rows of the model found no nutrient of their name in the problem and were not "
         "taken over: " +
         joined(missing) +
         ".\nThe problem has no limit for them: add nutrients of these names, or set the "
         "limits of the matching nutrients by hand, before solving.";
}

bool handOverRequirements(const std::vector<RequirementRow>& rows,
                          const std::vector<std::string>& description, const HandoverTexts& texts) {
  // No rows would empty the whole problem in the replacement and clear every limit in the
  // merge: nothing is handed over.
  if (rows.empty()) return false;
  ActiveProblem& p = problem::activeProblem();
  bool feedsNotice = false;
  if (p.G_BMGIR.size() > 2 && p.G_BMADLAR.size() > 2) {
    if (!merge(p, rows, texts)) return false;
  } else {
    feedsNotice = replace(p, rows);
  }
  p.G_PRMDEG = true;
  p.G_ADESC = description;
  p.G_BMDEG = true;
  if (feedsNotice) infoBox(texts.feedsNotice, kHandoverCaption);
  if (auto notice = rowsNotTakenNotice(rows, p.G_BMADLAR)) warningBox(*notice, kHandoverCaption);
  return true;
}

bool handOverResult(const RequirementResult& result, const HandoverTexts& texts, bool keepNe) {
  if (!result.LDDEG || result.ABMREQM.empty()) return false;
  if (!handOverRequirements(result.ABMREQM, result.AANIDESC, texts)) return false;
  ActiveProblem& p = problem::activeProblem();
  if (!result.G_BITTIP.empty() && p.G_BITTIP != result.G_BITTIP) {
    p.G_BITTIP = result.G_BITTIP;
    p.G_BITDEG = true;
  }
  if (keepNe && result.NE) {
    p.G_NRCBC_NE = static_cast<float>(*result.NE);
    p.G_PRMDEG = true;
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
  const RequirementResult result = (*model)(1);
  if (!result.LDDEG || result.ABMREQM.empty()) {
    if (!rt::IsBlank(result.note)) warningBox(result.note);
    return EstimateOutcome::Cancelled;
  }
  return handOverResult(result, texts, keepNe) ? EstimateOutcome::HandedOver
                                                : EstimateOutcome::Refused;
}

}  // namespace vexa::entry
