// Transfers from a server that trickles 2 bytes a second: the start-up download (on the road of
// the check, with the real download dialog) and the update window's connect and listing end
// within a second of Cancel in their wait window, of that window's close, of their own
// window's close or Escape; and by themselves at the (shortened) stall limit, with one message
// told once the transfer's windows have gone.
// The wait windows are the program's own; every other box is recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/progress_window.h"
#include "platform/gui/qt_prompter.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/local_server.h"
#include "support/test_support.h"
#include "trickle_server.h"
#include "update/startup_check.h"
#include "update/ui/update_download_dialog.h"
#include "update/ui/program_update_window.h"
#include "update/ui/update_dialogs.h"
#include "update/update_app.h"
#include "update/update_connection.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Boxes and dialogs as the scripted prompter answers and records them; the wait windows with
// Cancel are the program's own, so a test presses their real button.
class RealWaitPrompter final : public Prompter {
 public:
  RealWaitPrompter() { previous_ = setPrompter(this); }
  ~RealWaitPrompter() override { setPrompter(previous_); }
  RealWaitPrompter(const RealWaitPrompter&) = delete;
  RealWaitPrompter& operator=(const RealWaitPrompter&) = delete;

  ScriptedPrompter& scripted() { return scripted_; }

  // What stood on the screen when a message box came up.
  struct Box {
    std::string caption;
    std::string text;
    bool waitShown;    // a wait window of a transfer
    bool dialogShown;  // the download dialog of the start
  };
  const std::vector<Box>& boxes() const { return boxes_; }

  Answer message(const std::string& caption, const std::string& text, MsgButtons buttons,
                 MsgIcon icon) override {
    bool waitShown = false, dialogShown = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      waitShown |= qobject_cast<gui::ProgressWindow*>(w) != nullptr;
      dialogShown |= qobject_cast<UpdateDownloadDialog*>(w) != nullptr;
    }
    boxes_.push_back({caption, text, waitShown, dialogShown});
    return scripted_.message(caption, text, buttons, icon);
  }
  int runModal(ModalDialog& dialog) override { return scripted_.runModal(dialog); }
  std::optional<std::string> openFile(const FileRequest& r) override { return scripted_.openFile(r); }
  std::optional<std::string> saveFile(const FileRequest& r) override { return scripted_.saveFile(r); }
  std::optional<std::string> chooseFolder(const std::string& c, const std::string& f) override {
    return scripted_.chooseFolder(c, f);
  }
  std::optional<FontChoice> chooseFont(const FontChoice& f) override { return scripted_.chooseFont(f); }
  std::unique_ptr<Progress> startProgress(const std::string& c, const std::string& t) override {
    return scripted_.startProgress(c, t);
  }
  std::unique_ptr<Progress> startCancellableWait(const std::string& c,
                                                 const std::string& t) override {
    return qt_.startCancellableWait(c, t);
  }
  void notice(const std::string& text, int ms) override { scripted_.notice(text, ms); }
  void status(const std::string& text) override { scripted_.status(text); }

 private:
  ScriptedPrompter scripted_;
  gui::QtPrompter qt_;
  Prompter* previous_ = nullptr;
  std::vector<Box> boxes_;
};

// One box for a transfer that stalled, named by `caption` and telling the stall, shown after the
// transfer's wait window (and the download dialog of the start) had gone.
void expectOneStallBox(const std::vector<RealWaitPrompter::Box>& boxes, const std::string& caption) {
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, caption);
  EXPECT_NE(boxes[0].text.find("less than 1024 bytes a second for 2 seconds"), std::string::npos)
      << boxes[0].text;
  EXPECT_FALSE(boxes[0].waitShown) << "the wait window stood behind the message";
  EXPECT_FALSE(boxes[0].dialogShown) << "the download dialog stood behind the message";
}

// The shown wait window whose line begins with `line`, or none.
gui::ProgressWindow* waitWindow(const QString& line) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* wait = qobject_cast<gui::ProgressWindow*>(w);
    if (wait && wait->isVisible() && wait->line().startsWith(line)) return wait;
  }
  return nullptr;
}

