#pragma once
// NSM_OMAT_SHOW_WIND, "NASEM Ration Matrix Show Window": the feed-library rows of the ration's
// feeds (sampleFeedMat), read-only, one column per field of CREATESTRUCT, each nutrient headed by
// its short name and unit. When the library's nutrient columns and the definitions do not agree
// by name, the user is told which and the viewer opens empty.
#include <memory>

#include "models/nasem/nasem_library.h"
#include "platform/gui/dialog.h"

namespace vexa {
class BARRAYSERVER;
}
namespace vexa::grid {
class Grid;
}

namespace vexa::nasem {

class NSM_OMAT_SHOW_WIND : public gui::Dialog {
  Q_OBJECT

 public:
  explicit NSM_OMAT_SHOW_WIND(QWidget* owner);
  ~NSM_OMAT_SHOW_WIND() override;

  grid::Grid* grid() const { return grid_; }
  const LibraryStructure& structure() const { return structure_; }

  void PB_OKEY();
  // Closes the grid's server (the dialog's close path).
  void lastCheck();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void POSTINIT();

  grid::Grid* grid_ = nullptr;
  std::shared_ptr<BARRAYSERVER> server_;
  LibraryStructure structure_;
};

}  // namespace vexa::nasem
