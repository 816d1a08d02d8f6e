#include "platform/gui/commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "platform/gui/control_host.h"
#include "platform/gui/icons.h"
#include "platform/gui/mnemonics.h"
#include "platform/prompt/prompter.h"

namespace vexa::gui {

namespace {
const char* const kChecked = "vexaChecked";

// A text with its mnemonic marks taken out: "&Add" -> "Add", "&&" -> "&"; an "&" before a
// blank or at the end is a plain "&" ("Save & exit").
QString withoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size() &&
        (text[i + 1] == QLatin1Char('&') || text[i + 1].isLetterOrNumber()))
      ++i;
    out += text[i];
  }
  return out;
}
// True when a modal box or dialog stands over the window that owns a command set: the mouse and
// the keys cannot reach the window then, and neither may a command chosen through the
// accessibility interface, which would close or change the window under the code that waits
// on the box (a picker opened by the window's own command). A main window's own commands go
// through its command router, which refuses them itself and says why in the status bar.
bool behindModal(const QWidget* owner) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && owner && !owner->isWindow() && !modal->isAncestorOf(owner);
}
}  // namespace

CommandSet::CommandSet(QWidget* owner, std::span<const MenuItemSpec> menu,
                       std::span<const ToolbarButtonSpec> toolbar,
                       std::span<const AcceleratorSpec> accelerators)
    : QObject(owner), owner_(owner) {
  // Popups open at their depth; an entry goes into the innermost popup above its depth.
  std::vector<QMenu*> stack;
  for (const MenuItemSpec& spec : menu) {
    const auto depth = static_cast<std::size_t>(std::max(0, spec.depth));
    if (stack.size() > depth) stack.resize(depth);
    QMenu* parent = stack.empty() ? nullptr : stack.back();
    if (spec.kind == MenuKind::Popup) {
      auto* popup = new QMenu(QString::fromUtf8(spec.caption), parent ? static_cast<QWidget*>(parent) : owner);
      popup->setObjectName(QString::fromUtf8(spec.symbol));
      popup->menuAction()->setStatusTip(QString::fromUtf8(spec.description));
      popup->menuAction()->setProperty("ctlId", spec.id);
      if (spec.off) popup->menuAction()->setEnabled(false);
      if (parent) {
        parent->addMenu(popup);
      } else if (depth == 0) {
        menus_.push_back(popup);
      }
      if (spec.id) actions_[spec.id] = popup->menuAction();
      stack.push_back(popup);
    } else if (spec.kind == MenuKind::Separator) {
      if (parent) parent->addSeparator();
    } else if (parent) {
      addItem(parent, spec);
    }
  }

  // One letter, one entry: in the bar and in each popup at any depth.
  QList<QAction*> bar;
  std::vector<QMenu*> open(menus_.begin(), menus_.end());
  for (QMenu* m : menus_) bar.append(m->menuAction());
  giveEntriesTheirOwnLetters(bar);
  while (!open.empty()) {
    QMenu* m = open.back();
    open.pop_back();
    giveEntriesTheirOwnLetters(m->actions());
    for (QAction* a : m->actions()) {
      if (a->menu()) open.push_back(a->menu());
    }
  }

  if (!toolbar.empty()) {
    toolBar_ = new QToolBar(owner);
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setMovable(false);
    for (const ToolbarButtonSpec& b : toolbar) {
      if (b.commandId == 0) {
        toolBar_->addSeparator();
        continue;
      }
      // The button has an action of its own so that its tooltip is its own; it follows the
      // enabled state of the menu item and shows the item's description in the status bar.
      auto* a = new QAction(icon(QString::fromUtf8(b.picture)), QString(), toolBar_);
      // A tooltip is no menu text: an "&" written for a mnemonic is not shown.
      a->setToolTip(withoutMnemonics(QString::fromUtf8(b.tooltip)));
      a->setProperty("ctlId", b.commandId);
      const int id = b.commandId;
      if (QAction* item = action(id)) {
        a->setStatusTip(item->statusTip());
        a->setEnabled(item->isEnabled());
        connect(item, &QAction::changed, a, [a, item] { a->setEnabled(item->isEnabled()); });
      }
      connect(a, &QAction::triggered, this, [this, id] { post(id); });
      toolBar_->addAction(a);
      // The button shows a picture only: its tip is its name to a screen reader.
      if (QWidget* button = toolBar_->widgetForAction(a)) {
        button->setAccessibleName(plainCaption(a->toolTip()));
      }
      toolbarActions_[id] = a;
    }
  }

  for (const AcceleratorSpec& acc : accelerators) {
    accelerators_.emplace_back(QKeySequence(QString::fromUtf8(acc.key)), acc.commandId);
  }
}

