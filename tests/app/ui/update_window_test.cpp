// Help > Update Program by its menu action: the update window over a local HTTP server.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTreeWidget>
#include <chrono>

#include "app/shell_commands.h"
#include "shell_fixture.h"
#include "support/local_server.h"
#include "update/ui/ftpwin.h"
#include "update/update_app.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

class UpdateWindowRoad : public test::WindowTest {};

TEST_F(UpdateWindowRoad, HelpUpdateProgramConnectsByHttpAndGetsTheSetupFile) {
  const fs::path www = home.path() / "www";
  const fs::path file = www / "public_html" / update::kSetupFile;
  test::writeFile(file, std::string(7777, 'u'));
  fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(72));
  test::LocalServer server("http_server.py", {"--root", www.string(), "--log",
                                              (home.path() / "log").string()});
  ASSERT_TRUE(server.started());
  test::writeFile(home.path() / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
  fs::permissions(home.path() / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH");
  setenv("PATH", (home.path() / "bin").c_str(), 1);

  bool shown = false;
  prompter.modal([&](ModalDialog& d) {
    auto& w = dynamic_cast<update::FTPWIN&>(d);
    shown = true;
    w.findChild<QLineEdit*>("FTPSERVER")->setText(
        QString::fromStdString("http://" + server.hostPort()));
    w.findChild<QCheckBox*>("USEHTTP")->setChecked(true);
    w.FTPCONNECT();
    EXPECT_TRUE(w.ISCONNECTED());
    EXPECT_EQ(w.FTPSTATUS(), "Connected");
    EXPECT_EQ(w.fileBox()->topLevelItemCount(), 1);
    w.show();
    QApplication::processEvents();
    const fs::path shot = test::artifactDir() / "update_window_connected.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
    w.FTPGUNCELLE();
    w.OKBUTTON();
    return w.result();
  });
  QAction* action = menu().action(app::ID_UPDATE);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text().toStdString().find("&Update Program"), 0u);
  action->trigger();
  QApplication::processEvents();
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(test::readFile(win::setupFolder() / update::kSetupFile), std::string(7777, 'u'));
  EXPECT_NE(test::readFile(home.path() / "log").find("GET /public_html/Fenq27E-setup.exe"),
            std::string::npos);
}

}  // namespace
}  // namespace vexa
