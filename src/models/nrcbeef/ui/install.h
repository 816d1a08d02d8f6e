#pragma once
// Installs the NRC-2000 beef requirement estimate: the windows of its type dialog, its tab
// dialog and the live-weight estimate for prompter().runModal, and the estimate as the
// requirement model of its kind (RequirementModelKind::NrcBeef2000), which the nutrient
// windows run in mode 1 and the main window's NRC report commands in mode 2. App start-up
// calls it once.
namespace vexa::nrcbeef {

void installNrcBeefModel();

}  // namespace vexa::nrcbeef
