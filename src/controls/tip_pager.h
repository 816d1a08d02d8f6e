#pragma once
// The paging of the tip-of-the-day dialog: which tip is shown and how the buttons stand. Tips
// come as a list of {heading, text, more} or as a table with the fields HEADING, TIPTEXT and
// SHOWMORE (one tip a record, the record number its number).
//
// lastTip is the number of the tip shown (0: none yet). Next wraps from the last tip to the
// first; Previous stops at the first. A list or table without tips, and Previous before any
// tip was shown, show no tip and read nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::controls {

struct Tip {
  std::string heading;
  std::string text;
  bool more = false;
  bool operator==(const Tip&) const = default;
};

// Where the focus goes after a tip is loaded.
enum class TipFocus { Unchanged, Next, Previous };

struct TipView {
  std::optional<Tip> tip;     // none: the dialog keeps what it shows
  bool nextEnabled = true;
  bool previousEnabled = true;
  TipFocus focus = TipFocus::Unchanged;
};

class TipPager {
 public:
  TipPager() = default;
  void setTips(std::vector<Tip> tips);
  // Takes the table; the pager holds it open until closeTable().
  void setTable(std::unique_ptr<dbf::Table> table);
  // No source: no tips.
  void clearSource();

  std::uint32_t lastTip = 0;

  TipView moveToNextTip();
  TipView moveToPreviousTip();
  // The view of the tip lastTip names.
  TipView loadTip();

  bool hasTable() const { return static_cast<bool>(table_); }
  dbf::Table* table() const { return table_.get(); }
  // Closes the table (drops it); hands it back instead when `close` is false.
  std::unique_ptr<dbf::Table> closeTable(bool close);

 private:
  std::uint32_t tipCount() const;
  bool hasList() const { return list_.has_value(); }

  std::optional<std::vector<Tip>> list_;
  std::unique_ptr<dbf::Table> table_;
};

}  // namespace vexa::controls
