#pragma once
// What the INRA window tests do as a user: type into an edit and leave it, choose a list item,
// and keep a screenshot of the window in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/gui/dialog.h"
#include "support/test_support.h"

namespace vexa::inra::test {

inline void snapshot(QWidget& w, const char* file) {
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString((vexa::test::artifactDir() / file).string())));
}

// Types into an edit as the user does, then leaves it.
inline void typeAndLeave(gui::Dialog& d, const char* name, const char* typed) {
  auto* edit = d.control<QLineEdit>(name);
  ASSERT_NE(edit, nullptr) << name;
  edit->clear();
  QTest::keyClicks(edit, typed);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

// Chooses a list item as the user does.
inline void choose(gui::Dialog& d, const char* name, int item) {
  auto* list = d.control<QComboBox>(name);
  ASSERT_NE(list, nullptr) << name;
  list->setCurrentIndex(item);
  emit list->activated(item);
}

inline QString textOf(gui::Dialog& d, const char* name) { return d.control<QLineEdit>(name)->text(); }

}  // namespace vexa::inra::test
