/*
 * Tests TrayIcon against RecordingBackend, a notification area that notes each add, modify and
 * delete with the record sent, and OwnerWindow, which collects the tray messages posted to it. The
 * icon and tooltip default to the window's and the message to 0x8002; changes reach the backend
 * only while the icon is shown, tooltips are cut to 63 characters, and clicks are posted to the
 * owner with the message set at the click. With no notification area available, showing does
 * nothing.
 */
#include "util/ui/tray_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <string>
#include <vector>

using namespace vexa;

namespace {

struct Call {
  std::string what;
  // A copy of the record as sent, so later changes do not alter earlier entries.
  TrayRecord record;
};

// A notification area that writes down what it was asked.
class RecordingBackend final : public TrayBackend {
 public:
  explicit RecordingBackend(std::vector<Call>* calls, bool available = true)
      : calls_(calls), available_(available) {}
  // False stands for a desktop without a notification area.
  bool available() const override { return available_; }
  void add(const TrayRecord& r) override { calls_->push_back({"add", r}); }
  void modify(const TrayRecord& r) override { calls_->push_back({"modify", r}); }
  void remove(const TrayRecord& r) override { calls_->push_back({"delete", r}); }

 private:
  std::vector<Call>* calls_;
  bool available_;
};

class OwnerWindow : public QWidget {
 public:
  std::vector<std::pair<std::uint32_t, TrayMouse>> messages;
  bool event(QEvent* e) override {
    // Tray messages are noted and marked handled; every other event goes on to QWidget.
    if (e->type() == TrayMessageEvent::eventType()) {
      auto* m = static_cast<TrayMessageEvent*>(e);
      messages.emplace_back(m->trayMessage(), m->action());
      return true;
    }
    return QWidget::event(e);
  }
};

QIcon solidIcon(Qt::GlobalColor color) {
  QPixmap pm(16, 16);
  pm.fill(color);
  return QIcon(pm);
}

std::vector<std::string> names(const std::vector<Call>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.what);
  return out;
}

}  // namespace

TEST(TrayIcon, TakesTheWindowsIconAndCaption) {
  OwnerWindow window;
  window.setWindowTitle("Vexa rations");
  window.setWindowIcon(solidIcon(Qt::red));
  std::vector<Call> calls;
  TrayIcon tray(&window, std::nullopt, std::nullopt, std::nullopt,
                     std::make_unique<RecordingBackend>(&calls));
  EXPECT_EQ(tray.ownerWindow(), &window);
  EXPECT_EQ(tray.trayTooltip(), "Vexa rations");
  EXPECT_EQ(tray.trayMessage(), 0x8002u);
  // 0x8002 is 32770, the same default written in decimal.
  EXPECT_EQ(tray.trayMessage(), 32770u);
  ASSERT_TRUE(tray.trayIcon());
  // The same cache key shows the window's own icon was taken.
  EXPECT_EQ(tray.trayIcon()->cacheKey(), window.windowIcon().cacheKey());
  EXPECT_FALSE(tray.isIconShown());
  EXPECT_TRUE(calls.empty());  // not shown yet
  ASSERT_NE(tray.record(), nullptr);
  EXPECT_EQ(tray.record()->flags, kTrayMessageFlag | kTrayIconFlag | kTrayTipFlag);
  EXPECT_EQ(tray.record()->window, &window);
}

TEST(TrayIcon, WithoutAWindowNothingIsSet) {
  std::vector<Call> calls;
  TrayIcon tray(nullptr, solidIcon(Qt::blue), std::string("tip"), 5,
                     std::make_unique<RecordingBackend>(&calls));
  EXPECT_EQ(tray.ownerWindow(), nullptr);
  // Without a window the icon, tip and message passed in are all ignored.
  EXPECT_FALSE(tray.trayIcon());
  EXPECT_EQ(tray.trayTooltip(), "");
  EXPECT_EQ(tray.trayMessage(), 0u);
}