// Acts once on the wait window of a transfer after it has stood for a while; the timer runs
// while the transfer lets the window's events run.
class WhileWaiting {
 public:
  WhileWaiting(QString line, milliseconds after, std::function<void(gui::ProgressWindow&)> act)
      : line_(std::move(line)), after_(after), act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(20);
  }
  // When it acted; nothing when no such wait window stood long enough.
  const std::optional<Clock::time_point>& actedAt() const { return actedAt_; }
  const std::optional<QPixmap>& picture() const { return picture_; }

 private:
  void poll() {
    if (actedAt_) return;
    gui::ProgressWindow* wait = waitWindow(line_);
    if (!wait) return;
    const auto now = Clock::now();
    if (!seen_) seen_ = now;
    if (now - *seen_ < after_) return;
    // The screen as the user sees it: the wait window over the window of the transfer.
    picture_ = QApplication::primaryScreen()->grabWindow(0);
    actedAt_ = Clock::now();
    act_(*wait);
  }

  QString line_;
  milliseconds after_;
  std::function<void(gui::ProgressWindow&)> act_;
  QTimer timer_;
  std::optional<Clock::time_point> seen_;
  std::optional<Clock::time_point> actedAt_;
  std::optional<QPixmap> picture_;
};

void pressCancel(gui::ProgressWindow& wait) {
  auto* cancel = wait.findChild<QPushButton*>("stopButton");
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Cancel");
  QTest::mouseClick(cancel, Qt::LeftButton);
}

// The ways a user ends a transfer: Cancel in its wait window, the wait window's close, or the
// close or Escape of the window the transfer belongs to.
enum class Ending { CancelButton, WaitWindowClosed, OwnerClosed, OwnerEscape };

const char* endingName(Ending e) {
  switch (e) {
    case Ending::CancelButton: return "Cancel button";
    case Ending::WaitWindowClosed: return "wait window closed";
    case Ending::OwnerClosed: return "owner window closed";
    case Ending::OwnerEscape: return "Escape in the owner window";
  }
  return "";
}

void end(Ending how, gui::ProgressWindow& wait, QWidget* owner) {
  switch (how) {
    case Ending::CancelButton: pressCancel(wait); break;
    case Ending::WaitWindowClosed: wait.close(); break;
    case Ending::OwnerClosed: ASSERT_NE(owner, nullptr); owner->close(); break;
    case Ending::OwnerEscape:
      ASSERT_NE(owner, nullptr);
      QTest::keyClick(owner, Qt::Key_Escape);
      break;
  }
}

bool savePicture(const QPixmap& picture, const char* name) {
  const fs::path shot = test::artifactDir() / name;
  fs::create_directories(shot.parent_path());
  return picture.save(QString::fromStdString(shot.string()));
}

constexpr milliseconds kStandBeforeEnding{800};
// "Within a second" of the user's act, with room for a loaded machine.
constexpr milliseconds kWithinASecond{1000};

class SlowServer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = netOptions();
    // The time the start-up check may take is not what is tested here.
    savedLimit_ = startupCheckLimit();
    startupCheckLimit() = seconds(60);
    updateApp().updateUrl("");
    // The program's own dialogs and event handling between the steps of a transfer, as the
    // start installs them.
    previousUi_ = setUpdateUi(nullptr);
    installUpdateDialogs();
    // The folder would be opened by a stand-in that does nothing.
    test::writeFile(home_.path() / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
    fs::permissions(home_.path() / "bin" / "xdg-open", fs::perms::owner_all);
    oldPath_ = std::getenv("PATH");
    setenv("PATH", (home_.path() / "bin").c_str(), 1);
    ASSERT_TRUE(server_.started());
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    setUpdateUi(previousUi_);
    startupCheckLimit() = savedLimit_;
    netOptions() = saved_;
    updateApp().updateUrl("");
  }
  // The stall limit of the following transfers; long enough not to matter unless shortened.
  static void stallLimit(milliseconds limit) { netOptions().stallTimeout = limit; }

  // The start-up check against the slow server, with the real download dialog answered Yes by
  // its own button. Returns when the check has ended; dialogStillShown_ tells whether the
  // dialog still stood when its Yes returned.
  void runStartupCheckWithYes() {
    updateApp().updateUrl(server_.address());
    prompter_.scripted().modal([this](ModalDialog& d) {
      auto& dialog = dynamic_cast<UpdateDownloadDialog&>(d);
      dialog_ = &dialog;
      dialog.show();
      QTest::mouseClick(dialog.findChild<QPushButton*>("yesButton"), Qt::LeftButton);
      dialogStillShown_ = dialog.isVisible();
      dialog_ = nullptr;
      return dialog.result();
    });
    runStartupUpdateCheck();
    ended_ = Clock::now();
  }

  bool anyWaitShown() const { return waitWindow(QString()) != nullptr; }

  test::TempHome home_;
  RealWaitPrompter prompter_;
  test::TrickleServer server_{std::string(4000, 'v'), 2};
  net::ConnectionOptions saved_;
  milliseconds savedLimit_{};
  UpdateUi* previousUi_ = nullptr;
  std::string oldPath_;
  Clock::time_point ended_{};
  bool dialogStillShown_ = true;
  QWidget* dialog_ = nullptr;  // the download dialog while it stands
};

