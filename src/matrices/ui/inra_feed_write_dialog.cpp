/*
 * Describes the INRA selected-feed form. Above the grid are editable code, group, name,
 * cut/preservation, growth phase and phase details, and price; below it are "This Data:" and Save
 * As, Save and Cancel. The tables and names go to FeedFormDialog, which builds the window and
 * drives it with InraExistingFeedForm.
 */
#include "matrices/ui/inra_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_INRA_DDLG", "Write the Selected Feed Ingredient in the Form", 400, 392};

// Unlike the other forms, the feed code is an ordinary edit, not read-only, and every key field is
// a plain edit rather than a list.
constexpr ControlSpec kControls[] = {
    {100, "feedIngredientCodeLabel", Kind::FixedText, "Feed Ing. Code:", 4, 5, 58, 11},
    {101, "feedCodeEdit", Kind::Edit, "", 64, 4, 50, 12},
    {102, "groupLabel", Kind::FixedText, "Group:", 124, 5, 26, 11},
    {103, "groupEdit", Kind::Edit, "", 152, 4, 110, 12},
    {104, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing. Name:", 4, 21, 58, 11},
    {105, "feedNameEdit", Kind::Edit, "", 64, 20, 150, 12},
    {106, "cutPreservationLabel", Kind::FixedText, "Cut/ Preserv.:", 4, 37, 58, 11},
    {107, "cutPreservationEdit", Kind::Edit, "", 64, 36, 200, 12},
    {108, "growthPhaseLabel", Kind::FixedText, "Growth Phase:", 4, 53, 58, 11},
    {109, "growthPhaseEdit", Kind::Edit, "", 64, 52, 150, 12},
    {110, "growthPhaseDetailsLabel", Kind::FixedText, "Grw.Phase Details:", 218, 53, 72, 11},
    {111, "growthPhaseDetailsEdit", Kind::Edit, "", 292, 52, 104, 12},
    {112, "priceLabel", Kind::FixedText, "Price:", 272, 37, 24, 11},
    {113, "priceEdit", Kind::Edit, "", 298, 36, 50, 12},
    {114, "nutrientGrid", Kind::Custom, "", 4, 70, 392, 276},
    {115, "thisDataGroup", Kind::GroupBox, "This Data:", 4, 350, 150, 36},
    {116, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 366, 60, 12},
    {117, "airDryRadio", Kind::RadioButton, "Air Dry", 76, 366, 74, 12},
    {118, "saveAsButton", Kind::PushButton, "Save &As", 224, 364, 56, 16},
    {119, "saveButton", Kind::PushButton, "&Save", 284, 364, 54, 16},
    {120, "cancelButton", Kind::PushButton, "&Cancel", 342, 364, 54, 16},
};

FeedFormControls controlNames() {
  // codeField is empty because there is no read-only code field. Focus starts at feedNameEdit even
  // though feedCodeEdit and groupEdit sit above it. priceEdit is the last key field, so leaving it
  // moves the grid cursor to the value column. Every input and button gets a tooltip, and
  // thisDataGroup is drawn on a coloured ground.
  return {"nutrientGrid", "saveButton", "cancelButton", "saveAsButton", "dmBasedRadio", "airDryRadio", "", "feedNameEdit", "priceEdit",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Org. Values", "Act. Values"},
          {{"feedCodeEdit", "Feed ingredien code"}, {"groupEdit", "Group"}, {"feedNameEdit", "Feed ingredient name"},
           {"cutPreservationEdit", "Cut/preservation state"}, {"growthPhaseEdit", "Growth phase"},
           {"growthPhaseDetailsEdit", "Growth phase characteristics"}, {"priceEdit", "Price entry"},
           {"dmBasedRadio", "On a dry matter basis"}, {"airDryRadio", "Air dry/as is"}, {"saveAsButton", "Save as different"},
           {"saveButton", "Save"}, {"cancelButton", "Cancel"}},
          {"thisDataGroup"}};
}

}  // namespace

// Same FeedFormBrowser grid as the other forms.
InraFeedWriteDialog::InraFeedWriteDialog(QWidget* owner, InraExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
