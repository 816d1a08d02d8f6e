#pragma once
// YM_YAZ_INR_DDLG, "Write the Selected Feed Ingredient in the Form": the selected feed of the INRA-2018 matrix, its stored values beside the values being edited, with Save and Save As under the next free code. Its rules are InraExistingFeedForm.
#include "matrices/inra_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class YM_YAZ_INR_DDLG final : public FeedFormDialog {
  Q_OBJECT

 public:
  YM_YAZ_INR_DDLG(QWidget* owner, InraExistingFeedForm& model);
};

}  // namespace vexa::matrices
