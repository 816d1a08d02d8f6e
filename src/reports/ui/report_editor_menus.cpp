/*
 * Holds the report editor's menu, toolbar, accelerator and context-menu tables and builds command
 * sets from them. buildEditorMenu gives the main tables to gui::CommandSet, then gives each listed
 * toolbar button that lacks a picture a desktop theme icon or a short text, and disables Save.
 * buildEditorContextMenu uses its menu table alone. The tables refer to each other by command
 * number.
 */
#include "reports/ui/report_editor_menus.h"
#include "version.h"

#include <QAction>
#include <QIcon>

namespace vexa::reports {

namespace {

using gui::MenuKind;

// The second value places each entry: 0 for a top popup, 1 inside it, 2 inside the Arrange
// submenu. The number after it is the command that toolbar buttons and accelerators refer to.
constexpr gui::MenuItemSpec kEditorMenu[] = {
    {MenuKind::Popup, 0, 9228, "&File", "", "FILE", "File"},
    {MenuKind::Item, 1, 9229, "&New...", "", "RE_FILENEW", "Create a new file"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9231, "&Open", "", "RE_FILEOPEN", "Open a file"},
    {MenuKind::Item, 1, 9232, "&Close", "", "CLOSE", "Close open file"},
    {MenuKind::Item, 1, 9233, "Close &All", "", "CLOSEALL", "Close all child window"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9235, "&Save", "", "RTFSAVE", "Save changes in open file", true},
    {MenuKind::Item, 1, kEditorSaveAsCommand, "Save &As", "", "RTFSAVEAS", "Invoke the save as dialog"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9238, "&Print", "", "FILEPRINT", "Print existing text"},
    {MenuKind::Item, 1, 9239, "Printer &Settings", "", "FILEPRINTERSETUP",
     "Invoke printer settings dialog"},
    {MenuKind::Popup, 0, 9240, "&Edit", "", "EDIT", "Edit options"},
    {MenuKind::Item, 1, 9241, "&Cut...", "Ctrl+X", "CUT", "Copy to clipboard and delete"},
    {MenuKind::Item, 1, 9242, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    {MenuKind::Item, 1, 9243, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9245, "&Font", "", "SETFONT", "Invoke font dialog"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9247, "&Margins", "", "SETMARGINS",
     "Call up the page margins setting dialog"},
    {MenuKind::Popup, 1, 9248, "&Arrange", "", "EDIT_ARRANGE", ""},
    {MenuKind::Item, 2, 9249, "&Left", "", "EDIT_ARRANGE_LEFT", ""},
    {MenuKind::Item, 2, 9250, "&Center", "", "EDIT_ARRANGE_CENTER", "Center"},
    {MenuKind::Item, 2, 9251, "&Right", "", "EDIT_ARRANGE_RIGHT", "Align right"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9253, "Select &All", "", "SELECTALL",
     "Select the entire text in the report editor..."},
    {MenuKind::Popup, 0, 9254, "&Window", "", "WINDOW", "Organize child windows"},
    {MenuKind::Item, 1, 9255, "&Cascade", "", "WINDOWCASCADE", "Arrange child window as cascade"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9257, "&Tiled...", "", "WINDOWTILE", "Arrange child windows tiled..."},
    {MenuKind::Popup, 0, 9258, "&Tools", "", "_TOOLS", ""},
    {MenuKind::Item, 1, 9259, "&Calculator", "", "WIN_CALCULATOR", "Call windows calculator"},
    {MenuKind::Popup, 0, 9260, "&Help", "", "HELP", ""},
    {MenuKind::Item, 1, 9261, "&Index", "F1", "HELPINDEX", "Help index"},
    {MenuKind::Item, 1, 9262, "&Help Contents", "F2", "HELPCONTENTS", "Contents list"},
    {MenuKind::Item, 1, 9263, "&Context Help", "F3", "RE_CONTEXTHELP", "Context help"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9265, "&About...", "F4", "ABOUT", "About " VEXA_PROGRAM_TITLE "."},
};

// Each button names a kEditorMenu command by number; the {0} entries carry no command and sit
// between groups of buttons.
constexpr gui::ToolbarButtonSpec kEditorToolbar[] = {
    {9229, "STD_NEW", "Create a new file"},
    {9231, "STD_OPEN", "Open a file"},
    {9232, "STD_CLOSE", "Close open file"},
    {9235, "STD_SAVE", "Save"},
    {9238, "STD_PRINT", "Print existing text"},
    {0},
    {9245, "STD_FONT", "Font setting"},
    {9241, "STD_CUT", "Cut"},
    {9242, "STD_COPY", "Copy to clipboard"},
    {9243, "STD_PASTE", "Paste from clipboard"},
    {0},
    {9249, "STD_LEFT", "Justified left"},
    {9250, "STD_CENTER", "Center"},
    {9251, "STD_RIGHT", "Justified right"},
    {0},
    {9259, "STD_CALCULATOR", "Call windows calculator"},
    {0},
    {9261, "STD_HELP", "Help index"},
};

// The same keys and commands that the menu items show: Ctrl+X, Ctrl+C, Ctrl+V and F1 to F4.
constexpr gui::AcceleratorSpec kEditorAccelerators[] = {
    {"Ctrl+X", 9241}, {"Ctrl+C", 9242}, {"Ctrl+V", 9243}, {"F1", 9261},
    {"F2", 9262},     {"F3", 9263},     {"F4", 9265},
};

// Numbered apart from kEditorMenu: here 9235 is Copy, while in kEditorMenu it is Save.
constexpr gui::MenuItemSpec kContextMenu[] = {
    {MenuKind::Popup, 0, 9233, "&Edit", "", "EDIT", "Edit"},
    {MenuKind::Item, 1, 9234, "&Cut...", "Ctrl+X", "CUT", "Copy to clipboard and delete"},
    {MenuKind::Item, 1, 9235, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    {MenuKind::Item, 1, 9236, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9238, "&Font...", "", "SETFONT", "Invoke font dialog"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9240, "&Margins", "", "SETMARGINS",
     "Call up the page margins setting dialog"},
    {MenuKind::Popup, 1, 9241, "&Arrange", "", "EDIT_ARRANGE", ""},
    {MenuKind::Item, 2, 9242, "&Left", "", "EDIT_ARRANGE_LEFT", "Justify left"},
    {MenuKind::Item, 2, 9243, "&Center", "", "EDIT_ARRANGE_CENTER", "Center"},
    {MenuKind::Item, 2, 9244, "&Right", "", "EDIT_ARRANGE_RIGHT", "Justify right"},
    {MenuKind::Separator, 1},
    {MenuKind::Item, 1, 9246, "&Select All", "", "SELECTALL",
     "Select the entire text in the report editor..."},
};

// Pictures the program does not bundle come from the desktop's icon theme; without one the
// button shows a short text.
struct ThemePicture {
  // The toolbar command the picture is for.
  int commandId;
  // Icon name looked up in the desktop theme.
  const char* theme;
  // Button text used when the theme has no such icon.
  const char* text;
};
// Covers the font, clipboard, alignment and calculator buttons; the other buttons are not listed.
constexpr ThemePicture kThemePictures[] = {
    {9245, "preferences-desktop-font", "Font"},
    {9241, "edit-cut", "Cut"},
    {9242, "edit-copy", "Copy"},
    {9243, "edit-paste", "Paste"},
    {9249, "format-justify-left", "Left"},
    {9250, "format-justify-center", "Center"},
    {9251, "format-justify-right", "Right"},
    {9259, "accessories-calculator", "Calc"},
};

}  // namespace

std::unique_ptr<gui::CommandSet> buildEditorMenu(QWidget* owner) {
  auto set = std::make_unique<gui::CommandSet>(owner, kEditorMenu, kEditorToolbar, kEditorAccelerators);
  for (const ThemePicture& p : kThemePictures) {
    QAction* a = set->toolbarAction(p.commandId);
    // A command without a toolbar button, or a button that already has a picture, is left as it
    // is.
    if (!a || !a->icon().isNull()) continue;
    // The lookup runs on every build, so it follows the theme in use at that time.
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(p.theme));
    if (!themed.isNull()) {
      a->setIcon(themed);
    } else {
      a->setText(QString::fromLatin1(p.text));
    }
  }
  // Save (9235) starts disabled in each new set.
  set->setEnabled(kEditorSaveCommand, false);
  return set;
}

// No toolbar and no accelerators: the set comes from the menu table alone.
std::unique_ptr<gui::CommandSet> buildEditorContextMenu(QWidget* owner) {
  return std::make_unique<gui::CommandSet>(owner, kContextMenu);
}

}  // namespace vexa::reports
