#pragma once
// Installs the NRC-1989 requirement estimate: the windows of its cattle type dialog and its
// three input dialogs for prompter().runModal, and the estimate as the requirement model of
// its kind (RequirementModelKind::NrcDairy1989), which the nutrient windows run in mode 1 and
// the main window's NRC report commands in mode 2. App start-up calls it once.
namespace vexa::nrc1989 {

void installNrc1989Model();

}  // namespace vexa::nrc1989