// The download accepted at start ends within a second of each way of ending it; nothing is
// kept, no error is told, and the check ends as with the server down.
TEST_F(SlowServer, StartupDownloadEndsWithinASecondOfCancel) {
  for (const Ending how : {Ending::CancelButton, Ending::WaitWindowClosed, Ending::OwnerClosed,
                           Ending::OwnerEscape}) {
    SCOPED_TRACE(endingName(how));
    stallLimit(seconds(60));
    const std::size_t before = prompter_.scripted().shown().size();
    WhileWaiting waiting("Receiving", kStandBeforeEnding,
                         [this, how](gui::ProgressWindow& wait) { end(how, wait, dialog_); });
    runStartupCheckWithYes();
    ASSERT_TRUE(waiting.actedAt().has_value());
    EXPECT_LT(ended_ - *waiting.actedAt(), kWithinASecond);
    EXPECT_FALSE(dialogStillShown_);
    EXPECT_FALSE(anyWaitShown());
    EXPECT_FALSE(fs::exists(win::setupFolder() / kSetupFile));
    const auto& shown = prompter_.scripted().shown();
    for (std::size_t i = before; i < shown.size(); ++i) {
      EXPECT_NE(shown[i].kind, "message") << shown[i].text;
    }
    if (how == Ending::CancelButton) {
      ASSERT_TRUE(waiting.picture().has_value());
      EXPECT_TRUE(savePicture(*waiting.picture(), "update_download_wait_cancel.png"));
    }
  }
  // Each download was asked for once.
  int gets = 0;
  for (const std::string& r : server_.requests()) gets += r == "GET /Fenq27E-setup.exe";
  EXPECT_EQ(gets, 4);
}

// Left alone, the download ends by itself at the stall limit with a message naming the cause,
// and the check ends.
TEST_F(SlowServer, StartupDownloadEndsByItselfAtTheStallLimit) {
  stallLimit(seconds(2));
  const auto began = Clock::now();
  runStartupCheckWithYes();
  EXPECT_LT(ended_ - began, seconds(2) + seconds(8));
  EXPECT_FALSE(dialogStillShown_);
  EXPECT_FALSE(anyWaitShown());
  EXPECT_FALSE(fs::exists(win::setupFolder() / kSetupFile));
  expectOneStallBox(prompter_.boxes(), "ERROR");
}

class SlowServerUpdateWindow : public SlowServer {
 protected:
  // The update window, shown, set for the slow server over HTTP.
  std::unique_ptr<ProgramUpdateWindow> window() {
    auto w = std::make_unique<ProgramUpdateWindow>(nullptr);
    w->findChild<QLineEdit*>("serverEdit")->setText(QString::fromStdString(server_.address()));
    w->findChild<QCheckBox*>("useHttpCheck")->setChecked(true);
    w->show();
    return w;
  }
  static void connectByButton(ProgramUpdateWindow& w) {
    QTest::mouseClick(w.findChild<QPushButton*>("connectButton"), Qt::LeftButton);
  }
  static void expectUsableAndDisconnected(ProgramUpdateWindow& w) {
    EXPECT_FALSE(w.busy());
    EXPECT_FALSE(w.isConnected());
    EXPECT_TRUE(w.findChild<QPushButton*>("connectButton")->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>("exitButton")->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("getUpdatesButton")->isEnabled());
  }
};

