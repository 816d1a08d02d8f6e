/*
 * Builds the requirement choosers and their answers: OptionChoice turns the checked option into
 * choice() on Ok and clears it on Cancel, and a two-button chooser records the pressed button as
 * its choice. The named subclasses only supply their dialog name and labels, and where needed the
 * control names, tooltips or button heights.
 */
#include "dialogs/requirement_choices.h"

namespace vexa::dialogs {

OptionChoice::OptionChoice(std::string name, std::string caption, std::vector<std::string> options)
    : ModalLogic(std::move(name)), caption_(std::move(caption)), options_(std::move(options)) {}

int OptionChoice::okClicked() {
  // A checked value outside 1 to the option count, for example 0 or 7 with six options, gives
  // choice 0 while Ok still returns result 1.
  choice_ = checked >= 1 && checked <= static_cast<int>(options_.size()) ? checked : 0;
  return 1;
}

int OptionChoice::cancelClicked() {
  choice_ = 0;
  return 0;
}

InraTypeChoice::InraTypeChoice()
    : OptionChoice("INRA_TYPE_SELECT_DLG", "Animal Type Selection",
                   {"Lactating Cow", "Beef Cow", "Growing/Fattening Cattle", "Cull cow", "Sheep",
                    "Goat"}) {}

TwoButtonChoice::TwoButtonChoice(std::string name, std::string first, std::string second)
    : ModalLogic(std::move(name)), first_(std::move(first)), second_(std::move(second)) {}

int TwoButtonChoice::press(int button) {
  // The number is stored as given; the result is 1 whichever button was pressed.
  choice_ = button;
  return 1;
}

SheepKindChoice::SheepKindChoice()
    : TwoButtonChoice("DAIRY_OR_GFINS_DLG", "Lactating / Suckling", "Growing / Fattening") {
  firstName = "lactatingSucklingButton";
  secondName = "growingFatteningButton";
  firstTip = "Lactating/pregnant sheep (bottle)";
  secondTip = "Growing (breeding)/Fattening (lamb, yearling)";
}

GoatKindChoice::GoatKindChoice()
    : TwoButtonChoice("LACTATING_GROW_DLG", "Lactating/Pregnant", "Growing/Breeding") {
  firstName = "lactatingButton";
  secondName = "growingYoungButton";
  firstHeight = 14;
  secondHeight = 15;
}

}  // namespace vexa::dialogs
