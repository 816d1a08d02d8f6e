#pragma once
// ProblemWriter: the problem-file writer. It stores the sections of the active problem whose
// changed flags are set and keeps the file's other sections as they are.
//
// The whole next content of the file is built in memory and checked first: a value that does
// not fit its field, a matrix row, group row or parameter record longer than the matrix column
// (1024 characters) or a free text holding a comma is refused with a message, and nothing is
// written. The new table is then written beside the old file and moved over it, so a save that
// fails half-way leaves the previous file readable. Flags are cleared only after success.
#include <filesystem>
#include <functional>
#include <string>

#include "problem/active_problem.h"
#include "problem/problem_layout.h"
#include "common/record_image.h"

namespace vexa::problem {

class ProblemWriter {
 public:
  // Saves the active problem into its open file (activeProblem().problemFileServer). On failure a
  // message names the file and the active problem keeps its changed flags.
  ProblemWriter();
  // Builds the next content of a file from `problem` and the file's present content `image`;
  // touches neither the disk nor `problem`. After success image() is the content to store and
  // problemAfter() the problem with its flags cleared and its parameters completed.
  ProblemWriter(const ActiveProblem& problem, RecordImage image);

  bool succeeded() const { return error_.empty(); }
  const std::string& errorText() const { return error_; }
  const RecordImage& image() const { return image_; }
  const ActiveProblem& problemAfter() const { return work_; }

  // Section writers, in the order the constructor runs them.
  void writeFeedEntry();
  void writeManualFeedAmounts();
  void writeNutrientEntry();
  void writeRatioEntry();
  void writeGroupEntry();
  void writeMatrixColumn();
  void ensureDefaultParameters();

  // Called after each record while the new table is written (tests fail a save on purpose).
  static void setWriteHook(std::function<void(long)> hook);

 private:
  void build();
  // Puts a value into record `rec`, refusing one that does not fit the field.
  void put(long rec, const char* field, const std::string& value, const std::string& what);
  // Writes `rows` values into the section's fields from record 1 on and blanks the section in
  // every later record; `fill` puts row i into record i.
  void writeSection(std::size_t rows, const std::vector<const char*>& fields,
                    const std::function<void(long)>& fill);
  // Writes the rows of a nutrient, ratio or group list.
  void writeList(const std::vector<Row>& rows, const ListSection& section,
                 const std::function<std::string(const Row&)>& describe);
  // The records of a matrix (active or group membership), one per row.
  void matrixRows(const std::vector<Cells>& rows, const std::vector<std::string>& names,
                  const std::string& what, std::vector<std::string>& texts);
  // Items of a list checked for the matrix column: numbers turn "," into ".", free texts with
  // a comma are refused.
  std::vector<std::string> checkedItems(std::vector<std::string> items, bool numeric,
                                        const std::string& what);
  // The item list of a record of the matrix column, refused when longer than the column.
  std::string columnText(const std::vector<std::string>& items, const std::string& what,
                         const std::string& hint);
  void fail(const std::string& text);

  ActiveProblem work_;
  RecordImage image_;
  std::string error_;
};

// Writes the active problem as it stands in memory, every section, into `target` in the layout
// `fields` (rvdLayoutFields or ovdLayoutFields); a file there is replaced only once the new
// one is complete. The open problem file is not touched. On success `written` is the problem
// as stored (its changed flags cleared, its parameters completed). On failure nothing was
// written and `error` holds the reason (a value the file cannot hold, or the system's reason).
bool writeProblemCopy(const std::filesystem::path& target, const std::vector<dbf::Field>& fields,
                      ActiveProblem& written, std::string& error);

// Converts a problem file of an earlier layout: it is read, written anew in the current
// layout (every section) and moved over the old file. False, with a message naming the file,
// when it cannot be read or written; the old file then stays as it was.
bool convertOldProblemFile(const std::filesystem::path& file);

}  // namespace vexa::problem
