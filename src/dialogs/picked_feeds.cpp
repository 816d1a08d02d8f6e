/*
 * Adds feeds from the open reference matrix to the active problem, and loads library records into
 * the sample ration. FeedAdding runs over the chosen record numbers: it gives the problem a matrix
 * when it has none, appends each new feed as a column and fills every nutrient row from the
 * matching matrix field, asking the user through askNameMatch when no field matches.
 * addFeedsToActiveMatrix copies the problem first and restores the copy when the user cancels. The
 * ration helpers match ration rows to library records by code, keep only the rows found and report
 * the rest.
 */
#include "dialogs/picked_feeds.h"

#include <algorithm>

#include "common/data_servers.h"
#include "common/nutrient_names.h"
#include "dialogs/name_match.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "problem/sample_library.h"
#include "problem/units.h"

namespace vexa::dialogs {

using problem::ActiveProblem;
using problem::activeProblem;

namespace {

// The empty cell of number width, used for every blank matrix and entry cell.
const std::string kBlank(problem::kNumberWidth, ' ');

// The steps of one run over the open matrix.
class FeedAdding {
 public:
  // Binds to the reference matrix; addFeedsToActiveMatrix checks that it is open before building
  // this.
  FeedAdding(FeedProfile profile, ActiveProblem& p) : profile_(profile), p_(p), matrix_(*problem::referenceMatrixServer) {
    // The nutrient columns of the matrix: the fields from the dry-matter column on.
    const auto& fields = matrix_.table().fields();
    // The start is clamped so that a table with fewer fields than the offset yields no columns.
    for (std::size_t i = std::min<std::size_t>(problem::nutrientDefinitionOffset, fields.size()); i < fields.size(); ++i) {
      columns_.push_back(fields[i].name);
    }
  }

  bool run(const std::vector<long>& recNos) {
    startMatrix();
    for (long rec : recNos) {
      // Record numbers outside 1 to recCount, or whose goTo fails, are skipped without stopping
      // the run.
      if (rec < 1 || rec > matrix_.table().recCount() || !matrix_.table().goTo(rec)) continue;
      // A cancel in the matching dialog ends the run at once; the caller then restores the
      // problem.
      if (!addCurrentRecord()) return false;
    }
    // The flags are set even when every record was skipped or already present.
    p_.feedChanged = true;
    p_.matChanged = true;
    return true;
  }

 private:
  // A problem without an active matrix gets one row per nutrient; a problem without nutrients
  // first gets "DMI" and "DM". Rows made here carry a cell for every feed already present.
  void startMatrix() {
    // An existing matrix is kept; its rows are widened one feed at a time later.
    if (!p_.activeMatrix.empty()) return;
    if (p_.nutrientNames.empty()) {
      p_.nutrientNames = {"DMI", "DM"};
      p_.nutrientUnits = {kDmiUnit, "%"};
      p_.nutrientEntry = {newNutrientRow("DMI", kDmiUnit), newNutrientRow("DM", "%")};
      // The file written afterwards must hold the nutrients its matrix rows belong to.
      p_.nutrientChanged = true;
    }
    const std::size_t feeds = p_.feedNames.size();
    for (const std::string& name : p_.nutrientNames) {
      // The DMI row starts with the profile's DMI cell for each feed already present, so two feeds
      // give two such cells; all other rows start blank.
      p_.activeMatrix.emplace_back(feeds, rt::sameKey(name, "DMI") ? dmiOf() : kBlank);
    }
  }

  std::string dmiOf() const { return profile_ == FeedProfile::Inra ? inraDmiCell() : dmiCell(); }

  // The column of a nutrient: of its name, else of the other spelling of the same vitamin (a
  // "VIT-A" row takes the "VITA" column, as the requirement hand-over does).
  int columnOf(const std::string& nutrient) const {
    // An exact key match wins before the vitamin-spelling fallback is tried.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (rt::sameKey(columns_[i], nutrient)) return static_cast<int>(i);
    }
    const std::string name = rt::Upper(rt::AllTrim(nutrient));
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (sameNutrient(rt::Upper(columns_[i]), name)) return static_cast<int>(i);
    }
    // -1 means no column; addCurrentRecord then tries DMI and then asks the user.
    return -1;
  }

