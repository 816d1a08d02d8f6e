/*
 * Pages through tips taken from one source, either a list or a table; each setter drops the other
 * source. lastTip numbers the shown tip from 1. The move methods update it, and then loadTip turns
 * it into the tip and the button states. For a table, loadTip leaves the cursor on lastTip's
 * record, and moveToPreviousTip steps back from there.
 */
#include "controls/tip_pager.h"

#include "platform/rt/strings.h"

namespace vexa::controls {

void TipPager::setTips(std::vector<Tip> tips) {
  table_.reset();
  list_ = std::move(tips);
}

void TipPager::setTable(std::unique_ptr<dbf::Table> table) {
  list_.reset();
  table_ = std::move(table);
}

void TipPager::clearSource() {
  list_.reset();
  table_.reset();
}

std::uint32_t TipPager::tipCount() const {
  if (list_) return static_cast<std::uint32_t>(list_->size());
  if (table_) return static_cast<std::uint32_t>(table_->recCount());
  return 0;
}

TipView TipPager::moveToNextTip() {
  if (list_) {
    if (!list_->empty()) {
      ++lastTip;
      if (lastTip > list_->size()) lastTip = 1;
    }
  } else if (table_ && table_->recCount() > 0) {
    // Continues from lastTip's record when that record can still be reached; otherwise, as on the
    // first Next, it starts at the top.
    if (lastTip > 0 && table_->goTo(static_cast<long>(lastTip))) {
      table_->skip(1);
      if (table_->eof()) table_->goTop();
    } else {
      table_->goTop();
    }
    lastTip = static_cast<std::uint32_t>(table_->recNo());
  }
  return loadTip();
}

TipView TipPager::moveToPreviousTip() {
  if (lastTip > 0) {
    if (list_) {
      --lastTip;
      if (lastTip == 0) lastTip = 1;
    } else if (table_ && table_->recCount() > 0) {
      // Steps back from the current record, which loadTip placed on lastTip's record; reaching the
      // beginning keeps it at the top.
      table_->skip(-1);
      if (table_->bof()) table_->goTop();
      lastTip = static_cast<std::uint32_t>(table_->recNo());
    }
  }
  return loadTip();
}

TipView TipPager::loadTip() {
  TipView view;
  const std::uint32_t count = tipCount();
  if (!list_ && !table_) return view;
  if (count == 0) {
    view.nextEnabled = false;
    view.previousEnabled = false;
    return view;
  }
  if (lastTip < 1 || lastTip > count) return view;
  if (list_) {
    view.tip = (*list_)[lastTip - 1];
  } else if (table_->recNo() == static_cast<long>(lastTip) || table_->goTo(static_cast<long>(lastTip))) {
    view.tip = Tip{rt::RTrim(table_->getString("HEADING")), rt::RTrim(table_->getString("TIPTEXT")),
                   table_->getLogical("SHOWMORE")};
  } else {
    return view;
  }
  if (lastTip == count) {
    view.nextEnabled = false;
    view.focus = TipFocus::Previous;
  }
  // With a single tip both buttons are turned off, and because this check comes later, the focus
  // goes to Next.
  if (lastTip == 1) {
    view.previousEnabled = false;
    view.focus = TipFocus::Next;
  }
  return view;
}

std::unique_ptr<dbf::Table> TipPager::closeTable(bool close) {
  if (close) {
    table_.reset();
    return nullptr;
  }
  return std::move(table_);
}

}  // namespace vexa::controls
