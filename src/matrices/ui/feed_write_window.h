#pragma once
// FeedWriteWindow, "Write New Feed Ingredient Content in the Form": a new feed of the program
// matrix, with the energy and nutrient calculator ("General Formulas in Action", Calculate)
// and the formula sheet behind its help button. Its rules are ProgramNewFeedForm.
#include "matrices/program_feed_forms.h"
#include "matrices/ui/feed_form_dialog.h"

namespace vexa::matrices {

class FeedWriteWindow final : public FeedFormDialog {
  Q_OBJECT

 public:
  FeedWriteWindow(QWidget* owner, ProgramNewFeedForm& model);

  ProgramNewFeedForm& form() const { return form_; }

  // Calculate, the help button and the "General Formulas in Action" check box.
  void calculateClicked();
  void helpClicked();
  void generalFormulasClicked();

 protected:
  void showModel() override;

 private:
  ProgramNewFeedForm& form_;
};

}  // namespace vexa::matrices
