#pragma once
// The report-parameter dialog of Solution > Optimal answered as a user who accepts it as it
// stands: OK pressed. A modal action for a ScriptedPrompter.
#include "optimizer/ui/group_parameter_entry_window.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa::test {

inline ScriptedPrompter::ModalAction acceptReportParameters() {
  return [](ModalDialog& d) {
    auto& params = dynamic_cast<optimizer::GroupParameterEntryWindow&>(d);
    params.okClicked();
    return params.result();
  };
}

}  // namespace vexa::test
