#include "problem/file_conversion.h"

#include "problem/active_problem.h"
#include "problem/data_servers.h"
#include "problem/problem_writer.h"

namespace vexa::problem {

bool ESKIDDONUSTUR(const std::filesystem::path& file) {
  ActiveProblem& p = activeProblem();
  if (p.G_DATASRV) {
    p.G_DATASRV->close();
    p.G_DATASRV.reset();
  }
  return convertOldProblemFile(file);
}

}  // namespace vexa::problem
