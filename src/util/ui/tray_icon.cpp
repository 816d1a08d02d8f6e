#include "util/ui/tray_icon.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include "platform/rt/strings.h"

namespace vexa {

namespace {

class SystemTrayBackend final : public TrayBackend {
 public:
  SystemTrayBackend() {
    QObject::connect(&icon_, &QSystemTrayIcon::activated,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (!activated) return;
                       switch (reason) {
                         case QSystemTrayIcon::DoubleClick: activated(TrayMouse::DoubleClick); break;
                         case QSystemTrayIcon::Context: activated(TrayMouse::RightClick); break;
                         case QSystemTrayIcon::MiddleClick: activated(TrayMouse::MiddleClick); break;
                         default: activated(TrayMouse::LeftClick); break;
                       }
                     });
  }
  bool available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void add(const TrayRecord& record) override {
    update(record);
    icon_.show();
  }
  void modify(const TrayRecord& record) override { update(record); }
  void remove(const TrayRecord&) override { icon_.hide(); }

 private:
  void update(const TrayRecord& record) {
    icon_.setIcon((record.flags & NIF_ICON) ? record.icon : QIcon());
    icon_.setToolTip((record.flags & NIF_TIP) ? QString::fromStdString(record.tip) : QString());
  }
  QSystemTrayIcon icon_;
};

}  // namespace

std::unique_ptr<TrayBackend> makeSystemTrayBackend() {
  return std::make_unique<SystemTrayBackend>();
}

QEvent::Type TrayMessageEvent::eventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

TrayIcon::TrayIcon(QWidget* window, std::optional<QIcon> icon,
                             std::optional<std::string> tooltip,
                             std::optional<std::uint32_t> message,
                             std::unique_ptr<TrayBackend> backend)
    : backend_(backend ? std::move(backend) : makeSystemTrayBackend()),
      record_(std::make_unique<TrayRecord>()) {
  backend_->activated = [this](TrayMouse action) { clicked(action); };
  if (!window) return;
  WINDOW(window);
  ICON(icon ? std::move(icon) : std::optional<QIcon>(window->windowIcon()));
  TOOLTIP(tooltip ? std::move(tooltip) : std::optional<std::string>(window->windowTitle().toStdString()));
  MESSAGE(message);
}

TrayIcon::~TrayIcon() { DESTROY(); }

void TrayIcon::SHOW() {
  if (!record_ || !backend_->available()) return;
  if (visible_) {
    backend_->modify(*record_);
  } else {
    backend_->add(*record_);
    visible_ = true;
  }
}

void TrayIcon::HIDE() {
  if (!visible_) return;
  backend_->remove(*record_);
  visible_ = false;
}

void TrayIcon::REFRESH() {
  if (visible_) SHOW();
}

void TrayIcon::DESTROY() {
  if (visible_) HIDE();
  record_.reset();
}

QWidget* TrayIcon::WINDOW(QWidget* window) {
  if (!window) HIDE();
  window_ = window;
  if (record_) record_->window = window;
  REFRESH();
  return window_;
}

const std::optional<QIcon>& TrayIcon::ICON(std::optional<QIcon> icon) {
  icon_ = std::move(icon);
  if (record_) {
    record_->icon = icon_.value_or(QIcon());
    record_->flags = icon_ ? (record_->flags | NIF_ICON) : (record_->flags & ~NIF_ICON);
  }
  REFRESH();
  return icon_;
}

const std::string& TrayIcon::TOOLTIP(std::optional<std::string> text) {
  tooltip_ = text ? rt::Left(*text, kMaxTip) : std::string();
  if (record_) {
    record_->tip = tooltip_;
    record_->flags = text ? (record_->flags | NIF_TIP) : (record_->flags & ~NIF_TIP);
  }
  REFRESH();
  return tooltip_;
}

std::uint32_t TrayIcon::MESSAGE(std::optional<std::uint32_t> message) {
  message_ = message.value_or(kDefaultMessage);
  if (record_) record_->message = message_;
  REFRESH();
  return message_;
}

void TrayIcon::clicked(TrayMouse action) {
  if (!window_) return;
  QCoreApplication::postEvent(window_, new TrayMessageEvent(message_, action));
}

}  // namespace vexa
