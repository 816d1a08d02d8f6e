#pragma once
// NasemFeedMatrixViewer, "NASEM Ration Matrix Show Window": the feed-library rows of the ration's
// feeds (sampleFeedMat), read-only, one column per field of buildMatrixFields, each nutrient headed by
// its short name and unit. When the library's nutrient columns and the definitions do not agree
// by name, the user is told which and the viewer opens empty.
#include <memory>

#include "models/nasem/nasem_library.h"
#include "platform/gui/dialog.h"

namespace vexa {
class ArrayServer;
}
namespace vexa::grid {
class Grid;
}

namespace vexa::nasem {

class NasemFeedMatrixViewer : public gui::Dialog {
  Q_OBJECT

 public:
  explicit NasemFeedMatrixViewer(QWidget* owner);
  ~NasemFeedMatrixViewer() override;

  grid::Grid* grid() const { return grid_; }
  const LibraryStructure& structure() const { return structure_; }

  void okClicked();
  // Closes the grid's server (the dialog's close path).
  void closeServer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void finishSetup();

  grid::Grid* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  LibraryStructure structure_;
};

}  // namespace vexa::nasem
