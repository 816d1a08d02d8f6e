#include "matrices/ui/matrix_commands.h"

#include <string>

#include "common/command_router.h"
#include "matrices/matrix_backup.h"
#include "matrices/ui/nutrient_edit_window.h"
#include "matrices/ui/feed_forms.h"
#include "matrices/ui/matrix_editor_window.h"
#include "platform/gui/commands.h"
#include "platform/gui/shell_services.h"
#include "problem/matrix_tables.h"

namespace vexa::matrices {

void showMatrixSelection(gui::CommandSet& menu) {
  const MatrixChoice* selected = matrixSelection().selected();
  for (const MatrixChoice& c : matrixChoices()) menu.setChecked(c.menuId, selected == &c);
  for (int id : {cmd::ID_FROM_BACKUP, cmd::ID_BACKUP, cmd::ID_EDIT_MATRIX,
                 cmd::ID_ADD_DELETE_NUTRIENTS}) {
    menu.setEnabled(id, selected != nullptr);
  }
}

void registerCommands(CommandRouter& router, gui::ShellServices& shell) {
  // The editor's Add, Insert, Write Feed Ing. Form and double click open these.
  installFeedForms();
  for (const MatrixChoice& c : matrixChoices()) {
    router.add(c.command, [&shell, name = std::string(c.command)] {
      const SelectionChange change = matrixSelection().select(name);
      gui::CommandSet* menu = shell.mainCommands();
      if (!menu) return;
      for (const auto& [id, on] : change.checks) menu->setChecked(id, on);
      for (const auto& [id, on] : change.enables) menu->setEnabled(id, on);
    });
  }
  // Both copy the selected matrix's tables, which no open window may hold.
  router.add("RM_BACKUP", [&shell] {
    shell.closeChildWindows();
    backupSelectedMatrix();
  });
  // Edit Selected Matrix: the editor fills the work area with the navigation pane hidden until
  // it closes.
  router.add("RM_WRITING", [&shell] {
    const MatrixChoice* choice = matrixSelection().selected();
    if (!choice) return;
    shell.closeChildWindows();
    if (!prepareMatrixEditor()) return;
    const problem::MatrixInfo* info = problem::matrixInfoByTag(choice->tag);
    gui::ChildWindow* editor =
        shell.openDataWindow("RM_EDIT_WINDOW", gui::ShellServices::Opening::FullWidth,
                             [&shell, info, choice]() -> gui::ChildWindow* {
                               return MatrixEditorWindow::open(info->kind, choice->editorCaption, shell);
                             });
    // An editor that could not open its tables gives the navigation pane back at once.
    if (!editor) shell.showNavigationPane(true);
  });
  // Add-Delete Nutrients: the definitions of the selected matrix; its save rebuilds the matrix
  // table, which no other window may hold.
  router.add("RM_NUTRIENTEDITWIN", [&shell] {
    const MatrixChoice* choice = matrixSelection().selected();
    if (!choice) return;
    shell.closeChildWindows();
    const problem::MatrixInfo* info = problem::matrixInfoByTag(choice->tag);
    shell.openDataWindow("NutrientEditWindow", gui::ShellServices::Opening::Single,
                         [&shell, info, choice]() -> gui::ChildWindow* {
                           return NutrientEditWindow::open(info->kind, choice->definitionsCaption, shell);
                         });
  });
  router.add("RM_FROM_BACKUP", [&shell] {
    shell.closeChildWindows();
    restoreSelectedMatrix();
  });
}

}  // namespace vexa::matrices
