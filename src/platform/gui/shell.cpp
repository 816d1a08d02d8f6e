#include "platform/gui/shell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/gui/icons.h"
#include "platform/gui/mnemonics.h"
#include "platform/gui/place_names.h"
#include "platform/gui/screen_fit.h"

namespace vexa::gui {

namespace {

// For each main window, the child window that was active when its status text was shown (none:
// the main window's own text).
std::map<const ShellWindow*, QPointer<QMdiSubWindow>>& statusOrigins() {
  static std::map<const ShellWindow*, QPointer<QMdiSubWindow>> origins;
  return origins;
}

const char* const kPane = "vexaPane";

// A sub-window keeps Tab and Shift+Tab inside itself; in a pane they go on along the chain of
// the window the pane lies in, through its other panes and controls.
class PaneTabs final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!back && key->key() != Qt::Key_Tab) return false;
    auto* from = qobject_cast<QWidget*>(watched);
    if (!from || from != QApplication::focusWidget()) return false;
    // The nearest sub-window holds the chain Qt would keep Tab in; when it is a pane, the
    // window around it takes over.
    QWidget* pane = nullptr;
    for (QWidget* p = from->parentWidget(); p; p = p->parentWidget()) {
      if (p->windowType() == Qt::SubWindow || p->isWindow()) {
        pane = p->property(kPane).toBool() ? p : nullptr;
        break;
      }
    }
    if (!pane) return false;
    QWidget* owner = pane->parentWidget();
    while (owner && owner->windowType() != Qt::SubWindow && !owner->isWindow()) {
      owner = owner->parentWidget();
    }
    if (!owner) return false;
    for (QWidget* w = back ? from->previousInFocusChain() : from->nextInFocusChain(); w && w != from;
         w = back ? w->previousInFocusChain() : w->nextInFocusChain()) {
      if (!owner->isAncestorOf(w) || !w->isVisible() || !w->isEnabled()) continue;
      if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
      w->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return true;
    }
    return false;
  }
};

// The scroll area a window's surface lies in. It asks for the whole surface (a plain scroll area
// asks for a few dozen characters at most), so that a window opens at its layout's size where
// there is room; made smaller, it shows scroll bars of its own.
class SurfaceScroller final : public QScrollArea {
 public:
  explicit SurfaceScroller(QWidget* surface) {
    setObjectName(QStringLiteral("surfaceScroller"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setWidget(surface);
  }
  QSize sizeHint() const override {
    const QWidget* surface = widget();
    if (!surface) return QScrollArea::sizeHint();
    return surface->minimumSize().expandedTo(surface->sizeHint());
  }
};

}  // namespace

ShellWindow::ShellWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowIcon(ApplicationIcon());
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setChildrenCollapsible(false);
  mdiArea_ = new QMdiArea(splitter_);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  splitter_->addWidget(mdiArea_);
  setCentralWidget(splitter_);
  statusBar()->setSizeGripEnabled(true);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &ShellWindow::childActivated);
  closeChildAction_ = new QAction(this);
  closeChildAction_->setShortcut(closeChildKey());
  closeChildAction_->setShortcutContext(Qt::WindowShortcut);
  addAction(closeChildAction_);
  connect(closeChildAction_, &QAction::triggered, this,
          [this] { QMetaObject::invokeMethod(this, &ShellWindow::closeActiveChild, Qt::QueuedConnection); });
}

QKeySequence ShellWindow::closeChildKey() { return QKeySequence(Qt::CTRL | Qt::Key_F4); }

void ShellWindow::closeActiveChild() {
  if (QMdiSubWindow* child = mdiArea_->activeSubWindow()) child->close();
}

ShellWindow::~ShellWindow() {
  statusOrigins().erase(this);
  // Child windows go first, while the main window's commands still exist.
  disconnect(mdiArea_, nullptr, this, nullptr);
  const auto children = children_;
  for (const auto& c : children) {
    if (c) {
      disconnect(c.data(), nullptr, this, nullptr);
      delete c.data();
    }
  }
  install(nullptr);
}

void ShellWindow::setCommands(std::unique_ptr<CommandSet> commands) {
  install(nullptr);
  retire(std::move(commands_));
  commands_ = std::move(commands);
  refreshCommands();
}

void retire(std::unique_ptr<CommandSet> set) {
  // The old menus may still be on the call stack (a command that replaces the menu it came
  // from): they go once control is back in the event loop.
  if (set) set.release()->deleteLater();
}

void ShellWindow::releaseCommands(CommandSet* set) {
  if (set && active_ == set) install(nullptr);
}

