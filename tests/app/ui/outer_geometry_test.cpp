// The main window's saved outer rectangle is put back once the window is shown (offscreen the
// window has no frame; the frame arithmetic itself is tested in shell_commands_test).
#include "app/ui/outer_geometry.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace vexa::app {
namespace {

TEST(OuterGeometry, ShownWindowTakesTheSavedOuterRectangleAndKeepsIt) {
  QWidget window;
  window.setGeometry(10, 10, 300, 200);  // a placement made before the frame was known
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  keepOuterGeometry(&window, {100, 50, 800, 600});
  QTest::qWait(100);
  EXPECT_EQ(window.frameGeometry(), QRect(100, 50, 800, 600));
  // Once the time to settle has passed, the user's own moves stand.
  QTest::qWait(2700);
  window.move(200, 120);
  QTest::qWait(50);
  EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(200, 120));
}

}  // namespace
}  // namespace vexa::app
