#pragma once
// FeedWriteSaveAsDialog, "Selected Feed Ingredient Content Writing": the selected feed of the NRC-2001 matrix, its stored values beside the values being edited, with Save and Save As. Its rules are NrcExistingFeedForm.
#include "matrices/nrc_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class FeedWriteSaveAsDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  FeedWriteSaveAsDialog(QWidget* owner, NrcExistingFeedForm& model);
};

}  // namespace vexa::matrices
