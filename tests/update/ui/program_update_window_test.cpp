// The update window against local FTP servers (pyftpdlib): anonymous, with explicit TLS and a
// password, TLS with an untrusted certificate refused, a refused plain password, a transfer
// whose server stops mid-file; the settings it shows.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>

#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/local_server.h"
#include "support/test_support.h"
#include "update/ftp_settings.h"
#include "update/ui/program_update_window.h"
#include "update/update_app.h"
#include "update/update_connection.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

// Fills a string with a repeating run of the 23 letters 'A' to 'W', so a download can be compared
// byte for byte; for example bytes(25) is the alphabet up to 'W' followed by "AB".
std::string bytes(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('A' + i % 23);
  return s;
}

// Each test gets a fresh temporary home holding the FTP root, the server log and a bin folder that
// becomes the whole PATH; network options are reset on both ends so a CA file or shortened timeout
// set by one test never reaches the next.
class UpdateWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server's setup file is newer than this program, so Get Updates downloads it.
    remote(bytes(6000));
    // A second entry differing only in letter case; the remote list must leave it out while the
    // raw listing still holds it.
    test::writeFile(root() / "public_html" / "fenq27e-setup.exe", "other spelling");
    // An unrelated file, so the raw listing has more entries than the filtered list.
    test::writeFile(root() / "public_html" / "readme.txt", "x");
    // A do-nothing xdg-open, so a finished download that opens its folder launches no real
    // program.
    test::writeFile(home_.path() / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
    fs::permissions(home_.path() / "bin" / "xdg-open", fs::perms::owner_all);
    oldPath_ = std::getenv("PATH");
    setenv("PATH", (home_.path() / "bin").c_str(), 1);
    // Clears any CA file or timeouts left over from another test before the window reads them.
    netOptions() = {};
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    netOptions() = {};
  }
  fs::path root() const { return home_.path() / "ftp"; }
  fs::path log() const { return home_.path() / "ftp.log"; }
  // Writes the server's setup file and dates it 72 hours ahead, newer than both this program and
  // any local copy written during the test.
  void remote(const std::string& content) {
    const fs::path file = root() / "public_html" / kSetupFile;
    test::writeFile(file, content);
    fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(72));
  }
  // Starts the FTP server script on the test's root and log, with any extra switches appended;
  // EXPECT rather than ASSERT because gtest's fatal assertions need a void function, so a failed
  // start is recorded and the server is still returned.
  std::unique_ptr<test::LocalServer> ftp(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--root", root().string(), "--log", log().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto server = std::make_unique<test::LocalServer>("ftp_server.py", args);
    EXPECT_TRUE(server->started());
    return server;
  }
  // A self-signed certificate for 127.0.0.1 (cert.pem, also the CA file; key.pem) in `folder`.
  static bool makeCertificate(const fs::path& folder) {
    fs::create_directories(folder);
    // Starts at -1 so that only an exit status of 0 reported by runCommand counts as success.
    int made = -1;
    // timeout bounds the certificate script to 60 seconds so a hung run cannot stall the suite.
    test::runCommand("/usr/bin/timeout 60 /usr/bin/python3 '" +
                         test::supportScript("ftp_server.py").string() + "' --make-cert '" +
                         folder.string() + "'",
                     &made);
    // Success also needs both files on disk, not just a zero exit status.
    return made == 0 && fs::exists(folder / "cert.pem") && fs::exists(folder / "key.pem");
  }
  // Sets a line edit found by its object name; setText emits textChanged but not textEdited, so
  // the window sees the value only when it reads the field.
  static void type(ProgramUpdateWindow& w, const char* name, const std::string& text) {
    w.findChild<QLineEdit*>(name)->setText(QString::fromStdString(text));
  }
  static std::string status(ProgramUpdateWindow& w) { return w.statusText(); }
  // Renders the widget off-screen with grab() and stores the picture under the artifact folder;
  // returns whether the save worked.
  static bool savePicture(QWidget& w, const char* name) {
    const fs::path shot = test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }

  test::TempHome home_;
  // Records every message and box the code under test shows, so tests can count and inspect them.
  ScriptedPrompter prompter_;
  std::string oldPath_;
};

