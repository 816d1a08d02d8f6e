#pragma once
// The active matrix rebuilt from the reference matrix ("Ready Matrix" setting): when a problem
// is read, its matrix, its feed prices and its nutrient units are taken from the reference
// matrix of its nutrient system (the program's matrix for the standard system, the INRA-2018
// matrix for the INRA system). Feeds and nutrients the matrix does not know are put to the user
// through the reader's matching steps first.
namespace vexa::problem {

class ProblemReader;
struct ActiveProblem;

// Rebuilds `problem` (the problem being read). True when the rebuild is done or there was
// nothing to rebuild (no feed or no nutrient); false when a table cannot be opened (the opener
// has said why) or the user cancelled a matching dialog. On success the feed, nutrient and
// matrix sections are marked changed.
bool rebuildFromReferenceMatrix(ProblemReader& reader, ActiveProblem& problem);

// Makes the problem reader use rebuildFromReferenceMatrix under the "Ready Matrix" setting.
void installReadyMatrixRebuild();

}  // namespace vexa::problem
