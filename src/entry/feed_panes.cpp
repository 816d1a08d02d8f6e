/*
 * Pane variants of the feed grid's field list, captions, footers and descriptions; where a pane
 * has no text of its own, the feed window's text is used. The compact four-pane rows are built
 * from feedEntry by compactFeedRows. They may be reordered by sortCompactRows, which rebuilds the
 * in-stock flags to match. writeBackCompact finds each row's feed by its name-cell key and copies
 * the rows back.
 */
#include "entry/feed_panes.h"

#include <algorithm>

#include "entry/feed_rules.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::entry {

namespace {

// Fields pair by position with kCompactCells: compact cell i comes from feedEntry cell
// kCompactCells[i], so "YMGVERMIK" at position 6 reads cell 7.
constexpr const char* kCompactFields[] = {"YMNAME",   "YMPRICE",  "YMFIX",     "YMLLIMIT",
                                          "YMULIMIT", "YMACOZUM", "YMGVERMIK", "YMAZFIAT"};
// Cells of feedEntry (from 0) that the four-pane row carries.
constexpr int kCompactCells[] = {0, 1, 2, 3, 4, 5, 7, 8};

bool isCompactField(std::string_view field) {
  return std::find(std::begin(kCompactFields), std::end(kCompactFields), field) !=
         std::end(kCompactFields);
}

}  // namespace

std::vector<std::string> paneFields(FeedPane pane) {
  if (pane == FeedPane::Compact) return {std::begin(kCompactFields), std::end(kCompactFields)};
  return {std::begin(kFeedFields), std::end(kFeedFields)};
}

std::vector<ArrayField> paneArrayFields(FeedPane pane, int nutrientSystem) {
  std::vector<ArrayField> all = feedArrayFields(nutrientSystem);
  // Other panes keep every array field; the compact pane keeps those named in kCompactFields, in
  // the order feedArrayFields gives them.
  if (pane != FeedPane::Compact) return all;
  std::vector<ArrayField> out;
  for (const ArrayField& f : all) {
    if (isCompactField(f.name)) out.push_back(f);
  }
  return out;
}

std::string paneCaption(FeedPane pane, std::string_view field, const problem::ActiveProblem& p) {
  // Any entry mode other than kDryMatter gives limit captions in "Kg" instead of "Kg DM".
  const bool air = p.entryMode != problem::kDryMatter;
  const bool inra = p.nutrientSystem == problem::kInraSystem;
  const std::string unit = priceUnitText(p);
  // The overrides apply to the two side-by-side panes and, for the limits only, to the compact
  // pane; any field not matched here takes the feed window's caption.
  if (pane == FeedPane::BesideNutrients || pane == FeedPane::BesideGroups) {
    const bool besideNutrients = pane == FeedPane::BesideNutrients;
    if (field == "YMNAME" && inra) {
      return besideNutrients ? "Feed Ing. Code\r\nand Name" : "Feed Substance Code\r\nand Name";
    }
    if (field == "YMLLIMIT") return std::string("Lower\r\nLimit, ") + (air ? "Kg" : "Kg DM");
    if (field == "YMULIMIT") return std::string("Upper\r\nLimit, ") + (air ? "Kg" : "Kg DM");
    if (field == "YMACOZUM" && besideNutrients) return "Solution,\r\nKg DM";
    if (field == "YMYUZDEKM") return besideNutrients ? "Total\r\nin DM, %" : "Total\r\n%, in DM";
    if (field == "YMGVERMIK" && !besideNutrients) return "Amount Given \r\nper Day, Kg";
    if (field == "YMAZFIAT") return "Max Price,\r\n" + unit;
    if (field == "YMOCOZUM") return "Previous\r\nSol., Kg DM";
    if (field == "YMKCOZUM") return "Saved Sol.,\r\nKg DM";
    if (field == "YMMCOZUM") return besideNutrients ? "Available,\r\nSol. Kg" : "Available\r\nSol., Kg";
    if (field == "YMMCFARKI" && besideNutrients) return "Diff-III,\r\nKg";
  }
  if (pane == FeedPane::Compact) {
    if (field == "YMLLIMIT") return std::string("Lower\r\nLimit, ") + (air ? "Kg" : "Kg DM");
    if (field == "YMULIMIT") return std::string("Upper\r\nLimit, ") + (air ? "Kg" : "Kg DM");
  }
  return feedCaption(field, p);
}

