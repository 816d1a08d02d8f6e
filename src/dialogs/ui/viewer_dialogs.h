#pragma once
// The read-only viewers, modeless: each opening makes a new window with a snapshot of what it
// shows, closed by Ok or its close box; nothing is written back.
//   FeedsInRationDialog  "Feed Substance Participation in Nutrient Solution"
//   FeedNutrientViewerDialog    "Nutrient Content of Selected Feed Ingredient"
//   AnimalDescriptionViewer         "Animal Description"
//   AdjustmentDataViewer            "Nutrient Requirements Adjustment Data"
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "platform/gui/dialog.h"

namespace vexa::dialogs {

class FeedsInRationDialog : public gui::Dialog {
  Q_OBJECT

 public:
  // `input`: the nutrient's name and its solution cell.
  FeedsInRationDialog(QWidget* owner, const std::pair<std::string, std::string>& input);
  ~FeedsInRationDialog() override;
  void okClicked();
  grid::Grid* grid() const { return grid_; }

 private:
  std::shared_ptr<ArrayServer> server_;
  grid::Grid* grid_ = nullptr;
};

class FeedNutrientViewerDialog : public gui::Dialog {
  Q_OBJECT

 public:
  FeedNutrientViewerDialog(QWidget* owner, const std::string& feedKey);
  ~FeedNutrientViewerDialog() override;
  void okClicked();
  grid::Grid* grid() const { return grid_; }

 private:
  std::shared_ptr<ArrayServer> server_;
  grid::Grid* grid_ = nullptr;
};

class AnimalDescriptionViewer : public gui::Dialog {
  Q_OBJECT

 public:
  explicit AnimalDescriptionViewer(QWidget* owner);
  void okClicked();
};

class AdjustmentDataViewer : public gui::Dialog {
  Q_OBJECT

 public:
  AdjustmentDataViewer(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs);
  void okClicked();
};

// The openers: make the viewer, show it and leave it to itself (it deletes itself on close).
FeedsInRationDialog* showContribution(QWidget* owner, const std::string& nutrient, const std::string& solution);
FeedNutrientViewerDialog* showFeedContent(QWidget* owner, const std::string& feedKey);
AnimalDescriptionViewer* showAnimalDescription(QWidget* owner);
AdjustmentDataViewer* showAdjustments(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace vexa::dialogs
