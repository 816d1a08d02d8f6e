/*
 * Builds the NASEM-2021 dialog in which a new feed ingredient is written, over a NasemNewFeedForm
 * model. Like the existing-feed dialog, it only supplies a template, a control table and role
 * names to FeedFormDialog, which does the work. It differs in having no Save As control and no
 * column of stored values, since a new feed has none.
 */
#include "matrices/ui/nasem_new_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

// Dialog resource name, title and a 400 by 382 client size, the same as the existing-feed dialog.
constexpr TemplateSpec kTemplate{"FEED_WRITE_NASEM_NEW_DDLG", "Writing Feed Ingredient in The Form", 400, 382};

// Id, object name, kind, text, then position and size. There is no saveAsButton entry here, so the
// Save As role below is left blank.
constexpr ControlSpec kControls[] = {
    {100, "uidLabel", Kind::FixedText, "UID:", 4, 5, 20, 11},
    {101, "uidEdit", Kind::Edit, "", 26, 4, 40, 12},
    {102, "feedIndexLabel", Kind::FixedText, "Index:", 74, 5, 24, 11},
    {103, "feedIndexEdit", Kind::Edit, "", 100, 4, 32, 12},
    {104, "feedNameLabel", Kind::FixedText, "Feed Name:", 140, 5, 42, 11},
    {105, "feedNameEdit", Kind::Edit, "", 184, 4, 212, 12},
    {106, "feedCategoryLabel", Kind::FixedText, "Feed Category:", 4, 21, 56, 11},
    {107, "feedCategoryCombo", Kind::ComboEdit, "", 62, 20, 130, 90},
    {108, "feedTypeLabel", Kind::FixedText, "Feed Type:", 200, 21, 40, 11},
    {109, "feedTypeCombo", Kind::ComboEdit, "", 242, 20, 90, 60},
    {110, "feedConcentrateLabel", Kind::FixedText, "Feed Concent.:", 4, 37, 56, 11},
    {111, "feedConcentrateEdit", Kind::Edit, "", 62, 36, 40, 12},
    {112, "priceLabel", Kind::FixedText, "Feed Price ($/kg):", 112, 37, 66, 11},
    {113, "priceEdit", Kind::Edit, "", 180, 36, 50, 12},
    {114, "nutrientGrid", Kind::Custom, "", 4, 54, 392, 288},
    {115, "saveButton", Kind::PushButton, "&Save", 284, 358, 54, 16},
    {116, "cancelButton", Kind::PushButton, "&Cancel", 342, 358, 54, 16},
    {117, "thisDataGroup", Kind::GroupBox, "These Data:", 4, 346, 150, 32},
    {118, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 360, 60, 12},
    {119, "asFedRadio", Kind::RadioButton, "As Feed Based", 76, 360, 74, 12},
};

// The fourth role, Save As, is an empty name because no such control exists. The grid has five
// headings, with only "Act. Values" for the figures being written.
FeedFormControls controlNames() {
  return {"nutrientGrid", "saveButton", "cancelButton", "", "dmBasedRadio", "asFedRadio", "", "feedNameEdit", "priceEdit",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Act. Values"},
          {},
          {},
          false};
}

}  // namespace

// The model is held by reference, so the NasemNewFeedForm must live as long as the dialog.
NasemNewFeedWriteDialog::NasemNewFeedWriteDialog(QWidget* owner, NasemNewFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
