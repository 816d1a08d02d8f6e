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

NameMatchDialog& matchDialog() {
  static NameMatchDialog dialog;
  return dialog;
}

ReadyMatrixRebuild& matrixRebuild() {
  static ReadyMatrixRebuild rebuild;
  return rebuild;
}

const std::string kBlank11(kNumberWidth, ' ');

// Asks the installed name-matching dialog among the choices the problem does not hold yet;
// without one, says which name the reference matrix lacks and cancels, so the open never fails
// without a word.
MatchAnswer askMatch(const std::string& caption, const std::string& kind, const std::string& name,
                     const std::vector<std::string>& choices, const std::vector<std::string>& taken,
                     const std::vector<std::string>& keys = {}) {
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

ProblemReader::ProblemReader(const RecordImage& image, ActiveProblem& target, bool readyMatrix)
    : image_(&image), p_(&target), readyMatrix_(readyMatrix) {
  read();
}

std::vector<std::string> ProblemReader::column() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(image_->count()));
  for (long r = 0; r < image_->count(); ++r) texts.push_back(value(r, fld::kFeedNutrientMatrixField));
  return texts;
}

void ProblemReader::read() {
  IRET = 1;
  PRMSOKU();
  // A file of an early version read before any problem chose a nutrient system: such files
  // all belong to the standard system.
  if (p_->G_BMSISTEM != kStandardSystem && p_->G_BMSISTEM != kInraSystem) {
    p_->G_BMSISTEM = kStandardSystem;
  }
  YMGIROKU();
  BMGIROKU();
  BMOGIROKU();
  GRPGIROKU();
  if (!AKTMATOKU()) {
    IRET = 0;
    return;
  }
  GRPMATOKU();
  std::string why;
  if (p_->G_BMSISTEM == kStandardSystem && !BITGIROKU(column(), bitMarker_, *p_, &why)) {
    NOTICE = "The animal description was not read: " + why + ".";
  }
}

void ProblemReader::PRMSOKU() {
  std::vector<std::string> items;
  for (long r = 0; r < image_->count(); ++r) {
    if (rt::AllTrim(value(r, fld::kFeedNutrientMatrixField)) == kPrmMarker) {
      if (r + 1 < image_->count()) items = splitItems(value(r + 1, fld::kFeedNutrientMatrixField));
      break;
    }
  }
  GETPRMSADESC(items);
}

void ProblemReader::GETPRMSADESC(const std::vector<std::string>& items) {
  const std::size_t n = items.size();
  if (n >= 6) p_->G_PRMS.assign(items.begin(), items.begin() + 6);
  // Without a parameter list of six items there is no saved cost or total to take.
  p_->G_KCOZMAL = 0;
  p_->G_KCOZTOP = 0;
  if (p_->G_PRMS.size() >= 6) {
    if (!rt::IsBlank(p_->G_PRMS[4])) p_->G_KCOZMAL = rt::Val(p_->G_PRMS[4]);
    if (!rt::IsBlank(p_->G_PRMS[5])) p_->G_KCOZTOP = rt::Val(p_->G_PRMS[5]);
  }
  if (n >= 7) {
    const std::string mode = rt::AllTrim(items[6]);
    if (mode == "1" || mode == "2") {
      p_->G_GIRMOD = mode == "1" ? kAirDry : kDryMatter;
    } else {
      p_->G_GIRMOD = kAirDry;
      p_->G_GMODDEG = true;
    }
  }
  if (n >= 8) {
    const std::string system = rt::AllTrim(items[7]);
    std::size_t descFrom = 0;
    if (system == "1" || system == "2") {
      p_->G_BMSISTEM = system == "1" ? kStandardSystem : kInraSystem;
      if (n >= 9 && p_->G_BMSISTEM == kStandardSystem) {
        p_->G_NRCBC_NE = static_cast<float>(rt::Val(items[8]));
      }
      descFrom = 9;
    } else {
      // Earlier layout: item 8 is the NE value and there is no nutrient-system item.
      p_->G_BMSISTEM = kStandardSystem;
      const double ne = rt::Val(items[7]);
      if (ne != 1.0 && ne != 2.0) p_->G_NRCBC_NE = static_cast<float>(ne);
      descFrom = 8;
    }
    p_->G_ADESC.assign(items.begin() + static_cast<long>(std::min(descFrom, n)), items.end());
  }
}

