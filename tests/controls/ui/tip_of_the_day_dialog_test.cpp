/*
 * Drives the tip-of-the-day dialog through ScriptedPrompter, whose modal callback runs while
 * showNextTipModal holds the dialog open. It checks paging with previous and next buttons that
 * disable at the ends, focus moving off a disabled button, and the more-information button shown
 * only for tips that have it. It also checks wrapping to tip 1 after the last tip, the empty and
 * single-tip lists, and tips read from a table that is closed or handed back when the dialog ends.
 */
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

// The third field decides whether a tip offers more information: the second tip has false, so the
// button hides on it.
std::vector<Tip> threeTips() {
  return {{"Kuru madde", "Rasyonun kuru madde oranını kontrol edin.", true},
          {"Fiyatlar", "Yem fiyatlarını güncel tutun.", false},
          {"Yedek", "Matrislerin yedeğini alın.", true}};
}

bool enabled(TipOfTheDayDialog& d, const char* name) { return d.control(name)->isEnabled(); }

// Fixes the heading and text prefixes, so record n reads "Tüyo n" and "Metin n".
std::unique_ptr<dbf::Table> tipTable(const fs::path& file, int records) {
  return test::tipTable(file, records, "Tüyo", "Metin", [](int) { return true; });
}

}  // namespace

TEST(WinTipOfDay, PagesThroughThreeTips) {
  ScriptedPrompter p;
  TipOfTheDayDialog d;
  EXPECT_EQ(d.dialogName(), "WinTipOfDay");
  EXPECT_EQ(d.windowTitle(), "Tip of the Day");
  EXPECT_EQ(d.text("moreInformationButton"), "&More information");
  EXPECT_EQ(d.control("nextButton")->toolTip(), "See the next tip");
  EXPECT_EQ(d.control("showOnStartupCheck")->toolTip(), "Show the tip of the day when the program starts");
  d.setTips(threeTips());
  p.modal([&](ModalDialog&) {
    // lastTip counts from 1; showNextTipModal advanced from 0, the value that means no tip shown
    // yet.
    EXPECT_EQ(d.lastTip(), 1u);
    EXPECT_EQ(d.text("tipHeadingLabel"), "Kuru madde");
    EXPECT_FALSE(enabled(d, "previousButton"));
    EXPECT_TRUE(enabled(d, "nextButton"));
    // On opening, focus goes to the close button rather than to a paging button.
    EXPECT_EQ(d.focusWidget(), d.control("closeButton"));
    d.control<QPushButton>("nextButton")->click();
    EXPECT_FALSE(d.control("moreInformationButton")->isVisibleTo(&d));  // tip 2 has no more-information
    d.control<QPushButton>("nextButton")->click();
    EXPECT_EQ(d.text("tipHeadingLabel"), "Yedek");
    EXPECT_FALSE(enabled(d, "nextButton"));
    // With next disabled on the last tip, focus moves to the previous button.
    EXPECT_EQ(d.focusWidget(), d.control("previousButton"));
    EXPECT_TRUE(d.control("moreInformationButton")->isVisibleTo(&d));
    d.control<QPushButton>("moreInformationButton")->click();  // does nothing here
    d.control<QCheckBox>("showOnStartupCheck")->setChecked(true);
    d.show();
    d.grab().save(QString::fromStdString((test::artifactDir() / "tip_of_the_day_dialog.png").string()));
    d.control<QPushButton>("closeButton")->click();
    return 0;
  });
  // The callback above runs inside this call; closing leaves lastTip at 3 and showOnStartup as the
  // box was set.
  d.showNextTipModal();
  EXPECT_EQ(d.lastTip(), 3u);
  EXPECT_TRUE(d.showOnStartup());  // the creator reads the start-up box afterwards

  // Shown again from tip 3: it opens on tip 1.
  p.modal([&](ModalDialog&) {
    EXPECT_EQ(d.text("tipHeadingLabel"), "Kuru madde");
    return 0;
  });
  // Advancing past the last of three tips wraps: 3 becomes 1.
  d.showNextTipModal();
  EXPECT_EQ(d.lastTip(), 1u);
}

TEST(WinTipOfDay, OneTipAndAnEmptyList) {
  ScriptedPrompter p;
  TipOfTheDayDialog one;
  one.setTips({{"Tek", "Bir tüyo", false}});
  // With a single tip, moving next shows tip 1 and leaves both paging buttons disabled, since
  // there is no neighbour either way.
  one.moveToNextTip();
  EXPECT_FALSE(enabled(one, "nextButton"));
  EXPECT_FALSE(enabled(one, "previousButton"));
  EXPECT_FALSE(one.control("moreInformationButton")->isVisibleTo(&one));

  TipOfTheDayDialog empty;
  empty.setTips({});
  // On an empty list both moves do nothing: the heading keeps its default text and lastTip stays
  // 0.
  empty.moveToNextTip();
  empty.moveToPreviousTip();
  EXPECT_EQ(empty.text("tipHeadingLabel"), "Did you know?");
  EXPECT_EQ(empty.text("tipTextEdit"), "");
  EXPECT_EQ(empty.lastTip(), 0u);

  TipOfTheDayDialog before;
  before.setTips(threeTips());
  // Moving back from lastTip 0 does not wrap to the last tip; nothing is shown.
  before.moveToPreviousTip();  // before any tip: none shown
  EXPECT_EQ(before.text("tipHeadingLabel"), "Did you know?");
}

TEST(WinTipOfDay, TipsFromATableClosedOnClosing) {
  test::TempHome home;
  ScriptedPrompter p;
  {
    TipOfTheDayDialog d;
    d.setTable(tipTable(home.path() / "tips.dbf", 5));
    // With five records, the next tip after 5 would be 6, past the end, so the dialog opens on
    // record 1.
    d.setLastTip(5);
    p.modal([&](ModalDialog&) {
      EXPECT_EQ(d.text("tipHeadingLabel"), "Tüyo 1");  // past the end: record 1
      EXPECT_EQ(d.text("tipTextEdit"), "Metin 1");
      d.endDialog(0);
      return 0;
    });
    d.showNextTipModal();
    // With closeTableOnEnd left at its default, ending the dialog closes and drops the table, so
    // there is nothing to take.
    EXPECT_EQ(d.table(), nullptr);  // closed
    EXPECT_EQ(d.takeTable(), nullptr);
  }
  TipOfTheDayDialog kept;
  // Turned off, the table survives endDialog and takeTable hands its ownership back to the caller.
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
