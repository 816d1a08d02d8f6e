// Help > Update Program by its menu action: the update window over a local HTTP server.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>

#include "app/shell_commands.h"
#include "shell_fixture.h"
#include "support/local_server.h"
#include "update/ui/program_update_window.h"
#include "update/update_app.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

// TEST_F needs a fixture class of this suite's name. This one adds nothing to test::WindowTest,
// which supplies the home, prompter and menu() the test uses.
class UpdateWindowRoad : public test::WindowTest {};

// Pixels of the cell's inside (its grid lines left out) that stand clearly apart from the
// colour most of the cell has: the strokes of its text.
int strokesIn(const QImage& image, QRect cell) {
  // Two pixels are cut from each side to leave out the grid lines, and the intersection keeps
  // every pixel() read inside the image.
  cell = cell.adjusted(2, 2, -2, -2).intersected(image.rect());
  std::map<QRgb, int> counts;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x) ++counts[image.pixel(x, y)];
  // The map is empty only when the cell lies wholly outside the image.
  if (counts.empty()) return 0;
  // The ground is the most frequent colour. On a tie, max_element keeps the first in map order,
  // which is the lowest QRgb.
  const QRgb ground =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })
          ->first;
  int strokes = 0;
  for (const auto& [colour, n] : counts) {
    // Gray runs from 0 to 255. For example, black text (0) on a white ground (255) counts, while a
    // tint of 200 on a ground of 230, a difference of 30, does not.
    if (std::abs(qGray(colour) - qGray(ground)) > 96) strokes += n;
  }
  return strokes;
}

// The selected row of a list shows each cell's whole text, readable on the selection colour.
void expectSelectedRowReadable(QTreeWidget* box) {
  QTreeWidgetItem* item = box->currentItem();
  ASSERT_TRUE(item && item->isSelected());
  const QImage image = box->viewport()->grab().toImage();
  const QRect row = box->visualItemRect(item);
  for (int c = 0; c < box->columnCount(); ++c) {
    if (item->text(c).isEmpty()) continue;
    SCOPED_TRACE(item->text(c).toStdString());
    // Eight pixels beyond the text's advance leave room for the cell's margins, so the whole text
    // fits the column.
    EXPECT_GE(box->columnWidth(c), box->fontMetrics().horizontalAdvance(item->text(c)) + 8);
    const QRect cell(box->header()->sectionViewportPosition(c), row.top(), box->columnWidth(c),
                     row.height());
    // More than 10 contrasting pixels means text was painted and stands out against the selection
    // colour.
    EXPECT_GT(strokesIn(image, cell), 10);
  }
}

TEST_F(UpdateWindowRoad, HelpUpdateProgramConnectsByHttpAndGetsTheSetupFile) {
  const fs::path www = home.path() / "www";
  const fs::path file = www / "public_html" / update::kSetupFile;
  test::writeFile(file, std::string(7777, 'u'));
  // A date 72 hours ahead is later than that of any local file written now.
  fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::hours(72));
  // The server serves the www folder and writes each request to the log file, which is read at the
  // end.
  test::LocalServer server("http_server.py", {"--root", www.string(), "--log",
                                              (home.path() / "log").string()});
  ASSERT_TRUE(server.started());
  // A stub xdg-open that exits at once. PATH is replaced by this single folder so the stub is what
  // gets found, and it is restored after the action runs.
  test::writeFile(home.path() / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
  fs::permissions(home.path() / "bin" / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH");
  setenv("PATH", (home.path() / "bin").c_str(), 1);

  bool shown = false;
  // The handler runs when the update window opens modally, and its return value becomes the
  // dialog's result.
  prompter.modal([&](ModalDialog& d) {
    auto& w = dynamic_cast<update::ProgramUpdateWindow&>(d);
    shown = true;
    w.findChild<QLineEdit*>("serverEdit")->setText(
        QString::fromStdString("http://" + server.hostPort()));
    w.findChild<QCheckBox*>("useHttpCheck")->setChecked(true);
    w.connectClicked();
    EXPECT_TRUE(w.isConnected());
    EXPECT_EQ(w.statusText(), "Connected");
    // The server's list holds one entry, the setup file written above.
    EXPECT_EQ(w.remoteFileList()->topLevelItemCount(), 1);
    w.show();
    // Processing events lets the window lay out and paint before it is grabbed.
    QApplication::processEvents();
    const fs::path shot = test::artifactDir() / "update_window_connected.png";
    fs::create_directories(shot.parent_path());
    EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
    expectSelectedRowReadable(w.remoteFileList());
    // The download happens here; its file is checked after the action returns.
    w.getUpdatesClicked();
    w.exitClicked();
    return w.result();
  });
  QAction* action = menu().action(app::ID_UPDATE);
  ASSERT_NE(action, nullptr);
  // find returning 0 means the action's text starts with "&Update Program".
  EXPECT_EQ(action->text().toStdString().find("&Update Program"), 0u);
  // Triggering the action opens the window, which runs the handler installed above.
  action->trigger();
  QApplication::processEvents();
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(shown);
  // The downloaded setup file must hold the same 7777 bytes the server was given.
  EXPECT_EQ(test::readFile(win::setupFolder() / update::kSetupFile), std::string(7777, 'u'));
  // The log must show a GET for the setup file under public_html, the path written above.
  EXPECT_NE(test::readFile(home.path() / "log").find("GET /public_html/Fenq27E-setup.exe"),
            std::string::npos);
}

}  // namespace
}  // namespace vexa
