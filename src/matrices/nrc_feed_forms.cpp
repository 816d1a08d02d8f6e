/*
 * Implements the two NRC-2001 feed forms on top of FeedFormModel. Both forms read their three
 * class lists from the matrix's distinct Category, EnEqClass and ForageDesc texts, and choices
 * hands each list to its combo. The new-feed form proposes the store's free code. At hand-over it
 * also fills PAF and NDFDIGEST where the user left them blank. The selected-feed form copies its
 * keys from the chosen row.
 */
#include "matrices/nrc_feed_forms.h"

#include <algorithm>

#include "matrices/library/nrc_feed_values.h"
#include "matrices/nutrient_values.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

const FeedFormClass kFeedWriteDialog = {"FEED_WRITE_DDLG", MatrixKind::Nrc, true, 4, 4, "DM", 4, kNoDryMatter,
                                    kFeedItemChanged, ""};
const FeedFormClass kFeedWriteSaveAsDialog = {
    "FEED_WRITE_SAVEAS_DDLG", MatrixKind::Nrc, false, 4, 4, "DM", 4, kNoDryMatter, kFeedItemChanged,
    "Feed ingredient content will be recorded differently...\n\nDo you approve?"};

namespace {

using R = FeedFormResult;

// codeEdit binds no result member. The name's last number depends on the form: 30 in the
// selected-feed form and 0 in the new-feed form.
std::vector<KeyField> nrcKeys(bool newFeed) {
  return {
      {"codeEdit"},
      // Only typing is limited in the selected-feed form: a longer stored name is shown whole.
      {"feedNameEdit", &R::formReferenceFeedName, -1, true, newFeed ? 0 : 30},
      {"feedCategoryCombo", &R::formNrcCategory, -1, false, 20},
      {"energyClassCombo", &R::formNrcEnergyClass, -1, false, 20},
      {"roughageClassCombo", &R::formNrcRoughageClass, -1, false, 20},
  };
}

}  // namespace

NrcFeedForm::NrcFeedForm(const FeedFormClass& formClass) : FeedFormModel(formClass, nrcKeys(formClass.newFeed)) {}

// Each readStore calls this first, so the combos list the texts the matrix holds at the moment the
// form opens.
void NrcFeedForm::readLists(const MatrixStore& store) {
  categories_ = distinctTexts(store, "Category");
  energyClasses_ = distinctTexts(store, "EnEqClass");
  forageClasses_ = distinctTexts(store, "ForageDesc");
}

std::vector<std::string> NrcFeedForm::choices(std::string_view control) const {
  if (control == std::string_view("feedCategoryCombo")) return categories_;
  if (control == std::string_view("energyClassCombo")) return energyClasses_;
  if (control == std::string_view("roughageClassCombo")) return forageClasses_;
  // Any other control gets an empty list, meaning it has no choices.
  return {};
}

NrcNewFeedForm::NrcNewFeedForm() : NrcFeedForm(kFeedWriteDialog) {}

// The record number is unused, because a new feed has no row yet.
void NrcNewFeedForm::readStore(MatrixStore& store, long) {
  readLists(store);
  // Sample rations find NRC-2001 feeds by code: the new row gets a code no row has.
  setKey("codeEdit", codeText(static_cast<double>(store.freeCode())));
}

// formNutrientValues is indexed by row minus 1. rowOf finds a row by its short name with case
// ignored, and returns 0 when no row carries that name.
void NrcNewFeedForm::completeHandOver(FeedFormResult& r) const {
  std::vector<std::string>& values = r.formNutrientValues;
  auto rowOf = [&](std::string_view abrre) -> long {
    for (long row = 1; row <= static_cast<long>(values.size()); ++row) {
      if (rt::sameKey(shortName(row), abrre)) return row;
    }
    return 0;
  };
  auto valueOf = [&](std::string_view abrre) {
    const long row = rowOf(abrre);
    // A missing nutrient gives an empty text, so the digestibility calculation receives blanks
    // rather than a failed lookup.
    return row ? values[static_cast<std::size_t>(row - 1)] : std::string();
  };
  // Writes `text` into an empty row, as a value of that row's definition.
  auto fill = [&](std::string_view abrre, const std::string& text) {
    const long row = rowOf(abrre);
    // Nothing is written when the nutrient has no row, when the computed text is empty, or when
    // the user already typed a value, so a typed value is never overwritten.
    if (!row || text.empty() || !rt::IsBlank(values[static_cast<std::size_t>(row - 1)])) return;
    const NutrientEntry entry = typedNutrientValue(text, definition(row));
    // The text goes through the row's own definition, so it takes that row's decimals. If the
    // definition refuses it, the row stays blank.
    if (!entry.refusal) values[static_cast<std::size_t>(row - 1)] = entry.text;
  };
  fill("PAF", library::kUnadjustedProcessing);
  // NDFDIGEST is computed from the NDF, NDFIP and LIGNIN values as they stand after PAF is filled.
  // std::max keeps the decimals passed in at 0 or more.
  fill("NDFDIGEST", library::ligninNdfDigestibility(valueOf("NDF"), valueOf("NDFIP"), valueOf("LIGNIN"),
                                                    std::max(definition(rowOf("NDFDIGEST")).decimals, 0)));
}

NrcExistingFeedForm::NrcExistingFeedForm() : NrcFeedForm(kFeedWriteSaveAsDialog) {}

// Code is a numeric column, so it is shown through codeText, the same way the new form shows its
// free code.
void NrcExistingFeedForm::readStore(MatrixStore& store, long recno) {
  readLists(store);
  setKey("codeEdit", codeText(numericField(store, recno, "Code")));
  setKey("feedNameEdit", rowText(store, recno, "FeedName"));
  setKey("feedCategoryCombo", rowText(store, recno, "Category"));
  setKey("energyClassCombo", rowText(store, recno, "EnEqClass"));
  setKey("roughageClassCombo", rowText(store, recno, "ForageDesc"));
}

}  // namespace vexa::matrices
