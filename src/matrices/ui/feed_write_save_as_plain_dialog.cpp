/*
 * Describes the program matrix's selected-feed form. It has price and group fields instead of the
 * NRC class lists, a grid with original and actual values, and Save, Save As and Cancel in one
 * row. As with the other forms, the tables and names go to FeedFormDialog, which builds and drives
 * the window for ProgramExistingFeedForm.
 */
#include "matrices/ui/feed_write_save_as_plain_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_SAVEAS_DLG", "Feed Ingredient Content Writing", 389, 392};

// Each label comes before its field; the code field is again read-only and out of the Tab order.
constexpr ControlSpec kControls[] = {
    {100, "codeLabel", Kind::FixedText, "Code:", 4, 6, 24, 11},
    {101, "codeEdit", Kind::Edit, "", 30, 5, 36, 12, kReadOnly | kNoTabStop},
    {102, "feedIngredientNameLabel", Kind::FixedText, "Feed Ing. Name:", 76, 6, 60, 11},
    {103, "feedNameEdit", Kind::Edit, "", 138, 5, 160, 12},
    {104, "priceLabel", Kind::FixedText, "Price:", 4, 23, 24, 11},
    {105, "priceEdit", Kind::Edit, "", 30, 22, 60, 12},
    {106, "groupLabel", Kind::FixedText, "Groub:", 100, 23, 28, 11},
    {107, "groupCombo", Kind::ComboEdit, "", 130, 22, 80, 73},
    {108, "nutrientGrid", Kind::Custom, "", 4, 40, 381, 296},
    {109, "thisDataGroup", Kind::GroupBox, "This data:", 4, 340, 132, 38},
    {110, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 356, 58, 14},
    {111, "airDryRadio", Kind::RadioButton, "Air Dry", 74, 356, 56, 14},
    {112, "saveButton", Kind::PushButton, "&Save", 200, 356, 56, 16},
    {113, "saveAsButton", Kind::PushButton, "Save &As", 262, 356, 60, 16},
    {114, "cancelButton", Kind::PushButton, "&Cancel", 328, 356, 57, 16},
};

// Every control that takes input, and every button, gets a tooltip here.
FeedFormControls controlNames() {
  // groupCombo is the last key field, so leaving it sends the grid cursor to the value column.
  // Every caption carries a line break. The one-word captions start with it, so their text sits on
  // the second line, level with the second word of the two value captions.
  return {"nutrientGrid",
          "saveButton",
          "cancelButton",
          "saveAsButton",
          "dmBasedRadio",
          "airDryRadio",
          "codeEdit",
          "feedNameEdit",
          "groupCombo",
          {"\r\nCod", "\r\nNutrient Name", "\r\nShort Name", "\r\nUnit", "Original\r\nValue", "Acktual\r\nValue"},
          {{"codeEdit", "Feed ingredient code"},
           {"feedNameEdit", "Feed ingredient name"},
           {"priceEdit", "Price"},
           {"groupCombo", "Feed material group selection"},
           {"dmBasedRadio", "Input on dry matter basis"},
           {"airDryRadio", "Air dry entry"},
           {"saveButton", "Save"},
           {"saveAsButton", "Save as"},
           {"cancelButton", "Cancel changes and exit!"}}};
}

}  // namespace

// Same FeedFormBrowser grid as the other forms.
FeedWriteSaveAsPlainDialog::FeedWriteSaveAsPlainDialog(QWidget* owner, ProgramExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
