// The help window over the pages compiled into the program: a topic opens its page, Contents,
// Index, Back and Forward move between pages, every page of the book loads from the resources
// and every link of a page, followed in the browser, loads a page.
#include "common/ui/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <memory>

#include "common/help_topics.h"
#include "support/test_support.h"

namespace vexa {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    owner_.reset();  // the help window closes with its owner
    QApplication::processEvents();
  }
  HelpWindow* open(const char* topic) {
    HelpWindow* w = openHelpOnTopic(topic, owner_.get());
    QApplication::processEvents();
    return w;
  }
  QString shownText(HelpWindow* w) { return w->browser()->document()->toPlainText(); }

  std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

TEST_F(HelpWindowTest, ATopicOpensItsPageInOneWindowOwnedByTheOwner) {
  HelpWindow* w = open("Feed Ingredient Data");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->parentWidget(), owner_.get());
  EXPECT_EQ(w->currentPage(), "feed_data.html");
  EXPECT_TRUE(shownText(w).contains(QStringLiteral("Lower Limit")));
  EXPECT_EQ(open("NRC-2001 Dairy"), w) << "a second topic opens in the same window";
  EXPECT_EQ(w->currentPage(), "nrc2001_dairy.html");
  EXPECT_EQ(openHelpWindow(), w);
  owner_.reset();
  EXPECT_EQ(openHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, ContentsIndexBackAndForward) {
  HelpWindow* w = open("Nutrient Data");
  EXPECT_FALSE(w->backAction()->isEnabled());
  w->contentsAction()->trigger();
  EXPECT_EQ(w->currentPage(), "contents.html");
  w->indexAction()->trigger();
  EXPECT_EQ(w->currentPage(), "index.html");
  ASSERT_TRUE(w->backAction()->isEnabled());
  w->backAction()->trigger();
  EXPECT_EQ(w->currentPage(), "contents.html");
  w->backAction()->trigger();
  EXPECT_EQ(w->currentPage(), "nutrient_data.html");
  EXPECT_FALSE(w->backAction()->isEnabled());
  ASSERT_TRUE(w->forwardAction()->isEnabled());
  w->forwardAction()->trigger();
  EXPECT_EQ(w->currentPage(), "contents.html");
}

TEST_F(HelpWindowTest, AnUnknownTopicShowsTheIndexAndSaysSo) {
  HelpWindow* w = open("No Such Window");
  EXPECT_EQ(w->currentPage(), "index.html");
  auto* status = w->findChild<QLabel*>(QStringLiteral("helpStatusLabel"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisibleTo(w));
  EXPECT_TRUE(status->text().contains(QStringLiteral("No Such Window")));
  w->showTopic("Nutrient Ratios");
  EXPECT_FALSE(status->isVisibleTo(w));
}

// Every page of the table is in the resources and shows a heading; every link of every page,
// followed as a click follows it, shows a page with text.
TEST_F(HelpWindowTest, EveryPageLoadsAndEveryLinkLoadsAPage) {
  HelpWindow* w = open(kHelpContentsTopic);
  static const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
  int followed = 0;
  for (const HelpTopic& t : helpTopics()) {
    SCOPED_TRACE(t.topic);
    const QUrl url = helpPageUrl(t.page);
    QFile file(QStringLiteral(":") + url.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << url.toString().toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    w->showTopic(t.topic);
    EXPECT_EQ(w->currentPage(), helpPageFile(t.page));
    EXPECT_GT(shownText(w).size(), 200) << "a page of hardly any text";
    EXPECT_FALSE(w->browser()->documentTitle().isEmpty());
    for (auto m = href.globalMatch(html); m.hasNext();) {
      const QUrl target = w->browser()->source().resolved(QUrl(m.next().captured(1)));
      w->browser()->setSource(target);
      EXPECT_EQ(w->browser()->source().fileName(), target.fileName());
      EXPECT_FALSE(shownText(w).trimmed().isEmpty()) << target.toString().toStdString();
      w->browser()->backward();
      ++followed;
    }
  }
  EXPECT_GT(followed, 100);
}

TEST_F(HelpWindowTest, PictureOfAPage) {
  HelpWindow* w = open("NRC-2000 Beef");
  w->resize(780, 600);
  QApplication::processEvents();
  const auto shot = test::artifactDir() / "help_window_nrc2000_beef.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(w->grab().save(QString::fromStdString(shot.string())));
}

}  // namespace
}  // namespace vexa
