#include "matrices/nasem_feed_forms.h"

#include "common/trtext.h"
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

std::vector<KeyField> nasemKeys() {
  return {
      {"SLE_UID", &R::G_FRM_UID},
      {"SLE_FDINDEX", &R::G_FRM_FD_INDEX, 0, true, 4},
      {"SLE_FDNAME", &R::G_FRM_FD_NAME, -1, true, 35},
      {"CB_FDCATEGORY", &R::G_FRM_FD_CATEGRY, -1, true, 20},
      {"CB_FDTYPE", &R::G_FRM_FD_TYPE, -1, true, 20},
      {"SLE_FDCONCENT", &R::G_FRM_FD_CONC, 0, true, 11},
      {"SLE_FDPRICE", &R::G_FRM_FD_PRICE, 2, true, 11},
  };
}

constexpr int kLargestIndex = 9999;  // FD_INDEX N 4

}  // namespace

NasemFeedForm::NasemFeedForm(const FeedFormClass& formClass) : FeedFormModel(formClass, nasemKeys()) {}

std::vector<std::string> NasemFeedForm::GETCATEGORY() const {
  std::vector<std::string> out = {kSelectCategory};
  out.insert(out.end(), categories_.begin(), categories_.end());
  return out;
}

std::vector<std::string> NasemFeedForm::choices(std::string_view control) const {
  if (control == std::string_view("CB_FDTYPE")) return {kSelectType, "Concentrate", "Forage"};
  if (control == std::string_view("CB_FDCATEGORY")) return GETCATEGORY();
  return {};
}

bool NasemFeedForm::keyEnabled(std::string_view control) const {
  if (control == std::string_view("SLE_UID")) return false;
  if (control == std::string_view("SLE_FDINDEX")) return !existing();
  return true;
}

std::string NasemFeedForm::normalisedKey(const KeyField& k, const std::string& text) const {
  // The index is a whole number, shown as codes are.
  if (k.control == std::string_view("SLE_FDINDEX")) {
    const std::string digits = CHGALPHA2(text);
    return digits.empty() ? std::string() : codeText(rt::Val(digits));
  }
  return FeedFormModel::normalisedKey(k, text);
}

std::optional<std::string> NasemFeedForm::saveRefusal() const {
  if (rt::AllTrim(key("CB_FDTYPE")) == kSelectType || rt::AllTrim(key("CB_FDCATEGORY")) == kSelectCategory ||
      rt::AllTrim(key("SLE_FDNAME")).empty())
    return "Feed Type/Category has not been selected yet...";
  return std::nullopt;
}

// ---- NasemNewFeedWriteDialog -----------------------------------------------------------------------

NasemNewFeedForm::NasemNewFeedForm() : NasemFeedForm(kNasemNewFeedWriteDialog) {}

void NasemNewFeedForm::readStore(MatrixStore& store, long) {
  categories_ = distinctTexts(store, "FD_CATEGRY");
  setKey("SLE_UID", "NRC16F");
  setKey("SLE_FDINDEX", codeText(static_cast<double>(store.freeCode())));
  setKey("CB_FDTYPE", kSelectType);
  setKey("CB_FDCATEGORY", kSelectCategory);
}

std::optional<std::string> NasemNewFeedForm::saveRefusal() const {
  if (auto refusal = NasemFeedForm::saveRefusal()) return refusal;
  const std::string typed = rt::AllTrim(key("SLE_FDINDEX"));
  const double index = rt::Val(CHGALPHA2(typed));
  if (index < 1 || index > kLargestIndex || index != static_cast<double>(static_cast<long>(index)))
    return "The feed index must be a whole number from 1 to " + std::to_string(kLargestIndex) + "...";
  // Sample rations find a feed by its index: two feeds never share one.
  for (long r = 1; r <= store()->rowCount(); ++r) {
    if (rowNumber(*store(), r, "FD_INDEX") == index) {
      return "The index " + rt::AllTrim(rt::Str(index, 10, 0)) + " is already used by the feed \"" +
             rt::AllTrim(rowText(*store(), r, "FD_NAME")) + "\".\n\nPlease write another index...";
    }
  }
  return std::nullopt;
}

// ---- NasemFeedWriteDialog ----------------------------------------------------------------------------

NasemExistingFeedForm::NasemExistingFeedForm() : NasemFeedForm(kNasemFeedWriteDialog) {}

void NasemExistingFeedForm::readStore(MatrixStore& store, long recno) {
  categories_ = distinctTexts(store, "FD_CATEGRY");
  setKey("SLE_UID", rowText(store, recno, "UID"));
  setKey("SLE_FDINDEX", codeText(rowNumber(store, recno, "FD_INDEX")));
  setKey("SLE_FDNAME", rowText(store, recno, "FD_NAME"));
  setKey("CB_FDCATEGORY", rowText(store, recno, "FD_CATEGRY"));
  setKey("CB_FDTYPE", rowText(store, recno, "FD_TYPE"));
  setKey("SLE_FDCONCENT", rt::AllTrim(rowText(store, recno, "FD_CONC")));
  setKey("SLE_FDPRICE", rt::AllTrim(rowText(store, recno, "FD_PRICE")));
}

}  // namespace vexa::matrices
