#pragma once
// Hands the program's starting data to the checks of the start: a missing reference matrix or
// nutrient-definition table of the base operation is written from the starting feed library,
// and the example problem files are put into the base problem folder when the example rations
// are registered.
namespace vexa::matrices::library {

void installStartingData();

}  // namespace vexa::matrices::library
