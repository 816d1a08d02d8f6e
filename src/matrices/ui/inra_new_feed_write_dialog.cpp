/*
 * Lays out the dialog for a new feed of the INRA-2018 matrix and hands the layout, the control
 * names and the grid factory to FeedFormDialog, which binds them to an InraNewFeedForm. The model
 * supplies the rules; this file holds only placement and wording.
 */
#include "matrices/ui/inra_new_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

// The controls below fit inside this template: the grid's right edge is 4 + 392 = 396 and the
// basis group's bottom is 350 + 36 = 386.
constexpr TemplateSpec kTemplate{"FEED_WRITE_INRA_NEW_DDLG", "Write New Feed Ingredient Content", 400, 392};

// Rows run top to bottom: type and group, name and code, cut/preservation and price, growth phase
// and its detail, then the nutrient grid and, under it, the basis radio pair beside Save and
// Cancel.
constexpr ControlSpec kControls[] = {
    {100, "feedIngredientTypeLabel", Kind::FixedText, "Feed Ing. Type:", 4, 5, 56, 11},
    {101, "feedTypeCombo", Kind::ComboList, "", 62, 4, 104, 80},
    {102, "groupLabel", Kind::FixedText, "Group:", 172, 5, 26, 11},
    {103, "groupCombo", Kind::ComboList, "", 200, 4, 120, 120},
    {104, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing.Name:", 4, 21, 56, 11},
    {105, "feedNameEdit", Kind::Edit, "", 62, 20, 150, 12},
    {106, "feedIngredientCodeLabel", Kind::FixedText, "Feed Ing. Code:", 220, 21, 58, 11},
    {107, "feedIngredientCodeEdit", Kind::Edit, "", 280, 20, 50, 12},
    {108, "cutPreservationLabel", Kind::FixedText, "Cut/ Preserv.:", 4, 37, 56, 11},
    {109, "cutPreservationEdit", Kind::Edit, "", 62, 36, 200, 12},
    {110, "growthPhaseLabel", Kind::FixedText, "Growth Phase:", 4, 53, 56, 11},
    {111, "growthPhaseEdit", Kind::Edit, "", 62, 52, 150, 12},
    {112, "growthPhaseDetailsLabel", Kind::FixedText, "Growth Phase Detail:", 216, 53, 76, 11},
    {113, "growthPhaseDetailsEdit", Kind::Edit, "", 294, 52, 102, 12},
    {114, "priceLabel", Kind::FixedText, "Price:", 270, 37, 24, 11},
    {115, "priceEdit", Kind::Edit, "", 296, 36, 50, 12},
    {116, "nutrientGrid", Kind::Custom, "", 4, 70, 392, 276},
    {117, "thisDataGroup", Kind::GroupBox, "This Data:", 4, 350, 150, 36},
    {118, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 366, 60, 12},
    {119, "airDryRadio", Kind::RadioButton, "Air Dry Based", 76, 366, 74, 12},
    {120, "saveButton", Kind::PushButton, "&Save", 284, 364, 54, 16},
    {121, "cancelButton", Kind::PushButton, "&Cancel", 342, 364, 54, 16},
};

// Names the controls FeedFormDialog wires up, the five column headings of the nutrient grid, the
// tooltip of each named control and the group box.
FeedFormControls controlNames() {
  return {"nutrientGrid", "saveButton", "cancelButton", "", "dmBasedRadio", "airDryRadio", "", "feedNameEdit", "priceEdit",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Act. Values"},
          {{"dmBasedRadio", "On a dry matter basis"}, {"airDryRadio", "Air dry/as is"}, {"saveButton", "Save"},
           {"cancelButton", "Cancel"}},
          {"thisDataGroup"}};
}

}  // namespace

// The grid is built by makeFeedGrid with FeedFormBrowser.
InraNewFeedWriteDialog::InraNewFeedWriteDialog(QWidget* owner, InraNewFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
