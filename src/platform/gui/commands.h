#pragma once
// A window's commands as constant tables: the menu bar (popups, items, separators, each item
// with a command id, the name of the method it calls and a status-bar description), the toolbar
// (buttons bound to command ids, with their own tooltips) and the accelerators (keys bound to
// command ids; where two rows share a key, the first row acts). Choosing an item, pressing its
// key or clicking its button runs the command by name; a disabled command does nothing.
// A command chosen by the user runs after the event that chose it has returned: the command
// may replace or close the very menu, toolbar or window that is still handling the click.
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace vexa::gui {

enum class MenuKind { Popup, Item, Separator };

struct MenuItemSpec {
  MenuKind kind = MenuKind::Item;
  int depth = 0;               // 0: a popup of the bar; 1: an entry of that popup; 2: of a sub-popup
  int id = 0;                  // command id
  const char* caption = "";    // with & before the mnemonic letter
  const char* shortcut = "";   // the key shown at the right of the item ("Ctrl+Y"); see accelerators
  const char* symbol = "";     // the name of the method the item calls
  const char* description = "";  // shown in the status bar while the item is highlighted
  bool off = false;            // disabled when the menu is built
};

struct ToolbarButtonSpec {
  int commandId = 0;         // 0: a separator
  const char* picture = "";  // a picture name (see icons.h)
  const char* tooltip = "";
};

struct AcceleratorSpec {
  const char* key = "";  // "Ctrl+Y", "F1", "Alt+G"
  int commandId = 0;
};

class CommandSet : public QObject {
  Q_OBJECT

 public:
  using Dispatcher = std::function<void(const std::string& symbol)>;

  CommandSet(QWidget* owner, std::span<const MenuItemSpec> menu,
             std::span<const ToolbarButtonSpec> toolbar = {},
             std::span<const AcceleratorSpec> accelerators = {});
  ~CommandSet() override;

  // Where commands go: the method name of the chosen item.
  void setDispatcher(Dispatcher d) { dispatcher_ = std::move(d); }
  // Runs the command now when it exists and is enabled; tells whether it ran. For the
  // program's own calls; a user's choice goes through post().
  bool trigger(int commandId);
  // Queues the command when it exists and is enabled, to run once control is back in the
  // event loop; tells whether it was queued. A set that is gone by then runs nothing, and a
  // set whose window a modal box or dialog stands over (one reached through the accessibility
  // interface) refuses it with a beep.
  bool post(int commandId);
  // The command the accelerator table gives a key (the first row that matches), or 0.
  int commandForKey(const QKeySequence& key) const;

  // The popups of the menu bar in order, the toolbar (nullptr without buttons).
  const std::vector<QMenu*>& menus() const { return menus_; }
  QToolBar* toolBar() const { return toolBar_; }
  // The distinct accelerator keys in table order.
  std::vector<QKeySequence> acceleratorKeys() const;

  QAction* action(int commandId) const;
  // The action of the toolbar button bound to a command (nullptr when there is none).
  QAction* toolbarAction(int commandId) const;
  std::string symbolOf(int commandId) const;
  QString descriptionOf(int commandId) const;
  void setEnabled(int commandId, bool on);
  bool isEnabled(int commandId) const;
  // Check marks: set only by the program, never toggled by the click itself.
  void setChecked(int commandId, bool on);
  bool isChecked(int commandId) const;

 private:
  QAction* addItem(QMenu* menu, const MenuItemSpec& spec);

  QWidget* owner_;
  Dispatcher dispatcher_;
  std::vector<QMenu*> menus_;
  QPointer<QToolBar> toolBar_;
  std::map<int, QAction*> actions_;
  std::map<int, QAction*> toolbarActions_;
  std::vector<std::pair<QKeySequence, int>> accelerators_;
};

}  // namespace vexa::gui