std::string paneFooter(FeedPane pane, std::string_view field, const problem::ActiveProblem& p) {
  // The compact pane shows footers only for its own fields and "YMICON"; the beside-groups pane
  // also hides the two available-solution footers until there are two solutions.
  if (pane == FeedPane::Compact && !isCompactField(field) && field != "YMICON") return {};
  if (pane == FeedPane::BesideGroups && (field == "YMMCOZUM" || field == "YMMCFARKI") &&
      p.solutionCount < 2) {
    return {};
  }
  return feedFooter(field, p);
}

std::string paneDescription(FeedPane pane, std::string_view field) {
  // The window pane keeps the feed window's descriptions as they are; in the compact pane, fields
  // outside its set get none.
  if (pane == FeedPane::Window) return feedDescription(field);
  if (pane == FeedPane::Compact && !isCompactField(field)) return {};
  const bool besideNutrients = pane == FeedPane::BesideNutrients;
  if (field == "YMNAME") return besideNutrients ? "Feed Ingredient Name" : "Feed ingredient name";
  if (field == "YMPRICE") return besideNutrients ? "Feed Ingredient Price" : "Feed ingredient price";
  if (field == "YMLLIMIT") return "Lower limit";
  if (field == "YMULIMIT") return "Upper limit";
  if (field == "YMYUZDEKM") return "In total dry matter, %";
  if (field == "YMKCOZUM") return "Saved solution, Kg DM";
  if (field == "YMMCOZUM") {
    return pane == FeedPane::BesideNutrients ? "The available solution-air dry entry, Kg"
                                     : "Current solution, air dry login, Kg";
  }
  if (field == "YMMCFARKI") return "Amount given per day-available solution difference, Kg";
  return feedDescription(field);
}

std::vector<problem::Row> compactFeedRows(const problem::ActiveProblem& p) {
  std::vector<problem::Row> rows;
  for (const problem::Row& full : p.feedEntry) {
    problem::Row row;
    // A feed row too short for a compact cell index gets a blank number-width cell there, so every
    // compact row has eight cells.
    for (int c : kCompactCells) {
      row.push_back(c < static_cast<int>(full.size()) ? full[static_cast<std::size_t>(c)]
                                                      : std::string(problem::kNumberWidth, ' '));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<problem::Row> sortCompactRows(std::vector<problem::Row> rows,
                                          const problem::ActiveProblem& p,
                                          std::vector<bool>& stock) {
  // The sort key is compact cell 5, and blank or starred text counts as 0; the stable sort keeps
  // problem order among ties, so solutions 2, 5, 2 come out as 5, then the two 2s in their earlier
  // order.
  const auto number = [](const problem::Row& r) {
    const std::string t = r.size() > 5 ? rt::AllTrim(r[5]) : std::string();
    return t.empty() || t[0] == '*' ? 0.0 : rt::Val(t);
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const problem::Row& a, const problem::Row& b) { return number(a) > number(b); });
  stock.clear();
  for (const problem::Row& r : rows) {
    const int k = r.empty() ? -1 : p.findFeed(feedRowKey(r[0], p.nutrientSystem));
    // After the sort, each flag is looked up again by key; a row whose key finds no feed is
    // counted as in stock.
    stock.push_back(k >= 0 && k < static_cast<int>(p.feedInStock.size())
                        ? p.feedInStock[static_cast<std::size_t>(k)]
                        : true);
  }
  return rows;
}

void writeBackCompact(problem::ActiveProblem& p, const std::vector<problem::Row>& rows,
                      const std::vector<bool>& stock, int lastCell) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    const std::string key = feedRowKey(rows[i][0], p.nutrientSystem);
    for (std::size_t k = 0; k < p.feedNames.size(); ++k) {
      if (!rt::sameKey(p.feedNames[k], key)) continue;
      if (k < p.feedEntry.size()) {
        // Cell 0, the name, is never written; cells 1 up to but not including lastCell are copied,
        // and only into the first feed whose key matches.
        for (int c = 1; c < lastCell && c < static_cast<int>(rows[i].size()); ++c) {
          p.feedEntry[k][static_cast<std::size_t>(c)] = rows[i][static_cast<std::size_t>(c)];
        }
      }
      if (k < p.feedInStock.size() && i < stock.size()) p.feedInStock[k] = stock[i];
      break;
    }
  }
}

}  // namespace vexa::entry
