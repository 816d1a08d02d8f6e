/*
 * Holds the state of the dairy cow description dialog and turns its choices and edit texts into
 * DairyCowInput. Typed changes are tracked per edit. Leaving an edit whose text was typed since it
 * was last left marks the description changed, as does a list or radio change. Save, Cancel and
 * closing all go through allEditsValid before doSave writes the exported codes and edit texts. The
 * insemination week must fall within the 41 weeks before the lactation week, or be 0.
 * dairyCowInput then parses the saved texts into the model's numbers.
 */
#include "models/inra/dairy_cow_dialog.h"

#include <algorithm>

#include "common/model_inputs.h"

#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"

namespace vexa::inra {

namespace {
// Sets the earliest insemination week allEditsValid accepts: up to 40 weeks before the lactation
// week.
constexpr double kGestationWeeks = 41;      // the longest pregnancy of a cow
// The upper bound of both the lactation and the insemination edits.
constexpr double kLastLactationWeek = 100;  // a long lactation of a cow not dried off
// Every edit must be filled.
constexpr const char* kEdits[] = {"ageEdit", "weightEdit", "conditionScoreEdit", "milkYieldEdit", "milkFatEdit",
                                  "milkProteinEdit", "lactationWeekEdit", "peakMilkYieldEdit", "inseminationEdit", "calfBirthWeightEdit"};
}  // namespace

// Each edit entry gives its name, label and the bounds of its range. For example, the age runs
// from 20 to 180 months.
DairyCowDescription::DairyCowDescription()
    : ModalLogic("LACTATING_COW_DLG"),
      // In the order of the screen: the left column top to bottom, then the right one.
      edits({{"ageEdit", "Age (month)", 1, 20, 180},
             {"weightEdit", "Weight (kg)", 1, 350, 1000},
             {"conditionScoreEdit", "Condition score (0-5)", 1, 0, 5},
             {"milkYieldEdit", "Milk yield (kg/day)", 1, 0, 80},
             {"milkFatEdit", "Milk fat (g/kg)", 1, 20, 70},
             {"milkProteinEdit", "Milk protein (g/kg)", 1, 20, 50},
             {"lactationWeekEdit", "Lactation (week)", 1, 0, kLastLactationWeek},
             {"peakMilkYieldEdit", "PMY (kg/day)", 1, 0, 80},
             {"inseminationEdit", "Insem./Graft. (Week)", 1, 0, kLastLactationWeek},
             {"calfBirthWeightEdit", "Calf birth weight (kg)", 1, 20, 70}},
            false) {
  // finishSetup's start values; weight, milk yield and lactation week start empty.
  edits.setText("ageEdit", " 40.0 ");
  // These texts are set after construction, so they are start values only and do not count as
  // changes.
  edits.setText("conditionScoreEdit", "2.5");
  edits.setText("calfBirthWeightEdit", " 42.0 ");
  edits.setText("inseminationEdit", " 13.0 ");
  edits.setText("peakMilkYieldEdit", " 45.0 ");
  edits.setText("milkFatEdit", " 38.0 ");
  edits.setText("milkProteinEdit", " 33.0 ");
}

const std::array<const char*, 2>& DairyCowDescription::parities() {
  static const std::array<const char*, 2> items = {"First birth", "More than one"};
  return items;
}

const std::array<const char*, 5>& DairyCowDescription::activities() {
  static const std::array<const char*, 5> items = {"In the barn: tied", "In the barn: free", "In the pasture: flat land",
                                                   "In the pasture: hilly/long distance",
                                                   "In the pasture: mountainous"};
  return items;
}

// A name is recorded once, however often it is typed in, until leave removes it.
const std::string& DairyCowDescription::editChanged(std::string_view name, std::string_view typed) {
  if (std::find(typedSinceLeft_.begin(), typedSinceLeft_.end(), name) == typedSinceLeft_.end())
    typedSinceLeft_.emplace_back(name);
  return edits.editChanged(name, typed);
}

// Only leaving an edit that was typed in since it was last left marks the description changed.
// Tabbing through an edit without typing changes nothing.
void DairyCowDescription::leave(std::string_view name) {
  // An edit left empty is neither rewritten nor counted as a change.
  if (edits.isEmpty(name)) return;
  // The edit's text is rewritten before the typed name is looked up. The rewrite happens even when
  // nothing was typed.
  edits.leave(name);
  const auto typed = std::find(typedSinceLeft_.begin(), typedSinceLeft_.end(), name);
  if (typed == typedSinceLeft_.end()) return;
  typedSinceLeft_.erase(typed);
  changed = true;
}

void DairyCowDescription::listSelectionChanged(int parityItem, int activityItem) {
  parity = parityItem;
  activity = activityItem;
  changed = true;
}

void DairyCowDescription::buttonClicked(bool lactatingChosen) {
  lactating = lactatingChosen;
  changed = true;
}

bool DairyCowDescription::allEditsValid() {
  if (!edits.check(kEdits)) return false;
  // An inseminated cow is pregnant from the insemination week to the lactation week, at most
  // the 41 weeks of a cow's gestation.
  const double week = edits.value("lactationWeekEdit"), insemination = edits.value("inseminationEdit");
  const double earliest = std::max(1.0, week - (kGestationWeeks - 1));
  // The check is skipped for 0, the value for a cow not inseminated. For example, lactation week
  // 50 gives earliest 10, so 8 is refused; lactation week 20 gives earliest 1.
  if (insemination > 0 && (insemination < earliest || insemination > week)) {
    // The refusal message states the range from earliest to the lactation week, with a sentence on
    // the 41-week rule added.
    const ModelInput range{"inseminationEdit", "Insem./Graft. (Week)", earliest, week};
    return edits.refuse("inseminationEdit", *refusedInput(range, edits.text("inseminationEdit")) +
                                           " The insemination lies within the lactation, at most 41 weeks back; a "
                                           "cow not inseminated has 0.");
  }
  return true;
}

void DairyCowDescription::doSave() {
  // Maps list indexes to model codes: parity 0 (first birth) becomes 1 and any other becomes 2.
  // Activity 0 to 4 becomes 1 to 5, and lactating becomes 1 with dry as 2.
  parityCode = parity == 0 ? 1 : 2;
  lactationState = lactating ? 1 : 2;
  activityLevel = activity + 1;
  // The model values are stored as trimmed edit texts, and dairyCowInput parses them later.
  cowAgeMonths = edits.trimmed("ageEdit");
  liveWeight = edits.trimmed("weightEdit");
  bodyConditionScore = edits.trimmed("conditionScoreEdit");
  milkYield = edits.trimmed("milkYieldEdit");
  peakMilkYield = edits.trimmed("peakMilkYieldEdit");
  milkFat = edits.trimmed("milkFatEdit");
  milkProtein = edits.trimmed("milkProteinEdit");
  lactationWeek = edits.trimmed("lactationWeekEdit");
  inseminationWeek = edits.trimmed("inseminationEdit");
  calfBirthWeight = edits.trimmed("calfBirthWeightEdit");
  dialogResult = 1;
  changed = false;
}

void DairyCowDescription::doCancel() {
  dialogResult = 0;
  changed = false;
}

// Returns false only when the user answers Yes and an edit fails its check, so the dialog stays
// open on that field. An unchanged description or a No discards and closes.
bool DairyCowDescription::askToSave() {
  if (!changed) {
    doCancel();
    return true;
  }
  if (!askYesNo(kSaveDescriptionQuestion, "Warning...")) {
    doCancel();
    return true;
  }
  if (!allEditsValid()) return false;
  doSave();
  return true;
}

bool DairyCowDescription::saveClicked() {
  if (!allEditsValid()) return false;
  doSave();
  return true;
}

bool DairyCowDescription::cancelClicked() {
  // A changed description always goes through the save question. An unchanged one closes at once
  // with result 0.
  if (changed) return askToSave();
  doCancel();
  return true;
}

bool DairyCowDescription::requestClose() { return askToSave(); }

DairyCowInput dairyCowInput(const DairyCowDescription& d) {
  DairyCowInput in;
  in.lactationState = d.lactationState;
  in.parityCode = d.parityCode;
  in.activityLevel = d.activityLevel;
  // Each saved text is parsed with rt::Val and narrowed to the model's float fields.
  const auto number = [](const std::string& text) { return static_cast<float>(rt::Val(text)); };
  in.liveWeight = number(d.liveWeight);
  in.cowAgeMonths = number(d.cowAgeMonths);
  in.bodyConditionScore = number(d.bodyConditionScore);
  in.milkYield = number(d.milkYield);
  in.peakMilkYield = number(d.peakMilkYield);
  in.milkFat = number(d.milkFat);
  in.milkProtein = number(d.milkProtein);
  in.lactationWeek = number(d.lactationWeek);
  in.inseminationWeek = number(d.inseminationWeek);
  in.calfBirthWeight = number(d.calfBirthWeight);
  return in;
}

}  // namespace vexa::inra
