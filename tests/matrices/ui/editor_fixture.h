#pragma once
// The main window on the screen with the matrix editor opened the way a user opens it: the
// matrix chosen in the menu, then Edit Selected Matrix.
#include <QApplication>

#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "matrices/ui/rm_edit_window.h"
#include "platform/gui/commands.h"

namespace vexa::test {

class EditorWindowTest : public WindowTest {
 protected:
  matrices::RM_EDIT_WINDOW* openEditor(int selectId) {
    window->show();
    menu().action(selectId)->trigger();
    QApplication::processEvents();
    menu().action(cmd::ID_EDIT_MATRIX)->trigger();
    QApplication::processEvents();
    return window->findChild<matrices::RM_EDIT_WINDOW*>(QStringLiteral("RM_EDIT_WINDOW"));
  }
  void closeEditor(matrices::RM_EDIT_WINDOW* editor) {
    editor->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Triggers a command as a click on its item does; the command runs once the click returned.
  static void click(gui::CommandSet& set, int id) {
    set.action(id)->trigger();
    QApplication::processEvents();
  }
  std::size_t shownCount() const { return prompter.shown().size(); }
};

}  // namespace vexa::test
