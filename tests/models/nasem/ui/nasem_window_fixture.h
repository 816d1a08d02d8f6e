#pragma once
// What the NASEM evaluation window tests share: the starting NASEM library in place, the feed
// picker and the new-file dialog answered as a user does, a lactating cow, and the window opened
// through Solution > NASEM-2021 Dairy with three library feeds typed into its grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/shell_commands.h"
#include "app/ui/shell_fixture.h"
#include "common/ui/grid_clipboard.h"
#include "common/ui/value_dialogs.h"
#include "dialogs/pickers.h"
#include "support/feed_picking.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/ui/nasem_animal_window.h"
#include "models/nasem/ui/nasem_sample_window.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/strings.h"
#include "problem/sample_library.h"

namespace vexa::nasem::ui_test {

namespace fs = std::filesystem;
using entry::kRationAmount;
using entry::kRationPercent;

inline std::string n(const char* text) { return rt::PadL(text, 11); }

// Types into a single-line edit as a user does, then leaves it.
inline void typeAndLeave(QLineEdit* edit, const QString& text) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

inline const char* const kFeeds[] = {"Corn silage, typical", "Soybean meal, solvent 48CP",
                                     "Corn grain dry, fine grind"};

// The picker in its NASEM mode, as its window drives it: "All", the named feeds ticked, "Add... ".
inline ScriptedPrompter::ModalAction pickFeeds(std::vector<std::string> names) {
  return vexa::test::pickFeeds(dialogs::FeedPicker::Mode::Nasem, std::move(names));
}

inline ScriptedPrompter::ModalAction typeFileName(std::string name) {
  return [name](ModalDialog& m) {
    auto& d = dynamic_cast<NewFileWindow&>(m);
    d.setText(QStringLiteral("fileNameEdit"), QString::fromStdString(name));
    d.okClicked();
    return d.result();
  };
}

// The animal dialog answered with OK as it opens, after `change` (nothing by default); its
// pages are saved as pictures when `shots` is set.
inline ScriptedPrompter::ModalAction animalDialog(std::function<void(NasemAnimalWindow&)> change = {},
                                           bool shots = false) {
  return [change, shots](ModalDialog& m) {
    auto& d = dynamic_cast<NasemAnimalWindow&>(m);
    EXPECT_EQ(d.windowTitle(), "Animal/Management and Production Data Entry");
    if (change) change(d);
    if (shots) {
      d.show();
      for (int page : {0, 1}) {
        d.tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        const fs::path shot = vexa::test::artifactDir() /
                              (page == 0 ? "nasem_animal_description_page.png" : "nasem_animal_production_page.png");
        fs::create_directories(shot.parent_path());
        EXPECT_TRUE(d.grab().save(QString::fromStdString(shot.string())));
      }
    }
    d.okButton();
    return d.dialogResult();
  };
}

inline AnimalDefinition cow() {
  AnimalDefinition a{};
  a[0] = "Lactating Cow";
  a[1] = "Holstein";
  a[4] = "54.00";
  a[5] = "700.00";
  a[6] = "3.00";
  a[8] = "150.00";
  a[10] = "50.00";
  a[20] = "35.00";
  a[23] = "3.80";
  return a;
}

// The NASEM-2021 library of 284 feeds and its definitions in place of the one-record tables the
// start's checks make without the starting data.
inline void writeLibrary() {
  using matrices::library::TableRole;
  fs::remove(win::findFileNoCase(win::dataRoot(), "NASEMKUMAD.DBF"));
  fs::remove(win::findFileNoCase(win::dataRoot(), "NASEMBMDESC.DBF"));
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nasem,
                                        TableRole::Matrix);
  matrices::library::writeStartingTable(win::dataRoot(), problem::MatrixKind::Nasem,
                                        TableRole::Definitions);
  ASSERT_TRUE(fs::exists(win::findFileNoCase(win::dataRoot(), "NASEMKUMAD.DBF")));
}

class NasemWindow : public vexa::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLibrary();
  }
  void TearDown() override {
    gridClipboard().clear();
    WindowTest::TearDown();
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleAnimalDefined = false;
  }
  NasemSampleWindow* open() {
    QAction* item = menu().action(cmd::ID_NASEM2021);
    EXPECT_TRUE(item && item->isEnabled());
    if (item) item->trigger();
    QApplication::processEvents();
    return dynamic_cast<NasemSampleWindow*>(window->dataWindowOfClass(kNasemWindowName));
  }
  static void choose(gui::CommandSet* set, int id) {
    ASSERT_TRUE(set->action(id));
    ASSERT_TRUE(set->action(id)->isEnabled()) << id;
    set->action(id)->trigger();
    QApplication::processEvents();
  }
  // The animal as a description gives it (the animal dialog comes with the evaluation).
  static void describe(NasemSampleWindow& w) {
    w.sample().animalValues = cow();
    w.sample().animalDescriptionLines = descriptionLines(w.sample().animalValues);
    problem::sampleAnimalDefined = true;
    w.showAnimalDescriptionLabels();
    w.updateWindowMenu();
    w.paneSETMENU();
  }
  // Three library feeds with their dry-matter amounts typed into the grid: 8.75 kg of corn
  // silage, 2.5 of soybean meal and 5 of corn grain.
  void threeFeeds(NasemSampleWindow& w) {
    prompter.modal(pickFeeds({kFeeds, kFeeds + 3}));
    choose(w.menu(), kMenuAddFeed);
    grid::Grid* g = w.pane()->grid();
    ASSERT_EQ(g->server()->recCount(), 3);
    // The picker adds them in its order: corn grain, corn silage, soybean meal.
    ASSERT_EQ(rt::AllTrim(std::get<std::string>(problem::sampleRation[1][1])), kFeeds[0]);
    ASSERT_TRUE(g->editCell(1, kRationAmount, "5"));
    ASSERT_TRUE(g->editCell(2, kRationAmount, "8,75"));
    ASSERT_TRUE(g->editCell(3, kRationAmount, "2.5"));
  }
  void shoot(QWidget& w, const char* name) {
    window->resize(1500, 700);
    QApplication::processEvents();
    const fs::path shot = vexa::test::artifactDir() / name;
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  }
};

// The program started with arguments; the sample-ration globals emptied afterwards.
class NasemStart : public vexa::test::StartTest {
 protected:
  void TearDown() override {
    StartTest::TearDown();
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleAnimalDefined = false;
  }
};

}  // namespace vexa::nasem::ui_test
