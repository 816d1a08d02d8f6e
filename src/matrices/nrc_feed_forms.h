#pragma once
// The rules of the NRC-2001 matrix's two feed forms: FeedWriteDialog (a new feed) and
// FeedWriteSaveAsDialog (the selected feed, with Save As). The editor's grid does not take
// typing on this matrix: these forms are where its values are written. Key fields: the code
// (shown only), the name and the three classes (category, equivalent-energy class, roughage
// class), each chosen from the texts the matrix uses or typed.
#include <string>
#include <vector>

#include "matrices/feed_form_model.h"

namespace vexa::matrices {

extern const FeedFormClass kFeedWriteDialog;
extern const FeedFormClass kFeedWriteSaveAsDialog;

class NrcFeedForm : public FeedFormModel {
 public:
  explicit NrcFeedForm(const FeedFormClass& formClass);
  std::vector<std::string> choices(std::string_view control) const override;

 protected:
  void readLists(const MatrixStore& store);

 private:
  std::vector<std::string> categories_, energyClasses_, forageClasses_;
};

// FeedWriteDialog: the code shown is the one the editor gives the new row. A new feed is handed
// over with the values the starting data gives every feed where the user left them blank: the
// processing adjustment factor PAF 1.00 and the NDF digestibility NDFDIGEST from its NDF,
// NDF-insoluble protein and lignin (matrices/library/nrc_feed_values.h).
class NrcNewFeedForm final : public NrcFeedForm {
 public:
  NrcNewFeedForm();

 protected:
  void readStore(MatrixStore& store, long recno) override;
  void completeHandOver(FeedFormResult& r) const override;
};

// FeedWriteSaveAsDialog.
class NrcExistingFeedForm final : public NrcFeedForm {
 public:
  NrcExistingFeedForm();

 protected:
  void readStore(MatrixStore& store, long recno) override;
};

}  // namespace vexa::matrices
