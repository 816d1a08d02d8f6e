/*
 * Implements the two NASEM feed forms and the rules they share: the key fields, the combo choices,
 * which keys may be typed, how a typed index is normalised and when Save is refused.
 * NasemNewFeedForm fills its keys from the store's free code and from the placeholders, and adds
 * an index range and uniqueness check to the shared refusal. NasemExistingFeedForm copies its keys
 * from the selected row. Both readStore overrides first load categories_ from the store's distinct
 * FD_CATEGRY texts, and categoryChoices then lists these after the placeholder.
 */
#include "matrices/nasem_feed_forms.h"

#include "common/turkish_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

const FeedFormClass kNasemNewFeedWriteDialog = {"FEED_WRITE_NASEM_NEW_DDLG", MatrixKind::Nasem, true, 4, 2, "Fd_DM", 4,
                                             kNoDryMatter, "The content of the Feed Item has changed!", ""};
const FeedFormClass kNasemFeedWriteDialog = {
    "FEED_WRITE_NASEM_DDLG", MatrixKind::Nasem, false, 4, 3, "Fd_DM", 3, "Dry Matter ratio (% DM) was not entered...",
    kFeedItemChanged, "Feed ingredient content will be recorded differently...\n\nDo you confirm?"};

namespace {

using R = FeedFormResult;

// In each entry the third number is the decimals: 2 for the price, 0 for the index and the
// concentrate share, and -1 for the text fields. The last number matches that column's width in
// matrixKeyColumns, for example FD_NAME 35 and FD_PRICE 11.
std::vector<KeyField> nasemKeys() {
  return {
      {"uidEdit", &R::formNasemUid},
      {"feedIndexEdit", &R::formNasemFeedIndex, 0, true, 4},
      {"feedNameEdit", &R::formNasemFeedName, -1, true, 35},
      {"feedCategoryCombo", &R::formNasemCategory, -1, true, 20},
      {"feedTypeCombo", &R::formNasemFeedType, -1, true, 20},
      {"feedConcentrateEdit", &R::formNasemConcentrate, 0, true, 11},
      {"priceEdit", &R::formNasemPrice, 2, true, 11},
  };
}

// The largest value a 4-wide numeric FD_INDEX column holds, so the new-feed refusal accepts only
// indexes from 1 to 9999.
constexpr int kLargestIndex = 9999;  // FD_INDEX N 4

}  // namespace

NasemFeedForm::NasemFeedForm(const FeedFormClass& formClass) : FeedFormModel(formClass, nasemKeys()) {}

// The placeholder comes first, so a combo left untouched still shows it, and saveRefusal catches
// that by comparing the trimmed text with kSelectCategory.
std::vector<std::string> NasemFeedForm::categoryChoices() const {
  std::vector<std::string> out = {kSelectCategory};
  out.insert(out.end(), categories_.begin(), categories_.end());
  return out;
}

std::vector<std::string> NasemFeedForm::choices(std::string_view control) const {
  // The type list is fixed and does not come from the matrix, while the category list reads the
  // texts the matrix already uses.
  if (control == std::string_view("feedTypeCombo")) return {kSelectType, "Concentrate", "Forage"};
  if (control == std::string_view("feedCategoryCombo")) return categoryChoices();
  return {};
}

// The UID is never typed. The index can be typed only while existing() is false, so a stored feed
// keeps the index that rations find it by.
bool NasemFeedForm::keyEnabled(std::string_view control) const {
  if (control == std::string_view("uidEdit")) return false;
  if (control == std::string_view("feedIndexEdit")) return !existing();
  return true;
}

std::string NasemFeedForm::normalisedKey(const KeyField& k, const std::string& text) const {
  // The index is a whole number, shown as codes are.
  if (k.control == std::string_view("feedIndexEdit")) {
    // The text is reduced by filterUnsignedNumber, read as a number and shown through codeText,
    // the same way the proposed free code is shown. When nothing numeric remains, the key becomes
    // empty.
    const std::string digits = filterUnsignedNumber(text);
    return digits.empty() ? std::string() : codeText(rt::Val(digits));
  }
  return FeedFormModel::normalisedKey(k, text);
}

