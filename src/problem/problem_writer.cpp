/*
 * Builds the next content of a problem file in a RecordImage from a working copy of the problem.
 * The constructor copies the problem and runs build(), which calls only the section writers whose
 * changed flags are set. Each writer fills its fields record by record through writeSection,
 * blanks the section in later records and clears its flags on the copy. Every value passes through
 * put, checkedItems or columnText; these record only the first refusal in error_ and let the build
 * go on, so succeeded() reports on the whole build at once. The matrix column is assembled last as
 * one list of record texts.
 */
#include "problem/problem_writer.h"

#include <algorithm>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/animal_block.h"
#include "problem/item_list.h"
#include "problem/problem_layout.h"

namespace vexa::problem {

namespace {

// Cells past the end of a short row read as an empty text, so a row with fewer cells than the
// layout expects writes blanks instead of reading out of range.
const std::string& cell(const Row& row, int i) {
  static const std::string empty;
  return i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)] : empty;
}

// Used in messages: the value trimmed at both ends inside double quotes, e.g. "  Corn " shows as
// "Corn" in quotes.
std::string inQuotes(const std::string& s) { return "\"" + rt::AllTrim(s) + "\""; }

// Parameters of a problem that holds none.
std::vector<std::string> defaultParameters() {
  // Six items in the order writeMatrixColumn reads them: kind, number of animals, currency, weight
  // unit, then the saved cost and total as blank fields of kNumberWidth characters.
  return {"G", "1.000", "Krş", "Kg", std::string(kNumberWidth, ' '), std::string(kNumberWidth, ' ')};
}

}  // namespace

// The working copy drops its problemFileServer, so problemAfter() holds no open file; the build
// runs at once, and the caller reads succeeded() afterwards.
ProblemWriter::ProblemWriter(const ActiveProblem& problem, RecordImage image)
    : work_(problem), image_(std::move(image)) {
  work_.problemFileServer.reset();
  build();
}

// Keeps only the first refusal, so the message names the earliest value that failed and later ones
// are dropped.
void ProblemWriter::fail(const std::string& text) {
  if (error_.empty()) error_ = text;
}

void ProblemWriter::build() {
  // A changed feed and a changed feed list both rewrite the whole feed section.
  const bool feeds = work_.feedChanged || work_.feedListChanged;
  if (feeds) writeFeedEntry();
  // The manual amounts share the feed records: when the feed list is written (which closes
  // any record without a feed), they are written with it so each amount stays with its feed.
  if (work_.feedAmountChanged || feeds) writeManualFeedAmounts();
  if (work_.nutrientChanged) writeNutrientEntry();
  if (work_.ratioChanged) writeRatioEntry();
  // Any of these flags rebuilds the whole matrix column, because the active matrix, parameter
  // record, group membership and requirement block all share that one field.
  const bool columns = work_.matChanged || work_.parametersChanged || work_.groupChanged ||
                       work_.animalBlockChanged || work_.entryModeChanged;
  // The group list goes with the membership matrix the column writer stores, so the two agree
  // even when groups were added without marking them changed (the activity groups).
  if (work_.groupChanged || columns) writeGroupEntry();
  if (columns) writeMatrixColumn();
}

void ProblemWriter::put(long rec, const char* field, const std::string& value,
                     const std::string& what) {
  const int i = image_.fieldIndex(field);
  if (i < 0) return;  // a field of the current layout that an older file lacks
  const auto& f = image_.fields[static_cast<std::size_t>(i)];
  // Trailing blanks are dropped before the width check, so a value padded past the field still
  // fits if its text does.
  const std::string text = rt::RTrim(value);
  // A value that is too long is not written at all, and the field keeps its previous content in
  // the image.
  if (rt::Len(text) > f.width) {
    fail(what + ": " + inQuotes(value) + " does not fit the field " + f.name + " (" +
         std::to_string(f.width) + " characters).");
    return;
  }
  image_.put(rec, field, text);
}

