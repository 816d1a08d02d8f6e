#pragma once
// The menus of the report editor: STANDARDPADMENU, the main window's menu, toolbar and
// accelerators while report-editor windows are in use, and ED_CONT_MENU, the context menu of an
// editor's text area. Each item names the operation it runs; the editor window runs it when it
// has one, else the main window does.
#include <QToolBar>
#include <QWidget>
#include <memory>

#include "platform/gui/commands.h"

namespace vexa::reports {

// Command numbers of STANDARDPADMENU that the editor changes.
inline constexpr int kPadSave = 9235;
inline constexpr int kPadSaveAs = 9236;

// Builds the editor menu with its toolbar and accelerators; "&Save" starts disabled.
std::unique_ptr<gui::CommandSet> STANDARDPADMENU(QWidget* owner);
// Builds the context menu of a text area (its one popup is menus().front()).
std::unique_ptr<gui::CommandSet> ED_CONT_MENU(QWidget* owner);

}  // namespace vexa::reports