TEST_F(UpdateWindow, FirstOpeningShowsNoBuiltInValuesAndSettingsComeBackAsSaved) {
  {
    ProgramUpdateWindow w(nullptr);
    EXPECT_EQ(w.windowTitle(), "Program Update Interface");
    for (const char* name : {"serverEdit", "userEdit", "passwordEdit", "proxyEdit"})
      EXPECT_TRUE(w.findChild<QLineEdit*>(name)->text().isEmpty()) << name;
    EXPECT_EQ(w.findChild<QLineEdit*>("passwordEdit")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.remoteFolder(), "public_html");
    EXPECT_EQ(w.localFolder(), win::setupFolder().string());
    EXPECT_TRUE(fs::is_directory(win::setupFolder()));
    EXPECT_EQ(status(w), "No connection");
    // Opening the window alone must not create the settings file; only Save does.
    EXPECT_FALSE(fs::exists(ftpSettingsFile()));
    type(w, "serverEdit", "ftps://updates.example.org");
    type(w, "userEdit", "anna");
    // A password with brackets, an equals sign and a non-ASCII letter, to check it round-trips
    // unchanged.
    type(w, "passwordEdit", "s=[e\u015f]");
    type(w, "proxyEdit", "proxy:3128");
    w.findChild<QCheckBox*>("useHttpCheck")->setChecked(true);
    w.saveSettingsClicked();
  }
  // The settings file holds a password, so it must be readable and writable by the owner only.
  EXPECT_EQ(fs::status(ftpSettingsFile()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  ProgramUpdateWindow again(nullptr);
  EXPECT_EQ(again.findChild<QLineEdit*>("serverEdit")->text(), "ftps://updates.example.org");
  EXPECT_EQ(again.findChild<QLineEdit*>("userEdit")->text(), "anna");
  EXPECT_EQ(again.findChild<QLineEdit*>("passwordEdit")->text(), "s=[e\u015f]");
  EXPECT_EQ(again.findChild<QLineEdit*>("proxyEdit")->text(), "proxy:3128");
  EXPECT_TRUE(again.findChild<QCheckBox*>("useHttpCheck")->isChecked());
  EXPECT_TRUE(prompter_.messages().empty());
}

// A saved password that does not belong to the saved server (the address changed beside it) is
// never filled in: the window leaves the field empty and asks for it again.
TEST_F(UpdateWindow, APasswordOfAnotherServerIsAskedForAgain) {
  FtpSettings a;
  a.server = "ftps://a.example.org";
  a.user = "anna";
  a.password = "secret of A";
  ASSERT_TRUE(saveFtpSettings(ftpSettingsFile(), a));
  // Rewrites the raw stored values, where index 3 holds the server address, so the password stays
  // tied to the old server.
  std::vector<std::string> values = readFtpSetupValues(ftpSettingsFile());
  values[3] = "ftps://b.example.org";
  ASSERT_TRUE(writeFtpSetupValues(ftpSettingsFile(), values));
  ProgramUpdateWindow w(nullptr);
  EXPECT_EQ(w.findChild<QLineEdit*>("serverEdit")->text(), "ftps://b.example.org");
  EXPECT_EQ(w.findChild<QLineEdit*>("userEdit")->text(), "anna");
  EXPECT_TRUE(w.findChild<QLineEdit*>("passwordEdit")->text().isEmpty());
  // Exactly one message, the refused-password notice, and nothing else.
  EXPECT_EQ(prompter_.messages(), std::vector<std::string>{passwordNotice(PasswordState::Refused)});
}

TEST_F(UpdateWindow, AnonymousFtpConnectsListsAndDownloads) {
  auto server = ftp();
  test::writeFile(win::setupFolder() / kSetupFile, "old copy");
  ProgramUpdateWindow w(nullptr);
  // The old local copy written just above is listed from the start, before any connection.
  EXPECT_EQ(w.localFileList()->topLevelItemCount(), 1);
  type(w, "serverEdit", server->hostPort());
  type(w, "userEdit", "anonymous");
  w.connectClicked();
  // On failure, prints the first message the window showed, which usually names the cause.
  ASSERT_TRUE(w.isConnected()) << (prompter_.messages().empty() ? "" : prompter_.messages()[0]);
  EXPECT_EQ(status(w), "Connected");
  // After login the remote folder is reported as an absolute path.
  EXPECT_EQ(w.remoteFolder(), "/public_html");
  // Model testers watch both list models for inconsistent signals during every later step of this
  // test.
  QAbstractItemModelTester remoteTester(w.remoteFileList()->model());
  QAbstractItemModelTester localTester(w.localFileList()->model());
  // Only the entry spelled exactly like the setup file.
  ASSERT_EQ(w.remoteFileList()->topLevelItemCount(), 1);
  EXPECT_EQ(w.remoteFileList()->topLevelItem(0)->text(0), "Fenq27E-setup");
  EXPECT_EQ(w.remoteFileList()->topLevelItem(0)->text(1), "exe");
  EXPECT_EQ(w.remoteFileList()->topLevelItem(0)->text(2), "6000");
  // The raw listing still holds readme.txt and the other spelling that the list hides.
  EXPECT_GT(w.remoteListing().size(), 1u);
  EXPECT_FALSE(w.findChild<QWidget*>("connectButton")->isEnabled());
  EXPECT_TRUE(w.findChild<QWidget*>("getUpdatesButton")->isEnabled());

  // The server's copy is dated 72 hours ahead and the local one is dated now, so a download
  // happens.
  w.getUpdatesClicked();
  EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), bytes(6000));
  EXPECT_EQ(status(w), "File received");
  ASSERT_FALSE(prompter_.shown().empty());
  EXPECT_EQ(prompter_.shown().back().caption, "Status...");
  // The status box names the setup folder between angle brackets.
  EXPECT_NE(prompter_.shown().back().text.find("<" + win::setupFolder().string() + ">"),
            std::string::npos);
  // A downloaded file dated on or after the server's is up to date.
  fs::last_write_time(win::setupFolder() / kSetupFile,
                      fs::file_time_type::clock::now() + std::chrono::hours(96));
  // The list is refilled so the window picks up the new date.
  w.fillLocalList();
  w.getUpdatesClicked();
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  EXPECT_NE(prompter_.shown().back().text.find("setup file is up to date..."), std::string::npos);

  w.disconnectClicked();
  EXPECT_EQ(status(w), "Disconnected");
  // Disconnecting empties the remote list.
  EXPECT_EQ(w.remoteFileList()->topLevelItemCount(), 0);
  // Get Updated from the context menu while not connected.
  w.getUpdatedAction()->trigger();
  EXPECT_EQ(prompter_.shown().back().text, "Connection could not be established...");
  // Delete Setup File erases the local copy.
  w.deleteSetupAction()->trigger();
  EXPECT_FALSE(fs::exists(win::setupFolder() / kSetupFile));
  EXPECT_EQ(w.localFileList()->topLevelItemCount(), 0);
}

