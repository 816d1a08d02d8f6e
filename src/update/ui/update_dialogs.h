#pragma once
// Puts the dialogs of the start-up update check in place (update/update_app.h: UpdateUi).
namespace vexa::update {

void installUpdateDialogs();

}  // namespace vexa::update