  std::string unitOf(std::size_t row) const {
    // The unit cell of the nutrient entry comes first, then nutrientUnits, else an empty unit.
    if (row < p_.nutrientEntry.size() && p_.nutrientEntry[row].size() > problem::nutrientCell::UNIT) return p_.nutrientEntry[row][problem::nutrientCell::UNIT];
    return row < p_.nutrientUnits.size() ? p_.nutrientUnits[row] : std::string();
  }

  // The value of matrix column `column` of the current record for nutrient row `row`.
  std::string valueOf(const std::string& column, std::size_t row) const {
    // INRA values are taken as stored; the others are read in the nutrient row's unit.
    if (profile_ == FeedProfile::Inra) return matrix_.readField(column).value_or(std::string());
    return problem::readReferenceValueInUnit(column, unitOf(row), "Y");
  }

  bool addCurrentRecord() {
    const std::string name = rt::AllTrim(matrix_.readField("YM_ADI").value_or(""));
    const std::string price = matrix_.readField("FIATI").value_or("");
    // Non-INRA feeds are keyed by their trimmed name and labelled with it padded to
    // kFeedNameWidth; INRA feeds are keyed by their code and labelled "code-name".
    std::string key = name;
    std::string label = rt::PadR(name, problem::kFeedNameWidth);
    if (profile_ == FeedProfile::Inra) {
      key = rt::AllTrim(matrix_.readField("INR_FKOD").value_or(""));
      label = rt::PadR(key + "-" + name, problem::kInraFeedNameWidth);
    }
    // Duplicate keys are passed over, whether they come from the problem or from earlier in this
    // same run, since each key is pushed to feedNames.
    if (p_.findFeed(key) >= 0) return true;  // already in the problem: passed over

    problem::Row row(problem::feedCell::CELLS, kBlank);
    row[problem::feedCell::NAME] = label;
    row[problem::feedCell::PRICE] = price;
    p_.feedNames.push_back(key);
    p_.feedEntry.push_back(std::move(row));
    // The new feed's column in each matrix row: with three feeds before it, col is 3.
    const std::size_t col = p_.feedNames.size() - 1;

    // r advances only at the end of the body, so after a Skip the row that moves into place is not
    // stepped over.
    for (std::size_t r = 0; r < p_.activeMatrix.size();) {
      // Short rows are padded with blanks up to the new column, then the new cell is cleared.
      p_.activeMatrix[r].resize(col + 1, kBlank);
      p_.activeMatrix[r][col] = kBlank;
      const std::string nutrient = r < p_.nutrientNames.size() ? p_.nutrientNames[r] : std::string();
      const int c = columnOf(nutrient);
      if (c >= 0) {
        p_.activeMatrix[r][col] = valueOf(columns_[static_cast<std::size_t>(c)], r);
      } else if (rt::sameKey(nutrient, "DMI")) {
        p_.activeMatrix[r][col] = dmiOf();
      } else {
        const int answer = askNutrientMatch(nutrient, col, r);
        // Cancel fails the run and leaves the partial changes for the caller to undo.
        if (answer == 0) return false;
        if (answer == 2) continue;  // the row is gone; the next nutrient now stands here
      }
      ++r;
    }
    return true;
  }

