// The window of the NRC model choice: three coloured check boxes acting as one choice, their
// tool tips, the COWCOW icon, OK and Cancel; a picture in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "dialogs/ui/nrc_report_dlg.h"
#include "support/test_support.h"

namespace vexa::dialogs {
namespace {

QCheckBox* box(NRC_REPORT_DLG& w, const char* name) { return w.findChild<QCheckBox*>(name); }

TEST(NrcReportDlg, BoxesActAsOneChoice) {
  NrcModelChoice state;
  NRC_REPORT_DLG w(nullptr, state);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "NRC Etimation Model Selection");
  EXPECT_FALSE(w.windowIcon().isNull());
  ASSERT_NE(box(w, "CB_NRC89"), nullptr);
  EXPECT_EQ(box(w, "CB_NRC01")->text(), "Dairy Cattle-2001");
  EXPECT_EQ(box(w, "CB_NRC96")->toolTip(), "NRC-2000 besi sığırı besin maddesi ihtiyaçları tahmini");
  EXPECT_TRUE(box(w, "CB_NRC89")->isChecked());
  const auto picture = test::artifactDir() / "nrc_report_dlg.png";
  EXPECT_TRUE(w.grab().save(QString::fromStdString(picture.string())));

  QTest::mouseClick(box(w, "CB_NRC89"), Qt::LeftButton);
  for (const char* name : {"CB_NRC89", "CB_NRC01", "CB_NRC96"}) EXPECT_FALSE(box(w, name)->isChecked()) << name;
  QTest::mouseClick(box(w, "CB_NRC96"), Qt::LeftButton);
  QTest::mouseClick(box(w, "CB_NRC01"), Qt::LeftButton);
  EXPECT_TRUE(box(w, "CB_NRC01")->isChecked());
  EXPECT_FALSE(box(w, "CB_NRC96")->isChecked());
  QTest::mouseClick(w.findChild<QWidget*>("PB_TAMAM"), Qt::LeftButton);
  EXPECT_EQ(w.result(), 1);
  EXPECT_EQ(state.ISTYPE(), 2);

  NrcModelChoice cancelled;
  NRC_REPORT_DLG second(nullptr, cancelled);
  second.show();
  QTest::mouseClick(box(second, "CB_NRC96"), Qt::LeftButton);
  second.reject();  // the close box
  EXPECT_EQ(cancelled.ISTYPE(), 0);
}

}  // namespace
}  // namespace vexa::dialogs
