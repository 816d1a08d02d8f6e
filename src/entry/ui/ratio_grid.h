#pragma once
// The nutrient-ratio grid as the window RatioEntryWindow and the panes RatioPaneBesideNutrients and
// CompactRatioPane show it: a copy of the ratio rows in an array server, the columns with the
// marker picture, the typing, edit and paste rules, and the editing commands (clipboard, Add
// Ratio, Delete Ratio, the Delete key), the solution columns and the available-ration values.
// What a change means (whose changed flag, whose solution-state button) the concrete window
// or pane decides.
#include <memory>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "entry/ratio_rules.h"
#include "entry/solution_columns.h"
#include "platform/gui/shell.h"

namespace vexa {
class ArrayServer;
}

namespace vexa::gui {
class CommandSet;
}

namespace vexa::entry {

class RatioGridWindow : public gui::ChildWindow, public GridOwner {
  Q_OBJECT

 public:
  RatioBrowser* grid() const { return grid_; }
  RatioGrid kind() const { return kind_; }
  gui::CommandSet* contextMenu() const { return context_; }
  // The grid's rows as ratio rows (as many cells as the grid has fields).
  std::vector<problem::Row> rows() const;

  // The refresh step: an open edit goes into the rows and every row is redrawn.
  void commitOpenEdit();
  bool gridIsActive() const;

  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  // Delete Ratio: asks, then deletes the current row. deleteCurrentRow deletes without asking.
  void deleteClicked();
  bool deleteCurrentRow();
  // Add Ratio: numerator and denominator through the chooser; true when a row was added.
  bool addClicked();
  // Removes the rows naming a deleted nutrient (names compared exactly).
  void delRatio(const std::string& nutrient);
  // Runs a command of the grid's menus by its method name; false when it is none of the grid's.
  bool runGridCommand(const std::string& symbol);

  void setGridFlag(GridFlag flag) override;

 protected:
  RatioGridWindow(RatioGrid kind, const gui::TemplateSpec& layout, QRect gridPlace,
                  QWidget* parent);

  // A change of the rows: the changed flag, and the solution-state button back to "not
  // solved".
  virtual void markChanged() = 0;
  virtual void resetState() = 0;

  // Rebuilds the server from the problem's ratio table and sets the grid up.
  void loadRows();
  // Puts the rows back into the server (same count), keeping the current row and column.
  void replaceRows(const std::vector<problem::Row>& rows);
  // The solution columns from the published result table, and the available-ration values
  // from the problem's rows (same positions).
  void fillSolution(SolutionColumns columns);
  void takeAvailable(int decimals);
  std::shared_ptr<ArrayServer> server() const { return server_; }

 private:
  void setUpGrid();
  void afterEdit();
  // An open edit and the row buffer go into the rows.
  void flush();

  RatioGrid kind_;
  RatioBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  gui::CommandSet* context_ = nullptr;
};

}  // namespace vexa::entry
