// The start-up update check against local servers: the size check, the offer and the safe
// download of the setup file. The dialogs are stood in for by a FakeUi that records what it
// was asked and answers Yes or No as a user would.
#include "update/startup_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "support/local_server.h"
#include "support/test_support.h"
#include "update/update_check_connection.h"
#include "update/update_app.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

class RecordingView final : public DownloadView {
 public:
  void progressRange(int maximum) override { this->maximum = maximum; }
  void progressStep() override { ++position; }
  void yield() override {}
  int maximum = -1;
  int position = 0;
};

class FakeUi final : public UpdateUi {
 public:
  FakeUi() : previous_(setUpdateUi(this)) {}
  ~FakeUi() override { setUpdateUi(previous_); }
  int askUpdateUrl() override {
    asked.push_back("address");
    if (address.empty()) return 0;
    updateApp().updateUrl(address);
    return 1;
  }
  void offerDownload(UpdateCheckConnection& http, const std::string& file, std::uint64_t size) override {
    asked.push_back("download " + file + " " + std::to_string(size));
    if (yes) {
      received = downloadSetupFile(http, file, size, view,
                                   [this](const std::string& text) { statuses.push_back(text); });
    }
    http.closeConnection();
  }
  std::string address;
  bool yes = false;
  bool received = false;
  RecordingView view;
  std::vector<std::string> asked;
  std::vector<std::string> statuses;

 private:
  UpdateUi* previous_;
};

class StartupCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root());
    // The folder opened after a download goes to a stand-in file manager that notes it.
    bin_ = home_.path() / "bin";
    test::writeFile(bin_ / "xdg-open",
                    "#!/bin/sh\necho \"$@\" >> \"" + (home_.path() / "opened.txt").string() + "\"\n");
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", bin_.c_str(), 1);
    updateApp().updateUrl("");
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  fs::path root() const { return home_.path() / "www"; }
  fs::path log() const { return home_.path() / "requests.log"; }
  fs::path local() const { return win::setupFolder() / kSetupFile; }
  std::string opened() const { return test::readFile(home_.path() / "opened.txt"); }
  // The file manager runs on its own: what it was asked to open, waited for 5 seconds at most.
  std::string openedWhenDone() const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (opened().empty() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return opened();
  }

  // Starts the HTTP server with the given extra switches and points the address at it.
  test::LocalServer& serve(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--root", root().string(), "--log", log().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    server_ = std::make_unique<test::LocalServer>("http_server.py", args);
    EXPECT_TRUE(server_->started());
    updateApp().updateUrl("http://" + server_->hostPort() + "/");
    return *server_;
  }
  void remoteFile(const std::string& bytes) { test::writeFile(root() / kSetupFile, bytes); }
  void localFile(const std::string& bytes) { test::writeFile(local(), bytes); }

  test::TempHome home_;
  ScriptedPrompter prompter_;
  ManualClock clock_;
  FakeUi ui_;
  std::unique_ptr<test::LocalServer> server_;
  fs::path bin_;
  std::string oldPath_;
};

std::string bytes(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
  return s;
}

TEST_F(StartupCheck, EqualOrSmallerRemoteIsUpToDate) {
  serve();
  remoteFile(bytes(5000));
  for (const std::size_t localSize : {5000u, 6000u}) {
    localFile(bytes(localSize));
    runStartupUpdateCheck();
    EXPECT_TRUE(ui_.asked.empty());
    ASSERT_FALSE(prompter_.shown().empty());
    EXPECT_EQ(prompter_.shown().back().kind, "notice");
    EXPECT_EQ(prompter_.shown().back().text, "Setup file is Upto Date!");
  }
  // The size was asked for, not read: no GET.
  EXPECT_EQ(test::readFile(log()).find("GET"), std::string::npos);
  EXPECT_EQ(prompter_.waitsOpen(), 0);
}

