#pragma once
// ProblemReader: the problem-file reader. It reads the open problem file into a fresh copy of
// the active problem and swaps that in only when the read succeeds, so a damaged or foreign
// file leaves the open problem as it was. It also carries the matching steps with which the
// rebuild from a reference matrix puts unknown feeds and nutrients to the user.
#include <functional>
#include <string>
#include <vector>

#include "problem/active_problem.h"
#include "problem/problem_layout.h"
#include "common/record_image.h"

namespace vexa {
class EncipheredTableServer;
}  // namespace vexa

namespace vexa::problem {

// Answer of the name-matching dialog: result 0 Cancel, 1 OK (selected = position in the list of
// choices as given), 2 Skip.
struct MatchAnswer {
  int result = 0;
  int selected = -1;
};
// Shows the name-matching dialog (caption, the missing name, the choices) and returns the
// user's answer. The window layer installs the real dialog.
using NameMatchDialog = std::function<MatchAnswer(
    const std::string& caption, const std::string& label, const std::vector<std::string>&)>;

// Asks `dialog` to match `name` among the `choices` whose key (`keys`, one per choice; the
// choices themselves when empty) the problem does not hold yet (`taken`: keys compared as keys,
// a vitamin's two spellings as one), so that no match makes two rows of one name. The answer's
// position is in `choices`.
MatchAnswer askMatchAmongFree(const NameMatchDialog& dialog, const std::string& caption,
                              const std::string& name, const std::vector<std::string>& choices,
                              const std::vector<std::string>& taken,
                              const std::vector<std::string>& keys = {});

class ProblemReader;
// The rebuild of the active matrix from the reference matrix ("Ready Matrix"). It works on the
// problem being read (not yet the active one) and returns false when no matrix was made.
using ReadyMatrixRebuild = std::function<bool(ProblemReader&, ActiveProblem&)>;

class ProblemReader {
 public:
  // Reads the open problem file (activeProblem().problemFileServer) into the active problem. A file
  // that cannot be read, or is not a problem file, is refused with a message naming it.
  ProblemReader();
  // Reads an image into `target` (shows nothing; the caller decides what to do with it). With
  // readyMatrix false the stored active matrix is read even under the "Ready Matrix" setting.
  ProblemReader(const RecordImage& image, ActiveProblem& target, bool readyMatrix = true);

  int readStatus = 1;           // 1 after a complete read, 0 when nothing was taken over
  std::string errorText;  // why a file was refused (empty otherwise)
  // What was left out of a read that still succeeded (empty otherwise); the reader of the open
  // file shows it with the file's name.
  std::string omissionNotice;

  // Section readers, in the order the constructor runs them.
  void readParameters();
  void takeParameterItems(const std::vector<std::string>& items);
  void readFeedEntry();
  void readNutrientEntry();
  void checkDryMatterRatio();
  void readRatioEntry();
  void readGroupEntry();
  bool readActiveMatrix();
  void readGroupMembership();

  // Matching steps of the rebuild from a reference matrix.
  void matchFeedsFromReferenceMatrix(EncipheredTableServer& refMatrix, std::vector<long>& recNos,
                    std::vector<std::string>& keys);
  void collectNutrientFieldNames(EncipheredTableServer& refMatrix, int descriptiveFields,
                     std::vector<std::string>& fields);
  int checkFeedKey(const std::vector<std::string>& refKeys, const std::string& key, int feed);
  int checkNutrientName(const std::vector<std::string>& refNames, const std::string& name,
                  int nutrient);
  const std::vector<std::string>& inraLabels() const { return inraLabels_; }

  static void setNameMatchDialog(NameMatchDialog dialog);
  static void setReadyMatrixRebuild(ReadyMatrixRebuild rebuild);

 private:
  void read();
  const std::string& value(long rec, const char* field) const { return image_->get(rec, field); }
  std::vector<std::string> column() const;
  // A nutrient, ratio or group row from record `rec`.
  Row listRow(long rec, const ListSection& section) const;

  const RecordImage* image_ = nullptr;
  ActiveProblem* p_ = nullptr;
  std::vector<std::string> inraLabels_;
  std::vector<int> removedFeeds_;  // feeds the matching step removed, in the order it did
  std::size_t bitMarker_ = 0;      // where the group-membership reader stopped
  bool readyMatrix_ = true;
};

}  // namespace vexa::problem
