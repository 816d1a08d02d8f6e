#pragma once
// Finding controls by name and binding their handlers, shared by dialogs and MDI child
// windows. A class that derives from it binds its own methods by control name:
//   bind("okButton", &MyDialog::okClicked);
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/gui/control_host.h"

namespace vexa::gui {

class ControlAccess {
 public:
  virtual ~ControlAccess() = default;

  ControlHost& host() const { return *host_; }
  bool hasHost() const { return host_ != nullptr; }
  const DialogUnits& units() const { return host_->units(); }

  QWidget* control(const QString& name) const { return host_->control(name); }
  template <class W>
  W* control(const QString& name) const {
    return host_->control<W>(name);
  }
  QString text(const QString& name) const { return ControlHost::text(control(name)); }
  void setText(const QString& name, const QString& text) {
    ControlHost::setText(control(name), text);
  }
  void setControlFont(const QString& name, const QFont& font) {
    if (QWidget* w = control(name)) w->setFont(font);
  }
  void setControlToolTip(const QString& name, const QString& tip) {
    if (QWidget* w = control(name)) w->setToolTip(tip);
  }
  // Gives a control a hyper label: its description is the control's tooltip when it has no
  // tooltip text of its own and `useForToolTip` is set.
  void setHyperLabel(const QString& name, const QString& description, bool useForToolTip) {
    if (QWidget* w = control(name)) {
      w->setProperty("hlDescription", description);
      w->setProperty("useHLForToolTip", useForToolTip);
    }
  }

  // Runs the handler bound to `name` when there is one (a call by name that does nothing when
  // there is no such handler); tells whether there was one.
  bool callHandler(const QString& name) { return host_->call(name); }
  bool hasHandler(const QString& name) const { return host_->hasHandler(name); }

 protected:
  void attachHost(ControlHost* host) { host_ = host; }

  void build(std::span<const ControlSpec> controls) { host_->build(controls); }
  void build(std::initializer_list<ControlSpec> controls) { host_->build(controls); }

  template <class D>
  void bind(const QString& name, void (D::*handler)()) {
    D* self = static_cast<D*>(this);
    host_->bind(name, [self, handler] { (self->*handler)(); });
  }
  void bind(const QString& name, ControlHost::Handler h) { host_->bind(name, std::move(h)); }
  template <class D>
  void bindChange(const QString& name, void (D::*handler)()) {
    D* self = static_cast<D*>(this);
    host_->bindChange(name, [self, handler] { (self->*handler)(); });
  }
  template <class D>
  void bindDoubleClick(const QString& name, void (D::*handler)()) {
    D* self = static_cast<D*>(this);
    host_->bindDoubleClick(name, [self, handler] { (self->*handler)(); });
  }

 private:
  ControlHost* host_ = nullptr;
};

}  // namespace vexa::gui
