#pragma once
// A fresh home for one test of the shell's windows: an empty VEXA_HOME, a scripted prompter,
// and the program-wide state (settings, operation, active problem, the hooks the start
// installs) back at program start, and as the test found it when it ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "common/program_folders.h"
#include "app/startup.h"
#include "app/ui/main_window.h"
#include "app/ui/startup_host.h"
#include "common/settings_store.h"
#include "matrices/library/starting_data.h"
#include "matrices/matrix_backup.h"
#include "common/operation_state.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "operations/ui/login_dialog.h"
#include "operations/ui/ration_details_dialog.h"
#include "platform/gui/commands.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "support/process_state.h"
#include "support/test_support.h"

namespace vexa::test {

inline void resetProgramState() {
  resetProcessState();
  programFolders().programFolderPath = win::programFolder();
  operation().customDataRoot = win::dataRoot();
  operation().problemFolder = win::dataFolder();
}

class ShellTest : public ProcessStateTest {
 protected:
  void SetUp() override { resetProgramState(); }
  void TearDown() override { resetProgramState(); }

  // The tables of a first start, as the start's checks make them.
  void makeTables() {
    std::filesystem::create_directories(win::programFolder());
    std::filesystem::create_directories(win::dataFolder());
    operations::startupTableChecks();
  }

  TempHome home;
  ScriptedPrompter prompter;
};

// A modal answer for the login dialog: types each password in turn and presses OK until the
// dialog ends; returns the dialog's result.
inline ScriptedPrompter::ModalAction typePasswords(std::vector<std::string> passwords) {
  return [passwords](ModalDialog& d) {
    auto& dialog = dynamic_cast<OperationEntryDialog&>(d);
    bool ended = false;
    QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    for (const std::string& pw : passwords) {
      if (ended) break;
      edit->setText(QString::fromStdString(pw));
      dialog.okClicked();
    }
    return ended ? dialog.result() : 0;
  };
}

// The main window at its default size, saved as a picture in the artifact folder.
inline bool saveWindowPicture(QWidget& window, const char* name) {
  window.resize(950, 520);
  QApplication::processEvents();
  const std::filesystem::path shot = artifactDir() / name;
  std::filesystem::create_directories(shot.parent_path());
  return window.grab().save(QString::fromStdString(shot.string()));
}

// The main window over the tables of a first start.
class WindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    makeTables();
    window = std::make_unique<MainWindow>();
  }
  void TearDown() override {
    window.reset();
    ShellTest::TearDown();
  }
  gui::CommandSet& menu() { return *window->commands(); }

  std::unique_ptr<MainWindow> window;
};

// The main window shown over a real first start: the starting data written as the program
// writes it (the feed libraries, the blank INRA matrix, the example problems).
class FirstStartTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    matrices::library::installStartingData();
    makeTables();
    window = std::make_unique<MainWindow>();
    window->resize(1100, 700);
    window->show();
    settle();
  }
  void TearDown() override {
    window.reset();
    settle();
    // The starting data's writers stay installed otherwise, and the next test's first start
    // would write the example problems too.
    operations::setStartingTableWriter({});
    operations::setExampleFilesWriter({});
    ShellTest::TearDown();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  gui::CommandSet& menu() { return *window->commands(); }
  // A menu item of the set triggered as a user picks it: it must be there and enabled.
  void trigger(gui::CommandSet& set, int id) {
    QAction* item = set.action(id);
    ASSERT_TRUE(item && item->isEnabled()) << "item " << id;
    item->trigger();
    settle();
  }

  std::unique_ptr<MainWindow> window;
};

// The answer of File > New's dialog: a ration code and the file name as typed, the database
// chosen in its box ("NRC" or "INRA").
inline ScriptedPrompter::ModalAction newRationOn(const char* code, const char* file, const char* base) {
  return [code, file, base](ModalDialog& m) {
    auto& d = dynamic_cast<operations::DataFileDetail&>(m);
    d.setText("rationCodeEdit", code);
    d.setText("dataFileNameEdit", file);
    auto* box = d.findChild<QComboBox*>(QStringLiteral("databaseCombo"));
    const int index = box->findText(QString::fromUtf8(base));
    EXPECT_GE(index, 0) << base;
    box->setCurrentIndex(index);
    emit box->activated(index);
    d.okClicked();
    return d.result();
  };
}

// The whole start with the Qt windows, the login answered with the first user's password.
class StartTest : public ShellTest {
 protected:
  MainWindow* start(const std::vector<std::string>& args) {
    prompter.modal(typePasswords({"mv57"}));
    EXPECT_EQ(application.start(host, args), app::ProgramStartup::Result::Started);
    return host.window();
  }

  QtStartupHost host;
  app::ProgramStartup application;
};

}  // namespace vexa::test
