// A window's own dialog stands over it: a command of the window reached through the
// accessibility interface (which reaches a menu the mouse and the keys cannot reach then) is
// refused, so that Window > Close cannot pull the Nutrient Data window away under the Add
// Nutrients dialog that its Add Nutrient command waits on. Once the dialog ends, the window
// closes again as before.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "common/command_ids.h"
#include "dialogs/pickers.h"
#include "dialogs/ui/picker_dlgs.h"
#include "entry/ui/nutrient_window.h"
#include "platform/gui/qt_prompter.h"
#include "platform/rt/strings.h"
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
  window->resize(1100, 700);
  window->show();
  window->MI_ENADISABLE();
  settle();
  trigger(menu(), cmd::ID_NUTRIENT_DATA);
  QPointer<entry::BBM_GIR_WIN> nutrients =
      dynamic_cast<entry::BBM_GIR_WIN*>(window->GETDATAWINDOW(entry::kNutrientWindowName));
  ASSERT_NE(nutrients, nullptr);
  const std::size_t before = problem::activeProblem().G_BMADLAR.size();

  bool stood = false;
  std::string added;
  prompter.modal([&](ModalDialog& d) {
    // The real dialog, modal over the program as the program shows it.
    auto& picker = dynamic_cast<dialogs::NutrientPicker&>(d);
    dialogs::BBESMADEKLE_DLG dialog(gui::ownerWindow(), picker);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    settle();
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    // Window > Close, as an accessibility action triggers it.
    nutrients->commands()->action(kCloseWindow)->trigger();
    settle();
    stood = nutrients && nutrients->isVisible();
    // The user goes on in the dialog: a nutrient the ration lacks, then Add.
    BARRAYSERVER& list = *picker.list();
    for (long r = 1; r <= list.recCount() && added.empty(); ++r) {
      const std::string name = rt::AllTrim(std::get<std::string>(list.valueAt(r, list.fieldPos("BMNAME"))));
      const auto& have = problem::activeProblem().G_BMADLAR;
      if (std::find(have.begin(), have.end(), name) != have.end()) continue;
      picker.toggle(r);
      added = name;
    }
    dialog.findChild<QPushButton*>(QStringLiteral("PBEKLE"))->click();
    settle();
    return picker.NRESULT;
  });
  trigger(*nutrients->commands(), kAddNutrient);
  ASSERT_TRUE(nutrients) << "the window went while its dialog stood";
  EXPECT_TRUE(stood) << "Window > Close went through behind the dialog";
  ASSERT_FALSE(added.empty());
  EXPECT_EQ(problem::activeProblem().G_BMADLAR.size(), before + 1);
  EXPECT_EQ(nutrients->grid()->server()->recCount(), static_cast<long>(before + 1)) << added;

  // No dialog stands now: Window > Close closes the window.
  prompter.answer(Answer::No);  // its question about the unsaved nutrient
  trigger(*nutrients->commands(), kCloseWindow);
  std::string shown;
  for (const auto& m : prompter.shown()) shown += m.kind + ":" + m.caption + ":" + m.text + "\n";
  EXPECT_FALSE(nutrients && nutrients->isVisible()) << shown;
}

}  // namespace
}  // namespace vexa::test
