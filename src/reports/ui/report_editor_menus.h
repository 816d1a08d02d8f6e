#pragma once
// The menus of the report editor: buildEditorMenu, the main window's menu, toolbar and
// accelerators while report-editor windows are in use, and buildEditorContextMenu, the context menu of an
// editor's text area. Each item names the operation it runs; the editor window runs it when it
// has one, else the main window does.
#include <QToolBar>
#include <QWidget>
#include <memory>

#include "platform/gui/commands.h"

namespace vexa::reports {

// Command numbers of buildEditorMenu that the editor changes.
inline constexpr int kEditorSaveCommand = 9235;
inline constexpr int kEditorSaveAsCommand = 9236;

// Builds the editor menu with its toolbar and accelerators; "&Save" starts disabled.
std::unique_ptr<gui::CommandSet> buildEditorMenu(QWidget* owner);
// Builds the context menu of a text area (its one popup is menus().front()).
std::unique_ptr<gui::CommandSet> buildEditorContextMenu(QWidget* owner);

}  // namespace vexa::reports
