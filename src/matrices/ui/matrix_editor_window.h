#pragma once
// MatrixEditorWindow: the reference-matrix editor. A grid over the matrix's row store, the edit
// mode, search, Save and Exit, and the window's own menu; everything that decides lives in
// matrices/matrix_store.h, feed_form.h and nutrient_save.h.
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "matrices/matrix_store.h"
#include "platform/gui/shell.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace vexa::grid {
class Grid;
}
namespace vexa::gui {
class CommandSet;
class ShellServices;
}

namespace vexa::matrices {

class MatrixEditorWindow : public gui::ChildWindow {
  Q_OBJECT

 public:
  // Opens the selected matrix; nullptr when its definitions or its table cannot be read (the
  // opener has said why).
  static MatrixEditorWindow* open(MatrixKind kind, const char* caption, gui::ShellServices& shell);

  MatrixStore& store() { return *store_; }
  grid::Grid* grid() const { return grid_; }
  bool saved() const { return saved_; }

  void saveClicked();
  void searchClicked();
  void deleteFeed();
  void markFeedRow();
  void shiftFeedRow();
  void editFeed(bool newFeed);
  void cutSelection();
  void copySelection();
  void pasteClipboard();
  void nutrientLink();
  void columnMathsOnNutrient();
  void fillDcadValues();
  void openFindAndReplace();
  // The edit-mode box: 0 "Excel" (typing opens the cell), 1 "Sensitive", 2 "Permanent".
  void listSelectionChanged(int mode);
  int editMode() const;
  // A click on the heading of grid column `pos` (from 1): a nutrient's long name.
  void columnHeadingClicked(int pos);
  // The right-click menu.
  gui::CommandSet* contextMenu() const { return context_; }
  // GETCOLCAPNAME: the grid heading of a field.
  std::string columnHeading(const std::string& field) const;

  // The check-list choosers (one name, any number of names), installed by the dialogs layer;
  // positions from 1, 0 or empty when nothing was chosen.
  static inline std::function<int(const std::string&, const std::vector<std::string>&)> chooseOne;
  static inline std::function<std::vector<int>(const std::string&, const std::vector<std::string>&)> chooseMany;

 protected:
  bool confirmClose() override;
  // Changed rows offered for saving.
  bool askAboutWork() override;
  void showEvent(QShowEvent* event) override;
  // A double click on a cell opens the feed form of its row.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MatrixEditorWindow(std::unique_ptr<MatrixStore> store, std::vector<NutrientDefinition> defs, const char* caption,
                 gui::ShellServices& shell);
  void buildGrid();
  void buildCommands();
  void dispatch(const std::string& symbol);
  void setEnabled(int id, bool on);
  void runOnMainWindow(const std::string& symbol);
  void applyEditMode(int mode);
  bool save();

  std::unique_ptr<MatrixStore> store_;
  std::vector<NutrientDefinition> defs_;
  gui::ShellServices& shell_;
  grid::Grid* grid_ = nullptr;
  QLineEdit* search_ = nullptr;
  QComboBox* mode_ = nullptr;
  bool saved_ = false;
  std::optional<int> copiedColumn_;
  gui::CommandSet* context_ = nullptr;
  bool refusedEdit_ = false;
};

}  // namespace vexa::matrices