TEST_F(StartupCheck, LargerRemoteOrNoCopyOffersTheDownload) {
  serve();
  remoteFile(bytes(5001));
  runStartupUpdateCheck();  // no download folder at all
  localFile(bytes(5000));
  runStartupUpdateCheck();  // one byte larger
  EXPECT_EQ(ui_.asked, (std::vector<std::string>{"download Fenq27E-setup.exe 5001",
                                                 "download Fenq27E-setup.exe 5001"}));
  // No says no: nothing was fetched, the copy stays.
  EXPECT_EQ(test::readFile(local()), bytes(5000));
  EXPECT_EQ(test::readFile(log()).find("GET"), std::string::npos);
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(StartupCheck, FailuresAreToldAndNeverUpToDate) {
  // Nothing listens: the connection fails.
  updateApp().updateUrl("http://127.0.0.1:" + std::to_string(test::unusedPort()));
  runStartupUpdateCheck();
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{"Connection filed..."});

  // The server has no such file.
  serve();
  localFile(bytes(10));
  runStartupUpdateCheck();
  ASSERT_FALSE(prompter_.shown().empty());
  EXPECT_EQ(prompter_.shown().back().kind, "notice");
  EXPECT_EQ(prompter_.shown().back().text, "Internet Connection filed...");
  EXPECT_EQ(prompter_.shown()[prompter_.shown().size() - 2].text,
            "Checking the Update status, Plese Wait!");
  EXPECT_TRUE(ui_.asked.empty());
  EXPECT_EQ(prompter_.waitsOpen(), 0);
}

TEST_F(StartupCheck, AServerWithoutHeadOrLengthIsCounted) {
  remoteFile(bytes(7000));
  for (const char* how : {"--no-head", "--no-length"}) {
    serve({how});
    runStartupUpdateCheck();
    EXPECT_NE(test::readFile(log()).find("GET /Fenq27E-setup.exe"), std::string::npos) << how;
  }
  EXPECT_EQ(ui_.asked, (std::vector<std::string>{"download Fenq27E-setup.exe 7000",
                                                 "download Fenq27E-setup.exe 7000"}));
}

TEST_F(StartupCheck, AReadThatBreaksOffWhileCountingIsAFailure) {
  remoteFile(bytes(9000));
  serve({"--no-head", "--halfway", kSetupFile});
  runStartupUpdateCheck();
  EXPECT_TRUE(ui_.asked.empty());
  EXPECT_EQ(prompter_.shown().back().text, "Internet Connection filed...");
}

