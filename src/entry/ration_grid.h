#pragma once
// The ration grid of the two evaluation windows (NRC-2001 and NASEM-2021), with no window: the
// sample ration sampleRation, one row per feed {code, name, amount, percent, price}, kept parallel
// to the feed-library rows sampleFeedMat; the three footers (amount total, percent total, ration
// cost); what a typed or pasted value becomes in a cell; the totals, the conversion between
// dry matter and as fed, percentages from amounts and amounts from percentages; the deletion
// of a feed. Numbers in the cells are text of 11 characters; a blank cell counts as 0.
//
// What differs between the windows (where the library keeps a feed's dry matter, which total
// a percentage recomputation falls back on, which messages are shown) the window's own rules
// decide on top of these.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arrays/array_server.h"

namespace vexa::entry {

// Cells of a ration row, counted from 1 like the grid's columns.
inline constexpr int kRationCode = 1;
inline constexpr int kRationName = 2;
inline constexpr int kRationAmount = 3;
inline constexpr int kRationPercent = 4;
inline constexpr int kRationPrice = 5;

// The array server's fields: RYM_CODE N 4, RYM_NAME C 35, RYM_MIKT, RYM_PERC, RYM_PRIC C 11.
std::vector<ArrayField> rationFields();
// The amount, percent and price cells take typed input; code and name do not.
bool rationEditable(int cell);
// Decimals of a cell: 3 for the amount, 2 for the percent and the price.
int rationDecimals(int cell);

// A typed value as the cell stores it: "," becomes ".", every sign and every other character
// dropped, the cell's decimals, right-aligned in 11 (11 blanks for nothing).
std::string rationTyped(std::string_view text, int cell);
// A pasted value passes the same check as typing: a text that is not a plain number is
// refused (nullopt), so that no cell ever holds a text that sums as 0 unseen.
std::optional<std::string> rationPasted(std::string_view clip, int cell);

// The most of one feed an animal eats a day, on the dry-matter and on the as-fed basis: no cow
// eats 100 kg of dry matter a day, and 1000 kg as fed is beyond even the wettest feed.
inline constexpr double kMostDryMatterAmount = 100;
inline constexpr double kMostAsFedAmount = 1000;
// A typed or pasted amount (`typed`, as the user gave it) refused, or nothing for an amount
// that fits: a text that is not a plain number or a number below 0 by the one rule of the
// model dialogs' numbers (common/model_inputs.h: "... must be a number between 0 and 100
// kg/day; "1e3" is not a number."), never read as another number; an amount no animal eats by
// the sentence that says so and names the limit of the basis. On the as-fed basis the feed's
// dry matter (`dryMatterPercent`, 0 when unknown) makes the amount its dry-matter equivalent,
// which must not pass the dry-matter limit either.
std::optional<std::string> amountRefusal(std::string_view typed, bool dryMatterBasis,
                                         double dryMatterPercent = 0);
// The same for every cell that takes typed input: the amount as above, a share (0 to 100 %)
// and a price (0 or more) by the model dialogs' rule. A blank text passes (the cell is cleared).
std::optional<std::string> rationCellRefusal(int cell, std::string_view typed, bool dryMatterBasis,
                                             double dryMatterPercent);

inline constexpr const char* kFirstEnterIngredientAmounts =
    "First enter the feed ingredient amounts...";
inline constexpr const char* kCompleteHundred =
    "Complete the % feed ingredient input total to 100...";

// Footer texts: the value rounded to the decimals, right-aligned in 11; 11 blanks when the
// rounded value is 0 (`blankZero`) .
std::string footerText(double value, int decimals, bool blankZero = true);

// A ration read from a sample ration file: every percent cell the share of the amounts, as
// typing an amount makes it, whatever shares (stale or blank) the file held; a ration without
// amounts keeps its shares.
void sharesOfStoredAmounts(std::vector<ArrayRow>& rows);

class RationGrid {
 public:
  // Where the library row keeps the feed's code, name and dry matter (%), from 1. With
  // `fieldNames` (the rows' field names) and `dryMatterField`, the dry matter is the value of
  // the field of that name wherever it stands (0 when the rows have no such field); without
  // them, or while the names are not known yet, it is the value at `dryMatter`.
  struct LibraryLayout {
    int code = 1;
    int name = 2;
    int dryMatter = 6;
    const std::vector<std::string>* fieldNames = nullptr;
    const char* dryMatterField = nullptr;
  };

