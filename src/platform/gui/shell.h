#pragma once
// The MDI main window and the base of its child windows. The main window holds the menu bar,
// the toolbar, the status bar (messages and the time of day), an optional left pane beside the
// MDI area, and the child windows. While a child window with commands of its own is active,
// its menu, toolbar and accelerators replace the main window's; otherwise the main window's
// own apply.
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/commands.h"
#include "platform/gui/control_access.h"

class QAction;
class QLabel;
class QMdiArea;
class QShortcut;
class QSplitter;
class QTimer;

namespace vexa::gui {

class ChildWindow;

// Drops a command set that has been taken out of force, once the current event has returned.
void retire(std::unique_ptr<CommandSet> set);

class ShellWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ShellWindow(QWidget* parent = nullptr);
  ~ShellWindow() override;

  QMdiArea* mdiArea() const { return mdiArea_; }

  // The main window's own commands (owned); the dispatcher receives the method names.
  void setCommands(std::unique_ptr<CommandSet> commands);
  CommandSet* commands() const { return commands_.get(); }
  // The commands in force: those of the active child window when it has any, else the main
  // window's.
  CommandSet* activeCommands() const { return active_; }
  // Puts the commands in force again (after the active child changed its own).
  void refreshCommands();
  // Takes a command set out of force before it goes away.
  void releaseCommands(CommandSet* set);

  // A pane left of the MDI area (not owned until set), its width in pixels; shown or hidden.
  void setLeftPane(QWidget* pane, int width);
  QWidget* leftPane() const { return leftPane_; }
  void showLeftPane(bool on);
  bool leftPaneShown() const;

  // A text in the status bar (until the next one).
  void statusMessage(const QString& text);
  QString currentStatus() const;
  // The time of day at the right end of the status bar, updated every second.
  void showClock(bool on);

  // Closes the active child window as its close box does (its questions asked); nothing when
  // no child window is active. Its key (closeChildKey, Ctrl+F4) runs it after the key event has
  // returned.
  void closeActiveChild();
  static QKeySequence closeChildKey();

  // The child windows arranged as tiles, or as a cascade, each whole inside the working area:
  // a window larger than the room it is given is made smaller (its surface then scrolls).
  void tileChildren();
  void cascadeChildren();

  // Child windows in opening order.
  void addChild(ChildWindow* child);
  std::vector<ChildWindow*> childWindows() const;
  ChildWindow* activeChild() const;

 signals:
  void childClosed(vexa::gui::ChildWindow* child);

 private:
  void install(CommandSet* set);
  void childActivated(QMdiSubWindow* window);
  // Every child window shown normal made to lie whole inside the working area, its top-left
  // corner kept where it lies inside.
  void keepChildrenInside();
  // After a child window closed: the focus goes to the window taken up now, else to the left
  // pane, else to the MDI area, so that the keyboard always has a place to work from.
  void focusAfterClose();
  void updateClock();

  QSplitter* splitter_;
  QMdiArea* mdiArea_;
  QPointer<QWidget> leftPane_;
  std::unique_ptr<CommandSet> commands_;
  QPointer<CommandSet> active_;
  QPointer<QToolBar> shownToolBar_;
  std::vector<QShortcut*> shortcuts_;
  // Ctrl+F4 closes the active child window, as in every window of several documents, whichever
  // of its controls has the focus; a command set with a Ctrl+F4 key of its own takes the key
  // over while it is in force. One action owns the key, so that it never has two targets.
  QAction* closeChildAction_ = nullptr;
  std::vector<QPointer<ChildWindow>> children_;
  QLabel* clock_ = nullptr;
  QTimer* clockTimer_ = nullptr;
};

// A child window of the MDI area, optionally built from a layout table (its controls lie on a
// surface widget that fills the window). A window smaller than its layout (a small screen, a
// tiled or maximised window in a small working area) scrolls its surface with scroll bars of its
// own, so that every control stays within reach without moving the window out of the working
// area; controls that follow the window's width narrow first.
class ChildWindow : public QMdiSubWindow, public ControlAccess {
  Q_OBJECT

 public:
  // A window without a layout: the content widget is the caller's to set.
  explicit ChildWindow(const QString& name, QWidget* parent = nullptr);
  // A window whose surface is built from the layout (its size in dialog units).
  ChildWindow(const TemplateSpec& layout, QWidget* parent = nullptr);
  ~ChildWindow() override;

  const std::string& windowName() const { return name_; }
  QWidget* surface() const { return surface_; }

  // Commands of its own, which replace the main window's while it is active (owned).
  void setCommands(std::unique_ptr<CommandSet> commands);
  CommandSet* commands() const { return commands_.get(); }

  ShellWindow* shell() const;

  // Lays the window into another window's surface as one of its panes: without a frame, and an
  // ordinary part of that window's focus chain, so that Tab goes on from the pane to the next
  // control (a window of the MDI area keeps Tab inside itself).
  void becomePane();
  // The control that has the focus once the window is shown and taken up.
  void setFirstFocus(QWidget* control);
  // A control of the surface (placed where the layout puts it) that follows the window's size:
  // while the window is narrower or lower than its layout the control shrinks with it, keeping
  // its place, down to `least` (a side as large as the control's keeps it), and its content
  // scrolls inside it; it never grows past its size in the layout. Whatever lies over it (a
  // panel on a frame) goes with it. A later placement of the control by the window is taken as
  // its new place.
  void followSize(QWidget* control, QSize least);

  // Closing several windows at once (the program's exit) asks every window before any of them
  // closes: `askBeforeClose` asks the window's question about unsaved work now. Yes saves; No
  // lets the work go when the window closes, and that close asks nothing more; false (Escape,
  // a save that failed) keeps the window with its work. `forgetCloseAnswer`: the closing
  // stopped after all, so a later close asks again.
  bool askBeforeClose();
  void forgetCloseAnswer() { workAnswered_ = false; }

 protected:
  // Asked before the window closes; false keeps it open.
  virtual bool confirmClose() { return true; }
  // The surface has its new size (the window resized, its scroll area laid out anew).
  virtual void surfaceResized() {}
  // The window's question about unsaved work (none by default): true when the window may
  // close, its work saved or let go.
  virtual bool askAboutWork() { return true; }
  // For confirmClose: the question about unsaved work, unless it was answered ahead.
  bool workMayGo();
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Follower {
    QPointer<QWidget> control;
    QRect place;   // where the window put it
    QRect fitted;  // where the fit last put it
    QSize least;
  };
  // The surface's least size, with the followers at their least sizes.
  void fitMinimumSize();
  // The followers placed for the surface's width now.
  void fitFollowers();

  std::string name_;
  QWidget* surface_ = nullptr;
  QSize layoutSize_;
  QSize madeSize_;  // the size it was made with, until it is first shown
  std::vector<Follower> followers_;
  bool fitting_ = false;
  QPointer<QWidget> firstFocus_;
  std::unique_ptr<CommandSet> commands_;
  bool workAnswered_ = false;
};

}  // namespace vexa::gui
