#include "matrices/library/starting_data.h"

#include <string>

#include "matrices/library/example_problems.h"
#include "matrices/library/starting_tables.h"
#include "operations/ration_register.h"
#include "operations/startup_checks.h"
#include "platform/prompt/prompter.h"
#include "platform/win/places.h"

namespace vexa::matrices::library {

void installStartingData() {
  operations::setStartingTableWriter(
      [](const std::filesystem::path& folder, problem::MatrixKind kind, bool definitions) {
        std::string error;
        const bool written =
            writeStartingTable(folder, kind, definitions ? TableRole::Definitions : TableRole::Matrix, &error);
        if (!written && !error.empty()) {
          const problem::MatrixInfo& info = problem::matrixInfo(kind);
          errorBox(std::string("The starting data of ") + (definitions ? info.definitionFile : info.matrixFile) +
                   " could not be written:\n" + error);
        }
        return written;
      });
  operations::setExampleFilesWriter([] {
    std::string error;
    writeExampleProblems(win::dataFolder(), &error);
    if (!error.empty()) errorBox("The example problem files could not be written:\n" + error);
  });
}

}  // namespace vexa::matrices::library