// Connect with its listing ends within a second of each way of ending it: Cancel or the wait
// window's close leave the window disconnected and usable; the window's close or Escape close
// it once the transfer has stopped.
TEST_F(SlowServerUpdateWindow, ListingEndsWithinASecondOfCancel) {
  for (const Ending how : {Ending::CancelButton, Ending::WaitWindowClosed, Ending::OwnerClosed,
                           Ending::OwnerEscape}) {
    SCOPED_TRACE(endingName(how));
    stallLimit(seconds(60));
    const std::size_t before = prompter_.scripted().shown().size();
    auto w = window();
    bool busyMeanwhile = false;
    WhileWaiting waiting("Connecting to", kStandBeforeEnding, [&](gui::ProgressWindow& wait) {
      busyMeanwhile = w->busy() && !w->findChild<QPushButton*>("exitButton")->isEnabled();
      end(how, wait, w.get());
    });
    connectByButton(*w);
    const auto ended = Clock::now();
    ASSERT_TRUE(waiting.actedAt().has_value());
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_LT(ended - *waiting.actedAt(), kWithinASecond);
    EXPECT_FALSE(anyWaitShown());
    // The listing was being read.
    EXPECT_EQ(server_.requests().back(), "GET /public_html/");
    const bool ownerClosed = how == Ending::OwnerClosed || how == Ending::OwnerEscape;
    EXPECT_EQ(w->isVisible(), !ownerClosed);
    expectUsableAndDisconnected(*w);
    if (!ownerClosed) EXPECT_EQ(w->statusText(), "Cancelled");
    const auto& shown = prompter_.scripted().shown();
    for (std::size_t i = before; i < shown.size(); ++i) {
      EXPECT_NE(shown[i].kind, "message") << shown[i].text;
    }
    if (how == Ending::CancelButton) {
      ASSERT_TRUE(waiting.picture().has_value());
      EXPECT_TRUE(savePicture(*waiting.picture(), "update_window_wait_cancel.png"));
    }
  }
}

// Left alone, the listing ends by itself at the stall limit with a message naming the cause;
// the window is then as with the server down.
TEST_F(SlowServerUpdateWindow, ListingEndsByItselfAtTheStallLimit) {
  stallLimit(seconds(2));
  auto w = window();
  const auto began = Clock::now();
  connectByButton(*w);
  EXPECT_LT(Clock::now() - began, seconds(2) + seconds(8));
  EXPECT_FALSE(anyWaitShown());
  EXPECT_TRUE(w->isVisible());
  expectUsableAndDisconnected(*w);
  EXPECT_EQ(w->statusText(), "Disconnected");
  // One box, captioned for the protocol: the stalled listing asks for nothing more.
  expectOneStallBox(prompter_.boxes(), "HTTP error " + std::to_string(net::kStalled));
}

