/*
 * Reads a problem file's record image into an ActiveProblem. The constructor runs read() at once:
 * first the parameter items, whose nutrient system decides how feeds and nutrients are read, then
 * the feed, nutrient, ratio and group lists, the active matrix, the group membership, and for the
 * standard system the animal block. Each list takes one row from every record whose key field is
 * not blank, so lists of different lengths share the same records. Two process-wide hooks, the
 * name-matching dialog and the ready-matrix rebuild, are installed through static setters. The
 * check functions use the dialog to map names the reference matrix lacks, and they record removed
 * feeds so the group matrix later drops their cells.
 */
#include "problem/problem_reader.h"

#include <algorithm>

#include "common/nutrient_names.h"
#include "common/settings_store.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/units.h"
#include "problem/animal_block.h"
#include "problem/item_list.h"
#include "problem/problem_layout.h"

namespace vexa::problem {

namespace {

// Function-local static: every reader shares it, and it stays empty until setNameMatchDialog
// installs one.
NameMatchDialog& matchDialog() {
  static NameMatchDialog dialog;
  return dialog;
}

// Empty until setReadyMatrixRebuild installs one; readActiveMatrix calls it only when it is set.
ReadyMatrixRebuild& matrixRebuild() {
  static ReadyMatrixRebuild rebuild;
  return rebuild;
}

// The text of every cell the file does not store: kNumberWidth spaces.
const std::string kBlankCell(kNumberWidth, ' ');

// Asks the installed name-matching dialog among the choices the problem does not hold yet;
// without one, says which name the reference matrix lacks and cancels, so the open never fails
// without a word.
MatchAnswer askMatch(const std::string& caption, const std::string& kind, const std::string& name,
                     const std::vector<std::string>& choices, const std::vector<std::string>& taken,
                     const std::vector<std::string>& keys = {}) {
  // Without a dialog the warning is shown and a default-built answer is returned, which does not
  // carry a selection the callers accept.
  if (matchDialog()) return askMatchAmongFree(matchDialog(), caption, name, choices, taken, keys);
  warningBox("The " + kind + " \"" + rt::AllTrim(name) +
             "\" is not in the reference matrix, so the problem could not be opened.");
  return MatchAnswer{};
}

}  // namespace

MatchAnswer askMatchAmongFree(const NameMatchDialog& dialog, const std::string& caption,
                              const std::string& name, const std::vector<std::string>& choices,
                              const std::vector<std::string>& taken,
                              const std::vector<std::string>& keys) {
  // A choice is held when its key (keys[i] when given, else the choice text), trimmed, matches any
  // taken name by rt::sameKey or by sameNutrient on upper case. For example, with choices A, B, C
  // and B taken, the dialog sees A and C; picking index 1 (C) comes back as 2.
  std::vector<std::string> free;
  std::vector<int> position;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const std::string key = rt::AllTrim(i < keys.size() ? keys[i] : choices[i]);
    const bool held = std::any_of(taken.begin(), taken.end(), [&key](const std::string& t) {
      const std::string have = rt::AllTrim(t);
      return rt::sameKey(have, key) || sameNutrient(rt::Upper(have), rt::Upper(key));
    });
    if (held) continue;
    free.push_back(choices[i]);
    position.push_back(static_cast<int>(i));
  }
  MatchAnswer answer = dialog(caption, name, free);
  // Only an accepted selection inside the offered list is mapped back to its index in `choices`;
  // an accepted answer out of range becomes a default answer, and any other result passes through
  // unchanged.
  if (answer.result == 1 && answer.selected >= 0 && answer.selected < static_cast<int>(free.size())) {
    answer.selected = position[static_cast<std::size_t>(answer.selected)];
  } else if (answer.result == 1) {
    answer = MatchAnswer{};
  }
  return answer;
}

void ProblemReader::setNameMatchDialog(NameMatchDialog dialog) {
  matchDialog() = std::move(dialog);
}

void ProblemReader::setReadyMatrixRebuild(ReadyMatrixRebuild rebuild) {
  matrixRebuild() = std::move(rebuild);
}

