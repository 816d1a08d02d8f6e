#pragma once
// NutrientEditWindow: the Add-Delete Nutrients editor over the selected matrix's nutrient
// definitions; the rows and their commands live in matrices/nutrient_definition_list.h, the
// save in matrices/nutrient_save.h.
#include <functional>
#include <optional>

#include "matrices/nutrient_definition_list.h"
#include "platform/gui/shell.h"

class QTableWidget;
class QPushButton;
class QMenu;
class QAction;

namespace vexa::gui {
class ShellServices;
}

namespace vexa::matrices {

class NutrientAddDialog;

class NutrientEditWindow : public gui::ChildWindow {
  Q_OBJECT

 public:
  // Reads the definitions of `kind` (creating a missing table); nullptr when they cannot be read.
  static NutrientEditWindow* open(MatrixKind kind, const char* caption, gui::ShellServices& shell);

  NutrientDefinitionList& list() { return list_; }
  QTableWidget* grid() const { return grid_; }
  QMenu* contextMenu() const { return menu_; }
  QAction* shiftAction() const { return shift_; }

  // How Edit shows its dialog (modal by default); tests answer it.
  static std::function<int(NutrientAddDialog&)>& dialogRunner();

  void addClicked();
  void entryClicked();
  void deleteClicked();
  void editNutrient();
  void selectNutrientRow();
  void shiftNutrientRow();
  void saveClicked();
  void exitClicked();

 protected:
  bool confirmClose() override;
  // Changed rows offered for saving.
  bool askAboutWork() override;
  // Return, Enter and F2 on a row of the grid open its property dialog, as a double click does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  NutrientEditWindow(MatrixKind kind, std::vector<NutrientDefinition> rows, const char* caption, gui::ShellServices& shell);
  void refresh();
  bool save();

  NutrientDefinitionList list_;
  gui::ShellServices& shell_;
  QTableWidget* grid_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* shift_ = nullptr;
  bool closing_ = false;
};

}  // namespace vexa::matrices