void ShellWindow::refreshCommands() {
  ChildWindow* child = activeChild();
  CommandSet* set = child && child->commands() ? child->commands() : commands_.get();
  install(set);
  // A child window without menus of its own works under the main window's: its buttons give up
  // the letters those menus have.
  if (child && set && set == commands_.get()) dropLettersOfMenus(*child, set->menus());
}

void ShellWindow::install(CommandSet* set) {
  if (set == active_ && set) return;
  menuBar()->clear();
  if (shownToolBar_) {
    removeToolBar(shownToolBar_);
    shownToolBar_->hide();
  }
  for (QShortcut* s : shortcuts_) delete s;
  shortcuts_.clear();
  active_ = set;
  closeChildAction_->setEnabled(true);
  if (!set) return;
  for (QMenu* m : set->menus()) menuBar()->addMenu(m);
  // One access letter, one target: a button of the window whose letter a menu has gives it up.
  if (auto* owner = qobject_cast<QWidget*>(set->parent()); owner == this) {
    dropLettersOfMenus(*this, set->menus(), mdiArea_);
  } else if (owner) {
    dropLettersOfMenus(*owner, set->menus());
  }
  if (QToolBar* tb = set->toolBar()) {
    addToolBar(Qt::TopToolBarArea, tb);
    tb->show();
    shownToolBar_ = tb;
  }
  for (const QKeySequence& key : set->acceleratorKeys()) {
    if (key == closeChildKey()) closeChildAction_->setEnabled(false);
    auto* s = new QShortcut(key, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, [this, key] {
      if (active_) active_->post(active_->commandForKey(key));
    });
    shortcuts_.push_back(s);
  }
}

void ShellWindow::setLeftPane(QWidget* pane, int width) {
  if (leftPane_) leftPane_->deleteLater();
  leftPane_ = pane;
  if (!pane) return;
  splitter_->insertWidget(0, pane);
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({width, std::max(100, this->width() - width)});
}

void ShellWindow::showLeftPane(bool on) {
  if (leftPane_) leftPane_->setVisible(on);
}

bool ShellWindow::leftPaneShown() const { return leftPane_ && !leftPane_->isHidden(); }

void ShellWindow::statusMessage(const QString& text) {
  // The text stands until the next one, or until another child window than the one active now
  // becomes active: what a window's command reported is no news of the next window.
  statusBar()->showMessage(text);
  statusOrigins()[this] = mdiArea_->activeSubWindow();
}

QString ShellWindow::currentStatus() const { return statusBar()->currentMessage(); }

void ShellWindow::showClock(bool on) {
  if (on && !clock_) {
    clock_ = new QLabel(this);
    clock_->setObjectName(QStringLiteral("clock"));
    statusBar()->addPermanentWidget(clock_);
    clockTimer_ = new QTimer(this);
    connect(clockTimer_, &QTimer::timeout, this, &ShellWindow::updateClock);
    clockTimer_->start(1000);
    updateClock();
  } else if (!on && clock_) {
    delete clockTimer_;
    clockTimer_ = nullptr;
    statusBar()->removeWidget(clock_);
    delete clock_;
    clock_ = nullptr;
  }
}

