#pragma once
// Builds the controls of a layout table on a surface widget, finds them by name and routes
// their events (clicks, edits, list selections, focus changes) to handlers bound by control
// name. Dialogs and MDI child windows each own one.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/gui/dialog_template.h"

class QButtonGroup;
class QKeyEvent;
class QTabWidget;
class QWidget;

namespace vexa::gui {

// A caption as a screen reader reads it: without the "&" of its access letter and with its
// line breaks and runs of blanks as single blanks.
QString plainCaption(const QString& caption);

// Ctrl+Tab and Ctrl+PageDown (forward), Ctrl+Shift+Tab and Ctrl+PageUp (back) pressed in a
// control on a tab page bring the next or previous enabled page forward, with the focus in its
// first control. True when the key was such a key and a page changed.
bool switchTabPageByKey(QWidget* control, const QKeyEvent& key);

// What a dialog-wide handler learns about an event: the control, its name, and for focus
// changes whether the focus was gained.
struct ControlEvent {
  QWidget* control = nullptr;
  QString name;
  bool gained = false;
};

// A control that finishes itself once the layout has placed it (a path edit puts its browse
// button beside itself).
class PlacedControl {
 public:
  virtual ~PlacedControl() = default;
  virtual void afterPlacement() = 0;
};

class ControlHost : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void()>;
  using EventHandler = std::function<void(const ControlEvent&)>;

  ControlHost(QWidget* surface, const QFont& layoutFont);

  QWidget* surface() const { return surface_; }
  const QFont& layoutFont() const { return font_; }
  const DialogUnits& units() const { return units_; }

  // Builds the controls of the table on the surface (or on `parent`, a page of a tab
  // control), in table order, which is also the tab order.
  void build(std::span<const ControlSpec> controls, QWidget* parent = nullptr);
  void build(std::initializer_list<ControlSpec> controls, QWidget* parent = nullptr) {
    build(std::span<const ControlSpec>(controls.begin(), controls.size()), parent);
  }
  // Adds a page to a tab control and builds the page's own table on it. Returns the page.
  QWidget* addPage(const QString& tabControl, const QString& pageName, const QString& caption,
                   std::span<const ControlSpec> controls);

  // The control of that name (nullptr when there is none).
  QWidget* control(const QString& name) const;
  template <class W>
  W* control(const QString& name) const {
    return qobject_cast<W*>(control(name));
  }
  // The control with that id (nullptr when there is none).
  QWidget* controlById(int id) const;
  // Every control in table order.
  const std::vector<QPointer<QWidget>>& controls() const { return order_; }
  // The first control in table order that takes typed or chosen values and can have the focus
  // now (shown, enabled, not read-only); nullptr when there is none.
  QWidget* firstField() const;
  // The exclusive group of a radio group, or of the run of radio buttons a button is in.
  QButtonGroup* radioGroup(const QString& name) const;

  // Handlers by control name: a click on a button, check box or radio button, or Enter in a
  // list; a change of an edit's text or a list's or combo box's selection; a double click; a
  // focus change of the control (true: gained).
  void bind(const QString& name, Handler h);
  void bindChange(const QString& name, Handler h);
  void bindDoubleClick(const QString& name, Handler h);
  void bindFocus(const QString& name, std::function<void(bool)> h);
  // Handlers for every control: focus changes, edits, list selections.
  void onFocusChange(EventHandler h) { focusAll_ = std::move(h); }
  void onEditChange(EventHandler h) { editAll_ = std::move(h); }
  void onListSelect(EventHandler h) { selectAll_ = std::move(h); }

  // Drops every handler and stops routing events (the owning window is being destroyed).
  void detach();

  // Runs the handler bound to `name` when there is one; tells whether there was.
  bool call(const QString& name);
  bool hasHandler(const QString& name) const;

  // The control's value was changed by the user since the last check; the check resets it.
  bool valueChanged(QWidget* control);

  // Text of an edit, combo box, label or button ("" for other controls); setText likewise.
  static QString text(const QWidget* control);
  static void setText(QWidget* control, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* create(const ControlSpec& spec, QWidget* parent);
  void wire(QWidget* w, const ControlSpec& spec);
  void placeRadio(QWidget* button, const QRect& rect, unsigned style, QWidget* parent);
  void labelFields(QWidget* parent);
  void nameFromTip(QWidget* w);
  void clicked(QWidget* w);
  void changed(QWidget* w);
  void selected(QWidget* w);
  void doubleClicked(QWidget* w);
  void focused(QWidget* w, bool gained);
  QWidget* controlOf(QObject* o) const;

  QWidget* surface_;
  QFont font_;
  DialogUnits units_;
  std::vector<QPointer<QWidget>> order_;
  std::map<QString, QPointer<QWidget>> byName_;
  std::map<int, QPointer<QWidget>> byId_;
  std::map<QString, Handler> clickHandlers_;
  std::map<QString, Handler> changeHandlers_;
  std::map<QString, Handler> doubleClickHandlers_;
  std::map<QString, std::function<void(bool)>> focusHandlers_;
  // Controls whose window another window came in front of while they had the focus.
  QSet<QWidget*> awayControls_;
  EventHandler focusAll_;
  EventHandler editAll_;
  EventHandler selectAll_;
  struct RadioFrame {
    QRect rect;
    QWidget* parent;
    QButtonGroup* group;
  };
  std::vector<RadioFrame> radioFrames_;
  std::map<QString, QButtonGroup*> radioGroups_;
  QButtonGroup* currentRun_ = nullptr;
  QWidget* lastParent_ = nullptr;
  bool lastWasRadio_ = false;
  std::map<QWidget*, bool> changedMarks_;
};

}  // namespace vexa::gui
