#pragma once
// NasemNewFeedWriteDialog, "Writing Feed Ingredient in The Form": a new feed of the NASEM-2021 matrix. Its rules are NasemNewFeedForm.
#include "matrices/nasem_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class NasemNewFeedWriteDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  NasemNewFeedWriteDialog(QWidget* owner, NasemNewFeedForm& model);
};

}  // namespace vexa::matrices