TEST(TrayIcon, ShowHideAndUpdates) {
  OwnerWindow window;
  std::vector<Call> calls;
  TrayIcon tray(&window, solidIcon(Qt::red), std::string("tip"), std::nullopt,
                     std::make_unique<RecordingBackend>(&calls));
  tray.trayIcon(solidIcon(Qt::green));  // hidden: only the record changes
  EXPECT_TRUE(calls.empty());
  tray.hideTrayIcon();  // hidden: nothing happens
  EXPECT_TRUE(calls.empty());
  tray.showTrayIcon();
  tray.showTrayIcon();
  EXPECT_TRUE(tray.isIconShown());
  // The first show adds the icon, the second, already shown, modifies it.
  EXPECT_EQ(names(calls), (std::vector<std::string>{"add", "modify"}));

  const std::string seventy(70, 'x');
  tray.trayTooltip(seventy);
  // 70 characters are cut to 63.
  EXPECT_EQ(tray.trayTooltip(), std::string(63, 'x'));
  EXPECT_EQ(calls.back().what, "modify");  // shown: updated at once
  EXPECT_EQ(calls.back().record.tip, std::string(63, 'x'));
  tray.trayTooltip(std::string("Çiğ süt ") + std::string(60, 'y'));  // characters, not bytes
  // "Çiğ süt " is 8 characters but more bytes in UTF-8, so 55 more characters make the 63.
  EXPECT_EQ(tray.trayTooltip(), std::string("Çiğ süt ") + std::string(55, 'y'));
  tray.trayTooltip(std::nullopt);
  EXPECT_EQ(tray.trayTooltip(), "");
  // Clearing the tip also drops the tip flag from the record sent.
  EXPECT_EQ(calls.back().record.flags & kTrayTipFlag, 0u);

  tray.trayIcon(solidIcon(Qt::blue));
  EXPECT_EQ(calls.back().what, "modify");
  EXPECT_EQ(calls.back().record.flags & kTrayIconFlag, kTrayIconFlag);
  tray.trayIcon(std::nullopt);
  EXPECT_EQ(calls.back().record.flags & kTrayIconFlag, 0u);

  tray.trayMessage(1024);
  EXPECT_EQ(calls.back().record.message, 1024u);
  tray.trayMessage(std::nullopt);
  // Clearing the message returns the default 0x8002.
  EXPECT_EQ(tray.trayMessage(), 0x8002u);

  // A null window takes the icon out of the notification area.
  const std::size_t before = calls.size();
  tray.ownerWindow(nullptr);
  EXPECT_FALSE(tray.isIconShown());
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().what, "delete");
  EXPECT_EQ(tray.record()->window, nullptr);

  tray.ownerWindow(&window);
  tray.showTrayIcon();
  // Removal sends a delete and discards the record, so the later show adds nothing.
  tray.removeTrayIcon();
  EXPECT_EQ(calls.back().what, "delete");
  EXPECT_EQ(tray.record(), nullptr);
  tray.removeTrayIcon();  // nothing further
  tray.showTrayIcon();
  EXPECT_FALSE(tray.isIconShown());
  EXPECT_EQ(calls.back().what, "delete");
}

TEST(TrayIcon, ClicksReachTheOwnerWithTheMessage) {
  OwnerWindow window;
  std::vector<Call> calls;
  auto backend = std::make_unique<RecordingBackend>(&calls);
  RecordingBackend* area = backend.get();
  TrayIcon tray(&window, std::nullopt, std::nullopt, 1024, std::move(backend));
  tray.showTrayIcon();
  // Each click carries the message set at that moment: 1024 here, the default after the reset.
  area->activated(TrayMouse::LeftClick);
  tray.trayMessage(std::nullopt);
  area->activated(TrayMouse::DoubleClick);
  // Nothing arrives until the event loop runs, since the messages are posted.
  EXPECT_TRUE(window.messages.empty());  // posted, not sent
  QCoreApplication::processEvents();
  ASSERT_EQ(window.messages.size(), 2u);
  EXPECT_EQ(window.messages[0], std::make_pair(1024u, TrayMouse::LeftClick));
  EXPECT_EQ(window.messages[1], std::make_pair(0x8002u, TrayMouse::DoubleClick));
}

TEST(TrayIcon, WithoutANotificationAreaItStaysHidden) {
  OwnerWindow window;
  std::vector<Call> calls;
  TrayIcon tray(&window, std::nullopt, std::nullopt, std::nullopt,
                     std::make_unique<RecordingBackend>(&calls, false));
  tray.showTrayIcon();
  EXPECT_FALSE(tray.isIconShown());
  EXPECT_TRUE(calls.empty());

  // The real notification area: the offscreen desktop has none.
  window.setWindowIcon(solidIcon(Qt::red));
  // With no backend given the real notification area is used.
  TrayIcon real(&window);
  real.showTrayIcon();
  EXPECT_FALSE(real.isIconShown());
}
