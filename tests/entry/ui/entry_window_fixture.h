#pragma once
// Where the entry windows' tests start: the main window over the small ration with a problem
// file open. A test opens its window as the user does, through the main-menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "app/ui/shell_fixture.h"
#include "common/data_servers.h"
#include "common/ui/grid_clipboard.h"
#include "optimizer/small_ration.h"
#include "platform/gui/commands.h"
#include "problem/active_problem.h"

namespace vexa::test {

class EntryWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    problem::ActiveProblem& p = problem::activeProblem();
    p = optimizer::testing::smallRation();
    p.parameterItems = {"1", "1", "TL", "Kg"};
    const std::filesystem::path file = home.path() / "Dairy.RVD";
    writeFile(file, "");
    p.problemFileServer = std::make_shared<TableServer>(file, true);
    window->enableMenuCommands();
  }
  void TearDown() override {
    gridClipboard().clear();
    WindowTest::TearDown();
  }

  // The main-menu item `item` triggered, then the queued command run: the window named
  // `name` as a W (null when it did not open).
  template <class W>
  W* openWindow(int item, const char* name) {
    QAction* action = menu().action(item);
    EXPECT_TRUE(action && action->isEnabled());
    if (action) action->trigger();
    QApplication::processEvents();
    return dynamic_cast<W*>(window->dataWindowOfClass(name));
  }

  // The window alone at its layout size, saved in the artifact folder.
  static bool savePicture(QWidget& w, const char* name) {
    w.showNormal();
    w.resize(w.sizeHint());
    QApplication::processEvents();
    const std::filesystem::path shot = artifactDir() / name;
    std::filesystem::create_directories(shot.parent_path());
    return w.grab().save(QString::fromStdString(shot.string()));
  }
};

}  // namespace vexa::test
