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
  TrayRecord record;
};

// A notification area that writes down what it was asked.
class RecordingBackend final : public TrayBackend {
 public:
  explicit RecordingBackend(std::vector<Call>* calls, bool available = true)
      : calls_(calls), available_(available) {}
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
    if (e->type() == TrayMessageEvent::eventType()) {
      auto* m = static_cast<TrayMessageEvent*>(e);
      messages.emplace_back(m->MESSAGE(), m->action());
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
  EXPECT_EQ(tray.WINDOW(), &window);
  EXPECT_EQ(tray.TOOLTIP(), "Vexa rations");
  EXPECT_EQ(tray.MESSAGE(), 0x8002u);
  EXPECT_EQ(tray.MESSAGE(), 32770u);
  ASSERT_TRUE(tray.ICON());
  EXPECT_EQ(tray.ICON()->cacheKey(), window.windowIcon().cacheKey());
  EXPECT_FALSE(tray.ISVISIBLE());
  EXPECT_TRUE(calls.empty());  // not shown yet
  ASSERT_NE(tray.record(), nullptr);
  EXPECT_EQ(tray.record()->flags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  EXPECT_EQ(tray.record()->window, &window);
}

TEST(TrayIcon, WithoutAWindowNothingIsSet) {
  std::vector<Call> calls;
  TrayIcon tray(nullptr, solidIcon(Qt::blue), std::string("tip"), 5,
                     std::make_unique<RecordingBackend>(&calls));
  EXPECT_EQ(tray.WINDOW(), nullptr);
  EXPECT_FALSE(tray.ICON());
  EXPECT_EQ(tray.TOOLTIP(), "");
  EXPECT_EQ(tray.MESSAGE(), 0u);
}

TEST(TrayIcon, ShowHideAndUpdates) {
  OwnerWindow window;
  std::vector<Call> calls;
  TrayIcon tray(&window, solidIcon(Qt::red), std::string("tip"), std::nullopt,
                     std::make_unique<RecordingBackend>(&calls));
  tray.ICON(solidIcon(Qt::green));  // hidden: only the record changes
  EXPECT_TRUE(calls.empty());
  tray.HIDE();  // hidden: nothing happens
  EXPECT_TRUE(calls.empty());
  tray.SHOW();
  tray.SHOW();
  EXPECT_TRUE(tray.ISVISIBLE());
  EXPECT_EQ(names(calls), (std::vector<std::string>{"add", "modify"}));

  const std::string seventy(70, 'x');
  tray.TOOLTIP(seventy);
  EXPECT_EQ(tray.TOOLTIP(), std::string(63, 'x'));
  EXPECT_EQ(calls.back().what, "modify");  // shown: updated at once
  EXPECT_EQ(calls.back().record.tip, std::string(63, 'x'));
  tray.TOOLTIP(std::string("Çiğ süt ") + std::string(60, 'y'));  // characters, not bytes
  EXPECT_EQ(tray.TOOLTIP(), std::string("Çiğ süt ") + std::string(55, 'y'));
  tray.TOOLTIP(std::nullopt);
  EXPECT_EQ(tray.TOOLTIP(), "");
  EXPECT_EQ(calls.back().record.flags & NIF_TIP, 0u);

  tray.ICON(solidIcon(Qt::blue));
  EXPECT_EQ(calls.back().what, "modify");
  EXPECT_EQ(calls.back().record.flags & NIF_ICON, NIF_ICON);
  tray.ICON(std::nullopt);
  EXPECT_EQ(calls.back().record.flags & NIF_ICON, 0u);

  tray.MESSAGE(1024);
  EXPECT_EQ(calls.back().record.message, 1024u);
  tray.MESSAGE(std::nullopt);
  EXPECT_EQ(tray.MESSAGE(), 0x8002u);

  // A null window takes the icon out of the notification area.
  const std::size_t before = calls.size();
  tray.WINDOW(nullptr);
  EXPECT_FALSE(tray.ISVISIBLE());
  ASSERT_EQ(calls.size(), before + 1);
  EXPECT_EQ(calls.back().what, "delete");
  EXPECT_EQ(tray.record()->window, nullptr);

  tray.WINDOW(&window);
  tray.SHOW();
  tray.DESTROY();
  EXPECT_EQ(calls.back().what, "delete");
  EXPECT_EQ(tray.record(), nullptr);
  tray.DESTROY();  // nothing further
  tray.SHOW();
  EXPECT_FALSE(tray.ISVISIBLE());
  EXPECT_EQ(calls.back().what, "delete");
}

TEST(TrayIcon, ClicksReachTheOwnerWithTheMessage) {
  OwnerWindow window;
  std::vector<Call> calls;
  auto backend = std::make_unique<RecordingBackend>(&calls);
  RecordingBackend* area = backend.get();
  TrayIcon tray(&window, std::nullopt, std::nullopt, 1024, std::move(backend));
  tray.SHOW();
  area->activated(TrayMouse::LeftClick);
  tray.MESSAGE(std::nullopt);
  area->activated(TrayMouse::DoubleClick);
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
  tray.SHOW();
  EXPECT_FALSE(tray.ISVISIBLE());
  EXPECT_TRUE(calls.empty());

  // The real notification area: the offscreen desktop has none.
  window.setWindowIcon(solidIcon(Qt::red));
  TrayIcon real(&window);
  real.SHOW();
  EXPECT_FALSE(real.ISVISIBLE());
}