void ProblemWriter::writeSection(std::size_t rows, const std::vector<const char*>& fields,
                              const std::function<void(long)>& fill) {
  // At least one record exists after any section write, even when rows is zero.
  if (image_.count() == 0) image_.appendBlank();
  for (std::size_t i = 0; i < rows; ++i) {
    const long rec = static_cast<long>(i);
    // Rows beyond the present records append blank records, so a longer list grows the table;
    // record i always takes row i.
    if (rec >= image_.count()) image_.appendBlank();
    fill(rec);
  }
  // Every later record loses the section, so a shortened or emptied list stays that way.
  for (long rec = static_cast<long>(rows); rec < image_.count(); ++rec) {
    for (const char* name : fields) {
      const int i = image_.fieldIndex(name);
      // Fields absent from this layout are skipped, as in put; blanking uses the image's blank
      // value for the field rather than an empty text.
      if (i >= 0) image_.records[static_cast<std::size_t>(rec)][static_cast<std::size_t>(i)] =
                      image_.blankValue(i);
    }
  }
}

void ProblemWriter::writeFeedEntry() {
  const bool inra = work_.nutrientSystem == kInraSystem;
  const bool solved = work_.solutionCount > 0;
  writeSection(work_.feedEntry.size(),
               {fld::kFeedNameField, fld::kFeedPriceField, fld::kFeedFixedField, fld::kFeedLowerLimitField, fld::kFeedUpperLimitField,
                fld::kFeedSavedSolutionField, fld::kInraFeedCodeField, fld::kFeedManualSolutionField, fld::kFeedInStockField},
               [&](long rec) {
                 const auto i = static_cast<std::size_t>(rec);
                 const Row& row = work_.feedEntry[i];
                 const std::string key = i < work_.feedNames.size() ? work_.feedNames[i] : "";
                 const std::string what = "Feed ingredient " + inQuotes(cell(row, feedCell::NAME));
                 std::string name = cell(row, feedCell::NAME);
                 if (inra) {
                   // Cell 1 is the code, "-" and the name; the code is the feed's key.
                   if (name.rfind(key + "-", 0) == 0) {
                     name = name.substr(key.size() + 1);
                   } else if (const auto dash = name.find('-'); dash != std::string::npos) {
                     name = name.substr(dash + 1);
                   }
                   // The key, not the cell text, goes into the INRA code field.
                   put(rec, fld::kInraFeedCodeField, key, what);
                 } else {
                   // A stale INRA code would turn the file into an INRA problem when read.
                   put(rec, fld::kInraFeedCodeField, "", what);
                 }
                 put(rec, fld::kFeedNameField, name, what);
                 put(rec, fld::kFeedPriceField, cell(row, feedCell::PRICE), what);
                 put(rec, fld::kFeedFixedField, cell(row, feedCell::FIXED), what);
                 put(rec, fld::kFeedLowerLimitField, cell(row, feedCell::LOWER), what);
                 put(rec, fld::kFeedUpperLimitField, cell(row, feedCell::UPPER), what);
                 // The saved solution: the new one after a solve, else the one loaded with
                 // this row (it travels with the row when rows move).
                 put(rec, fld::kFeedSavedSolutionField, cell(row, solved ? feedCell::SOLUTION : feedCell::SAVED), what);
                 put(rec, fld::kFeedManualSolutionField, cell(row, feedCell::AVAILABLE), what);
                 // A feed without an in-stock entry is written as in stock.
                 image_.putLogical(rec, fld::kFeedInStockField,
                                   i < work_.feedInStock.size() ? bool(work_.feedInStock[i]) : true);
               });
  // Cleared on the working copy even when a put failed; a failed build reports through
  // succeeded().
  work_.feedChanged = work_.feedListChanged = false;
}

void ProblemWriter::writeManualFeedAmounts() {
  // Each amount goes to the record with the same index as its feed; the message names the feed, or
  // its 1-based position when no name exists at that index.
  writeSection(work_.manualFeedAmounts.size(), {fld::kFeedManualAmountField}, [&](long rec) {
    const auto i = static_cast<std::size_t>(rec);
    put(rec, fld::kFeedManualAmountField, work_.manualFeedAmounts[i],
        "Manual amount of feed ingredient " +
            inQuotes(i < work_.feedNames.size() ? work_.feedNames[i] : std::to_string(rec + 1)));
  });
  work_.feedAmountChanged = false;
}

