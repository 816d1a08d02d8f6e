/*
 * Describes the NRC new-feed form as data: a constant template, a control table and the names
 * FeedFormDialog needs. The constructor hands all of these to FeedFormDialog together with a
 * FeedFormBrowser grid maker. The base class builds the window from the table and does the rest of
 * the work.
 */
#include "matrices/ui/feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_DDLG", "New Feed Ingredient Content Writing", 339, 384};

// Identifiers run from 100 upward; the code field is read-only and skipped by Tab, so keyboard
// entry starts at the name field.
constexpr ControlSpec kControls[] = {
    {100, "codeEdit", Kind::Edit, "", 36, 3, 44, 11, kReadOnly | kNoTabStop},
    {101, "codeLabel", Kind::FixedText, "Code:", 8, 3, 24, 11},
    {102, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing. Name:", 88, 3, 56, 11},
    {103, "feedNameEdit", Kind::Edit, "", 148, 3, 144, 11},
    {104, "feedCategoryLabel", Kind::FixedText, "Feed Ing. Category:", 4, 18, 72, 11},
    {105, "feedCategoryCombo", Kind::ComboEdit, "", 4, 29, 76, 52},
    {106, "energyClassLabel", Kind::FixedText, "Equiv. Energy Class:", 104, 18, 68, 11},
    {107, "energyClassCombo", Kind::ComboEdit, "", 104, 29, 64, 52},
    {108, "roughageClassLabel", Kind::FixedText, "Roughage Class:", 192, 18, 60, 11},
    {109, "roughageClassCombo", Kind::ComboEdit, "", 192, 29, 72, 52},
    {110, "nutrientGrid", Kind::Custom, "", 4, 44, 332, 295},
    {111, "saveButton", Kind::PushButton, "&Save", 232, 343, 50, 18},
    {112, "cancelButton", Kind::PushButton, "&Cancel", 288, 343, 48, 18},
    {113, "thisDataGroup", Kind::GroupBox, "This Data:", 4, 343, 188, 33},
    {114, "dmBasedRadio", Kind::RadioButton, "DM Based", 20, 358, 56, 11},
    {115, "airDryRadio", Kind::RadioButton, "AD Based", 108, 358, 68, 11},
};

FeedFormControls controlNames() {
  // No Save As button is named (the empty string), so the form has none. The focus starts at
  // feedNameEdit, and leaving roughageClassCombo moves the grid cursor to the value column. The
  // grid has five captions ending in a single Values column, and only Save and Cancel get
  // tooltips.
  return {"nutrientGrid", "saveButton", "cancelButton", "", "dmBasedRadio", "airDryRadio", "codeEdit", "feedNameEdit", "roughageClassCombo",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Values"},
          {{"saveButton", "Save"}, {"cancelButton", "Cancel"}}};
}

}  // namespace

// The grid maker is passed as a function pointer so that the base class creates the grid itself.
FeedWriteDialog::FeedWriteDialog(QWidget* owner, NrcNewFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
