/*
 * Connects the dialog windows to the rest of the program. It sets the matrix editor's chooser
 * hooks, a presenter for each dialog template name, the problem reader's name-matching hook and
 * the Qt prompter's notice window. Each presenter from windowOver shows its window only when the
 * ModalDialog it receives is of the expected state type.
 */
#include "dialogs/ui/install.h"

#include "dialogs/ui/chooser_dialogs.h"
#include "dialogs/ui/group_dialogs.h"
#include "dialogs/ui/name_match_dialog.h"
#include "dialogs/ui/nrc_model_choice_dialog.h"
#include "dialogs/ui/picker_dialogs.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "dialogs/ui/small_dialogs.h"
#include "dialogs/choosers.h"
#include "matrices/ui/matrix_editor_window.h"
#include "problem/problem_reader.h"
#include "platform/gui/qt_prompter.h"

namespace vexa::dialogs {

void installDialogs() {
  matrices::MatrixEditorWindow::chooseOne = dialogs::chooseOne;
  matrices::MatrixEditorWindow::chooseMany = dialogs::chooseMany;
  setPresenter("BCHOICE", windowOver<SingleChoiceDialog, SingleChoice>());
  setPresenter("BMARKTOPBOT", windowOver<MultiChoiceDialog, MultiChoice>());
  setPresenter("GROUP_DEFINE_DLG", windowOver<GroupNamingDialog, GroupSelection>());
  setPresenter("GROUP_ASSIGN_DLG", windowOver<GroupAssignmentDialog, GroupAssignment>());
  setPresenter("DMISAFETY_DLG", windowOver<DmiSafetyMarginDialog, SafetyMargin>());
  setPresenter("NameMatchDialog", windowOver<NameMatchDialog, NameMatch>());
  setPresenter("DATADLGSENSITIVESEARCH", windowOver<MatrixFeedPickerWindow, FeedPicker>());
  setPresenter("INRA_DDLGSENSITIVESEARCH", windowOver<InraFeedPickerWindow, InraFeedPicker>());
  setPresenter("BADDNUTRIENT_DLG", windowOver<AddNutrientDialog, NutrientPicker>());
  // Both nutrient names share AddNutrientDialog, which picks its INRA layout from the state's
  // profile.
  setPresenter("INRA_BADDNUTRIENT_DLG", windowOver<AddNutrientDialog, NutrientPicker>());
  installRequirementChoiceDialogs();
  setPresenter("NRC_REPORT_DLG", windowOver<NrcModelChoiceDialog, NrcModelChoice>());
  // Opening a problem whose feed or nutrient the reference matrix lacks asks the user.
  problem::ProblemReader::setNameMatchDialog(askNameMatch);
  // The notice window is set only when the prompter is the Qt one.
  if (auto* qt = dynamic_cast<gui::QtPrompter*>(&prompter())) {
    qt->setNoticeWindow([](QWidget* owner, const std::string& text) -> QWidget* {
      // Only the exact text "Allready open!" gets the OpenFilesDialog; every other text returns
      // nullptr.
      if (text != "Allready open!") return nullptr;
      return new OpenFilesDialog(owner);
    });
  }
}

}  // namespace vexa::dialogs
