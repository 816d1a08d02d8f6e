#pragma once
// YM_YAZ_FKAYDET_DLG, "Feed Ingredient Content Writing": the selected feed of the program
// matrix, its stored values beside the values being edited, with Save and Save As. Its rules
// are ProgramExistingFeedForm.
#include "matrices/program_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class YM_YAZ_FKAYDET_DLG final : public FeedFormDialog {
  Q_OBJECT

 public:
  YM_YAZ_FKAYDET_DLG(QWidget* owner, ProgramExistingFeedForm& model);
  bool ISFKAYDET() const { return model().ISFKAYDET(); }
};

}  // namespace vexa::matrices