TEST_F(UpdateWindow, FtpWithExplicitTlsAndAPasswordConnectsListsAndDownloads) {
  // The connection trusts the certificate made here through its CA file.
  const fs::path certs = home_.path() / "certs";
  ASSERT_TRUE(makeCertificate(certs));
  // Trusts the self-signed certificate by using it as the CA file; 10-second limits keep a failing
  // handshake from hanging the test.
  netOptions().caFile = (certs / "cert.pem").string();
  netOptions().connectTimeout = std::chrono::seconds(10);
  netOptions().stallTimeout = std::chrono::seconds(10);
  // This server demands both a login and TLS, so the download below proves the encrypted login
  // worked.
  auto server = ftp({"--user", "anna", "--password", "s3cret", "--cert",
                     (certs / "cert.pem").string(), "--key", (certs / "key.pem").string()});
  test::writeFile(win::setupFolder() / kSetupFile, "old copy");
  ProgramUpdateWindow w(nullptr);
  type(w, "serverEdit", "ftps://" + server->hostPort());
  type(w, "userEdit", "anna");
  type(w, "passwordEdit", "s3cret");
  w.connectClicked();
  ASSERT_TRUE(w.isConnected()) << (prompter_.messages().empty() ? "" : prompter_.messages()[0]);
  EXPECT_EQ(status(w), "Connected");
  EXPECT_EQ(w.remoteFolder(), "/public_html");
  ASSERT_EQ(w.remoteFileList()->topLevelItemCount(), 1);
  EXPECT_EQ(w.remoteFileList()->topLevelItem(0)->text(0), "Fenq27E-setup");
  EXPECT_EQ(w.remoteFileList()->topLevelItem(0)->text(2), "6000");
  // The server log shows that the user really logged in.
  EXPECT_NE(test::readFile(log()).find("LOGIN anna"), std::string::npos);

  w.getUpdatesClicked();
  EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), bytes(6000));
  EXPECT_EQ(status(w), "File received");
  // Now the local copy is as new as the server's: up to date.
  fs::last_write_time(win::setupFolder() / kSetupFile,
                      fs::file_time_type::clock::now() + std::chrono::hours(96));
  w.fillLocalList();
  w.getUpdatesClicked();
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  EXPECT_NE(prompter_.shown().back().text.find("setup file is up to date..."), std::string::npos);
  w.disconnectClicked();
  EXPECT_EQ(status(w), "Disconnected");
}

TEST_F(UpdateWindow, FtpsWithAnUntrustedCertificateIsRefused) {
  const fs::path certs = home_.path() / "certs";
  ASSERT_TRUE(makeCertificate(certs));
  // No CA file is set here, so verifying the self-signed certificate must fail.
  netOptions().connectTimeout = std::chrono::seconds(10);
  netOptions().stallTimeout = std::chrono::seconds(10);
  auto server = ftp({"--user", "anna", "--password", "s3cret", "--cert",
                     (certs / "cert.pem").string(), "--key", (certs / "key.pem").string()});
  ProgramUpdateWindow w(nullptr);
  type(w, "serverEdit", "ftps://" + server->hostPort());
  type(w, "userEdit", "anna");
  type(w, "passwordEdit", "s3cret");
  w.connectClicked();  // the certificate is not trusted (no CA file given)
  EXPECT_FALSE(w.isConnected());
  // No LOGIN in the log shows the credentials were never sent once verification failed.
  EXPECT_EQ(test::readFile(log()).find("LOGIN"), std::string::npos);
}

