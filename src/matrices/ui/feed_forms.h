#pragma once
// The feed forms of the matrix editor, installed into its hand-over (setFeedForms): for each
// of the four matrices the new-feed and the selected-feed form.
namespace vexa::matrices {

void installFeedForms();

}  // namespace vexa::matrices
