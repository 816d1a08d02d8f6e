/*
 * Sets up the two INRA feed forms and the numbering of INRA feed codes. Codes are treated as a
 * two-character prefix followed by a number. nextInraFeedCode finds the first run of rows with a
 * prefix and follows its last code, and nextFreeCode steps on until no row has the code. The
 * new-feed form drives its group list, detail fields and proposed code from the feed type and
 * group combos. The existing-feed form reads its keys from the selected row, and on Save As hands
 * over a fresh code numbered from the feed's own.
 */
#include "matrices/inra_feed_forms.h"

#include "matrices/inra_feed_groups.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

// The fields follow FeedFormClass in order: 4-digit KOD, 2 decimals for rows without a definition,
// dry-matter row "DM", and at least 4 written decimals. The new form's Save As question is empty
// because saveAsClicked refuses new-feed forms.
const FeedFormClass kInraNewFeedWriteDialog = {"FEED_WRITE_INRA_NEW_DDLG", MatrixKind::Inra, true, 4, 2, "DM", 4,
                                             kNoDryMatter, kFeedItemChanged, ""};
const FeedFormClass kInraFeedWriteDialog = {
    "FEED_WRITE_INRA_DDLG", MatrixKind::Inra, false, 4, 2, "DM", 4, "Dry Matter ratio (% DM) was not entered...",
    kFeedItemChanged, "Feed ingredient content will be recorded differently...\n\nDo you confirm?"};