  // A nutrient without a matrix column, put to the user; the list offers only the columns that
  // no nutrient of the problem has already.
  int askNutrientMatch(const std::string& nutrient, std::size_t col, std::size_t row) {
    // On result 1, selected is taken as an index into columns_.
    const problem::MatchAnswer answer =
        problem::askMatchAmongFree(askNameMatch, "Matching Dialog", nutrient, columns_, p_.nutrientNames);
    if (answer.result == 1) {
      const std::string& chosen = columns_[static_cast<std::size_t>(answer.selected)];
      // The nutrient takes the matched column's name in the name list, its entry row and the
      // ratios, so later records find the column directly.
      p_.nutrientNames[row] = chosen;
      if (row < p_.nutrientEntry.size() && !p_.nutrientEntry[row].empty()) {
        p_.nutrientEntry[row][problem::nutrientCell::NAME] = rt::PadR(chosen, problem::kNutrientNameWidth);
      }
      p_.nutrientChanged = true;
      renameNutrientInRatios(nutrient, chosen);
      // Only this feed's cell is filled here; feeds added earlier keep their cells.
      p_.activeMatrix[row][col] = valueOf(chosen, row);
      p_.matChanged = true;
    } else if (answer.result == 2) {
      // Skip drops the nutrient from the problem; the loop then stays at the same row index.
      p_.removeNutrientAt(static_cast<int>(row));
      p_.deleteRatiosOfNutrient(nutrient);  // its ratios go with it
    }
    return answer.result;
  }

  // Ratios that named the nutrient take its new name, numerator and denominator each.
  void renameNutrientInRatios(const std::string& from, const std::string& to) {
    for (problem::Row& ratio : p_.ratioEntry) {
      for (int cell : {problem::ratioCell::NUMERATOR, problem::ratioCell::DENOMINATOR}) {
        // The size check leaves ratio rows too short for the cell untouched.
        if (static_cast<int>(ratio.size()) > cell && rt::sameKey(ratio[static_cast<std::size_t>(cell)], from)) {
          ratio[static_cast<std::size_t>(cell)] = rt::PadR(to, problem::kNutrientNameWidth);
          p_.ratioChanged = true;
        }
      }
    }
  }

  FeedProfile profile_;
  ActiveProblem& p_;
  EncipheredTableServer& matrix_;
  std::vector<std::string> columns_;
};

}  // namespace

// 1.0000 centred in a number-width cell; the INRA form below carries two decimals.
std::string dmiCell() { return rt::PadC("1.0000", problem::kNumberWidth); }
std::string inraDmiCell() { return rt::PadC("1.00", problem::kNumberWidth); }

std::vector<std::string> newNutrientRow(const std::string& name, const std::string& unit) {
  // Every cell starts blank; only the name and the unit are filled, each padded to its width.
  problem::Row row(problem::nutrientCell::CELLS, kBlank);
  row[problem::nutrientCell::NAME] = rt::PadR(name, problem::kNutrientNameWidth);
  row[problem::nutrientCell::UNIT] = rt::PadR(unit, problem::kNumberWidth);
  return row;
}

bool addFeedsToActiveMatrix(FeedProfile profile, const std::vector<long>& recNos) {
  if (!problem::referenceMatrixServer || !problem::referenceMatrixServer->isOpen()) return false;
  ActiveProblem& p = activeProblem();
  // A full copy of the problem, so a cancelled run can be undone wholesale.
  const ActiveProblem before = p;
  FeedAdding adding(profile, p);
  if (adding.run(recNos)) return true;
  // Cancelled: nothing of this run stays behind.
  p = before;
  return false;
}

void addFeedsToSampleRation(const std::vector<long>& recNos) {
  // Without an open library nothing changes, not even the field list.
  if (!problem::referenceMatrixServer || !problem::referenceMatrixServer->isOpen()) return;
  EncipheredTableServer& library = *problem::referenceMatrixServer;
  dbf::Table& t = library.table();
  const auto& fields = t.fields();
  // The field names are replaced on each call, while rows are appended to sampleFeedMat.
  problem::sampleFeedMatFields.clear();
  for (const dbf::Field& f : fields) problem::sampleFeedMatFields.push_back(f.name);
  for (long rec : recNos) {
    if (rec < 1 || rec > t.recCount() || !t.goTo(rec)) continue;
    problem::sampleFeedMat.push_back(libraryRecordRow(library));
  }
}