void ProblemReader::YMGIROKU() {
  ActiveProblem& p = *p_;
  p.G_YMSTOKVY.clear();
  p.G_YMGIR.clear();
  p.G_YMADLAR.clear();
  p.G_YMMANMIK.clear();
  const bool hasCode = image_->hasField(fld::kInraFeedCodeField);
  if (hasCode && image_->count() > 0 && !rt::IsBlank(value(0, fld::kInraFeedCodeField)) &&
      p.G_BMSISTEM == kStandardSystem) {
    p.G_BMSISTEM = kInraSystem;
    p.G_PRMDEG = true;
  }
  const bool hasStock = image_->hasField(fld::kFeedInStockField);
  const bool hasSaved = image_->hasField(fld::kFeedSavedSolutionField);
  const bool hasAvailable = image_->hasField(fld::kFeedManualSolutionField);
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kFeedNameField);
    if (rt::IsBlank(name)) continue;
    Row row(feed2::CELLS, kBlank11);
    if (p.G_BMSISTEM == kInraSystem && hasCode) {
      const std::string code = rt::AllTrim(value(r, fld::kInraFeedCodeField));
      p.G_YMADLAR.push_back(code);
      row[feed2::NAME] = code + "-" + rt::AllTrim(name);
    } else {
      p.G_YMADLAR.push_back(rt::AllTrim(name));
      row[feed2::NAME] = padToWidth(rt::RTrim(name), kFeedNameWidth);
    }
    p.G_YMSTOKVY.push_back(hasStock ? value(r, fld::kFeedInStockField) == "T" : true);
    row[feed2::PRICE] = value(r, fld::kFeedPriceField);
    row[feed2::FIXED] = value(r, fld::kFeedFixedField);
    row[feed2::LOWER] = value(r, fld::kFeedLowerLimitField);
    row[feed2::UPPER] = value(r, fld::kFeedUpperLimitField);
    if (hasSaved) row[feed2::SAVED] = value(r, fld::kFeedSavedSolutionField);
    if (hasAvailable) row[feed2::AVAILABLE] = value(r, fld::kFeedManualSolutionField);
    p.G_YMGIR.push_back(std::move(row));
    p.G_YMMANMIK.push_back(value(r, fld::kFeedManualAmountField));
  }
}

Row ProblemReader::listRow(long rec, const ListSection& section) const {
  Row row(nutrient2::READ_CELLS, kBlank11);  // nutrient, ratio and group rows all have 11 cells
  for (const auto& c : section.cells) row[static_cast<std::size_t>(c.cell)] = value(rec, c.field);
  if (image_->hasField(section.savedField)) {
    row[static_cast<std::size_t>(section.savedCell)] = value(rec, section.savedField);
  }
  return row;
}

void ProblemReader::BMGIROKU() {
  ActiveProblem& p = *p_;
  p.G_BMGIR.clear();
  p.G_BMADLAR.clear();
  p.G_BMBIRIM.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kNutrientNameField);
    if (rt::IsBlank(name)) continue;
    p.G_BMADLAR.push_back(rt::AllTrim(name));
    const std::string unit = perDayUnit(value(r, fld::kNutrientUnitsField));
    p.G_BMBIRIM.push_back(unit);
    Row row = listRow(r, nutrientSection());
    row[nutrient2::UNIT] = padToWidth(unit, kNumberWidth);
    p.G_BMGIR.push_back(std::move(row));
  }
  if (p.G_BMSISTEM == kStandardSystem) KMOCONTROL();
}

void ProblemReader::KMOCONTROL() {
  ActiveProblem& p = *p_;
  auto find = [&](const char* name) {
    for (std::size_t i = 0; i < p.G_BMADLAR.size(); ++i) {
      if (p.G_BMADLAR[i] == name) return static_cast<int>(i);
    }
    return -1;
  };
  auto rename = [&](int i, const char* name) {
    if (i < 0) return;
    p.G_BMADLAR[static_cast<std::size_t>(i)] = name;
    p.G_BMGIR[static_cast<std::size_t>(i)][nutrient2::NAME] = padToWidth(name, kNutrientNameWidth);
  };
  // Only a missing reserved name is taken over from its old one, so no name appears twice.
  if (find("DM") < 0) rename(find("KMO") >= 0 ? find("KMO") : find("KM"), "DM");
  if (find("DMI") < 0) rename(find("KMT"), "DMI");
}

void ProblemReader::BMOGIROKU() {
  p_->G_BMOGIR.clear();
  for (long r = 0; r < image_->count(); ++r) {
    if (rt::IsBlank(value(r, fld::kRatioNumeratorField)) || rt::IsBlank(value(r, fld::kRatioDenominatorField))) continue;
    p_->G_BMOGIR.push_back(listRow(r, ratioSection()));
  }
}

void ProblemReader::GRPGIROKU() {
  p_->G_GRPADLAR.clear();
  p_->G_GRPGIR.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& name = value(r, fld::kGroupNameField);
    if (rt::IsBlank(name)) continue;
    p_->G_GRPADLAR.push_back(rt::AllTrim(name));
    p_->G_GRPGIR.push_back(listRow(r, groupSection()));
  }
}