// Keeps pointers to the image and the target, so both must outlive the reader; reading happens
// here, and readStatus and omissionNotice are final once construction ends.
ProblemReader::ProblemReader(const RecordImage& image, ActiveProblem& target, bool readyMatrix)
    : image_(&image), p_(&target), readyMatrix_(readyMatrix) {
  read();
}

// One text per record, in record order, including blank and marker records, so that record indices
// such as bitMarker_ still point at the right texts.
std::vector<std::string> ProblemReader::column() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(image_->count()));
  for (long r = 0; r < image_->count(); ++r) texts.push_back(value(r, fld::kFeedNutrientMatrixField));
  return texts;
}

void ProblemReader::read() {
  // Set before the steps run; only a failed matrix step turns it to 0.
  readStatus = 1;
  readParameters();
  // A file of an early version read before any problem chose a nutrient system: such files
  // all belong to the standard system.
  if (p_->nutrientSystem != kStandardSystem && p_->nutrientSystem != kInraSystem) {
    p_->nutrientSystem = kStandardSystem;
  }
  readFeedEntry();
  readNutrientEntry();
  readRatioEntry();
  readGroupEntry();
  // A failure stops before group membership and the animal block, leaving the target partly read;
  // the reader on the open file then keeps its copy away from the active problem.
  if (!readActiveMatrix()) {
    readStatus = 0;
    return;
  }
  readGroupMembership();
  std::string why;
  // readAnimalBlock starts from bitMarker_, which readGroupMembership sets, so the order of these
  // two calls matters; a failure here only leaves a notice, and readStatus stays 1.
  if (p_->nutrientSystem == kStandardSystem && !readAnimalBlock(column(), bitMarker_, *p_, &why)) {
    omissionNotice = "The animal description was not read: " + why + ".";
  }
}

void ProblemReader::readParameters() {
  std::vector<std::string> items;
  // The parameter items are the record right after the first kPrmMarker record; with no marker, or
  // a marker in the last record, the list stays empty.
  for (long r = 0; r < image_->count(); ++r) {
    if (rt::AllTrim(value(r, fld::kFeedNutrientMatrixField)) == kPrmMarker) {
      if (r + 1 < image_->count()) items = splitItems(value(r + 1, fld::kFeedNutrientMatrixField));
      break;
    }
  }
  takeParameterItems(items);
}

void ProblemReader::takeParameterItems(const std::vector<std::string>& items) {
  const std::size_t n = items.size();
  // With fewer than six items read, the target keeps the parameterItems it already held.
  if (n >= 6) p_->parameterItems.assign(items.begin(), items.begin() + 6);
  // Without a parameter list of six items there is no saved cost or total to take.
  p_->savedSolutionCost = 0;
  p_->savedSolutionTotal = 0;
  // Cost is item 4 and total is item 5 (zero-based), taken from whatever parameterItems now holds;
  // a blank item leaves 0.
  if (p_->parameterItems.size() >= 6) {
    if (!rt::IsBlank(p_->parameterItems[4])) p_->savedSolutionCost = rt::Val(p_->parameterItems[4]);
    if (!rt::IsBlank(p_->parameterItems[5])) p_->savedSolutionTotal = rt::Val(p_->parameterItems[5]);
  }
  // Item 6 is the entry mode: "1" means air dry and "2" means dry matter. Anything else falls back
  // to air dry and is flagged as changed so that the next save writes it; with fewer than seven
  // items, the mode stays as it was.
  if (n >= 7) {
    const std::string mode = rt::AllTrim(items[6]);
    if (mode == "1" || mode == "2") {
      p_->entryMode = mode == "1" ? kAirDry : kDryMatter;
    } else {
      p_->entryMode = kAirDry;
      p_->entryModeChanged = true;
    }
  }
  if (n >= 8) {
    const std::string system = rt::AllTrim(items[7]);
    std::size_t descFrom = 0;
    // In the current layout, item 7 is the system code, item 8 the NE value (taken only for the
    // standard system), and the description follows from item 9.
    if (system == "1" || system == "2") {
      p_->nutrientSystem = system == "1" ? kStandardSystem : kInraSystem;
      if (n >= 9 && p_->nutrientSystem == kStandardSystem) {
        p_->nrcBeefNe = static_cast<float>(rt::Val(items[8]));
      }
      descFrom = 9;
    } else {
      // Earlier layout: item 8 is the NE value and there is no nutrient-system item.
      p_->nutrientSystem = kStandardSystem;
      const double ne = rt::Val(items[7]);
      // An NE of exactly 1 or 2 is not taken, and nrcBeefNe keeps its earlier value.
      if (ne != 1.0 && ne != 2.0) p_->nrcBeefNe = static_cast<float>(ne);
      descFrom = 8;
    }
    // The min keeps the start inside the list: for example, eight items with system "1" give
    // descFrom 9, clipped to 8, so no description lines.
    p_->animalDescriptionLines.assign(items.begin() + static_cast<long>(std::min(descFrom, n)), items.end());
  }
}

