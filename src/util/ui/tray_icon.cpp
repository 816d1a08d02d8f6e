/*
 * Puts a window's icon in the system tray and turns clicks on it into events posted to that
 * window. TrayIcon keeps the icon, tooltip and message number in its own fields and in a
 * TrayRecord whose flags say which of them are set. Each setter updates the record and, while the
 * icon is shown, pushes it to the backend. The backend is QSystemTrayIcon unless one is passed in,
 * and it reports clicks back through its activated callback.
 */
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
                       // Without a callback, activations are dropped.
                       if (!activated) return;
                       switch (reason) {
                         case QSystemTrayIcon::DoubleClick: activated(TrayMouse::DoubleClick); break;
                         case QSystemTrayIcon::Context: activated(TrayMouse::RightClick); break;
                         case QSystemTrayIcon::MiddleClick: activated(TrayMouse::MiddleClick); break;
                         // Every other reason, a single click included, counts as a left click.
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
  // Only hides the icon; a later add shows it again with the current record.
  void remove(const TrayRecord&) override { icon_.hide(); }

 private:
  void update(const TrayRecord& record) {
    // A cleared flag blanks the icon or tip instead of leaving the old one showing.
    icon_.setIcon((record.flags & kTrayIconFlag) ? record.icon : QIcon());
    icon_.setToolTip((record.flags & kTrayTipFlag) ? QString::fromStdString(record.tip) : QString());
  }
  QSystemTrayIcon icon_;
};

}  // namespace

std::unique_ptr<TrayBackend> makeSystemTrayBackend() {
  return std::make_unique<SystemTrayBackend>();
}

QEvent::Type TrayMessageEvent::eventType() {
  // Registered on the first call; every later call returns the same type.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

TrayIcon::TrayIcon(QWidget* window, std::optional<QIcon> icon,
                             std::optional<std::string> tooltip,
                             std::optional<std::uint32_t> message,
                             std::unique_ptr<TrayBackend> backend)
    : backend_(backend ? std::move(backend) : makeSystemTrayBackend()),
      record_(std::make_unique<TrayRecord>()) {
  // The backend is owned by this object, so the callback that captures this cannot outlive it.
  backend_->activated = [this](TrayMouse action) { clicked(action); };
  // Without a window, the icon, tip and message stay at their defaults until the setters run.
  if (!window) return;
  ownerWindow(window);
  // A missing icon or tooltip falls back to the window's own icon and title.
  trayIcon(icon ? std::move(icon) : std::optional<QIcon>(window->windowIcon()));
  trayTooltip(tooltip ? std::move(tooltip) : std::optional<std::string>(window->windowTitle().toStdString()));
  trayMessage(message);
}

TrayIcon::~TrayIcon() { removeTrayIcon(); }

void TrayIcon::showTrayIcon() {
  // Does nothing after removeTrayIcon, since the record is gone, or when no tray is available.
  if (!record_ || !backend_->available()) return;
  if (visible_) {
    backend_->modify(*record_);
  } else {
    backend_->add(*record_);
    visible_ = true;
  }
}

void TrayIcon::hideTrayIcon() {
  if (!visible_) return;
  backend_->remove(*record_);
  visible_ = false;
}

// Setters call this, so a change shows at once only while the icon is visible; a hidden icon picks
// it up at the next showTrayIcon.
void TrayIcon::refreshTrayIcon() {
  if (visible_) showTrayIcon();
}

void TrayIcon::removeTrayIcon() {
  if (visible_) hideTrayIcon();
  // With the record gone, the setters only update their fields and showTrayIcon does nothing.
  record_.reset();
}

QWidget* TrayIcon::ownerWindow(QWidget* window) {
  // Clearing the owner hides the icon first, because clicks would have no window to go to.
  if (!window) hideTrayIcon();
  window_ = window;
  if (record_) record_->window = window;
  refreshTrayIcon();
  return window_;
}

const std::optional<QIcon>& TrayIcon::trayIcon(std::optional<QIcon> icon) {
  icon_ = std::move(icon);
  if (record_) {
    record_->icon = icon_.value_or(QIcon());
    record_->flags = icon_ ? (record_->flags | kTrayIconFlag) : (record_->flags & ~kTrayIconFlag);
  }
  refreshTrayIcon();
  return icon_;
}

const std::string& TrayIcon::trayTooltip(std::optional<std::string> text) {
  // The tip is cut to kMaxTip characters. An empty optional clears both text and flag, while an
  // empty string keeps the flag set.
  tooltip_ = text ? rt::Left(*text, kMaxTip) : std::string();
  if (record_) {
    record_->tip = tooltip_;
    record_->flags = text ? (record_->flags | kTrayTipFlag) : (record_->flags & ~kTrayTipFlag);
  }
  refreshTrayIcon();
  return tooltip_;
}

std::uint32_t TrayIcon::trayMessage(std::optional<std::uint32_t> message) {
  // No message given means kDefaultMessage.
  message_ = message.value_or(kDefaultMessage);
  if (record_) record_->message = message_;
  refreshTrayIcon();
  return message_;
}

void TrayIcon::clicked(TrayMouse action) {
  if (!window_) return;
  // Posted rather than sent, so the window handles the event later in its own event loop; Qt owns
  // the posted event from here.
  QCoreApplication::postEvent(window_, new TrayMessageEvent(message_, action));
}

}  // namespace vexa
