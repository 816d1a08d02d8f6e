#pragma once
// Installs the INRA cattle models: the windows of their description dialogs and the four
// kinds as requirement models of the nutrient windows and the INRA report command.
namespace vexa::inra {

void installInraCattleModels();
// The sheep and goat models: the windows of their description dialogs and the ewe, lamb, dairy
// goat and young goat as requirement models.
void installSheepGoatModels();

}  // namespace vexa::inra
