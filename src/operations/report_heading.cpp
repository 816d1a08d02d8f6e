/*
 * Builds the heading lines of a solution report from two tables opened through the problem
 * openers. The operations table gives the current operation's contact lines, and the ration
 * register gives the records that name the problem file. The two lists are laid side by side, row
 * by row. Both tables are closed again before returning, whether reading succeeds or a table error
 * is caught.
 */
#include "operations/report_heading.h"

#include <algorithm>

#include "common/operation_state.h"
#include "operations/operations_table.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"

namespace fs = std::filesystem;

namespace vexa::operations {

using problem::rationRegisterServer;
using problem::operationSrv;

namespace {

// With the single blank between the columns, a heading line comes to 35 + 1 + 45 = 81 characters.
constexpr int kLeftWidth = 35;
constexpr int kRightWidth = 45;

// Stops at the first live record whose code matches the current operation; with no match the
// record stays default-constructed, and the nine labels come out with that record's values.
std::vector<std::string> operationLines(dbf::Table& t) {
  OperationRecord r;
  for (t.goTop(); !t.eof(); t.skip()) {
    if (!t.deleted() && sameOperationCode(rt::AllTrim(t.getString("OPERCODE")), operation().currentOperationCode)) {
      r = readOperation(t);
      break;
    }
  }
  return {"Operation Code: " + r.code, "Producer: " + r.producer, "Address-1: " + r.addressLine1,
          "Address-2: " + r.addressLine2,     "Address-3: " + r.addressLine3,  "Post code: " + r.postCode,
          "Tel: " + r.phone,        "Fax: " + r.fax,     "e-mail: " + r.email};
}

std::string dateText(const dbf::Table& t, const char* field) { return rt::DToC(rt::SToD(t.getString(field))); }

// Every live record naming the file adds six lines, so two such records give twelve; the file is
// matched by its trimmed name alone, so the folder plays no part.
std::vector<std::string> rationLines(dbf::Table& t, const std::string& fileName) {
  std::vector<std::string> lines;
  for (t.goTop(); !t.eof(); t.skip()) {
    if (t.deleted() || rt::AllTrim(t.getString("FILENAME")) != fileName) continue;
    lines.push_back("Ration code: " + rt::AllTrim(t.getString("RASCODE")));
    lines.push_back("Ration name: " + rt::AllTrim(t.getString("RASNAME")));
    lines.push_back("Database type: " + rt::AllTrim(t.getString("RASVTYPE")));
    lines.push_back("Start date: " + dateText(t, "STRTDATE"));
    lines.push_back("Finish date: " + dateText(t, "FINIDATE"));
    lines.push_back("File Name: " + rt::AllTrim(t.getString("FILENAME")));
  }
  if (lines.empty()) lines.push_back("Ration code: This ration has no record...");
  return lines;
}

}  // namespace

std::vector<std::string> reportHeading(const fs::path& problemFile) {
  std::vector<std::string> heading;
  if (!problem::openOperationsTable()) return heading;
  if (!problem::openRationRegister()) {
    problem::closeServer(operationSrv);
    return heading;
  }
  try {
    // The operations table is read and closed before the register is scanned.
    const std::vector<std::string> left = operationLines(operationSrv->table());
    problem::closeServer(operationSrv);
    const std::vector<std::string> right = rationLines(rationRegisterServer->table(), problemFile.filename().string());
    // Example: nine operation lines and six register lines give nine rows, and the last three have
    // a blank right column.
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i) {
      heading.push_back(rt::PadR(i < left.size() ? left[i] : "", kLeftWidth) + " " +
                        rt::PadR(i < right.size() ? right[i] : "", kRightWidth));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    heading.clear();
  }
  // These closes also cover the error path, where the operations table is still open if reading it
  // threw.
  problem::closeServer(operationSrv);
  problem::closeServer(rationRegisterServer);
  return heading;
}

std::vector<std::string> producerDetail() {
  const auto& server = problem::activeProblem().problemFileServer;
  if (!server) return {};
  return reportHeading(server->path());
}

}  // namespace vexa::operations
