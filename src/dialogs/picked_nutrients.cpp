#include "dialogs/picked_nutrients.h"

#include <algorithm>
#include <unordered_map>

#include "common/data_servers.h"
#include "dialogs/name_match.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "problem/units.h"

namespace vexa::dialogs {

using problem::ActiveProblem;

namespace {

const std::string kBlank(problem::kNumberWidth, ' ');

class NutrientAdding {
 public:
  NutrientAdding(const NutrientSource& source, ActiveProblem& p)
      : s_(source), p_(p), matrix_(*problem::referenceMatrixServer) {
    for (std::size_t i = 0; i < s_.feedKeys.size() && i < s_.feedRecords.size(); ++i) {
      recordOf_.emplace(rt::keyFold(s_.feedKeys[i]), s_.feedRecords[i]);  // the first of a key wins
    }
  }

  bool run(std::vector<int> selected) {
    const std::size_t feeds = p_.feedNames.size();
    if (p_.activeMatrix.empty() && p_.nutrientNames.empty()) {
      // A problem without nutrients starts with "DMI" and then "DM".
      p_.nutrientNames = {"DMI"};
      p_.nutrientUnits = {kDmiUnit};
      p_.nutrientEntry = {newNutrientRow("DMI", kDmiUnit)};
      p_.activeMatrix = {problem::Cells(feeds, dmiCell())};
      if (feeds > 0) {
        p_.nutrientNames.push_back("DM");
        p_.nutrientUnits.push_back("%");
        p_.nutrientEntry.push_back(newNutrientRow("DM", "%"));
        p_.activeMatrix.emplace_back(feeds, kBlank);
        if (!fillRow("DM", "%", p_.activeMatrix.size() - 1)) return false;
      } else {
        // Without feeds "DM" is added by the loop below, right after "DMI".
        const auto dm = std::find_if(s_.names.begin(), s_.names.end(),
                                     [](const std::string& n) { return rt::sameKey(n, "DM"); });
        if (dm != s_.names.end()) {
          const int pos = static_cast<int>(dm - s_.names.begin()) + 1;
          if (std::find(selected.begin(), selected.end(), pos) == selected.end()) selected.insert(selected.begin(), pos);
        }
      }
    }
    // Nutrients without a matrix row (a problem whose feeds were never given values) get one.
    while (p_.activeMatrix.size() < p_.nutrientNames.size()) p_.activeMatrix.emplace_back(p_.feedNames.size(), kBlank);

    for (int pos : selected) {
      if (pos < 1 || pos > static_cast<int>(s_.names.size())) continue;
      const std::string& name = s_.names[static_cast<std::size_t>(pos - 1)];
      if (p_.findNutrient(name) >= 0) continue;  // already in the problem
      const std::string defUnit = pos <= static_cast<int>(s_.units.size()) ? s_.units[static_cast<std::size_t>(pos - 1)] : "";
      std::string problemUnit = rt::AllTrim(defUnit);
      // The grid sets the nutrient's daily need against the ration: its unit is per day.
      std::string shownUnit = problem::perDayUnit(problemUnit);
      if (s_.profile == FeedProfile::Standard) {
        problemUnit = problem::getNutrientUnit(name, defUnit);
        shownUnit = problem::unitSpecial(problemUnit);
      }
      p_.nutrientNames.push_back(name);
      p_.nutrientUnits.push_back(shownUnit);
      p_.nutrientEntry.push_back(newNutrientRow(name, shownUnit));
      p_.activeMatrix.emplace_back(p_.feedNames.size(), kBlank);
      if (!fillRow(name, problemUnit, p_.activeMatrix.size() - 1)) return false;
    }
    p_.nutrientChanged = true;
    p_.matChanged = true;
    return true;
  }

 private:
  std::string valueOf(const std::string& name, const std::string& unit) const {
    if (s_.profile == FeedProfile::Inra) return matrix_.readField(name).value_or(std::string());
    return problem::readReferenceValueInUnit(name, unit, "B");
  }

  // One value per feed into matrix row `row`; false after Cancel.
  bool fillRow(const std::string& name, const std::string& unit, std::size_t row) {
    for (std::size_t i = 0; i < p_.feedNames.size();) {
      const auto found = recordOf_.find(rt::keyFold(p_.feedNames[i]));
      if (found != recordOf_.end() && matrix_.table().goTo(found->second)) {
        p_.activeMatrix[row][i] = valueOf(name, unit);
      } else {
        const int answer = askFeedMatch(name, row, i, unit);
        if (answer == 0) return false;
        if (answer == 2) continue;  // the feed is gone; the next one now stands here
      }
      ++i;
    }
    return true;
  }

  // A feed of the problem that the matrix lacks, put to the user; the list offers only the feeds
  // the problem does not hold already.
  int askFeedMatch(const std::string& name, std::size_t row, std::size_t feed, const std::string& unit) {
    const problem::MatchAnswer answer = problem::askMatchAmongFree(
        askNameMatch, "Matching Dialog", p_.feedNames[feed], s_.feedKeys, p_.feedNames);
    if (answer.result == 1) {
      const auto chosen = static_cast<std::size_t>(answer.selected);
      matrix_.table().goTo(s_.feedRecords[chosen]);
      problem::Row& feedRow = p_.feedEntry[feed];
      if (s_.profile == FeedProfile::Inra) {
        const std::string code = rt::AllTrim(matrix_.readField("INR_FKOD").value_or(""));
        p_.feedNames[feed] = code;
        const std::string label = code + "-" + rt::AllTrim(matrix_.readField("YM_ADI").value_or(""));
        if (!feedRow.empty()) feedRow[problem::feedCell::NAME] = rt::PadR(label, problem::kInraFeedNameWidth);
      } else {
        p_.feedNames[feed] = s_.feedKeys[chosen];
        if (!feedRow.empty()) feedRow[problem::feedCell::NAME] = rt::PadR(s_.feedKeys[chosen], problem::kFeedNameWidth);
      }
      p_.feedChanged = true;
      p_.activeMatrix[row][feed] = valueOf(name, unit);
      p_.matChanged = true;
    } else if (answer.result == 2) {
      // The grid-order flags are kept as long as the feed list; the dropped feed's entry goes.
      if (p_.feedInStockByGridRow.size() == p_.feedNames.size()) p_.feedInStockByGridRow.erase(p_.feedInStockByGridRow.begin() + static_cast<long>(feed));
      p_.removeFeedAt(static_cast<int>(feed));
    }
    return answer.result;
  }

  const NutrientSource& s_;
  ActiveProblem& p_;
  EncipheredTableServer& matrix_;
  std::unordered_map<std::string, long> recordOf_;
};

}  // namespace

bool addNutrientsToProblem(const NutrientSource& source, std::vector<int> selected) {
  if (!problem::referenceMatrixServer || !problem::referenceMatrixServer->isOpen()) return false;
  ActiveProblem& p = problem::activeProblem();
  const ActiveProblem before = p;
  NutrientAdding adding(source, p);
  if (adding.run(std::move(selected))) return true;
  p = before;  // Cancel: nothing of this run stays behind
  return false;
}

}  // namespace vexa::dialogs