TEST_F(StartupCheck, EmptyRemoteEndsSilently) {
  serve();
  remoteFile("");
  runStartupUpdateCheck();
  EXPECT_TRUE(ui_.asked.empty());
  for (const auto& s : prompter_.shown()) EXPECT_NE(s.kind, "notice") << s.text;
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(StartupCheck, YesReplacesTheOldCopyWithTheServersBytes) {
  serve();
  remoteFile(bytes(5001));
  localFile("old copy");
  fs::permissions(local(), fs::perms::owner_all);
  ui_.yes = true;
  runStartupUpdateCheck();
  EXPECT_TRUE(ui_.received);
  EXPECT_EQ(test::readFile(local()), bytes(5001));
  // Never runnable.
  EXPECT_EQ(fs::status(local()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  EXPECT_EQ(ui_.statuses, (std::vector<std::string>{"Receiving file ...", "File received"}));
  // Two blocks and four spare steps: the bar ends full.
  EXPECT_EQ(ui_.view.maximum, 6);
  EXPECT_EQ(ui_.view.position, 6);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0], downloadedNotice(win::setupFolder().string()));
  EXPECT_EQ(openedWhenDone(), win::setupFolder().string() + "\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(win::setupFolder()), fs::directory_iterator()), 1);
}

TEST_F(StartupCheck, ABrokenTransferKeepsTheOldCopyAndLeavesNoTemporaryFile) {
  remoteFile(bytes(9000));
  localFile("old copy");
  serve({"--halfway", kSetupFile});
  ui_.yes = true;
  runStartupUpdateCheck();
  EXPECT_FALSE(ui_.received);
  ASSERT_EQ(prompter_.shown().back().caption, "ERROR");
  EXPECT_FALSE(prompter_.shown().back().text.empty());
  EXPECT_EQ(ui_.statuses.back(), "Could not receive file Fenq27E-setup.exe");
  EXPECT_EQ(test::readFile(local()), "old copy");
  EXPECT_EQ(std::distance(fs::directory_iterator(win::setupFolder()), fs::directory_iterator()), 1);
  EXPECT_TRUE(opened().empty());
  for (const std::string& m : prompter_.messages()) EXPECT_EQ(m.find("downloaded"), std::string::npos);
}

TEST_F(StartupCheck, AFileShorterThanAnnouncedIsRefused) {
  serve();
  remoteFile(bytes(4000));
  auto http = std::make_unique<UpdateCheckConnection>(kCheckCaption);
  ASSERT_TRUE(http->connectToServer(updateApp().updateUrl()));
  RecordingView view;
  std::vector<std::string> statuses;
  // The size announced (say by an earlier count) is larger than what comes.
  EXPECT_FALSE(downloadSetupFile(*http, kSetupFile, 5000, view,
                                 [&](const std::string& t) { statuses.push_back(t); }));
  EXPECT_EQ(prompter_.shown().back().caption, "ERROR");
  EXPECT_NE(prompter_.shown().back().text.find("4000"), std::string::npos);
  EXPECT_FALSE(fs::exists(local()));
  EXPECT_TRUE(fs::is_empty(win::setupFolder()));
}

TEST_F(StartupCheck, AStalledTransferEndsByTimeout) {
  remoteFile(bytes(9000));
  serve({"--stall", kSetupFile});
  net::ConnectionOptions options;
  options.stallTimeout = std::chrono::seconds(1);
  UpdateCheckConnection http(kCheckCaption, options);
  ASSERT_TRUE(http.connectToServer(updateApp().updateUrl()));
  RecordingView view;
  EXPECT_FALSE(downloadSetupFile(http, kSetupFile, 9000, view, [](const std::string&) {}));
  EXPECT_EQ(prompter_.shown().back().caption, "ERROR");
  EXPECT_FALSE(fs::exists(local()));
}

// A server that refuses HEAD and then sends the file at 2 bytes a second: the check ends at its
// time limit as with the server down (the limit shortened here to 2 s; the start-up's own
// 15 s is exercised on the road of the start in the application's tests).
TEST_F(StartupCheck, ASlowServerEndsAtTheTimeLimitOfTheWholeCheck) {
  remoteFile(bytes(4000));
  serve({"--no-head", "--rate", "2"});
  const auto limit = startupCheckLimit();
  startupCheckLimit() = std::chrono::seconds(2);
  const auto began = std::chrono::steady_clock::now();
  runStartupUpdateCheck();
  const auto took = std::chrono::steady_clock::now() - began;
  startupCheckLimit() = limit;
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_NE(test::readFile(log()).find("GET /Fenq27E-setup.exe"), std::string::npos);
  EXPECT_TRUE(ui_.asked.empty());
  ASSERT_FALSE(prompter_.shown().empty());
  EXPECT_EQ(prompter_.shown().back().text, "Internet Connection filed...");
  EXPECT_EQ(prompter_.waitsOpen(), 0);
}

// Cancel in the wait window ends the check at once, with nothing more to tell.
TEST_F(StartupCheck, CancelInTheWaitWindowEndsTheCheck) {
  remoteFile(bytes(4000));
  serve({"--no-head", "--rate", "2"});
  prompter_.cancelWaitAfter(std::chrono::milliseconds(300));
  const auto began = std::chrono::steady_clock::now();
  runStartupUpdateCheck();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  EXPECT_TRUE(ui_.asked.empty());
  EXPECT_TRUE(prompter_.messages().empty());
  for (const auto& shown : prompter_.shown()) EXPECT_NE(shown.kind, "notice") << shown.text;
  EXPECT_EQ(prompter_.waitsOpen(), 0);
}

TEST_F(StartupCheck, AShortAddressAsksAndCloseEndsTheCheck) {
  serve();
  remoteFile(bytes(10));
  updateApp().updateUrl("http://a");  // 8 characters
  runStartupUpdateCheck();
  EXPECT_EQ(ui_.asked, std::vector<std::string>{"address"});
  EXPECT_FALSE(fs::exists(log()));
  // Save: the check goes on with the address as stored.
  ui_.address = "http://" + server_->hostPort() + "//";
  runStartupUpdateCheck();
  EXPECT_EQ(updateApp().updateUrl(), "http://" + server_->hostPort());
  EXPECT_NE(test::readFile(log()).find("HEAD /Fenq27E-setup.exe auth=no"), std::string::npos);
}

TEST_F(StartupCheck, APasswordNeverGoesOverPlainHttp) {
  serve();
  UpdateCheckConnection http(kCheckCaption);
  EXPECT_FALSE(http.connectToServer(updateApp().updateUrl(), "user", "secret"));
  EXPECT_EQ(http.lastError().code, net::kInsecurePassword);
  EXPECT_FALSE(fs::exists(log()));
  // A user without a password may go: nothing secret travels.
  EXPECT_TRUE(http.connectToServer(updateApp().updateUrl()));
}

}  // namespace
}  // namespace vexa::update
