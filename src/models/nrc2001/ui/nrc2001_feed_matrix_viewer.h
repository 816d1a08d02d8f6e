#pragma once
// Nrc2001FeedMatrixViewer, "Feed Ingredients-Nutrient Matrix": the NRC-2001 library rows of the sample
// ration's feeds, read-only, code and name frozen at the left, every other row shaded, each
// nutrient headed by its short name and unit (models/nrc2001/ration_matrix.h). Without its
// definitions table the grid stays empty. OK closes it.
#include <memory>

#include "models/nrc2001/ration_matrix.h"
#include "platform/gui/dialog.h"

namespace vexa {
class ArrayServer;
}
namespace vexa::grid {
class Grid;
}

namespace vexa::nrc2001 {

class Nrc2001FeedMatrixViewer : public gui::Dialog {
  Q_OBJECT

 public:
  explicit Nrc2001FeedMatrixViewer(QWidget* owner);
  ~Nrc2001FeedMatrixViewer() override;

  grid::Grid* grid() const { return grid_; }
  const RationMatrix& matrix() const { return matrix_; }

  void okClicked();
  // Closes the grid's server (the dialog's close path).
  void closeServer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void finishSetup();

  grid::Grid* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  RationMatrix matrix_;
};

}  // namespace vexa::nrc2001
