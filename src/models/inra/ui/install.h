#pragma once
// Installs the INRA cattle models: the windows of their description dialogs and the four
// kinds as requirement models of the nutrient windows and the INRA report command.
namespace vexa::inra {

void installInraCattleModels();

}  // namespace vexa::inra
