#pragma once
// The window every feed form shares: the key fields above, the nutrient grid, "This Data:"
// with its two basis buttons, Save, Cancel and (existing feeds) Save As. It shows what its
// FeedFormModel holds and passes the user's actions on; each form class gives its control
// table, its names and the captions of its grid.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "matrices/feed_form_model.h"
#include "platform/gui/dialog.h"

namespace vexa::matrices {

// The names a form class gives the shared controls.
struct FeedFormControls {
  const char* grid;      // the grid's place in the control table
  const char* save;
  const char* cancel;
  const char* saveAs;    // "" in new-feed forms
  const char* dmBased;   // "DM Based"
  const char* airDry;    // the second basis button
  const char* codeField; // the read-only code: the focus passes on to the first key field
  const char* firstKey;  // receives the focus when the form opens
  const char* lastKey;   // leaving it puts the grid's cursor on the value column
  std::vector<const char*> captions;  // grid captions, KOD first
  std::vector<std::pair<const char*, const char*>> tips = {};  // control, tooltip
  std::vector<const char*> colouredFrames = {};                // group boxes on a coloured ground
  bool appIcon = true;                                         // the application icon as its own
};

using FeedGridMaker = OwnedGrid* (*)(GridOwner* owner, QWidget* parent);
template <class G>
OwnedGrid* makeFeedGrid(GridOwner* owner, QWidget* parent) {
  return new G(owner, parent);
}

class FeedFormDialog : public gui::Dialog, public GridOwner {
  Q_OBJECT

 public:
  ~FeedFormDialog() override;

  FeedFormModel& model() const { return model_; }
  grid::Grid* grid() const { return grid_; }

  // The buttons.
  void saveClicked();
  void cancelClicked();
  void saveAsClicked();
  // The Delete key in the grid.
  void deleteSelection();

  // GridOwner
  void setGridFlag(GridFlag flag) override;
  void setEnterNavigation(bool on) override { Dialog::setEnterNavigation(on); }

  void reject() override;

 protected:
  FeedFormDialog(QWidget* owner, const gui::TemplateSpec& layout, std::span<const gui::ControlSpec> controls,
                 FeedFormModel& model, FeedFormControls names, FeedGridMaker makeGrid);

  // Everything the model may have changed: key texts, lists, enabled states, basis, grid.
  virtual void showModel();
  // Closes the dialog when the model says the form closes.
  void closeWhen(bool closes);

  void editFocusChanged(const gui::ControlEvent& event) override;
  void editChanged(const gui::ControlEvent& event) override;
  void listSelectionChanged(const gui::ControlEvent& event) override;

 private:
  void setUpColumns();
  void fillLists();
  void commitCell();

  FeedFormModel& model_;
  bool refusedEdit_ = false;  // the value cell's last edit was refused: nothing changed
  FeedFormControls names_;
  OwnedGrid* grid_ = nullptr;
  bool editGuard_ = true;
};

}  // namespace vexa::matrices
