// The update check on the road of the start: ProgramStartup::start with the program's own dialogs,
// answered by a scripted prompter, against a local HTTP server.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <chrono>
#include <filesystem>

#include "shell_fixture.h"
#include "support/local_server.h"
#include "update/profile_functions.h"
#include "update/ui/update_download_dialog.h"
#include "update/ui/update_address_dialog.h"
#include "update/update_app.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh home from ShellTest and a local HTTP server that serves the www folder
// and logs each request it gets; the tests run ProgramStartup::start and stop it at the login by
// cancelling, so only the update check before it is exercised.
class UpdateAtStart : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The update address is cleared and the update ini removed, so a test sees only an address it
    // stores itself; with neither, the start asks for one, as the first test shows.
    update::updateApp().updateUrl("");
    fs::remove(win::windowsFolder() / update::kUpdateIni);
    // The served setup file is 4000 bytes, the same length as the local copy the second test
    // writes.
    test::writeFile(root() / update::kSetupFile, std::string(4000, 'n'));
    // If the server fails to start, the ASSERT below ends SetUp and the test does not run.
    server_ = std::make_unique<test::LocalServer>(
        "http_server.py",
        std::vector<std::string>{"--root", root().string(), "--log", log().string()});
    ASSERT_TRUE(server_->started());
  }
  fs::path root() const { return home.path() / "www"; }
  fs::path log() const { return home.path() / "requests.log"; }

  // makeTables runs first so that the program folder and its tables exist before the settings
  // store is opened there; the store is closed before any start reads it.
  void updateSetting(bool on) {
    makeTables();
    SettingsFile store(win::programFolder(), kProgramId);
    store.writeSetting("ORPrgUpd", on ? "1" : "0");
    store.closeStore();
  }
  // Cancelling the login makes start return LoginCancelled, which every test here expects.
  static ScriptedPrompter::ModalAction cancelLogin() {
    return [](ModalDialog& d) {
      auto& dialog = dynamic_cast<OperationEntryDialog&>(d);
      dialog.cancelClicked();
      return dialog.result();
    };
  }

  std::unique_ptr<test::LocalServer> server_;
};

TEST_F(UpdateAtStart, NoAddressAsksForItThenChecksTheServer) {
  updateSetting(true);
  const std::string typed = "http://" + server_->hostPort() + "/";
  std::vector<std::string> dialogs;
  // Answers are queued in the order the dialogs are expected: the address dialog, the download
  // offer, then the login; exhausted() later confirms all three were used.
  prompter.modal([&](ModalDialog& d) {
    dialogs.push_back(d.dialogName());
    auto& dialog = dynamic_cast<update::UpdateAddressDialog&>(d);
    dialog.findChild<QLineEdit*>("updateAddressEdit")->setText(QString::fromStdString(typed));
    dialog.saveClicked();
    return dialog.result();
  });
  prompter.modal([&](ModalDialog& d) {
    dialogs.push_back(d.dialogName());
    auto& dialog = dynamic_cast<update::UpdateDownloadDialog&>(d);
    // The download is declined, so no setup file appears in the setup folder.
    dialog.noClicked();
    return dialog.result();
  });
  prompter.modal(cancelLogin());
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  // The address dialog came before the download offer, both before the login.
  EXPECT_EQ(dialogs, (std::vector<std::string>{"dlgSetUpdateURL", "CopyNewDLL"}));
  EXPECT_TRUE(prompter.exhausted());
  // The typed address ended in a slash; the stored one has none.
  EXPECT_EQ(update::readTrimmedProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni),
            "http://" + server_->hostPort());
  // Exactly one request reached the server: a HEAD for the setup file, sent without authorization.
  EXPECT_EQ(test::readFile(log()), "HEAD /Fenq27E-setup.exe auth=no\n");
  EXPECT_FALSE(fs::exists(win::setupFolder() / update::kSetupFile));
}

TEST_F(UpdateAtStart, AStoredAddressIsNormalisedAndUsedWithoutAsking) {
  updateSetting(true);
  // Stored with a leading and trailing space and a doubled trailing slash; the check below expects
  // all of these trimmed and the cleaned address written back.
  ASSERT_TRUE(update::putProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni,
                                   " http://" + server_->hostPort() + "// "));
  // A local setup file of the same length as the served one; with it the test expects the
  // up-to-date notice.
  test::writeFile(win::setupFolder() / update::kSetupFile, std::string(4000, 'o'));
  prompter.modal(cancelLogin());
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  EXPECT_EQ(update::readTrimmedProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni),
            "http://" + server_->hostPort());
  EXPECT_EQ(test::readFile(log()), "HEAD /Fenq27E-setup.exe auth=no\n");
  ASSERT_FALSE(prompter.shown().empty());
  const auto notice = std::find_if(prompter.shown().begin(), prompter.shown().end(),
                                   [](const auto& s) { return s.kind == "notice"; });
  ASSERT_NE(notice, prompter.shown().end());
  EXPECT_EQ(notice->text, "Setup file is Upto Date!");
}

TEST_F(UpdateAtStart, SettingOffAsksNothingAndSendsNothing) {
  updateSetting(false);
  ASSERT_TRUE(update::putProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni,
                                   "http://" + server_->hostPort()));
  prompter.modal(cancelLogin());
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  // With the switch off no request reaches the server, so the server never writes its log file.
  EXPECT_FALSE(fs::exists(log()));
  for (const auto& s : prompter.shown()) EXPECT_NE(s.kind, "notice") << s.text;
}

// An update server that refuses HEAD and sends the setup file at 2 bytes a second never holds
// the start: the whole check has its time limit and the login follows, as with the server down.
TEST_F(UpdateAtStart, ASlowServerNeverHoldsTheStart) {
  updateSetting(true);
  // A second server on the same root refuses HEAD and sends 2 bytes a second; at that rate the
  // 4000-byte file would take 2000 seconds, far beyond the 20-second bound checked below.
  test::LocalServer slow("http_server.py", {"--root", root().string(), "--log", log().string(),
                                            "--no-head", "--rate", "2"});
  ASSERT_TRUE(slow.started());
  ASSERT_TRUE(update::putProfileString(update::kUpdateSection, update::kUpdateKey, update::kUpdateIni,
                                   "http://" + slow.hostPort()));
  const auto began = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration loginAfter{};
  // Records how long after the start began the login dialog appeared, then cancels it as the other
  // tests do.
  prompter.modal([&](ModalDialog& d) {
    loginAfter = std::chrono::steady_clock::now() - began;
    return cancelLogin()(d);
  });
  QtStartupHost host;
  app::ProgramStartup application;
  EXPECT_EQ(application.start(host, {"vexa"}), app::ProgramStartup::Result::LoginCancelled);
  // Stays zero, and fails here, if the login dialog was never shown.
  EXPECT_GT(loginAfter.count(), 0);
  EXPECT_LT(loginAfter, std::chrono::seconds(20));
  // The file was being read when the time ran out; no download was offered.
  EXPECT_NE(test::readFile(log()).find("GET /Fenq27E-setup.exe"), std::string::npos);
  const auto notice = std::find_if(prompter.shown().begin(), prompter.shown().end(),
                                   [](const auto& s) { return s.kind == "notice"; });
  ASSERT_NE(notice, prompter.shown().end());
  EXPECT_EQ(notice->text, "Internet Connection filed...");
}

}  // namespace
}  // namespace vexa
