#include "controls/ui/hyperlink.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "platform/gui/gui_test_util.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/env_guard.h"
#include "platform/win/external_programs.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using namespace vexa::controls;

namespace {

// A folder first on PATH with an xdg-open that writes down its argument (and fails for
// targets beginning with "bad:").
struct RecordingOpener {
  RecordingOpener() {
    const fs::path bin = home.path() / "bin";
    log = home.path() / "opened.txt";
    test::writeFile(bin / "xdg-open",
                    "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() +
                        "'\ncase \"$1\" in bad:*) exit 4;; esac\nexit 0\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    env.set("PATH", bin.string() + ":" + std::getenv("PATH"));
  }
  std::string opened() const { return fs::exists(log) ? test::readFile(log) : std::string(); }
  test::TempHome home;
  test::EnvGuard env;
  fs::path log;
};

void press(HyperlinkLabel& link) {
  test::mouse(&link, QEvent::MouseButtonPress, QPoint(3, 3));
  test::mouse(&link, QEvent::MouseButtonRelease, QPoint(3, 3));
}

}  // namespace

TEST(Hyperlink, LooksLikeALink) {
  HyperlinkLabel link(nullptr, "https://example.org/feeds");
  EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(Qt::blue));
  EXPECT_EQ(link.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_TRUE(link.autoFillBackground());
  link.resize(link.sizeHint());
  link.show();
  link.grab().save(QString::fromStdString((test::artifactDir() / "hyperlink.png").string()));
  link.mouseExited();  // without an enter first: no hand, no harm
  EXPECT_FALSE(link.testAttribute(Qt::WA_SetCursor));
}

TEST(Hyperlink, APressOpensTheLinkOrTheCaptionOnce) {
  RecordingOpener opener;
  ScriptedPrompter prompter;
  HyperlinkLabel link(nullptr, "https://example.org/caption");
  link.linkAddress = "   ";  // blank: the caption is opened
  press(link);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened().empty(); }, 10000));
  EXPECT_EQ(opener.opened(), "https://example.org/caption\n");
  link.linkAddress = "/home/u/report.html";
  press(link);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opener.opened().size() > 28; }, 10000));
  EXPECT_EQ(opener.opened(), "https://example.org/caption\n/home/u/report.html\n");
  // Only the press opens, not the release.
  test::mouse(&link, QEvent::MouseButtonRelease, QPoint(3, 3));
  QTest::qWait(200);
  EXPECT_EQ(opener.opened(), "https://example.org/caption\n/home/u/report.html\n");
  EXPECT_TRUE(prompter.messages().empty());
}

TEST(Hyperlink, ATargetThatCannotBeOpenedIsSaid) {
  RecordingOpener opener;
  ScriptedPrompter prompter;
  HyperlinkLabel link(nullptr, "Feed library");
  link.linkAddress = "bad:target";
  press(link);
  // The opener is watched with every other desktop opener (the program's prompter looks at them
  // a few times a second); the test waits for it to answer.
  win::waitForFileOpeners();
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages().front(), "The link could not be opened:\nbad:target");
}

TEST(Hyperlink, WithoutAnOpenerTheMessageSaysWhatIsMissing) {
  test::TempHome home;
  test::EnvGuard env;
  env.set("PATH", (home.path() / "empty").string());
  ScriptedPrompter prompter;
  HyperlinkLabel link(nullptr, "https://example.org");
  press(link);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_NE(prompter.messages().front().find("xdg-open was not found"), std::string::npos);
}
