#pragma once
// FeedEntryWindow, "Feed Ingredient Data Entry": the feed rows of the active problem in a grid
// over a working copy, the cost of the last solutions in its header, the entry mode, and the
// commands of the grid (clipboard, stock toggle, entry mode, solution). The rows go back into
// the active problem by feed key before a save, before a solution and as the window closes.
#include <memory>
#include <string>
#include <vector>

#include "common/ui/grid_subclasses.h"
#include "entry/price_save.h"
#include "entry/ui/entry_frame.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

class QComboBox;
class QPushButton;

namespace vexa {
class ArrayServer;
}

namespace vexa::entry {

inline constexpr const char* kFeedWindowName = "BFEED_ENTRY_WIN";

class FeedEntryWindow final : public gui::ChildWindow, public EntryFrame, public GridOwner {
  Q_OBJECT

 public:
  explicit FeedEntryWindow(gui::ShellServices& shell, QWidget* parent = nullptr);
  ~FeedEntryWindow() override;

  FeedBrowser* grid() const { return grid_; }
  bool priceChanged() const { return priceChanged_; }

  // Write-back while the window stays open (Save, before a solution).
  void writeRowsBack() override;
  // The clipboard commands and the stock toggle on the current cell.
  void copySelection();
  void cutSelection();
  void pasteClipboard();
  void clearCurrentCell();
  void toggleFeedInStock();
  // The entry-mode toggle of the menu, and a selection in the mode box (1 or 2).
  void changeEntryMode();
  void selectMode(int mode);
  // Solution: write back, run the least-cost optimizer, show the solution sorted.
  void solveClicked();
  // Adding feeds through the picker of the problem's nutrient system; deleting the feed of
  // the current row; the nutrient content of the current feed.
  void addFeed();
  void deleteClicked();
  void showNutrientContent();
  // Save Price Changes: the offer of the command, and of the window closing.
  void savePriceChanges();
  void offerPrices(PriceOffer offer);
  void showContextHelp() override;
  void runCommand(const std::string& symbol) override;

  // GridOwner
  void setGridFlag(GridFlag flag) override;
  const std::vector<bool>* inStockFlags() const override;

 protected:
  bool confirmClose() override { return closeOnce(); }

 private:
  void finishSetup(bool refresh);
  void setUpGrid();
  void refreshColumnCaptions();
  void refreshFooters();
  void writeRowsBackOnClose() override;
  void checkEntryModeItems();
  void enableFeedSave();
  void closeMatrixForms();
  void addRoughageAndConcentrateFeeds();
  std::string currentKey() const;
  void writeBack();
  void convertMode(bool toDryMatter);

  gui::ShellServices& shell_;
  FeedBrowser* grid_ = nullptr;
  std::shared_ptr<ArrayServer> server_;
  QComboBox* mode_ = nullptr;
  bool priceChanged_ = false;
};

}  // namespace vexa::entry
