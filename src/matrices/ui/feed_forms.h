#pragma once
// The feed forms of the matrix editor, installed into its hand-over (setFeedForms): for each
// matrix kind whose forms are built, the new-feed and the selected-feed form. A kind without
// forms keeps the notice that the command is not available.
namespace vexa::matrices {

void installFeedForms();

}  // namespace vexa::matrices
