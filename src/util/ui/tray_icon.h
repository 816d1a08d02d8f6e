#pragma once
// TrayIcon puts an icon with a tooltip into the desktop's notification area on behalf of
// an owner window, and keeps a shown icon up to date when its icon, tooltip, window or message
// changes. A mouse action on the icon is posted to the owner as a TrayMessageEvent carrying
// trayMessage (0x8002 unless another is given) and the action.
//
// The notification area is reached through a TrayBackend (QSystemTrayIcon by default; a test
// gives one that records the calls). It holds a record like the shell's: window, icon,
// tooltip (at most 63 characters), message and the flags saying which of them are set. showTrayIcon
// adds the icon, or updates it when shown already; without a notification area it shows
// nothing and isIconShown stays false.
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vexa {

enum class TrayMouse { LeftClick, DoubleClick, RightClick, MiddleClick };

// Flags of the record: which parts are given.
inline constexpr unsigned kTrayMessageFlag = 1;
inline constexpr unsigned kTrayIconFlag = 2;
inline constexpr unsigned kTrayTipFlag = 4;

struct TrayRecord {
  QWidget* window = nullptr;
  unsigned flags = kTrayMessageFlag | kTrayIconFlag | kTrayTipFlag;
  std::uint32_t message = 0;
  QIcon icon;
  std::string tip;  // at most 63 characters
};

class TrayBackend {
 public:
  virtual ~TrayBackend() = default;
  // Whether the desktop has a notification area.
  virtual bool available() const = 0;
  virtual void add(const TrayRecord& record) = 0;
  virtual void modify(const TrayRecord& record) = 0;
  virtual void remove(const TrayRecord& record) = 0;
  // The tray object listens here for mouse actions on the icon.
  std::function<void(TrayMouse)> activated;
};

// The backend over QSystemTrayIcon.
std::unique_ptr<TrayBackend> makeSystemTrayBackend();

class TrayMessageEvent : public QEvent {
 public:
  TrayMessageEvent(std::uint32_t message, TrayMouse action)
      : QEvent(eventType()), message_(message), action_(action) {}
  static QEvent::Type eventType();
  std::uint32_t trayMessage() const { return message_; }
  TrayMouse action() const { return action_; }

 private:
  std::uint32_t message_;
  TrayMouse action_;
};

class TrayIcon {
 public:
  static constexpr std::uint32_t kDefaultMessage = 0x8002;
  static constexpr int kMaxTip = 63;

  // Without an icon, tooltip or message, the window's own icon and title and 0x8002; without a
  // window, none of them is set.
  explicit TrayIcon(QWidget* window, std::optional<QIcon> icon = std::nullopt,
                         std::optional<std::string> tooltip = std::nullopt,
                         std::optional<std::uint32_t> message = std::nullopt,
                         std::unique_ptr<TrayBackend> backend = nullptr);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  void showTrayIcon();
  void hideTrayIcon();
  void refreshTrayIcon();
  // Removes the icon and drops the record; the object shows nothing afterwards.
  void removeTrayIcon();

  QWidget* ownerWindow() const { return window_; }
  // A null window hides the icon.
  QWidget* ownerWindow(QWidget* window);
  QWidget* owner() const { return ownerWindow(); }
  QWidget* owner(QWidget* window) { return ownerWindow(window); }
  const std::optional<QIcon>& trayIcon() const { return icon_; }
  const std::optional<QIcon>& trayIcon(std::optional<QIcon> icon);
  const std::string& trayTooltip() const { return tooltip_; }
  // No text clears the tip; a longer text is cut to 63 characters.
  const std::string& trayTooltip(std::optional<std::string> text);
  std::uint32_t trayMessage() const { return message_; }
  // No number gives 0x8002.
  std::uint32_t trayMessage(std::optional<std::uint32_t> message);
  bool isIconShown() const { return visible_; }

  // The record as the notification area gets it; null after removeTrayIcon.
  const TrayRecord* record() const { return record_.get(); }

 private:
  void clicked(TrayMouse action);

  std::unique_ptr<TrayBackend> backend_;
  std::unique_ptr<TrayRecord> record_;
  QPointer<QWidget> window_;
  std::optional<QIcon> icon_;
  std::string tooltip_;
  std::uint32_t message_ = 0;
  bool visible_ = false;
};

}  // namespace vexa