bool ProblemReader::AKTMATOKU() {
  if (readyMatrix_ && settings().G_HAZIRMAT && matrixRebuild()) return matrixRebuild()(*this, *p_);
  p_->G_AKTMAT.clear();
  for (long r = 0; r < image_->count(); ++r) {
    const std::string& text = value(r, fld::kFeedNutrientMatrixField);
    if (rt::IsBlank(text)) continue;
    if (rt::AllTrim(text) == kPrmMarker) break;
    p_->G_AKTMAT.push_back(splitItems(text));
  }
  return true;
}

void ProblemReader::GRPMATOKU() {
  p_->G_GRPMAT.clear();
  long r = 0;
  while (r < image_->count() && rt::AllTrim(value(r, fld::kFeedNutrientMatrixField)) != kGrupMarker) ++r;
  for (++r; r < image_->count(); ++r) {
    const std::string& text = value(r, fld::kFeedNutrientMatrixField);
    if (rt::IsBlank(text)) continue;
    if (rt::AllTrim(text) == kBitMarker) break;
    p_->G_GRPMAT.push_back(splitItems(text));
  }
  bitMarker_ = static_cast<std::size_t>(std::min(r, image_->count()));
  // Feeds the matching step removed before this matrix was read lose their cells here too.
  for (int feed : removedFeeds_) p_->DELGMATCOL(feed);
}

int ProblemReader::CHCKYMNAMES(const std::vector<std::string>& refKeys, const std::string& key,
                                int feed) {
  ActiveProblem& p = *p_;
  const bool inra = p.G_BMSISTEM == kInraSystem;
  const auto& choices = inra ? inraLabels_ : refKeys;
  const MatchAnswer answer =
      askMatch("Feed Ingredients Matching", "feed ingredient", key, choices, p.G_YMADLAR, refKeys);
  if (answer.result == 2) {
    p.removeFeedAt(feed);
    removedFeeds_.push_back(feed);
    return 2;
  }
  if (answer.result != 1 || answer.selected < 0 ||
      answer.selected >= static_cast<int>(choices.size()) ||
      answer.selected >= static_cast<int>(refKeys.size()) || feed < 0 ||
      feed >= static_cast<int>(p.G_YMADLAR.size())) {
    p.G_YMDEG = p.G_YMLSTDEG = p.G_MATDEG = p.G_GRPDEG = p.G_YMMIKDEG = false;
    return 0;
  }
  const auto k = static_cast<std::size_t>(answer.selected);
  const auto f = static_cast<std::size_t>(feed);
  p.G_YMADLAR[f] = refKeys[k];
  p.G_YMGIR[f][feed2::NAME] =
      inra ? padToWidth(inraLabels_[k], kInraFeedNameWidth) : padToWidth(refKeys[k], kFeedNameWidth);
  p.G_YMDEG = true;
  return 1;
}

int ProblemReader::CHCKBMNAMES(const std::vector<std::string>& refNames,
                                const std::string& name, int nutrient) {
  ActiveProblem& p = *p_;
  const MatchAnswer answer = askMatch("Nutrient Matching", "nutrient", name, refNames, p.G_BMADLAR);
  if (answer.result == 2) {
    p.removeNutrientAt(nutrient);
    p.ORANIDASIL2(name);
    return 2;
  }
  if (answer.result != 1 || answer.selected < 0 ||
      answer.selected >= static_cast<int>(refNames.size()) || nutrient < 0 ||
      nutrient >= static_cast<int>(p.G_BMADLAR.size())) {
    p.G_BMDEG = p.G_BMODEG = p.G_MATDEG = false;
    return 0;
  }
  const std::string& newName = refNames[static_cast<std::size_t>(answer.selected)];
  p.G_BMADLAR[static_cast<std::size_t>(nutrient)] = newName;
  p.G_BMGIR[static_cast<std::size_t>(nutrient)][nutrient2::NAME] = padToWidth(newName, kNutrientNameWidth);
  const std::string old = rt::AllTrim(name);
  for (Row& r : p.G_BMOGIR) {
    if (rt::sameKey(r[ratio2::NUMERATOR], old)) {
      r[ratio2::NUMERATOR] = padToWidth(newName, kNutrientNameWidth);
    } else if (rt::sameKey(r[ratio2::DENOMINATOR], old)) {
      r[ratio2::DENOMINATOR] = padToWidth(newName, kNutrientNameWidth);
    }
  }
  p.G_BMDEG = p.G_BMODEG = true;
  return 1;
}

}  // namespace vexa::problem