// Save is refused when either combo still shows its placeholder or the name is blank. All three
// are compared after trimming, so a padded placeholder still counts as unchosen.
std::optional<std::string> NasemFeedForm::saveRefusal() const {
  if (rt::AllTrim(key("feedTypeCombo")) == kSelectType || rt::AllTrim(key("feedCategoryCombo")) == kSelectCategory ||
      rt::AllTrim(key("feedNameEdit")).empty())
    return "Feed Type/Category has not been selected yet...";
  return std::nullopt;
}

// ---- NasemNewFeedWriteDialog -----------------------------------------------------------------------

NasemNewFeedForm::NasemNewFeedForm() : NasemFeedForm(kNasemNewFeedWriteDialog) {}

// The record number is ignored here. The categories are read before the keys are set, and both
// combos start on their placeholders, so Save stays refused until a type and a category are
// chosen.
void NasemNewFeedForm::readStore(MatrixStore& store, long) {
  categories_ = distinctTexts(store, "FD_CATEGRY");
  setKey("uidEdit", "NRC16F");
  setKey("feedIndexEdit", codeText(static_cast<double>(store.freeCode())));
  setKey("feedTypeCombo", kSelectType);
  setKey("feedCategoryCombo", kSelectCategory);
}

std::optional<std::string> NasemNewFeedForm::saveRefusal() const {
  // The shared type, category and name refusal comes first, so its message wins over the index
  // checks.
  if (auto refusal = NasemFeedForm::saveRefusal()) return refusal;
  const std::string typed = rt::AllTrim(key("feedIndexEdit"));
  const double index = rt::Val(filterUnsignedNumber(typed));
  // Three cases refuse the index: below 1, above 9999, or a fractional value. For example, 0 and
  // 10000 are both refused here.
  if (index < 1 || index > kLargestIndex || index != static_cast<double>(static_cast<long>(index)))
    return "The feed index must be a whole number from 1 to " + std::to_string(kLargestIndex) + "...";
  // Sample rations find a feed by its index: two feeds never share one.
  for (long r = 1; r <= store()->rowCount(); ++r) {
    // Rows are numbered from 1 to rowCount. The first row whose FD_INDEX equals the typed index is
    // named in the message.
    if (numericField(*store(), r, "FD_INDEX") == index) {
      return "The index " + rt::AllTrim(rt::Str(index, 10, 0)) + " is already used by the feed \"" +
             rt::AllTrim(rowText(*store(), r, "FD_NAME")) + "\".\n\nPlease write another index...";
    }
  }
  return std::nullopt;
}

// ---- NasemFeedWriteDialog ----------------------------------------------------------------------------

NasemExistingFeedForm::NasemExistingFeedForm() : NasemFeedForm(kNasemFeedWriteDialog) {}

// Each key is copied from row recno. FD_CONC and FD_PRICE are 11-wide character columns, so they
// are trimmed before being shown.
void NasemExistingFeedForm::readStore(MatrixStore& store, long recno) {
  categories_ = distinctTexts(store, "FD_CATEGRY");
  setKey("uidEdit", rowText(store, recno, "UID"));
  setKey("feedIndexEdit", codeText(numericField(store, recno, "FD_INDEX")));
  setKey("feedNameEdit", rowText(store, recno, "FD_NAME"));
  setKey("feedCategoryCombo", rowText(store, recno, "FD_CATEGRY"));
  setKey("feedTypeCombo", rowText(store, recno, "FD_TYPE"));
  setKey("feedConcentrateEdit", rt::AllTrim(rowText(store, recno, "FD_CONC")));
  setKey("priceEdit", rt::AllTrim(rowText(store, recno, "FD_PRICE")));
}

}  // namespace vexa::matrices