ArrayRow libraryRecordRow(EncipheredTableServer& library) {
  dbf::Table& t = library.table();
  const auto& fields = t.fields();
  ArrayRow row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int pos = static_cast<int>(i) + 1;
    // Among the first five fields, non-numeric ones are kept as text and numeric ones are taken as
    // numbers from the table; from the sixth field on, every value is read as text and converted
    // with rt::Val.
    if (i < 5 && fields[i].type != dbf::FieldType::Numeric) {
      row.emplace_back(library.readField(pos).value_or(std::string()));
    } else if (i < 5) {
      row.emplace_back(t.getNumber(fields[i].name));
    } else {
      row.emplace_back(rt::Val(library.readField(pos).value_or(std::string())));
    }
  }
  return row;
}

RationLibraryMatch matchRationRows(EncipheredTableServer& library, const char* codeField,
                                   const char* nameField, std::vector<ArrayRow>& rows) {
  RationLibraryMatch match;
  // One record number per row, 0 until the row is matched.
  match.recNos.assign(rows.size(), 0);
  dbf::Table& t = library.table();
  std::size_t found = 0;
  // Scans the library once from the top and stops early once every row has been matched.
  for (t.goTop(); !t.eof() && found < rows.size(); t.skip()) {
    const double code = t.getNumber(codeField);
    std::optional<std::string> libraryName;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto* rowCode = std::get_if<double>(&rows[r][0]);
      // Rows whose first cell is not a number, whose code differs, or that are already matched are
      // passed over, so the first record with a code wins.
      if (!rowCode || *rowCode != code || match.recNos[r] != 0) continue;
      ++found;
      match.recNos[r] = t.recNo();
      // The library name is read once per record, and only when some row matches.
      if (!libraryName) libraryName = library.readField(nameField).value_or(std::string());
      auto* name = std::get_if<std::string>(&rows[r][1]);
      // Names are compared on their first 20 characters; a difference replaces the row's name by
      // the library's name padded to 35, and sets renamed.
      if (name && rt::Left(*name, 20) != rt::Left(*libraryName, 20)) {
        *name = rt::PadR(*libraryName, 35);
        match.renamed = true;
      }
    }
  }
  return match;
}

std::vector<std::string> keepMatchedRows(const RationLibraryMatch& match,
                                         std::vector<ArrayRow>& rows) {
  std::vector<ArrayRow> kept;
  std::vector<long> recNos;
  std::vector<std::string> left;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Unmatched rows, and rows beyond the match list, are dropped and reported by trimmed name,
    // empty when the name cell is not text.
    if (r >= match.recNos.size() || match.recNos[r] == 0) {
      const auto* name = std::get_if<std::string>(&rows[r][1]);
      left.push_back(name ? rt::AllTrim(*name) : std::string());
      continue;
    }
    kept.push_back(rows[r]);
    recNos.push_back(match.recNos[r]);
  }
  // sampleFeedMat is rebuilt from the kept records only, in row order.
  problem::sampleFeedMat.clear();
  addFeedsToSampleRation(recNos);
  rows = std::move(kept);
  return left;
}

void tellFeedsNotInLibrary(const std::vector<std::string>& missing, const std::string& libraryFile) {
  // With nothing to report no message is shown.
  if (missing.empty()) return;
  std::string list;
  for (const std::string& m : missing) list += "\n" + m;
  infoBox("These feed ingredients are no longer in the " + libraryFile +
              " feed library and were left out of the ration:" + list +
              "\n\nThe ration file keeps them unless the ration is saved.",
          "Warning...");
}

std::string recordNumberText(long recNo) {
  std::string text = std::to_string(recNo);
  // Right-aligned in three characters; longer numbers stay whole, so 5 gives two spaces then 5,
  // and 1234 stays 1234.
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

}  // namespace vexa::dialogs
