#pragma once
// The feed forms of the matrix editor: for each matrix kind one form for a new feed and one
// for the selected feed (which offers Save and Save As). A form shows one row of the store and
// hands back what the user saved as a FeedFormResult; the editor writes it into its store:
// into a blank row inserted at the current row (new feed), over the current row (Save), or
// into a new row after it with the name marked "-2" (Save As).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matrices/matrix_store.h"

namespace vexa::matrices {

// What a form leaves when it closes: dialogResult 0 when closed without saving; isSaveAs when the
// selected-feed form was closed by Save As; the descriptive values named after the fields they
// fill; formNutrientValues the value texts of the nutrients in column order (dry matter first).
struct FeedFormResult {
  int dialogResult = 0;
  bool isSaveAs = false;
  // program matrix
  std::string formFeedName, formPrice, formGroup;
  // NRC-2001 (formReferenceFeedName also names the INRA-2018 feed)
  std::string formReferenceFeedName, formNrcCategory, formNrcEnergyClass, formNrcRoughageClass;
  // INRA-2018
  std::string formInraFeedCode, formInraGroup, formInraCutPreservation, formInraGrowthPhase, formInraGrowthPhaseDetails,
      formInraPrice;
  // NASEM-2021 (formNasemFeedIndex is the text of a number)
  std::string formNasemUid, formNasemFeedIndex, formNasemFeedType, formNasemFeedName, formNasemCategory, formNasemConcentrate,
      formNasemPrice;
  std::vector<std::string> formNutrientValues;
};

// A feed form: shown modally over the store's row `recno` (a new feed goes in at that row).
class FeedForm {
 public:
  virtual ~FeedForm() = default;
  virtual FeedFormResult run(MatrixStore& store, long recno, bool newFeed) = 0;
};

// Makes the form of a matrix kind, new-feed or selected-feed (nullptr for a kind without
// forms); the feed-form windows install it.
using FeedFormFactory = std::function<std::unique_ptr<FeedForm>(MatrixKind kind, bool newFeed)>;
void setFeedForms(FeedFormFactory factory);
// Whether the forms of a matrix kind are installed.
bool feedFormsAvailable(MatrixKind kind);

// editFeedInForm and its three siblings: opens the form for the current row and writes what it
// saved. Returns the text of a refusal (a value that does not fit its field, which is never
// cut), else nothing; a form closed without saving leaves the store on the same row, unchanged.
std::optional<std::string> editFeedInForm(MatrixStore& store, bool newFeed);
// Whether every value of a result fits its field: the text of the refusal, or nothing. A form
// asks before it closes, so a value too long keeps the form open.
std::optional<std::string> checkFormResult(const MatrixStore& store, const FeedFormResult& result, bool newFeed);
// The writing half, for a result already in hand (store on the row the form was opened on).
std::optional<std::string> writeFormResult(MatrixStore& store, const FeedFormResult& result, bool newFeed);

}  // namespace vexa::matrices
