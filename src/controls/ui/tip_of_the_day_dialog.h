#pragma once
// TipOfTheDayDialog: the modal tip-of-the-day dialog: a white panel with a light bulb, a heading and
// the tip's text, buttons to page to the previous and the next tip, one for more information
// about the tip, Close, and a check box for showing tips at start-up. The tips come from a
// list of {heading, text, more} or from a table with the fields HEADING, TIPTEXT and SHOWMORE
// (controls/tip_pager.h). The dialog keeps the start-up choice nowhere: its creator reads
// showOnStartup (and lastTip) after it closed. On closing, a tip table is closed unless
// closeTableOnEnd is false. LightBulbPicture is the light-bulb picture.
#include <QPixmap>
#include <memory>
#include <vector>

#include "controls/tip_pager.h"
#include "platform/gui/dialog.h"

namespace vexa::controls {

class LightBulbPicture : public QPixmap {
 public:
  LightBulbPicture();
};

class TipOfTheDayDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit TipOfTheDayDialog(QWidget* owner = nullptr);

  void setTips(std::vector<Tip> tips) { pager_.setTips(std::move(tips)); }
  void setTable(std::unique_ptr<dbf::Table> table) { pager_.setTable(std::move(table)); }
  std::uint32_t lastTip() const { return pager_.lastTip; }
  void setLastTip(std::uint32_t tip) { pager_.lastTip = tip; }
  bool closeTableOnEnd = true;
  // The table when the dialog still holds it.
  dbf::Table* table() const { return pager_.table(); }
  // A table the dialog kept open on closing (closeTableOnEnd false), handed back.
  std::unique_ptr<dbf::Table> takeTable() { return std::move(keptTable_); }

  // Moves to the next tip, puts the focus on Close and shows the dialog modally (through the
  // prompter). Returns the dialog's result.
  int showNextTipModal();
  void moveToNextTip();
  void moveToPreviousTip();
  // Puts the current tip into the controls and sets the buttons.
  void loadTip();
  // The action of the more-information button: nothing here; a subclass gives it one.
  virtual void showMoreInfo() {}

  bool showOnStartup() const;
  bool showOnStartup(bool show);

  void previousClicked() { moveToPreviousTip(); }
  void nextClicked() { moveToNextTip(); }
  void moreClicked() { showMoreInfo(); }
  void closeClicked() { endDialog(0); }

 protected:
  void done(int result) override;

 private:
  void applyView(const TipView& view);

  TipPager pager_;
  std::unique_ptr<dbf::Table> keptTable_;
};

}  // namespace vexa::controls
