#pragma once
// FeedWriteSaveAsPlainDialog, "Feed Ingredient Content Writing": the selected feed of the program
// matrix, its stored values beside the values being edited, with Save and Save As. Its rules
// are ProgramExistingFeedForm.
#include "matrices/program_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class FeedWriteSaveAsPlainDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  FeedWriteSaveAsPlainDialog(QWidget* owner, ProgramExistingFeedForm& model);
  bool isSaveAs() const { return model().isSaveAs(); }
};

}  // namespace vexa::matrices
