/*
 * Describes the NRC selected-feed form as data: a template, a control table that adds a Save As
 * button beside Save and Cancel, and the names and captions FeedFormDialog needs. The constructor
 * passes everything to FeedFormDialog, which builds the window and routes the buttons to the
 * NrcExistingFeedForm model.
 */
#include "matrices/ui/feed_write_save_as_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_SAVEAS_DDLG", "Selected Feed Ingredient Content Writing", 388, 385};

// Same key fields as the new-feed form, with a wider grid (380 against 332) for its sixth column;
// Save As sits to the left of Save.
constexpr ControlSpec kControls[] = {
    {100, "codeEdit", Kind::Edit, "", 32, 3, 44, 11, kReadOnly | kNoTabStop},
    {101, "codeLabel", Kind::FixedText, "Code:", 4, 3, 24, 11},
    {102, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing. Name:", 88, 3, 56, 11},
    {103, "feedNameEdit", Kind::Edit, "", 148, 3, 140, 11},
    {104, "feedCategoryLabel", Kind::FixedText, "Feed Ing. Category:", 4, 18, 84, 11},
    {105, "feedCategoryCombo", Kind::ComboEdit, "", 4, 29, 76, 52},
    {106, "energyClassLabel", Kind::FixedText, "Equiv. Energy Class:", 100, 18, 72, 11},
    {107, "energyClassCombo", Kind::ComboEdit, "", 100, 29, 64, 52},
    {108, "roughageClassLabel", Kind::FixedText, "Roughage Class:", 176, 18, 60, 11},
    {109, "roughageClassCombo", Kind::ComboEdit, "", 176, 29, 72, 52},
    {110, "nutrientGrid", Kind::Custom, "", 4, 44, 380, 295},
    {111, "saveButton", Kind::PushButton, "Save", 280, 343, 50, 18},
    {112, "cancelButton", Kind::PushButton, "Cancel", 336, 343, 48, 18},
    {113, "saveAsButton", Kind::PushButton, "Save As...", 208, 343, 65, 18},
    {114, "thisDataGroup", Kind::GroupBox, "This Data:", 4, 343, 164, 33},
    {115, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 354, 64, 15},
    {116, "airDryRadio", Kind::RadioButton, "AD Based", 84, 354, 60, 15},
};

FeedFormControls controlNames() {
  // Six captions, so the grid shows the stored value ("Org. Value") beside the one being edited
  // ("Act. Value"). saveAsButton is named so the base class wires it, and the two basis buttons
  // also get tooltips here.
  return {"nutrientGrid", "saveButton", "cancelButton", "saveAsButton", "dmBasedRadio", "airDryRadio", "codeEdit", "feedNameEdit", "roughageClassCombo",
          {"Kod", "Nutrient Name", "Abbre.", "Unit", "Org. Value", "Act. Value"},
          {{"saveButton", "Save"}, {"cancelButton", "Cancel"}, {"saveAsButton", "Save as"},
           {"dmBasedRadio", "Dry matter based"}, {"airDryRadio", "Air dry based"}}};
}

}  // namespace

// Same FeedFormBrowser grid as the other forms; only the tables and names differ.
FeedWriteSaveAsDialog::FeedWriteSaveAsDialog(QWidget* owner, NrcExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
