#pragma once
// YM_YAZ_NAS_YENI_DDLG, "Writing Feed Ingredient in The Form": a new feed of the NASEM-2021 matrix. Its rules are NasemNewFeedForm.
#include "matrices/nasem_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class YM_YAZ_NAS_YENI_DDLG final : public FeedFormDialog {
  Q_OBJECT

 public:
  YM_YAZ_NAS_YENI_DDLG(QWidget* owner, NasemNewFeedForm& model);
};

}  // namespace vexa::matrices