void ProblemReader::readFeedEntry() {
  ActiveProblem& p = *p_;
  p.feedInStock.clear();
  p.feedEntry.clear();
  p.feedNames.clear();
  p.manualFeedAmounts.clear();
  const bool hasCode = image_->hasField(fld::kInraFeedCodeField);
  // Only the first record's code is checked; a code there switches a standard problem to INRA and
  // flags the parameters, so that the next save writes the new system.
  if (hasCode && image_->count() > 0 && !rt::IsBlank(value(0, fld::kInraFeedCodeField)) &&
      p.nutrientSystem == kStandardSystem) {
    p.nutrientSystem = kInraSystem;
    p.parametersChanged = true;
  }
  const bool hasStock = image_->hasField(fld::kFeedInStockField);
  const bool hasSaved = image_->hasField(fld::kFeedSavedSolutionField);
  const bool hasAvailable = image_->hasField(fld::kFeedManualSolutionField);
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kFeedNameField);
    if (rt::IsBlank(name)) continue;
    Row row(feedCell::CELLS, kBlankCell);
    // An INRA feed is shown as its code, a dash and its trimmed name, while feedNames keeps the
    // code alone; other feeds keep their right-trimmed name padded to kFeedNameWidth.
    if (p.nutrientSystem == kInraSystem && hasCode) {
      const std::string code = rt::AllTrim(value(r, fld::kInraFeedCodeField));
      p.feedNames.push_back(code);
      row[feedCell::NAME] = code + "-" + rt::AllTrim(name);
    } else {
      p.feedNames.push_back(rt::AllTrim(name));
      row[feedCell::NAME] = padToWidth(rt::RTrim(name), kFeedNameWidth);
    }
    // Without the stock field every feed counts as in stock; with it, only "T" does.
    p.feedInStock.push_back(hasStock ? value(r, fld::kFeedInStockField) == "T" : true);
    row[feedCell::PRICE] = value(r, fld::kFeedPriceField);
    row[feedCell::FIXED] = value(r, fld::kFeedFixedField);
    row[feedCell::LOWER] = value(r, fld::kFeedLowerLimitField);
    row[feedCell::UPPER] = value(r, fld::kFeedUpperLimitField);
    // Cells whose fields an older file lacks stay blank.
    if (hasSaved) row[feedCell::SAVED] = value(r, fld::kFeedSavedSolutionField);
    if (hasAvailable) row[feedCell::AVAILABLE] = value(r, fld::kFeedManualSolutionField);
    p.feedEntry.push_back(std::move(row));
    // Pushed once per feed, so manualFeedAmounts, feedInStock, feedNames and feedEntry stay
    // parallel by index.
    p.manualFeedAmounts.push_back(value(r, fld::kFeedManualAmountField));
  }
}

// Cells the section does not name, including the solution cell, stay blank.
Row ProblemReader::listRow(long rec, const ListSection& section) const {
  Row row(nutrientCell::READ_CELLS, kBlankCell);  // nutrient, ratio and group rows all have 11 cells
  for (const auto& c : section.cells) row[static_cast<std::size_t>(c.cell)] = value(rec, c.field);
  if (image_->hasField(section.savedField)) {
    row[static_cast<std::size_t>(section.savedCell)] = value(rec, section.savedField);
  }
  return row;
}

