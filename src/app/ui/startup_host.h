#pragma once
// The windows of the start, with Qt: the login dialog, the main window and the opening of a
// file named on the command line.
#include <memory>

#include "app/startup.h"

namespace vexa {

class MainWindow;

class QtStartupHost final : public app::StartupHost {
 public:
  QtStartupHost();
  ~QtStartupHost() override;

  int showLogin(std::string& logonId) override;
  void showMainWindow() override;
  void openFile(app::FileKind kind, const std::string& path) override;

  // The main window once the start has made it.
  MainWindow* window() const { return window_.get(); }

 private:
  std::unique_ptr<MainWindow> window_;
};

}  // namespace vexa
