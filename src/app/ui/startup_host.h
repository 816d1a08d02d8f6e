#pragma once
// The windows of the start, with Qt: the login dialog, the main window and the opening of a
// file named on the command line.
#include <memory>

#include "app/startup.h"

namespace vexa {

class SSHELLWINDOW;

class QtStartupHost final : public app::StartupHost {
 public:
  QtStartupHost();
  ~QtStartupHost() override;

  int showLogin(std::string& logonId) override;
  void showMainWindow() override;
  void openFile(app::FileKind kind, const std::string& path) override;

  // The main window once the start has made it.
  SSHELLWINDOW* window() const { return window_.get(); }

 private:
  std::unique_ptr<SSHELLWINDOW> window_;
};

}  // namespace vexa
