#include "matrices/ui/feed_forms.h"

#include <QApplication>
#include <QWidget>

#include "matrices/feed_form.h"
#include "matrices/ui/ym_yaz_ddlg.h"
#include "matrices/ui/ym_yaz_fkaydet_ddlg.h"
#include "matrices/ui/ym_yaz_fkaydet_dlg.h"
#include "matrices/ui/ym_yaz_inr_ddlg.h"
#include "matrices/ui/ym_yaz_inr_yeni_ddlg.h"
#include "matrices/ui/ym_yaz_nas_ddlg.h"
#include "matrices/ui/ym_yaz_nas_yeni_ddlg.h"
#include "matrices/ui/ym_yaz_wind.h"
#include "platform/prompt/prompter.h"

namespace vexa::matrices {

namespace {

// Opens the form's rules over the store, shows its dialog modally and hands back what it saved.
template <class Model, class Window>
class ShownForm final : public FeedForm {
 public:
  FeedFormResult run(MatrixStore& store, long recno, bool) override {
    Model model;
    if (!model.open(store, recno)) return {};
    Window window(QApplication::activeWindow(), model);
    prompter().runModal(window);
    return model.handOver();
  }
};

template <class Model, class Window>
std::unique_ptr<FeedForm> shown() {
  return std::make_unique<ShownForm<Model, Window>>();
}

std::unique_ptr<FeedForm> makeForm(MatrixKind kind, bool newFeed) {
  switch (kind) {
    case MatrixKind::Program:
      return newFeed ? shown<ProgramNewFeedForm, YM_YAZ_WIND>() : shown<ProgramExistingFeedForm, YM_YAZ_FKAYDET_DLG>();
    case MatrixKind::Nrc:
      return newFeed ? shown<NrcNewFeedForm, YM_YAZ_DDLG>() : shown<NrcExistingFeedForm, YM_YAZ_FKAYDET_DDLG>();
    case MatrixKind::Nasem:
      return newFeed ? shown<NasemNewFeedForm, YM_YAZ_NAS_YENI_DDLG>() : shown<NasemExistingFeedForm, YM_YAZ_NAS_DDLG>();
    case MatrixKind::Inra:
      return newFeed ? shown<InraNewFeedForm, YM_YAZ_INR_YENI_DDLG>() : shown<InraExistingFeedForm, YM_YAZ_INR_DDLG>();
  }
  return nullptr;
}

}  // namespace

void installFeedForms() { setFeedForms(&makeForm); }

}  // namespace vexa::matrices
