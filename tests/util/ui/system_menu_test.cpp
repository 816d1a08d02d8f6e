#include "util/ui/system_menu.h"

#include <gtest/gtest.h>

#include <QDialog>

using namespace vexa;

TEST(setSystemMenuCloseEnabled, GreysAndEnablesTheCloseBox) {
  QDialog dlg;
  dlg.setWindowTitle("Groups");
  dlg.show();
  ASSERT_TRUE(systemMenuCloseEnabled(&dlg));
  setSystemMenuCloseEnabled(&dlg, false);
  EXPECT_FALSE(systemMenuCloseEnabled(&dlg));
  EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(dlg.isVisible());  // still shown, with the new frame
  EXPECT_EQ(dlg.windowTitle(), "Groups");
  setSystemMenuCloseEnabled(&dlg);  // the window alone enables Close
  EXPECT_TRUE(systemMenuCloseEnabled(&dlg));
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
  setSystemMenuCloseEnabled(&dlg, false);
  setSystemMenuCloseEnabled(&dlg, true);  // a second call enables it again
  EXPECT_TRUE(systemMenuCloseEnabled(&dlg));
  setSystemMenuCloseEnabled(nullptr, false);  // an absent window: nothing happens
}
