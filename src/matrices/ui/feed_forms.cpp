#include "matrices/ui/feed_forms.h"

#include <QApplication>
#include <QWidget>

#include "matrices/feed_form.h"
#include "matrices/program_feed_forms.h"
#include "matrices/ui/ym_yaz_fkaydet_dlg.h"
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

std::unique_ptr<FeedForm> makeForm(MatrixKind kind, bool newFeed) {
  switch (kind) {
    case MatrixKind::Program:
      if (newFeed) return std::make_unique<ShownForm<ProgramNewFeedForm, YM_YAZ_WIND>>();
      return std::make_unique<ShownForm<ProgramExistingFeedForm, YM_YAZ_FKAYDET_DLG>>();
    case MatrixKind::Nrc:
    case MatrixKind::Nasem:
    case MatrixKind::Inra:
      break;
  }
  return nullptr;
}

}  // namespace

void installFeedForms() { setFeedForms(&makeForm); }

}  // namespace vexa::matrices