void ShellWindow::updateClock() {
  if (clock_) clock_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void ShellWindow::tileChildren() {
  mdiArea_->tileSubWindows();
  keepChildrenInside();
}

void ShellWindow::cascadeChildren() {
  mdiArea_->cascadeSubWindows();
  keepChildrenInside();
}

void ShellWindow::keepChildrenInside() {
  const QRect area = mdiArea_->viewport()->rect();
  for (QMdiSubWindow* w : mdiArea_->subWindowList()) {
    if (w->isHidden() || w->isMinimized() || w->isMaximized()) continue;
    const QRect now = w->geometry();
    QRect fitted = fitInside(now, area);
    // A window of a cascade keeps its corner and is made smaller, so that the cascade stays one.
    if (area.contains(now.topLeft())) {
      fitted = QRect(now.topLeft(), now.size().boundedTo(QSize(area.right() + 1 - now.left(),
                                                               area.bottom() + 1 - now.top())));
    }
    if (fitted != now) w->setGeometry(fitted);
  }
}

void ShellWindow::addChild(ChildWindow* child) {
  mdiArea_->addSubWindow(child);
  // The key that closes the active child belongs to the main window alone: where the desktop's
  // Close keys include it, the child's own Close (of its frame's menu) gives it up, as two
  // owners of one key would leave the key doing nothing.
  if (QMenu* frameMenu = child->systemMenu()) {
    for (QAction* a : frameMenu->actions()) {
      QList<QKeySequence> keys = a->shortcuts();
      if (keys.removeAll(closeChildKey()) > 0) a->setShortcuts(keys);
    }
  }
  children_.emplace_back(child);
  connect(child, &QObject::destroyed, this, [this, child] {
    std::erase_if(children_, [](const QPointer<ChildWindow>& c) { return c.isNull(); });
    emit childClosed(child);
    refreshCommands();
    QTimer::singleShot(0, this, [this] { focusAfterClose(); });
  });
}

std::vector<ChildWindow*> ShellWindow::childWindows() const {
  std::vector<ChildWindow*> out;
  for (const auto& c : children_) {
    if (c) out.push_back(c.data());
  }
  return out;
}

ChildWindow* ShellWindow::activeChild() const {
  return qobject_cast<ChildWindow*>(mdiArea_->activeSubWindow());
}

void ShellWindow::focusAfterClose() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->isVisible() && focus->window() == this) return;
  if (QMdiSubWindow* active = mdiArea_->activeSubWindow()) {
    active->setFocus(Qt::OtherFocusReason);
  } else if (!mdiArea_->subWindowList().isEmpty()) {
    mdiArea_->activatePreviousSubWindow();
  } else if (leftPane_ && leftPane_->isVisible() &&
             (leftPane_->focusProxy() || leftPane_->focusPolicy() != Qt::NoFocus)) {
    leftPane_->setFocus(Qt::OtherFocusReason);
  } else {
    mdiArea_->setFocus(Qt::OtherFocusReason);
  }
}

void ShellWindow::childActivated(QMdiSubWindow* window) {
  refreshCommands();
  // The active child window went (closed, or the last one hidden): the keyboard needs a place.
  if (!window) QTimer::singleShot(0, this, [this] { focusAfterClose(); });
  // Another window taken up: a text of the one before ("File saved successfully!") would read
  // as this one's. A deactivation alone (a dialog over the main window) keeps it.
  if (window && window != statusOrigins()[this] && !statusBar()->currentMessage().isEmpty()) {
    statusBar()->clearMessage();
  }
}

ChildWindow::ChildWindow(const QString& name, QWidget* parent)
    : QMdiSubWindow(parent), name_(name.toStdString()) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ApplicationIcon());
  keepFieldsNamed(*this);
}

ChildWindow::ChildWindow(const TemplateSpec& layout, QWidget* parent)
    : ChildWindow(QString::fromUtf8(layout.name), parent) {
  const QFont font = templateFont(layout);
  surface_ = new QWidget;
  surface_->setFont(font);
  surface_->setObjectName(QStringLiteral("surface"));
  auto* host = new ControlHost(surface_, font);
  attachHost(host);
  layoutSize_ = host->units().toPixels(layout.width, layout.height);
  surface_->setMinimumSize(layoutSize_);
  surface_->installEventFilter(this);
  setWidget(new SurfaceScroller(surface_));
  setWindowTitle(QString::fromUtf8(layout.caption));
  resize(sizeHint());
  madeSize_ = size();
}

ChildWindow::~ChildWindow() {
  if (hasHost()) host().detach();
  if (ShellWindow* s = shell()) s->releaseCommands(commands_.get());
}

void ChildWindow::setCommands(std::unique_ptr<CommandSet> commands) {
  ShellWindow* s = shell();
  if (s) s->releaseCommands(commands_.get());
  retire(std::move(commands_));
  commands_ = std::move(commands);
  if (s) s->refreshCommands();
}

ShellWindow* ChildWindow::shell() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* s = qobject_cast<ShellWindow*>(w)) return s;
  }
  return nullptr;
}

void ChildWindow::becomePane() {
  // A pane takes the place its window gives it, as its surface stands: the window around it
  // scrolls.
  if (auto* scroller = dynamic_cast<SurfaceScroller*>(widget()); scroller && surface_) {
    scroller->takeWidget();
    setWidget(surface_);
    delete scroller;
  }
  setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
  setProperty(kPane, true);
  static const bool tabsInstalled = [] {
    qApp->installEventFilter(new PaneTabs(qApp));
    return true;
  }();
  (void)tabsInstalled;
}

void ChildWindow::setFirstFocus(QWidget* control) { firstFocus_ = control; }

