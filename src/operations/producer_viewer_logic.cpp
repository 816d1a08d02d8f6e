/*
 * Builds the two columns of the producer and ration viewer: operationLines reads the current
 * operation's record, rationLines reads the ration register records of the open problem file, and
 * producerRationLines pairs them row by row under a line number. Each reader opens its own table
 * and closes its server before returning, after a DbfError too.
 */
#include "operations/producer_viewer_logic.h"

#include <algorithm>

#include "common/operation_state.h"
#include "operations/operations_table.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace vexa::operations {

std::vector<std::string> operationLines() {
  if (!problem::openOperationsTable()) return {};
  // Stays empty when nothing matches, so the nine labels still print with empty values.
  OperationRecord r;
  try {
    dbf::Table& t = problem::operationSrv->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.deleted() && rt::sameKey(t.getString("OPERCODE"), operation().currentOperationCode)) {
        r = readOperation(t);
        // Only the first matching record is used.
        break;
      }
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(problem::operationSrv);
  return {"Operation Code: " + r.code, "Producer: " + r.producer, "Adress-1: " + r.addressLine1,
          "Adress-2: " + r.addressLine2,    "Adress-3: " + r.addressLine3,  "Post Code: " + r.postCode,
          "GSM: " + r.phone,        "Fax: " + r.fax,      "E-Mail: " + r.email};
}

std::vector<std::string> rationLines(const std::filesystem::path& problemFile) {
  std::vector<std::string> lines;
  if (!problem::openRationRegister()) return lines;
  const std::string name = problemFile.filename().string();
  try {
    dbf::Table& t = problem::rationRegisterServer->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      // Only the file name is compared; the folder part of problemFile is dropped above.
      if (t.deleted() || rt::AllTrim(t.getString("FILENAME")) != name) continue;
      lines.push_back("Ration Code: " + rt::AllTrim(t.getString("RASCODE")));
      lines.push_back("Ration Name: " + rt::AllTrim(t.getString("RASNAME")));
      // Stored date text is converted to a date and back to display form.
      lines.push_back("Start Date: " + rt::DToC(rt::SToD(t.getString("STRTDATE"))));
      lines.push_back("Finish Date: " + rt::DToC(rt::SToD(t.getString("FINIDATE"))));
      lines.push_back("File Name: " + rt::AllTrim(t.getString("FILENAME")));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(problem::rationRegisterServer);
  return lines;
}

std::vector<ProducerRationLine> producerRationLines(const std::filesystem::path& problemFile) {
  const std::vector<std::string> left = operationLines();
  std::vector<std::string> right = rationLines(problemFile);
  // Example: nine operation lines and this one placeholder give nine rows, the ration column blank
  // in rows 2 to 9.
  if (right.empty()) right.emplace_back(kNoRationRecord);
  const std::string blank(kViewerColumnWidth, ' ');
  std::vector<ProducerRationLine> lines;
  for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
    // PadL to two places: 1 becomes " 1", while 10 keeps both digits.
    lines.push_back({rt::PadL(std::to_string(i + 1), 2), i < left.size() ? left[i] : blank,
                     i < right.size() ? right[i] : blank});
  }
  return lines;
}

}  // namespace vexa::operations