namespace {

using R = FeedFormResult;

constexpr const char* kNotSelected = "Feed Type/Group has not been selected yet...";

// KeyField initialisers run control, hand-over member, number decimals, trimmed, typing limit. The
// two combos hand nothing over directly; the group is filled in by completeHandOver. Only
// priceEdit is a number, with 2 decimals.
std::vector<KeyField> inraKeys(bool newFeed) {
  std::vector<KeyField> keys;
  if (newFeed) {
    keys = {{"feedTypeCombo"}, {"groupCombo"}, {"feedNameEdit", &R::formReferenceFeedName, -1, true, 30},
            {"feedIngredientCodeEdit", &R::formInraFeedCode}};
  } else {
    keys = {{"feedCodeEdit", &R::formInraFeedCode}, {"groupEdit", &R::formInraGroup, -1, true, 20},
            {"feedNameEdit", &R::formReferenceFeedName, -1, true, 30}};
  }
  keys.push_back({"cutPreservationEdit", &R::formInraCutPreservation, -1, true, 48});
  keys.push_back({"growthPhaseEdit", &R::formInraGrowthPhase, -1, true, 35});
  keys.push_back({"growthPhaseDetailsEdit", &R::formInraGrowthPhaseDetails, -1, true, 40});
  keys.push_back({"priceEdit", &R::formInraPrice, 2, true, 8});
  return keys;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// Codes are compared trimmed.
std::string codeAt(const MatrixStore& store, long row) { return rt::AllTrim(rowText(store, row, "INR_FKOD")); }

// The next code after `code` that no row has.
std::string nextFreeCode(const MatrixStore& store, std::string code) {
  do {
    code = nextInraCode(code);
  } while (inraCodeTaken(store, code));
  return code;
}

}  // namespace

// For example, "AB0012" gives prefix "AB" and number "0012". At most two leading zeros are
// stripped, leaving "12", so 13 comes back with the two zeros: "AB0013".
std::string nextInraCode(std::string_view code) {
  const std::string prefix = rt::Left(code, 2);
  std::string number = rt::SubStr(code, 3);
  int removed = 0;
  while (removed < 2 && !number.empty() && number.front() == '0') {
    number.erase(0, 1);
    ++removed;
  }
  const long next = static_cast<long>(rt::Val(number)) + 1;
  return prefix + std::string(static_cast<std::size_t>(removed), '0') + std::to_string(next);
}

bool inraCodeTaken(const MatrixStore& store, std::string_view code) {
  for (long r = 1; r <= store.rowCount(); ++r) {
    if (codeAt(store, r) == code) return true;
  }
  return false;
}

std::string nextInraFeedCode(const MatrixStore& store, std::string_view prefix) {
  if (prefix.empty()) return {};
  const long rows = store.rowCount();
  long r = 1;
  while (r <= rows && !startsWith(codeAt(store, r), prefix)) ++r;
  // With no row using the prefix yet, numbering starts at prefix + "0010".
  if (r > rows) return std::string(prefix) + "0010";
  // Only the first unbroken run of the prefix counts; its last code is followed.
  while (r < rows && startsWith(codeAt(store, r + 1), prefix)) ++r;
  // Codes after that last one that are already in use elsewhere are skipped.
  return nextFreeCode(store, codeAt(store, r));
}

bool giveTypedFeedItsCode(MatrixStore& store, long row) {
  ArrayServer& s = store.server();
  const int code = s.fieldPos("INR_FKOD");
  // Returns false when the store lacks INR_FKOD, the row is out of range or already has a code,
  // the group gives no prefix, or the next code is wider than the field.
  if (!code || row < 1 || row > s.recCount() || !codeAt(store, row).empty()) return false;
  const std::string prefix = inraPlaceOf(rowText(store, row, "GRUBU"), "");
  if (prefix.empty()) return false;
  const std::string next = nextInraFeedCode(store, prefix);
  if (rt::Len(next) > s.fieldLen(code)) return false;
  // Through the row buffer, so that an edit pending on the row cannot write over the code.
  s.commit();
  // The current record is remembered, so the grid's position is restored after the write.
  const long was = s.recNo();
  if (was != row) s.goTo(row);
  // The code is padded right to the field width before it is written.
  s.fieldPut(code, rt::PadR(next, s.fieldLen(code)));
  s.commit();
  if (was != row) s.goTo(was);
  return true;
}

std::string InraFeedForm::normalisedKey(const KeyField& k, const std::string& text) const {
  // Hyphens in a feed name become underscores. All other keys use the base rules.
  if (k.control == std::string_view("feedNameEdit")) return rt::StrTran(text, "-", "_");
  return FeedFormModel::normalisedKey(k, text);
}

// ---- InraNewFeedWriteDialog -----------------------------------------------------------------------

InraNewFeedForm::InraNewFeedForm() : InraFeedForm(kInraNewFeedWriteDialog, inraKeys(true)) {}

// Nothing is read from the store; the type combo starts at its prompt without marking the form
// changed.
void InraNewFeedForm::readStore(MatrixStore&, long) { setKey("feedTypeCombo", kSelectInraType); }

std::vector<std::string> InraNewFeedForm::choices(std::string_view control) const {
  if (control == std::string_view("feedTypeCombo")) return {kSelectInraType, "Roughage", "Concentrate", "Mineral", "Vitamin"};
  // groups_ is filled by chooseType.
  if (control == std::string_view("groupCombo")) return groups_;
  return {};
}

bool InraNewFeedForm::keyEnabled(std::string_view control) const {
  if (control == std::string_view("groupCombo")) return groupEnabled_;
  // The code field is never typed into; chooseType and chooseGroup fill it.
  if (control == std::string_view("feedIngredientCodeEdit")) return false;
  if (control == std::string_view("cutPreservationEdit") || control == std::string_view("growthPhaseEdit") ||
      control == std::string_view("growthPhaseDetailsEdit"))
    return detailsEnabled_;
  return true;
}

void InraNewFeedForm::chooseKey(std::string_view control, std::string text) {
  // The base call stores the text and marks the form changed before the type or group reaction.
  InraFeedForm::chooseKey(control, text);
  if (control == std::string_view("feedTypeCombo")) chooseType(rt::AllTrim(text));
  else if (control == std::string_view("groupCombo")) chooseGroup(rt::AllTrim(text));
}

void InraNewFeedForm::chooseType(const std::string& type) {
  // Every type choice clears the group list, the group and the code first, so a prompt or unknown
  // type leaves them empty.
  groups_.clear();
  groupEnabled_ = false;
  fixedGroup_.clear();
  setKey("groupCombo", "");
  // A type change never leaves the code of another group.
  setKey("feedIngredientCodeEdit", "");
  if (type == "Roughage" || type == "Concentrate") {
    groups_.push_back(kSelectInraGroup);
    for (const InraFeedGroup& g : inraFeedGroups()) {
      if (type == g.type) groups_.push_back(g.group);
    }
    groupEnabled_ = true;
    setKey("groupCombo", kSelectInraGroup);
    // Only Roughage enables the cut, growth phase and details fields.
    detailsEnabled_ = type == "Roughage";
  } else if (type == "Mineral" || type == "Vitamin") {
    // Mineral and Vitamin have no group list, so their code is proposed at once and the type
    // itself becomes the group.
    setKey("feedIngredientCodeEdit", nextInraFeedCode(*store(), inraCodePrefix(type, "")));
    fixedGroup_ = type;
    detailsEnabled_ = false;
  }
}

void InraNewFeedForm::chooseGroup(const std::string& group) {
  // The prefix comes from the trimmed type together with the chosen group.
  setKey("feedIngredientCodeEdit", nextInraFeedCode(*store(), inraCodePrefix(rt::AllTrim(key("feedTypeCombo")), group)));
}

std::optional<std::string> InraNewFeedForm::saveRefusal() const {
  // Each of these cases gives the same message: type still at its prompt, group at its prompt
  // while the list is enabled, empty name, or no code.
  if (rt::AllTrim(key("feedTypeCombo")) == kSelectInraType || (groupEnabled_ && rt::AllTrim(key("groupCombo")) == kSelectInraGroup) ||
      rt::AllTrim(key("feedNameEdit")).empty() || rt::AllTrim(key("feedIngredientCodeEdit")).empty())
    return std::string(kNotSelected);
  return std::nullopt;
}

void InraNewFeedForm::completeHandOver(FeedFormResult& r) const {
  // The chosen group goes through inraStoredGroup; Mineral and Vitamin hand over their type.
  r.formInraGroup = groupEnabled_ ? inraStoredGroup(rt::AllTrim(key("groupCombo"))) : fixedGroup_;
}

// ---- InraFeedWriteDialog ----------------------------------------------------------------------------

InraExistingFeedForm::InraExistingFeedForm() : InraFeedForm(kInraFeedWriteDialog, inraKeys(false)) {}

bool InraExistingFeedForm::keyEnabled(std::string_view control) const {
  // Code and group come from the feed and cannot be edited.
  return control != std::string_view("feedCodeEdit") && control != std::string_view("groupEdit");
}

void InraExistingFeedForm::readStore(MatrixStore& store, long recno) {
  setKey("feedCodeEdit", rowText(store, recno, "INR_FKOD"));
  setKey("groupEdit", rowText(store, recno, "GRUBU"));
  setKey("feedNameEdit", rowText(store, recno, "YM_ADI"));
  setKey("cutPreservationEdit", rowText(store, recno, "CUT_PRES"));
  setKey("growthPhaseEdit", rowText(store, recno, "GR_STAGE"));
  setKey("growthPhaseDetailsEdit", rowText(store, recno, "GS_DETAI"));
  // The price is trimmed on both sides, unlike the other texts.
  setKey("priceEdit", rt::AllTrim(rowText(store, recno, "FIATI")));
}

std::optional<std::string> InraExistingFeedForm::saveRefusal() const {
  // The copy is numbered from the feed's own code.
  if (savingAs() && rt::Len(rt::AllTrim(key("feedCodeEdit"))) < 3)
    return "The feed has no INRA feed code to number its copy from...";
  return std::nullopt;
}

void InraExistingFeedForm::completeHandOver(FeedFormResult& r) const {
  // On Save As, this overwrites the code handed over from feedCodeEdit with the next free code
  // after it.
  if (savingAs()) r.formInraFeedCode = nextFreeCode(*store(), rt::AllTrim(key("feedCodeEdit")));
}

}  // namespace vexa::matrices