void ProblemReader::readNutrientEntry() {
  ActiveProblem& p = *p_;
  p.nutrientEntry.clear();
  p.nutrientNames.clear();
  p.nutrientUnits.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kNutrientNameField);
    if (rt::IsBlank(name)) continue;
    p.nutrientNames.push_back(rt::AllTrim(name));
    // The unit is converted by perDayUnit once; the same text goes into nutrientUnits and, padded
    // to kNumberWidth, into the row's unit cell.
    const std::string unit = perDayUnit(value(r, fld::kNutrientUnitsField));
    p.nutrientUnits.push_back(unit);
    Row row = listRow(r, nutrientSection());
    row[nutrientCell::UNIT] = padToWidth(unit, kNumberWidth);
    p.nutrientEntry.push_back(std::move(row));
  }
  if (p.nutrientSystem == kStandardSystem) checkDryMatterRatio();
}

// Finds names by exact, case-sensitive match on the trimmed list. For example, names KM and KMT
// become DM and DMI; KMO is preferred over KM when both are present.
void ProblemReader::checkDryMatterRatio() {
  ActiveProblem& p = *p_;
  auto find = [&](const char* name) {
    for (std::size_t i = 0; i < p.nutrientNames.size(); ++i) {
      if (p.nutrientNames[i] == name) return static_cast<int>(i);
    }
    return -1;
  };
  auto rename = [&](int i, const char* name) {
    if (i < 0) return;
    p.nutrientNames[static_cast<std::size_t>(i)] = name;
    p.nutrientEntry[static_cast<std::size_t>(i)][nutrientCell::NAME] = padToWidth(name, kNutrientNameWidth);
  };
  // Only a missing reserved name is taken over from its old one, so no name appears twice.
  if (find("DM") < 0) rename(find("KMO") >= 0 ? find("KMO") : find("KM"), "DM");
  if (find("DMI") < 0) rename(find("KMT"), "DMI");
}

void ProblemReader::readRatioEntry() {
  p_->ratioEntry.clear();
  for (long r = 0; r < image_->count(); ++r) {
    // A ratio row needs both its numerator and its denominator; records with either one blank are
    // skipped.
    if (rt::IsBlank(value(r, fld::kRatioNumeratorField)) || rt::IsBlank(value(r, fld::kRatioDenominatorField))) continue;
    p_->ratioEntry.push_back(listRow(r, ratioSection()));
  }
}

void ProblemReader::readGroupEntry() {
  p_->groupNames.clear();
  p_->groupEntry.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kGroupNameField);
    if (rt::IsBlank(name)) continue;
    p_->groupNames.push_back(rt::AllTrim(name));
    p_->groupEntry.push_back(listRow(r, groupSection()));
  }
}

bool ProblemReader::readActiveMatrix() {
  // The rebuild replaces parsing only when this reader allows it, the setting is on and a hook is
  // installed; its result becomes this step's result. The conversion passes false, so it always
  // parses.
  if (readyMatrix_ && settings().useReadyMatrix && matrixRebuild()) return matrixRebuild()(*this, *p_);
  p_->activeMatrix.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& text = value(r, fld::kFeedNutrientMatrixField);
    if (rt::IsBlank(text)) continue;
    // Matrix rows are the non-blank column texts before the first kPrmMarker record.
    if (rt::AllTrim(text) == kPrmMarker) break;
    p_->activeMatrix.push_back(splitItems(text));
  }
  return true;
}

void ProblemReader::readGroupMembership() {
  p_->groupMembership.clear();
  long r = 0;
  while (r < image_->count() && rt::AllTrim(value(r, fld::kFeedNutrientMatrixField)) != kGroupMarker) ++r;
  for (++r; r < image_->count(); ++r) {
    const std::string& text = value(r, fld::kFeedNutrientMatrixField);
    if (rt::IsBlank(text)) continue;
    if (rt::AllTrim(text) == kBitMarker) break;
    p_->groupMembership.push_back(splitItems(text));
  }
  // bitMarker_ is the record index of the BIT marker, or count when there is none.
  bitMarker_ = static_cast<std::size_t>(std::min(r, image_->count()));
  // Feeds the matching step removed before this matrix was read lose their cells here too.
  for (int feed : removedFeeds_) p_->removeGroupMatrixColumn(feed);
}

