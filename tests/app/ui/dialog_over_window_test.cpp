// A window's own dialog stands over it: a command of the window reached through the
// accessibility interface (which reaches a menu the mouse and the keys cannot reach then) is
// refused, so that Window > Close cannot pull the Nutrient Data window away under the Add
// Nutrients dialog that its Add Nutrient command waits on (the command went on in a window
// already gone). Once the dialog ends, the window closes again as before.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>


#include "common/command_ids.h"
#include "dialogs/pickers.h"
#include "dialogs/ui/picker_dialogs.h"
#include "entry/ui/nutrient_window.h"
#include "matrices/ui/editor_fixture.h"
#include "platform/gui/qt_prompter.h"
#include "small_ration_fixture.h"

namespace vexa::test {
namespace {

constexpr int kAddNutrient = 9568;
constexpr int kCloseWindow = 9562;

class DialogOverWindow : public SmallRationWindowTest {
 protected:
  void settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  void trigger(gui::CommandSet& set, int id) {
    QAction* item = set.action(id);
    ASSERT_TRUE(item && item->isEnabled()) << id;
    item->trigger();
    settle();
  }
};

TEST_F(DialogOverWindow, WindowCloseIsRefusedWhileTheWindowsDialogStands) {
  writeStartingTables(problem::activeProblem().nutrientSystem == problem::kInraSystem ? problem::MatrixKind::Inra
                                                                                  : problem::MatrixKind::Program);
  window->resize(1100, 700);
  window->show();
  window->enableMenuCommands();
  settle();
  trigger(menu(), cmd::ID_NUTRIENT_DATA);
  QPointer<entry::NutrientEntryWindow> nutrients =
      dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  ASSERT_NE(nutrients, nullptr);
  const std::size_t before = problem::activeProblem().nutrientNames.size();

  bool stood = false;
  prompter.modal([&](ModalDialog& d) {
    // The real dialog, modal over the program as the program shows it.
    auto& picker = dynamic_cast<dialogs::NutrientPicker&>(d);
    dialogs::AddNutrientDialog dialog(gui::ownerWindow(), picker);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    settle();
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    // Window > Close, as an accessibility action triggers it.
    nutrients->commands()->action(kCloseWindow)->trigger();
    settle();
    stood = nutrients && nutrients->isVisible();
    dialog.hide();
    return 0;
  });
  trigger(*nutrients->commands(), kAddNutrient);
  ASSERT_TRUE(nutrients) << "the window went while its dialog stood";
  EXPECT_TRUE(stood) << "Window > Close went through behind the dialog";
  EXPECT_EQ(problem::activeProblem().nutrientNames.size(), before);
  EXPECT_EQ(nutrients->grid()->server()->recCount(), static_cast<long>(before));

  // No dialog stands now: Window > Close closes the window.
  trigger(*nutrients->commands(), kCloseWindow);
  std::string shown;
  for (const auto& m : prompter.shown()) shown += m.kind + ":" + m.caption + ":" + m.text + "\n";
  EXPECT_FALSE(nutrients && nutrients->isVisible()) << shown;
}

}  // namespace
}  // namespace vexa::test