namespace {

// One side of a follower: its start and length where the window put it, the least length it
// takes, and the layout's length on that side.
struct Span {
  int start;
  int length;
  int least;
  int layout;
  // Kept free after a shrunk follower: the layout's margin after it, at most the one before.
  int margin() const { return std::clamp(layout - start - length, 0, start); }
  int leastEnd() const { return start + std::min(least, length) + margin(); }
  int fitted(int room) const {
    return std::clamp(room - start - margin(), std::min(least, length), length);
  }
};

Span horizontal(const QRect& place, QSize least, QSize layout) {
  return {place.x(), place.width(), least.width(), layout.width()};
}
Span vertical(const QRect& place, QSize least, QSize layout) {
  return {place.y(), place.height(), least.height(), layout.height()};
}

}  // namespace

void ChildWindow::followSize(QWidget* control, QSize least) {
  if (!control || !surface_ || control->parentWidget() != surface_) return;
  std::erase_if(followers_, [control](const Follower& f) { return f.control == control; });
  followers_.push_back({control, control->geometry(), control->geometry(), least});
  control->installEventFilter(this);
  fitMinimumSize();
  fitFollowers();
}

void ChildWindow::fitMinimumSize() {
  if (!surface_ || followers_.empty()) return;
  QSize least(0, 0);
  for (const Follower& f : followers_) {
    if (!f.control) continue;
    least = least.expandedTo({horizontal(f.place, f.least, layoutSize_).leastEnd(),
                              vertical(f.place, f.least, layoutSize_).leastEnd()});
  }
  // Every other control keeps its place: the surface stays large enough for each (what lies
  // over a follower goes with it).
  const QSize gap = hasHost() ? units().toPixels(4, 4) : QSize(4, 4);
  for (QObject* child : surface_->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow()) continue;
    const QRect r = w->geometry();
    const bool follows = std::any_of(followers_.begin(), followers_.end(), [w, r](const Follower& f) {
      return f.control && (f.control == w || f.place.contains(r));
    });
    if (!follows) least = least.expandedTo({r.x() + r.width() + gap.width(), r.y() + r.height() + gap.height()});
  }
  surface_->setMinimumSize(least.boundedTo(layoutSize_));
}

void ChildWindow::fitFollowers() {
  if (!surface_ || fitting_) return;
  fitting_ = true;
  const QSize room = surface_->size();
  for (Follower& f : followers_) {
    if (!f.control) continue;
    f.fitted = QRect(f.place.topLeft(), QSize(horizontal(f.place, f.least, layoutSize_).fitted(room.width()),
                                              vertical(f.place, f.least, layoutSize_).fitted(room.height())));
    if (f.control->geometry() != f.fitted) f.control->setGeometry(f.fitted);
  }
  fitting_ = false;
}

bool ChildWindow::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (watched == surface_ && type == QEvent::Resize) {
    fitFollowers();
    surfaceResized();
  } else if ((type == QEvent::Resize || type == QEvent::Move) && !fitting_) {
    // A follower placed anew by its window keeps that place as the one it narrows from.
    for (Follower& f : followers_) {
      if (f.control != watched || f.control->geometry() == f.fitted) continue;
      f.place = f.fitted = f.control->geometry();
      fitMinimumSize();
      fitFollowers();
      break;
    }
  }
  return QMdiSubWindow::eventFilter(watched, event);
}

void ChildWindow::keyPressEvent(QKeyEvent* event) {
  // Enter presses the push button that has the focus, as in a dialog: a keyboard user who
  // tabbed to a window's button means that button ("New Defination" of an evaluation window).
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        button && isAncestorOf(button) && button->isEnabled() && button->isVisible()) {
      button->click();
      event->accept();
      return;
    }
  }
  QMdiSubWindow::keyPressEvent(event);
}

void ChildWindow::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  // Shown at the size it was made with, in the working area with its title bar: the whole
  // layout where there is room.
  if (surface_ && !property(kPane).toBool() && !event->spontaneous() && size() == madeSize_) {
    madeSize_ = QSize();
    if (QMdiArea* area = mdiArea()) {
      const QSize room = area->viewport()->size().expandedTo(size());
      resize(sizeHint().boundedTo(room));
    }
  }
  madeSize_ = QSize();
  if (!firstFocus_) return;
  // Once the MDI area has taken the window up (which puts the focus where the window last had
  // it), the first control takes it.
  QTimer::singleShot(0, this, [this] {
    if (firstFocus_ && isVisible()) firstFocus_->setFocus(Qt::OtherFocusReason);
    firstFocus_ = nullptr;
  });
}

bool ChildWindow::askBeforeClose() {
  workAnswered_ = askAboutWork();
  return workAnswered_;
}

bool ChildWindow::workMayGo() { return std::exchange(workAnswered_, false) || askAboutWork(); }

void ChildWindow::closeEvent(QCloseEvent* event) {
  if (!confirmClose()) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

}  // namespace vexa::gui
