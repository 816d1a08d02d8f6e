#pragma once
// InraFeedWriteDialog, "Write the Selected Feed Ingredient in the Form": the selected feed of the INRA-2018 matrix, its stored values beside the values being edited, with Save and Save As under the next free code. Its rules are InraExistingFeedForm.
#include "matrices/inra_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class InraFeedWriteDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  InraFeedWriteDialog(QWidget* owner, InraExistingFeedForm& model);
};

}  // namespace vexa::matrices