// A download of the update window (FTP, throttled) ends within a second of Cancel in its wait
// window: the old copy stays, no error is told, and the window stays connected and usable.
TEST_F(SlowServerUpdateWindow, DownloadEndsWithinASecondOfCancel) {
  stallLimit(seconds(60));
  const fs::path root = home_.path() / "ftp";
  const fs::path remoteFile = root / "public_html" / kSetupFile;
  test::writeFile(remoteFile, std::string(400000, 'n'));
  // Newer than this program, so Get Updates downloads it.
  fs::last_write_time(remoteFile, fs::file_time_type::clock::now() + std::chrono::hours(72));
  test::LocalServer ftp("ftp_server.py", {"--root", root.string(), "--log",
                                          (home_.path() / "ftp.log").string(), "--rate", "20000"});
  ASSERT_TRUE(ftp.started());
  test::writeFile(win::setupFolder() / kSetupFile, "old copy");
  ProgramUpdateWindow w(nullptr);
  w.findChild<QLineEdit*>("serverEdit")->setText(QString::fromStdString(ftp.hostPort()));
  w.show();
  connectByButton(w);
  ASSERT_TRUE(w.isConnected());
  WhileWaiting waiting("Receiving", kStandBeforeEnding, pressCancel);
  QTest::mouseClick(w.findChild<QPushButton*>("getUpdatesButton"), Qt::LeftButton);
  const auto ended = Clock::now();
  ASSERT_TRUE(waiting.actedAt().has_value());
  EXPECT_LT(ended - *waiting.actedAt(), kWithinASecond);
  EXPECT_FALSE(anyWaitShown());
  EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), "old copy");
  EXPECT_EQ(std::distance(fs::directory_iterator(win::setupFolder()), fs::directory_iterator()), 1);
  EXPECT_TRUE(prompter_.scripted().messages().empty());
  EXPECT_EQ(w.statusText(), "Cancelled");
  EXPECT_FALSE(w.busy());
  EXPECT_TRUE(w.isConnected());
  EXPECT_TRUE(w.findChild<QPushButton*>("getUpdatesButton")->isEnabled());
  EXPECT_TRUE(w.findChild<QPushButton*>("exitButton")->isEnabled());
}

// Left alone, a download of the update window from a server that stops sending ends by itself
// at the stall limit, over HTTP and FTP alike: one box captioned for the protocol, told once the
// wait window has gone; the old copy stays and the window stays connected and usable.
TEST_F(SlowServerUpdateWindow, DownloadEndsByItselfAtTheStallLimit) {
  const fs::path root = home_.path() / "remote";
  const fs::path remoteFile = root / "public_html" / kSetupFile;
  test::writeFile(remoteFile, std::string(400000, 'n'));
  // Newer than this program, so Get Updates downloads it.
  fs::last_write_time(remoteFile, fs::file_time_type::clock::now() + std::chrono::hours(72));
  const fs::path log = home_.path() / "server.log";
  const struct {
    const char* protocol;
    const char* script;
    std::vector<std::string> stall;  // the server's switches that make the file stall
    bool http;
  } roads[] = {
      {"HTTP", "http_server.py", {"--stall", kSetupFile}, true},
      {"FTP", "ftp_server.py", {"--rate", "200"}, false},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.protocol);
    stallLimit(seconds(2));
    test::writeFile(win::setupFolder() / kSetupFile, "old copy");
    std::vector<std::string> args = {"--root", root.string(), "--log", log.string()};
    args.insert(args.end(), road.stall.begin(), road.stall.end());
    test::LocalServer server(road.script, args);
    ASSERT_TRUE(server.started());
    const std::size_t before = prompter_.boxes().size();
    ProgramUpdateWindow w(nullptr);
    w.findChild<QLineEdit*>("serverEdit")->setText(QString::fromStdString(server.hostPort()));
    w.findChild<QCheckBox*>("useHttpCheck")->setChecked(road.http);
    w.show();
    connectByButton(w);
    ASSERT_TRUE(w.isConnected());
    ASSERT_EQ(w.remoteFileList()->topLevelItemCount(), 1);
    const auto began = Clock::now();
    QTest::mouseClick(w.findChild<QPushButton*>("getUpdatesButton"), Qt::LeftButton);
    EXPECT_LT(Clock::now() - began, seconds(2) + seconds(8));
    EXPECT_FALSE(anyWaitShown());
    const std::vector<RealWaitPrompter::Box> boxes(prompter_.boxes().begin() + static_cast<long>(before),
                                                   prompter_.boxes().end());
    expectOneStallBox(boxes, std::string(road.protocol) + " error " + std::to_string(net::kStalled));
    EXPECT_EQ(w.statusText(), std::string(kSetupFile) + " File cannot be received");
    EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), "old copy");
    EXPECT_EQ(std::distance(fs::directory_iterator(win::setupFolder()), fs::directory_iterator()), 1);
    EXPECT_FALSE(w.busy());
    EXPECT_TRUE(w.isConnected());
    EXPECT_TRUE(w.findChild<QPushButton*>("getUpdatesButton")->isEnabled());
    w.disconnectClicked();
  }
}

}  // namespace
}  // namespace vexa::update
