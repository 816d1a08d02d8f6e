#include "problem/file_conversion.h"

#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/problem_writer.h"

namespace vexa::problem {

void closeProblemFile() {
  ActiveProblem& p = activeProblem();
  if (!p.problemFileServer) return;
  p.problemFileServer->close();
  p.problemFileServer.reset();
}

bool convertOldFileOnOpen(const std::filesystem::path& file) {
  closeProblemFile();
  return convertOldProblemFile(file);
}

}  // namespace vexa::problem