CommandSet::~CommandSet() {
  for (QMenu* m : menus_) delete m;
  delete toolBar_.data();
}

QAction* CommandSet::addItem(QMenu* menu, const MenuItemSpec& spec) {
  QString text = QString::fromUtf8(spec.caption);
  if (*spec.shortcut) text += QLatin1Char('\t') + QString::fromUtf8(spec.shortcut);
  auto* a = menu->addAction(text);
  a->setObjectName(QString::fromUtf8(spec.symbol));
  a->setStatusTip(QString::fromUtf8(spec.description));
  a->setProperty("ctlId", spec.id);
  a->setProperty("symbol", QString::fromUtf8(spec.symbol));
  a->setEnabled(!spec.off);
  const int id = spec.id;
  connect(a, &QAction::triggered, this, [this, id, a] {
    // A check mark is the program's to set: undo the toggle of the click itself.
    if (a->isCheckable()) a->setChecked(a->property(kChecked).toBool());
    post(id);
  });
  if (id) actions_[id] = a;
  return a;
}

bool CommandSet::trigger(int commandId) {
  QAction* a = action(commandId);
  if (!a || !a->isEnabled()) return false;
  const std::string symbol = symbolOf(commandId);
  if (dispatcher_ && !symbol.empty()) dispatcher_(symbol);
  return true;
}

bool CommandSet::post(int commandId) {
  QAction* a = action(commandId);
  if (!a || !a->isEnabled()) return false;
  const std::string symbol = symbolOf(commandId);
  if (!dispatcher_ || symbol.empty()) return true;
  QMetaObject::invokeMethod(
      this, [this, symbol] {
        if (!dispatcher_) return;
        if (behindModal(owner_)) {
          prompter().beep();
          return;
        }
        dispatcher_(symbol);
      },
      Qt::QueuedConnection);
  return true;
}

int CommandSet::commandForKey(const QKeySequence& key) const {
  for (const auto& [k, id] : accelerators_) {
    if (k.matches(key) == QKeySequence::ExactMatch) return id;
  }
  return 0;
}

std::vector<QKeySequence> CommandSet::acceleratorKeys() const {
  std::vector<QKeySequence> keys;
  for (const auto& [k, id] : accelerators_) {
    bool seen = false;
    for (const auto& s : keys) seen = seen || s == k;
    if (!seen) keys.push_back(k);
  }
  return keys;
}

QAction* CommandSet::action(int commandId) const {
  auto it = actions_.find(commandId);
  return it == actions_.end() ? nullptr : it->second;
}

QAction* CommandSet::toolbarAction(int commandId) const {
  auto it = toolbarActions_.find(commandId);
  return it == toolbarActions_.end() ? nullptr : it->second;
}

std::string CommandSet::symbolOf(int commandId) const {
  QAction* a = action(commandId);
  return a ? a->property("symbol").toString().toStdString() : std::string();
}

QString CommandSet::descriptionOf(int commandId) const {
  QAction* a = action(commandId);
  return a ? a->statusTip() : QString();
}

void CommandSet::setEnabled(int commandId, bool on) {
  if (QAction* a = action(commandId)) a->setEnabled(on);
}

bool CommandSet::isEnabled(int commandId) const {
  QAction* a = action(commandId);
  return a && a->isEnabled();
}

void CommandSet::setChecked(int commandId, bool on) {
  if (QAction* a = action(commandId)) {
    a->setCheckable(true);
    a->setProperty(kChecked, on);
    a->setChecked(on);
  }
}

bool CommandSet::isChecked(int commandId) const {
  QAction* a = action(commandId);
  return a && a->isCheckable() && a->isChecked();
}

}  // namespace vexa::gui
