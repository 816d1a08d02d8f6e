#pragma once
// NasemFeedWriteDialog, "Sve Selected Feed Ingredient as Differently": the selected feed of the NASEM-2021 matrix, its stored values beside the values being edited, with Save and Save As. Its rules are NasemExistingFeedForm.
#include "matrices/nasem_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class NasemFeedWriteDialog final : public FeedFormDialog {
  Q_OBJECT

 public:
  NasemFeedWriteDialog(QWidget* owner, NasemExistingFeedForm& model);
};

}  // namespace vexa::matrices
