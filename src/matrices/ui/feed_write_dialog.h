#pragma once
// FeedWriteDialog, "New Feed Ingredient Content Writing": a new feed of the NRC-2001 matrix, whose grid in the editor takes no typing. Its rules are NrcNewFeedForm.
#include "matrices/nrc_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class FeedWriteDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  FeedWriteDialog(QWidget* owner, NrcNewFeedForm& model);
};

}  // namespace vexa::matrices
