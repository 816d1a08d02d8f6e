// The dialogs of the start-up update check: the address dialog and the download dialog, filled
// in as a user would, with pictures in build/artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>

#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/local_server.h"
#include "support/test_support.h"
#include "update/update_check_connection.h"
#include "update/profile_functions.h"
#include "update/ui/update_download_dialog.h"
#include "update/ui/update_address_dialog.h"
#include "update/update_app.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

bool savePicture(QWidget& w, const char* name) {
  const fs::path shot = test::artifactDir() / name;
  fs::create_directories(shot.parent_path());
  return w.grab().save(QString::fromStdString(shot.string()));
}

std::string iniValue() { return readTrimmedProfileString(kUpdateSection, kUpdateKey, kUpdateIni); }

class UpdateDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    updateApp().updateUrl("");
    fs::remove(win::windowsFolder() / kUpdateIni);
  }
  test::TempHome home_;
  ScriptedPrompter prompter_;
};

TEST_F(UpdateDialogs, AddressDialogSavesNormalisedOrClosesWithoutAWrite) {
  {
    UpdateAddressDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Set Update Source URL");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    auto* edit = dialog.findChild<QLineEdit*>("updateAddressEdit");
    ASSERT_NE(edit, nullptr);
    // No address is built in.
    EXPECT_TRUE(edit->text().isEmpty());
    edit->setText("  http://updates.example.org/vexa//  ");
    EXPECT_TRUE(savePicture(dialog, "update_address_dialog.png"));
    dialog.saveClicked();
    EXPECT_EQ(dialog.result(), 1);
  }
  EXPECT_EQ(updateApp().updateUrl(), "http://updates.example.org/vexa");
  EXPECT_EQ(iniValue(), "http://updates.example.org/vexa");

  // Opened again it shows the stored address; Close and Escape store nothing.
  for (const bool escape : {false, true}) {
    UpdateAddressDialog dialog(nullptr);
    auto* edit = dialog.findChild<QLineEdit*>("updateAddressEdit");
    EXPECT_EQ(edit->text(), "http://updates.example.org/vexa");
    edit->setText("http://other");
    if (escape) dialog.reject();
    else dialog.closeClicked();
    EXPECT_EQ(dialog.result(), 0);
  }
  EXPECT_EQ(iniValue(), "http://updates.example.org/vexa");
  EXPECT_TRUE(prompter_.messages().empty());
}

TEST_F(UpdateDialogs, AddressThatCannotBeWrittenIsToldAndUsedForThisStart) {
  ASSERT_TRUE(putProfileString(kUpdateSection, kUpdateKey, kUpdateIni, "http://old.example"));
  fs::permissions(win::windowsFolder() / kUpdateIni, fs::perms::owner_read);
  UpdateAddressDialog dialog(nullptr);
  dialog.findChild<QLineEdit*>("updateAddressEdit")->setText("http://new.example");
  dialog.saveClicked();
  EXPECT_EQ(dialog.result(), 1);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("could not be written"), std::string::npos);
  EXPECT_EQ(updateApp().updateUrl(), "http://new.example");
  EXPECT_EQ(iniValue(), "http://old.example");
}

class DownloadDialog : public UpdateDialogs {
 protected:
  void SetUp() override {
    UpdateDialogs::SetUp();
    test::writeFile(root() / kSetupFile, std::string(30000, 's'));
    server_ = std::make_unique<test::LocalServer>(
        "http_server.py", std::vector<std::string>{"--root", root().string(), "--log",
                                                   (home_.path() / "log").string(), "--rate",
                                                   "100000"});
    ASSERT_TRUE(server_->started());
    updateApp().updateUrl("http://" + server_->hostPort());
    ASSERT_TRUE(http_.connectToServer(updateApp().updateUrl()));
    // The folder is opened by a stand-in that does nothing.
    test::writeFile(home_.path() / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
    fs::permissions(home_.path() / "bin" / "xdg-open", fs::perms::owner_all);
    oldPath_ = std::getenv("PATH");
    setenv("PATH", (home_.path() / "bin").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
  fs::path root() const { return home_.path() / "www"; }

  std::unique_ptr<test::LocalServer> server_;
  UpdateCheckConnection http_{kCheckCaption};
  std::string oldPath_;
};

// (Closing the dialog during the transfer cancels it: transfer_cancel_test.cpp.)
TEST_F(DownloadDialog, YesDownloadsWithTheBarAndTheButtonsDisabledMeanwhile) {
  UpdateDownloadDialog dialog(nullptr);
  dialog.setSetupFileName(kSetupFile);
  dialog.setConnection(http_);
  dialog.setFileSize(30000);
  EXPECT_EQ(dialog.windowTitle(), "Software Update Detected");
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dialog.findChild<QLabel*>("setupFileLabel")->text().toStdString(),
            "Fenq27E-setup.exe is not up to date.\nDo you wish to get the latest version?");
  EXPECT_EQ(dialog.findChild<QLabel*>("downloadSiteLabel")->text().toStdString(),
            updateApp().updateUrl());
  dialog.show();
  EXPECT_TRUE(savePicture(dialog, "update_download_question.png"));

  // In the middle of the transfer: a picture and the buttons.
  auto* bar = dialog.findChild<QProgressBar*>("progressBar");
  bool midway = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    if (value != 5 || midway) return;
    midway = true;
    EXPECT_TRUE(dialog.busy());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("yesButton")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("noButton")->isEnabled());
    EXPECT_EQ(bar->maximum(), 16);  // 12 blocks and four spare steps
    EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), "Receiving file ...");
    EXPECT_TRUE(savePicture(dialog, "update_download_midway.png"));
  });
  dialog.yesClicked();
  EXPECT_TRUE(midway);
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.findChild<QLabel*>("statusLabel")->text(), "File received");
  EXPECT_EQ(test::readFile(win::setupFolder() / kSetupFile), std::string(30000, 's'));
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  EXPECT_NE(prompter_.messages()[0].find(win::setupFolder().string()), std::string::npos);
}

TEST_F(DownloadDialog, NoWritesNothingAndClosesTheConnection) {
  UpdateDownloadDialog dialog(nullptr);
  dialog.setSetupFileName(kSetupFile);
  dialog.setConnection(http_);
  dialog.setFileSize(30000);
  dialog.noClicked();
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(http_.connection().connected());
  EXPECT_FALSE(fs::exists(win::setupFolder() / kSetupFile));
  EXPECT_TRUE(prompter_.shown().empty());
}

}  // namespace
}  // namespace vexa::update