// Returns 2 when the feed was removed, 1 when it was renamed, and 0 on a cancel or an unusable
// answer. For INRA, the offered labels and refKeys must line up index for index, since the
// selection must fall inside both.
int ProblemReader::checkFeedKey(const std::vector<std::string>& refKeys, const std::string& key,
                                int feed) {
  ActiveProblem& p = *p_;
  const bool inra = p.nutrientSystem == kInraSystem;
  const auto& choices = inra ? inraLabels_ : refKeys;
  const MatchAnswer answer =
      askMatch("Feed Ingredients Matching", "feed ingredient", key, choices, p.feedNames, refKeys);
  if (answer.result == 2) {
    p.removeFeedAt(feed);
    removedFeeds_.push_back(feed);
    return 2;
  }
  if (answer.result != 1 || answer.selected < 0 ||
      answer.selected >= static_cast<int>(choices.size()) ||
      answer.selected >= static_cast<int>(refKeys.size()) || feed < 0 ||
      feed >= static_cast<int>(p.feedNames.size())) {
    // A cancel clears the feed-side change flags; the returned 0 tells the caller that no mapping
    // was made.
    p.feedChanged = p.feedListChanged = p.matChanged = p.groupChanged = p.feedAmountChanged = false;
    return 0;
  }
  const auto k = static_cast<std::size_t>(answer.selected);
  const auto f = static_cast<std::size_t>(feed);
  // feedNames take the reference key; the shown name cell takes the INRA label or the key, each
  // padded to its width.
  p.feedNames[f] = refKeys[k];
  p.feedEntry[f][feedCell::NAME] =
      inra ? padToWidth(inraLabels_[k], kInraFeedNameWidth) : padToWidth(refKeys[k], kFeedNameWidth);
  p.feedChanged = true;
  return 1;
}

int ProblemReader::checkNutrientName(const std::vector<std::string>& refNames,
                                const std::string& name, int nutrient) {
  ActiveProblem& p = *p_;
  const MatchAnswer answer = askMatch("Nutrient Matching", "nutrient", name, refNames, p.nutrientNames);
  if (answer.result == 2) {
    p.removeNutrientAt(nutrient);
    // Ratios are removed by the nutrient's name as read from the file, before any renaming.
    p.deleteRatiosOfNutrient(name);
    return 2;
  }
  if (answer.result != 1 || answer.selected < 0 ||
      answer.selected >= static_cast<int>(refNames.size()) || nutrient < 0 ||
      nutrient >= static_cast<int>(p.nutrientNames.size())) {
    p.nutrientChanged = p.ratioChanged = p.matChanged = false;
    return 0;
  }
  const std::string& newName = refNames[static_cast<std::size_t>(answer.selected)];
  p.nutrientNames[static_cast<std::size_t>(nutrient)] = newName;
  p.nutrientEntry[static_cast<std::size_t>(nutrient)][nutrientCell::NAME] = padToWidth(newName, kNutrientNameWidth);
  const std::string old = rt::AllTrim(name);
  // Each ratio row is tested on its numerator first, and on its denominator only when the
  // numerator does not match the old name.
  for (Row& r : p.ratioEntry) {
    if (rt::sameKey(r[ratioCell::NUMERATOR], old)) {
      r[ratioCell::NUMERATOR] = padToWidth(newName, kNutrientNameWidth);
    } else if (rt::sameKey(r[ratioCell::DENOMINATOR], old)) {
      r[ratioCell::DENOMINATOR] = padToWidth(newName, kNutrientNameWidth);
    }
  }
  p.nutrientChanged = p.ratioChanged = true;
  return 1;
}

}  // namespace vexa::problem
