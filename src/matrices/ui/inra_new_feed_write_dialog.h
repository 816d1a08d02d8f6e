#pragma once
// InraNewFeedWriteDialog, "Write New Feed Ingredient Content": a new feed of the INRA-2018 matrix: its type, then its group, which proposes its INRA feed code. Its rules are InraNewFeedForm.
#include "matrices/inra_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class InraNewFeedWriteDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  InraNewFeedWriteDialog(QWidget* owner, InraNewFeedForm& model);
};

}  // namespace vexa::matrices
