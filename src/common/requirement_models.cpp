/*
 * Keeps one map, for the whole process, from a model kind to its run function; the map is built on
 * first use. Installing an empty function removes the kind, and a lookup returns a pointer into
 * the map, or nullptr.
 */
#include "common/requirement_models.h"

#include <map>

namespace vexa {

namespace {
std::map<RequirementModelKind, RequirementModelRun>& models() {
  static std::map<RequirementModelKind, RequirementModelRun> installed;
  return installed;
}
}  // namespace

void installRequirementModel(RequirementModelKind kind, RequirementModelRun run) {
  if (run) {
    models()[kind] = std::move(run);
  } else {
    models().erase(kind);
  }
}

const RequirementModelRun* requirementModel(RequirementModelKind kind) {
  auto it = models().find(kind);
  return it == models().end() ? nullptr : &it->second;
}

}  // namespace vexa