void ProblemWriter::writeList(const std::vector<Row>& rows, const ListSection& section,
                           const std::function<std::string(const Row&)>& describe) {
  const bool solved = work_.solutionCount > 0;
  // section.fields() names the fields blanked in later records; section.cells maps each row cell
  // to its field, and the saved-solution field is written separately below.
  writeSection(rows.size(), section.fields(), [&](long rec) {
    const Row& row = rows[static_cast<std::size_t>(rec)];
    const std::string what = describe(row);
    for (const auto& c : section.cells) put(rec, c.field, cell(row, c.cell), what);
    // The saved solution: the new one after a solve, else the one loaded with this row.
    put(rec, section.savedField, cell(row, solved ? section.solutionCell : section.savedCell),
        what);
  });
}

void ProblemWriter::writeNutrientEntry() {
  writeList(work_.nutrientEntry, nutrientSection(),
            [](const Row& r) { return "Nutrient " + inQuotes(cell(r, nutrientCell::NAME)); });
  work_.nutrientChanged = false;
}

void ProblemWriter::writeRatioEntry() {
  writeList(work_.ratioEntry, ratioSection(), [](const Row& r) {
    return "Nutrient ratio " + inQuotes(cell(r, ratioCell::NUMERATOR)) + "/" +
           inQuotes(cell(r, ratioCell::DENOMINATOR));
  });
  work_.ratioChanged = false;
}

void ProblemWriter::writeGroupEntry() {
  writeList(work_.groupEntry, groupSection(),
            [](const Row& r) { return "Feed group " + inQuotes(cell(r, grp::NAME)); });
  // groupChanged is cleared by the column writer, which stores the membership matrix.
}

std::vector<std::string> ProblemWriter::checkedItems(std::vector<std::string> items, bool numeric,
                                                  const std::string& what) {
  // Items are returned even when one is refused, so the caller can go on building; only error_
  // records the refusal.
  for (auto& item : items) {
    if (numeric) {
      // Example: "1,5" becomes "1.5"; numeric items are never refused here.
      std::replace(item.begin(), item.end(), ',', '.');
    } else if (!isSafeItem(item)) {
      fail(what + " holds a comma, which the problem file cannot store: " + inQuotes(item) +
           ". Remove the comma and save again.");
    }
  }
  return items;
}

std::string ProblemWriter::columnText(const std::vector<std::string>& items, const std::string& what,
                                   const std::string& hint) {
  std::string text = joinItems(items);
  // The text is returned even when it is too long; only error_ marks the refusal.
  if (rt::Len(text) > kColumnWidth) {
    fail(what + " needs " + std::to_string(rt::Len(text)) +
         " characters; the problem file holds at most " + std::to_string(kColumnWidth) + ". " +
         hint);
  }
  return text;
}

void ProblemWriter::ensureDefaultParameters() {
  // An existing list, even a short one, is kept; writeMatrixColumn pads it to six items later.
  if (!work_.parameterItems.empty()) return;
  work_.parameterItems = defaultParameters();
  // The flag is set so the added defaults count as a change; writeMatrixColumn clears it again.
  work_.parametersChanged = true;
}

void ProblemWriter::matrixRows(const std::vector<Cells>& rows, const std::vector<std::string>& names,
                            const std::string& what, std::vector<std::string>& texts) {
  if (rows.empty()) return;
  const std::size_t cells = rows.front().size();  // as many cells as the first row has
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Cells row = rows[i];
    // Every later row is padded or cut to that count, so all rows of one matrix have the same
    // number of items.
    row.resize(cells);
    // Messages name the row by its nutrient or group name, or by its 1-based position when names
    // is shorter.
    const std::string rowWhat =
        what + inQuotes(i < names.size() ? names[i] : std::to_string(i + 1));
    // Rows are checked as numbers, so decimal commas turn into points before the length check
    // against kColumnWidth.
    texts.push_back(columnText(checkedItems(std::move(row), true, rowWhat), rowWhat,
                               "At most " + std::to_string(kMaxFeeds) + " feed ingredients fit."));
  }
}

