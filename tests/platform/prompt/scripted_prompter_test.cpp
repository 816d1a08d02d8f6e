/*
 * Tests that a ScriptedPrompter, while it lives, is the prompter that askYesNo, infoBox and
 * prompter() reach: it hands out queued answers in order, records every message, step and beep,
 * and gives the previous prompter back when it goes. A ManualClock likewise stands in for
 * appClock, so sleeping, wall time and the local date move only when the test moves them.
 */
#include <gtest/gtest.h>

#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"

using namespace vexa;

TEST(ScriptedPrompter, AnswersQuestionsInOrderAndRecordsThem) {
  ScriptedPrompter p;
  p.answer(Answer::Yes).answer(Answer::No);
  infoBox("Saved.");  // an OK box uses no scripted answer
  EXPECT_TRUE(askYesNo("Overwrite?"));
  EXPECT_FALSE(askYesNo("Do you want to save?"));
  // Only two answers were queued, so this third question gets No and is counted as unanswered.
  EXPECT_FALSE(askYesNo("Unexpected?"));
  EXPECT_EQ(p.unanswered(), 1);
  const std::vector<std::string> expected = {"Saved.", "Overwrite?", "Do you want to save?",
                                             "Unexpected?"};
  EXPECT_EQ(p.messages(), expected);
  // The first recorded entry is the info box, which was shown before any question.
  EXPECT_EQ(p.shown()[0].caption, "Info...");
}

TEST(ScriptedPrompter, RestoresThePreviousPrompterWhenDone) {
  {
    ScriptedPrompter outer;
    {
      ScriptedPrompter inner;
      EXPECT_EQ(&prompter(), &inner);
    }
    EXPECT_EQ(&prompter(), &outer);
  }
  // The silent prompter answers No and never blocks.
  EXPECT_FALSE(askYesNo("Anything?"));
}

TEST(ScriptedPrompter, ProgressReportsStopAfterTheScriptedSteps) {
  ScriptedPrompter p;
  // The progress reports a stop once three steps are made, so the loop below runs exactly three
  // times.
  p.stopProgressAfter(3);
  auto progress = prompter().startProgress("Message...", "Process are being carried out. Please wait!");
  int steps = 0;
  while (!progress->stopRequested()) progress->step(++steps);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(p.progressSteps(), 3);
}

TEST(ManualClock, SleepingAdvancesTimeWithoutWaiting) {
  ManualClock c;
  const auto t0 = appClock().now();
  appClock().sleepFor(std::chrono::seconds(5));
  EXPECT_EQ(appClock().now() - t0, std::chrono::seconds(5));
}

TEST(ManualClock, CalendarTimeStandsStillUntilSetOrAdvanced) {
  ManualClock c;
  const auto noon = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20000 + 12);
  c.setWallTime(noon);
  EXPECT_EQ(appClock().wallTime(), noon);
  appClock().sleepFor(std::chrono::seconds(2));
  EXPECT_EQ(appClock().wallTime(), noon + std::chrono::seconds(2));
}

TEST(ManualClock, GivesTheCalendarDateAndTimeItIsSetToAndMovesThem) {
  ManualClock c;
  c.setLocalTime(rt::Date::fromYmd(2023, 12, 31), 23, 59, 58);
  EXPECT_EQ(rt::DToC(appToday()), "31/12/2023");
  EXPECT_EQ(appTimeOfDay(), "23:59:58");
  // 23:59:58 plus 3 s is 00:00:01, which crosses both midnight and the new year.
  c.advance(std::chrono::seconds(3));
  EXPECT_EQ(rt::DToC(appToday()), "01/01/2024");
  EXPECT_EQ(appTimeOfDay(), "00:00:01");
}

TEST(ScriptedPrompter, PrinterChoicesAndTonesAreScriptedAndRecorded) {
  ScriptedPrompter p;
  PrintSetup pdf;
  pdf.outputFile = "/tmp/report.pdf";
  // A scripted nullopt acts as a cancelled dialog and is not counted as unanswered.
  p.printer(pdf).printer(std::nullopt);
  auto first = prompter().choosePrinter("Print", {});
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->outputFile, "/tmp/report.pdf");
  EXPECT_FALSE(prompter().choosePrinter("Print", {}).has_value());
  EXPECT_FALSE(prompter().choosePrinter("Print", {}).has_value());  // nothing scripted
  EXPECT_EQ(p.unanswered(), 1);
  prompter().beep();
  EXPECT_EQ(p.beeps(), 1);
  EXPECT_EQ(p.shown().back().kind, "beep");
  // Both scripted printer choices have been used by now.
  EXPECT_TRUE(p.exhausted());
}
