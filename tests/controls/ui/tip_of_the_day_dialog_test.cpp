#include "controls/ui/tip_of_the_day_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "platform/prompt/scripted_prompter.h"
#include "controls/tip_table.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using namespace vexa::controls;

namespace {

std::vector<Tip> threeTips() {
  return {{"Kuru madde", "Rasyonun kuru madde oranını kontrol edin.", true},
          {"Fiyatlar", "Yem fiyatlarını güncel tutun.", false},
          {"Yedek", "Matrislerin yedeğini alın.", true}};
}

bool enabled(TipOfTheDayDialog& d, const char* name) { return d.control(name)->isEnabled(); }

std::unique_ptr<dbf::Table> tipTable(const fs::path& file, int records) {
  return test::tipTable(file, records, "Tüyo", "Metin", [](int) { return true; });
}

}  // namespace

TEST(WinTipOfDay, PagesThroughThreeTips) {
  ScriptedPrompter p;
  TipOfTheDayDialog d;
  EXPECT_EQ(d.dialogName(), "WinTipOfDay");
  EXPECT_EQ(d.windowTitle(), "Tip of the Day");
  EXPECT_EQ(d.text("PBMORE"), "&More information");
  EXPECT_EQ(d.control("PBNEXT")->toolTip(), "See the next tip");
  EXPECT_EQ(d.control("SHOWONSTARTUP")->toolTip(), "Show the tip of the day when the program starts");
  d.setTips(threeTips());
  p.modal([&](ModalDialog&) {
    EXPECT_EQ(d.lastTip(), 1u);
    EXPECT_EQ(d.text("TIPHEADING"), "Kuru madde");
    EXPECT_FALSE(enabled(d, "PBPREVIOUS"));
    EXPECT_TRUE(enabled(d, "PBNEXT"));
    EXPECT_EQ(d.focusWidget(), d.control("PBCLOSE"));
    d.control<QPushButton>("PBNEXT")->click();
    EXPECT_FALSE(d.control("PBMORE")->isVisibleTo(&d));  // tip 2 has no more-information
    d.control<QPushButton>("PBNEXT")->click();
    EXPECT_EQ(d.text("TIPHEADING"), "Yedek");
    EXPECT_FALSE(enabled(d, "PBNEXT"));
    EXPECT_EQ(d.focusWidget(), d.control("PBPREVIOUS"));
    EXPECT_TRUE(d.control("PBMORE")->isVisibleTo(&d));
    d.control<QPushButton>("PBMORE")->click();  // does nothing here
    d.control<QCheckBox>("SHOWONSTARTUP")->setChecked(true);
    d.show();
    d.grab().save(QString::fromStdString((test::artifactDir() / "tip_of_the_day_dialog.png").string()));
    d.control<QPushButton>("PBCLOSE")->click();
    return 0;
  });
  d.showNextTipModal();
  EXPECT_EQ(d.lastTip(), 3u);
  EXPECT_TRUE(d.showOnStartup());  // the creator reads the start-up box afterwards

  // Shown again from tip 3: it opens on tip 1.
  p.modal([&](ModalDialog&) {
    EXPECT_EQ(d.text("TIPHEADING"), "Kuru madde");
    return 0;
  });
  d.showNextTipModal();
  EXPECT_EQ(d.lastTip(), 1u);
}

TEST(WinTipOfDay, OneTipAndAnEmptyList) {
  ScriptedPrompter p;
  TipOfTheDayDialog one;
  one.setTips({{"Tek", "Bir tüyo", false}});
  one.moveToNextTip();
  EXPECT_FALSE(enabled(one, "PBNEXT"));
  EXPECT_FALSE(enabled(one, "PBPREVIOUS"));
  EXPECT_FALSE(one.control("PBMORE")->isVisibleTo(&one));

  TipOfTheDayDialog empty;
  empty.setTips({});
  empty.moveToNextTip();
  empty.moveToPreviousTip();
  EXPECT_EQ(empty.text("TIPHEADING"), "Did you know?");
  EXPECT_EQ(empty.text("TIPTEXT"), "");
  EXPECT_EQ(empty.lastTip(), 0u);

  TipOfTheDayDialog before;
  before.setTips(threeTips());
  before.moveToPreviousTip();  // before any tip: none shown
  EXPECT_EQ(before.text("TIPHEADING"), "Did you know?");
}

TEST(WinTipOfDay, TipsFromATableClosedOnClosing) {
  test::TempHome home;
  ScriptedPrompter p;
  {
    TipOfTheDayDialog d;
    d.setTable(tipTable(home.path() / "tips.dbf", 5));
    d.setLastTip(5);
    p.modal([&](ModalDialog&) {
      EXPECT_EQ(d.text("TIPHEADING"), "Tüyo 1");  // past the end: record 1
      EXPECT_EQ(d.text("TIPTEXT"), "Metin 1");
      d.endDialog(0);
      return 0;
    });
    d.showNextTipModal();
    EXPECT_EQ(d.table(), nullptr);  // closed
    EXPECT_EQ(d.takeTable(), nullptr);
  }
  TipOfTheDayDialog kept;
  kept.closeTableOnEnd = false;
  kept.setTable(tipTable(home.path() / "kept.dbf", 2));
  p.modal([&](ModalDialog&) {
    kept.endDialog(0);
    return 0;
  });
  kept.showNextTipModal();
  auto table = kept.takeTable();
  ASSERT_NE(table, nullptr);  // still open, handed back
  EXPECT_EQ(table->recCount(), 2);
}
