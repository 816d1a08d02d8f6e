/*
 * Maps each matrix kind and new-or-selected choice to a form object that, when run, opens the
 * matching rules model over the store, shows the matching dialog modally and returns what the
 * model hands over. ShownForm ties one model type to one window type, shown builds one, makeForm
 * picks the pair, and installFeedForms registers makeForm through setFeedForms.
 */
#include "matrices/ui/feed_forms.h"

#include <QApplication>
#include <QWidget>

#include "matrices/feed_form.h"
#include "matrices/ui/feed_write_dialog.h"
#include "matrices/ui/feed_write_save_as_dialog.h"
#include "matrices/ui/feed_write_save_as_plain_dialog.h"
#include "matrices/ui/inra_feed_write_dialog.h"
#include "matrices/ui/inra_new_feed_write_dialog.h"
#include "matrices/ui/nasem_feed_write_dialog.h"
#include "matrices/ui/nasem_new_feed_write_dialog.h"
#include "matrices/ui/feed_write_window.h"
#include "platform/prompt/prompter.h"

namespace vexa::matrices {

namespace {

// Opens the form's rules over the store, shows its dialog modally and hands back what it saved.
template <class Model, class Window>
class ShownForm final : public FeedForm {
 public:
  FeedFormResult run(MatrixStore& store, long recno, bool) override {
    Model model;
    // A model that fails to open yields an empty result, and no window is shown.
    if (!model.open(store, recno)) return {};
    // The window is declared after the model, so it is destroyed first and never outlives the
    // model it refers to; the bool argument of run is unused.
    Window window(QApplication::activeWindow(), model);
    prompter().runModal(window);
    // handOver runs while the window still exists, before either local goes out of scope.
    return model.handOver();
  }
};

template <class Model, class Window>
std::unique_ptr<FeedForm> shown() {
  return std::make_unique<ShownForm<Model, Window>>();
}

// Program feeds use FeedWriteWindow (new) or FeedWriteSaveAsPlainDialog (selected); each of the
// other three matrices has its own pair of a model and a dialog.
std::unique_ptr<FeedForm> makeForm(MatrixKind kind, bool newFeed) {
  switch (kind) {
    case MatrixKind::Program:
      return newFeed ? shown<ProgramNewFeedForm, FeedWriteWindow>() : shown<ProgramExistingFeedForm, FeedWriteSaveAsPlainDialog>();
    case MatrixKind::Nrc:
      return newFeed ? shown<NrcNewFeedForm, FeedWriteDialog>() : shown<NrcExistingFeedForm, FeedWriteSaveAsDialog>();
    case MatrixKind::Nasem:
      return newFeed ? shown<NasemNewFeedForm, NasemNewFeedWriteDialog>() : shown<NasemExistingFeedForm, NasemFeedWriteDialog>();
    case MatrixKind::Inra:
      return newFeed ? shown<InraNewFeedForm, InraNewFeedWriteDialog>() : shown<InraExistingFeedForm, InraFeedWriteDialog>();
  }
  // Reached only for a value outside the four listed kinds, and callers then get no form.
  return nullptr;
}

}  // namespace

void installFeedForms() { setFeedForms(&makeForm); }

}  // namespace vexa::matrices