  RationGrid(std::vector<ArrayRow>& rows, std::vector<ArrayRow>& library, LibraryLayout layout);

  std::vector<ArrayRow>& rows() { return rows_; }
  const std::vector<ArrayRow>& rows() const { return rows_; }
  std::vector<ArrayRow>& library() { return library_; }
  long count() const { return static_cast<long>(rows_.size()); }

  // The footers of the amount, percent and price columns (11 characters).
  std::string amountFooter = std::string(11, ' ');
  std::string percentFooter = std::string(11, ' ');
  std::string priceFooter = std::string(11, ' ');

  // A cell's text and number (rows from 1); a blank or foreign text reads as 0.
  std::string text(long row, int cell) const;
  double number(long row, int cell) const;
  void setText(long row, int cell, std::string text);
  // The feed's dry matter in % of the library row; 0 for a row the library lacks.
  double dryMatter(long row) const;

  // A ration row for each library row beyond the ration's length: its code and name, blank
  // amount, percent and price. Existing rows keep their values.
  void addRowsForLibrary();
  // Removes row n from both arrays; false when there is no such row.
  bool deleteRow(long n);
  // Delete Feed: row n removed from both arrays, then the footers of what is left: the amount
  // total, the percent cells the shares of the amounts left (shares typed alone stay while no
  // amount is left) and the cost. No message: an empty ration or one without amounts is what
  // the deletion leaves, not a mistake of the user. False when there is no such row. Returns
  // through `total` the unrounded amount total.
  bool deleteFeed(long n, bool dryMatterBasis, double* total = nullptr);

  // The sum of a cell over all rows, unrounded.
  double sum(int cell) const;
  // Whether every percent cell is its row's share of the amounts (rounded as sharesOf writes
  // it; a blank cell counts as 0); false without an amount.
  bool holdsSharesOfAmounts() const;
  // The total the percent footer shows: 100 while the percent cells are the shares of the
  // amounts, whose rounded cells may add up to 99.99 or 100.01, else the sum of the cells.
  double percentTotal() const;
  // savedAmountText, savedPercent: the amount sum (the percent total) rounded to 3 (2) decimals, as
  // text; 0 gives 0.000 (0.00), not blanks.
  std::string savedAmountText() const;
  std::string savedPercent() const;
  // The amount footer from the amount sum (blank for 0); returns the unrounded sum.
  double totalAmounts();
  // calculatePercentFooter: the percent footer from the percent total.
  void calculatePercentFooter();
  // calculateCostFooter: the price footer, the ration cost per day: for each row with a price, the
  // price times the amount as fed (in the dry-matter basis amount / (DM / 100), 0 for a feed
  // without dry matter), rounded to 2 decimals, summed.
  void calculateCostFooter(bool dryMatterBasis);
  // The footers after a value was stored in `cell` (typed, cut, pasted or cleared): its
  // column's total, and the cost, which follows the amounts as well as the prices. A stored
  // amount makes every percent cell its row's share of the new total (while there is one), so
  // that the shares on screen, which the intake buttons spread a total by, are those of the
  // amounts typed. Returns the unrounded amount total.
  double footersAfterStore(int cell, bool dryMatterBasis);
  // Every amount to dry matter (amount x DM / 100) or back to as fed (amount / (DM / 100); 0
  // for a feed without dry matter, which then adds nothing); each cell rounded to 3 decimals,
  // the amount footer the rounded total (also 0.000). Returns the unrounded total.
  double convertAmounts(bool toDryMatter);
  // Every percent cell as the row's share of `total` (> 0); the percent footer the rounded sum
  // of the unrounded shares (blank for 0), and 100 where the cells are the shares of the
  // amounts (`total` may be a footer the rounded amounts miss by 0.001).
  void sharesOf(double total);
  // Every amount as percent / 100 x `total`, rounded to 3 decimals; refused when the total is
  // 0 or the percent footer does not read exactly 100.
  enum class AmountsRefusal { None, NoTotal, NotHundred };
  AmountsRefusal amountsFromShares(double total);
  // The same, a refusal told in an information box "Warning..." (kFirstEnterIngredientAmounts,
  // kCompleteHundred); true when the amounts were set.
  bool amountsFromSharesOrWarn(double total);

 private:
  std::vector<ArrayRow>& rows_;
  std::vector<ArrayRow>& library_;
  LibraryLayout layout_;
};

}  // namespace vexa::entry