TEST_F(UpdateWindow, GetUpdatesWithNothingSelectedDoesNothing) {
  auto server = ftp();
  ProgramUpdateWindow w(nullptr);
  type(w, "serverEdit", server->hostPort());
  w.connectClicked();  // an empty user logs in anonymously
  ASSERT_TRUE(w.isConnected());
  // Both the selection and the current item are cleared, so no entry counts as chosen.
  w.remoteFileList()->clearSelection();
  w.remoteFileList()->setCurrentItem(nullptr);
  const auto shown = prompter_.shown().size();
  w.getUpdatesClicked();
  // No box at all, not even a warning, when nothing is selected.
  EXPECT_EQ(prompter_.shown().size(), shown);
  EXPECT_FALSE(fs::exists(win::setupFolder() / kSetupFile));
}

TEST_F(UpdateWindow, APasswordOverPlainFtpIsRefusedBeforeAnythingIsSent) {
  auto server = ftp({"--user", "anna", "--password", "s3cret"});
  ProgramUpdateWindow w(nullptr);
  type(w, "serverEdit", "ftp://" + server->hostPort());
  type(w, "userEdit", "anna");
  type(w, "passwordEdit", "s3cret");
  w.connectClicked();
  EXPECT_FALSE(w.isConnected());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  // The single message explains that a password needs an encrypted connection.
  EXPECT_NE(prompter_.messages()[0].find("encrypted"), std::string::npos);
  EXPECT_FALSE(fs::exists(log()));  // the server saw no connection at all
}

TEST_F(UpdateWindow, AServerStoppedMidFileLeavesTheOldCopy) {
  // A 120000-byte file at a throttled rate keeps the transfer running long enough to stop it
  // partway.
  remote(bytes(120000));
  auto server = ftp({"--rate", "20000"});
  test::writeFile(win::setupFolder() / kSetupFile, "old copy");
  ProgramUpdateWindow w(nullptr);
  type(w, "serverEdit", server->hostPort());
  w.connectClicked();
  ASSERT_TRUE(w.isConnected());
  auto* bar = w.findChild<QProgressBar*>("progressBar");
  bool stopped = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    // Acts once, only after the bar reaches 2, so the transfer is well under way; valueChanged
    // keeps firing afterwards.
    if (value < 2 || stopped) return;
    stopped = true;
    EXPECT_TRUE(w.busy());
    // Exit is disabled while a transfer runs.
    EXPECT_FALSE(w.findChild<QWidget*>("exitButton")->isEnabled());
    EXPECT_TRUE(savePicture(w, "update_window_transfer.png"));
    // Killing the server ends the transfer in the middle of the file.
    server->kill();
  });
  w.getUpdatesClicked();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), "old copy");
  // Only the old copy remains in the setup folder; no partial download is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(win::setupFolder()), fs::directory_iterator()), 1);
  EXPECT_EQ(status(w), std::string(kSetupFile) + " File cannot be received");
  // One box tells the failure, captioned for the protocol.
  std::vector<std::string> captions;
  for (const auto& s : prompter_.shown())
    if (s.kind == "message") captions.push_back(s.caption);
  ASSERT_EQ(captions.size(), 1u) << ::testing::PrintToString(captions);
  EXPECT_TRUE(captions[0].starts_with("FTP error ")) << captions[0];
  EXPECT_FALSE(w.busy());
}

TEST_F(UpdateWindow, HeadingClicksSortTheList) {
  ProgramUpdateWindow w(nullptr);
  // The local list keeps only the setup file; a click on a heading keeps it selected.
  test::writeFile(win::setupFolder() / kSetupFile, "x");
  w.fillLocalList();
  ASSERT_EQ(w.localFileList()->topLevelItemCount(), 1);
  // Emits the heading click on the size column directly, as a mouse click on it would.
  emit w.localFileList()->header()->sectionClicked(2);
  EXPECT_EQ(w.selectedLocalFile(), kSetupFile);
  std::uint64_t size = 0;
  // The size comes back as 1, the length of the "x" written above.
  EXPECT_EQ(w.selectedLocalFile(false, &size), kSetupFile);
  EXPECT_EQ(size, 1u);
}

}  // namespace
}  // namespace vexa::update
