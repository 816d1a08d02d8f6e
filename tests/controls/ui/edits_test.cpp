// The search, timer, masked and auto-advance edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

#include "controls/ui/masked_edit.h"
#include "controls/ui/search_edit.h"
#include "controls/ui/quick_entry_edit.h"
#include "platform/gui/gui_test_util.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;
using namespace std::chrono_literals;

namespace {

// A window with a search method, as an owner of a search edit.
class SearchOwner : public QWidget {
  Q_OBJECT

 public:
  Q_INVOKABLE void SLESEARCH(QObject* edit, const QString& text) {
    calls.push_back({edit, text});
  }
  std::vector<std::pair<QObject*, QString>> calls;
};

void save(QWidget& w, const char* name) {
  w.grab().save(QString::fromStdString((test::artifactDir() / name).string()));
}

}  // namespace

TEST(SearchEdit, HandsItsTextToTheOwner) {
  SearchOwner owner;
  owner.resize(300, 80);
  auto* edit = new SearchEdit(&owner);
  edit->setGeometry(10, 10, 200, 24);
  edit->attachButton();
  owner.show();
  EXPECT_EQ(edit->searchMethodName, "sleSearch");
  ASSERT_NE(edit->button(), nullptr);
  edit->setText("barley");
  test::mouseClick(edit->button(), QPoint(3, 3));
  ASSERT_EQ(owner.calls.size(), 1u);
  EXPECT_EQ(owner.calls[0].first, edit);
  EXPECT_EQ(owner.calls[0].second, "barley");
  edit->setReadOnly(true);
  test::mouseClick(edit->button(), QPoint(3, 3));  // the button of a read-only edit: nothing
  EXPECT_EQ(owner.calls.size(), 1u);
  test::doubleClick(edit, QPoint(5, 5));  // a double click still calls
  EXPECT_EQ(owner.calls.size(), 2u);
  save(owner, "search_edit.png");

  QWidget plain;  // an owner without the method: nothing happens
  auto* other = new SearchEdit(&plain);
  EXPECT_FALSE(other->runDoubleClickAction());
}

TEST(TimerEdit, StylesOnTheProgramClock) {
  ManualClock clock;
  clock.setLocalTime(rt::Date::fromYmd(2024, 6, 15), 23, 0, 0);
  TimerDisplayEdit edit;
  edit.displayStyle(2);
  edit.start();
  EXPECT_EQ(edit.text(), "0");
  clock.advance(119s);
  edit.showTime();
  EXPECT_EQ(edit.text(), "1");
  clock.advance(1s);
  edit.showTime();
  EXPECT_EQ(edit.text(), "2");
  edit.resetElapsed();
  EXPECT_FALSE(edit.running());
  EXPECT_EQ(edit.text(), "0");

  edit.displayStyle(3);
  edit.start();
  clock.advance(30s);
  edit.start();  // a second start keeps the first start time
  clock.advance(60s);
  edit.showTime();
  EXPECT_EQ(edit.text(), "1.50");
  EXPECT_DOUBLE_EQ(edit.elapsedSeconds(), 90.0);
  edit.stop();
  clock.advance(600s);  // stopped: no time counts
  edit.start();
  clock.advance(30s);
  edit.displayStyle(1);
  edit.showTime();
  EXPECT_EQ(edit.text(), "120");
  edit.resetElapsed();

  // Twenty hours, across midnight.
  edit.start();
  clock.advance(20h);
  edit.showTime();
  EXPECT_EQ(edit.text(), "72000");
  edit.displayStyle(0);
  edit.showTime();
  EXPECT_EQ(edit.text(), "19:14:00");
  edit.displayStyle(9);
  edit.showTime();
  EXPECT_EQ(edit.text(), "19:14:00");  // an unknown style writes nothing
  EXPECT_EQ(edit.timer().interval(), 500);
  edit.resize(120, 24);
  edit.show();
  save(edit, "timer_display_edit.png");
}

TEST(MaskedEdit, KeysThroughTheWidget) {
  ScriptedPrompter p;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* number = new MaskedEdit(&window);
  auto* date = new MaskedEdit(&window, "D");
  auto* plain = new MaskedEdit(&window, "X");
  for (auto* e : {number, date, plain}) layout->addWidget(e);
  number->setWidthAndDecimals(10, 2);
  test::typeText(number, "1234,5");
  EXPECT_EQ(number->text(), "1,234.5");
  EXPECT_EQ(number->unformattedText(), "1234.5");
  EXPECT_EQ(number->cursorPosition(), 7);
  number->setCursorPosition(0);
  test::pressKey(number, Qt::Key_Delete);
  EXPECT_EQ(number->text(), "234.5");

  date->setText("12.05.2024");
  date->setCursorPosition(0);
  test::typeText(date, "37");
  EXPECT_EQ(date->text(), "37.05.2024");
  EXPECT_EQ(date->cursorPosition(), 3);
  date->setText("31.01.2024");
  test::typeText(date, "M");
  EXPECT_EQ(date->text(), "29.02.2024");

  test::typeText(plain, "abc");
  EXPECT_EQ(plain->text(), "abc");
  window.show();
  save(window, "masked_edit.png");
}

TEST(SmartEdit, TheFirstCharacterReplacesAndEnterMovesOn) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QuickEntryEdit(&window);
  auto* second = new QuickEntryEdit(&window);
  auto* button = new QPushButton("OK", &window);
  auto* third = new QuickEntryEdit(&window);
  for (QWidget* w : std::initializer_list<QWidget*>{first, second, button, third}) layout->addWidget(w);
  window.show();
  QApplication::setActiveWindow(&window);
  EXPECT_EQ(surfaceControls(&window), (std::vector<QWidget*>{first, second, button, third}));

  first->setText("123");
  first->setCursorPosition(1);
  test::pressKey(first, Qt::Key_Left);  // no character: nothing emptied, not armed
  EXPECT_EQ(first->text(), "123");
  EXPECT_FALSE(first->firstKeyTaken);
  test::typeText(first, "5");
  EXPECT_EQ(first->text(), "5");  // the old content is gone, no blank left
  EXPECT_TRUE(first->firstKeyTaken);
  test::typeText(first, "6");
  EXPECT_EQ(first->text(), "56");

  second->setText("789");
  first->setFocus();
  test::pressKey(first, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), second);
  EXPECT_EQ(second->selectedText(), "789");  // the next edit's whole text selected

  // A first Enter empties the field, then moves on; the next control is a button: the focus
  // stays.
  test::pressKey(second, Qt::Key_Return);
  EXPECT_EQ(second->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), second);

  // From the last control back to the first.
  first->setText("abc");
  third->setFocus();
  test::pressKey(third, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_EQ(first->selectedText(), "abc");
}

#include "edits_test.moc"