void ProblemWriter::writeMatrixColumn() {
  // Record texts go into the matrix field in this order: active-matrix rows, the parameter marker,
  // the parameter record, the group marker, the membership rows, then (standard system only) the
  // requirement-block records.
  std::vector<std::string> texts;
  // Active matrix: one row per nutrient.
  matrixRows(work_.activeMatrix, work_.nutrientNames, "The active-matrix row of nutrient ", texts);
  texts.emplace_back(kPrmMarker);

  // Parameter record.
  ensureDefaultParameters();
  auto& prms = work_.parameterItems;
  // A list shorter than six items is filled from the defaults at the missing positions, e.g. a
  // four-item list gains the two blank number fields.
  for (std::size_t i = prms.size(); i < 6; ++i) prms.push_back(defaultParameters()[i]);
  // A nonzero solve cost or solution total replaces item 4 or 5 with a number of kNumberWidth
  // characters and 3 decimals; zero keeps what the problem held.
  if (work_.solveCost != 0) prms[4] = rt::Str(work_.solveCost, kNumberWidth, 3);
  if (work_.activeSolutionTotal != 0) prms[5] = rt::Str(work_.activeSolutionTotal, kNumberWidth, 3);
  // Item order of the record: kind, animals, currency, weight unit, cost, total, entry mode ("1"
  // air-dry, "2" otherwise), nutrient system number, the NRC beef NE value with 4 decimals, then
  // each animal-description line.
  std::vector<std::string> items = checkedItems({prms[0]}, false, "The problem kind");
  for (auto& part : {checkedItems({prms[1]}, true, "The number of animals"),
                     checkedItems({prms[2], prms[3]}, false, "The currency or weight unit"),
                     checkedItems({prms[4], prms[5]}, true, "The saved cost or total"),
                     std::vector<std::string>{work_.entryMode == kAirDry ? "1" : "2",
                                              std::to_string(work_.nutrientSystem),
                                              rt::Str(work_.nrcBeefNe, kNumberWidth, 4)},
                     checkedItems(work_.animalDescriptionLines, false, "An animal-description line")}) {
    items.insert(items.end(), part.begin(), part.end());
  }
  const std::string params = columnText(items, "The parameter record with the animal description",
                                        "Shorten the animal description.");
  texts.push_back(params);
  texts.emplace_back(kGroupMarker);

  // Group-membership matrix: one row per group.
  matrixRows(work_.groupMembership, work_.groupNames, "The membership row of feed group ", texts);

  // Animal-requirement block (standard system only).
  if (work_.nutrientSystem != kInraSystem) {
    // These lists are only checked for commas; the returned items are dropped, and the records
    // written come from nrcBlockRecords.
    for (const auto* list : animalBlockLists(work_)) {
      checkedItems(*list, false, "A remembered input of the requirement model " + work_.modelTag);
    }
    for (auto& text : nrcBlockRecords(work_)) {
      // An overlong block record is still appended after the refusal; the refusal in error_
      // decides the outcome.
      if (rt::Len(text) > kColumnWidth) {
        fail("The remembered inputs of the requirement model " + work_.modelTag +
             " need more than " + std::to_string(kColumnWidth) + " characters.");
      }
      texts.push_back(std::move(text));
    }
  }

  // The matrix field is written with image_.put directly because the texts were length-checked
  // already; each record past the last text gets an empty matrix field, so a shorter column leaves
  // no old rows behind.
  if (image_.count() == 0) image_.appendBlank();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (static_cast<long>(i) >= image_.count()) image_.appendBlank();
    image_.put(static_cast<long>(i), fld::kFeedNutrientMatrixField, texts[i]);
  }
  for (long rec = static_cast<long>(texts.size()); rec < image_.count(); ++rec) {
    image_.put(rec, fld::kFeedNutrientMatrixField, "");
  }
  // Every flag that led build here is cleared, including groupChanged, which writeGroupEntry
  // leaves set.
  work_.matChanged = work_.groupChanged = work_.parametersChanged = work_.animalBlockChanged = work_.entryModeChanged = false;
}

}  // namespace vexa::problem
