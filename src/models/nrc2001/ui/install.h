#pragma once
// Installs the NRC-2001 requirement estimate: the window of its input dialog for
// prompter().runModal, and the estimate as the requirement model of its kind
// (RequirementModelKind::NrcDairy2001), which the nutrient windows run in mode 1 and the main
// window's NRC report commands in mode 2. App start-up calls it once.
namespace vexa::nrc2001 {

void installRequirementEstimate();

}  // namespace vexa::nrc2001
