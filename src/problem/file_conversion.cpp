/*
 * Holds the active problem's file handle together with an opening counter. Closing a file bumps
 * the counter, but moving the problem to a new handle does not, so problemOpening tells one
 * problem from another rather than one handle from another.
 */
#include "problem/file_conversion.h"

#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/problem_writer.h"

namespace vexa::problem {

namespace {

std::uint64_t& opening() {
  static std::uint64_t number = 0;
  return number;
}

void closeFileOnly() {
  ActiveProblem& p = activeProblem();
  if (!p.problemFileServer) return;
  p.problemFileServer->close();
  p.problemFileServer.reset();
}

}  // namespace

void closeProblemFile() {
  if (!activeProblem().problemFileServer) return;
  closeFileOnly();
  // Bumped only when a file was actually open.
  ++opening();
}

void moveProblemFile(std::shared_ptr<TableServer> server) {
  closeFileOnly();
  activeProblem().problemFileServer = std::move(server);
}

std::uint64_t problemOpening() { return opening(); }

bool convertOldFileOnOpen(const std::filesystem::path& file) {
  closeProblemFile();
  return convertOldProblemFile(file);
}

}  // namespace vexa::problem
