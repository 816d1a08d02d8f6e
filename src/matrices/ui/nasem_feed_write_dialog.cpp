/*
 * Builds the NASEM-2021 dialog in which the selected feed is written again, showing its stored
 * values beside the values being edited. It holds no logic of its own: the template, the control
 * table and the named roles of those controls are handed to FeedFormDialog, which drives the grid
 * and buttons over the NasemExistingFeedForm model.
 */
#include "matrices/ui/nasem_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

// Dialog resource name, window title and a 400 by 382 client size.
constexpr TemplateSpec kTemplate{"FEED_WRITE_NASEM_DDLG", "Sve Selected Feed Ingredient as Differently", 400, 382};

// Each entry gives an id, an object name, a control kind and its text, followed by its position
// and size. The grid sits below the three header rows, and the buttons and the DM/as-fed group
// share the bottom band.
constexpr ControlSpec kControls[] = {
    {100, "nutrientGrid", Kind::Custom, "", 4, 54, 392, 288},
    {101, "saveAsButton", Kind::PushButton, "Save As...", 222, 358, 58, 16},
    {102, "saveButton", Kind::PushButton, "Save", 284, 358, 54, 16},
    {103, "cancelButton", Kind::PushButton, "Cancel", 342, 358, 54, 16},
    {104, "thisDataGroup", Kind::GroupBox, "These Data:", 4, 346, 150, 32},
    {105, "dmBasedRadio", Kind::RadioButton, "DM Based", 12, 360, 60, 12},
    {106, "asFedRadio", Kind::RadioButton, "As Feed Based", 76, 360, 74, 12},
    {107, "uidLabel", Kind::FixedText, "UID:", 4, 5, 20, 11},
    {108, "uidEdit", Kind::Edit, "", 26, 4, 40, 12},
    {109, "feedIndexLabel", Kind::FixedText, "Feed Index:", 74, 5, 40, 11},
    {110, "feedIndexEdit", Kind::Edit, "", 116, 4, 32, 12},
    {111, "feedNameLabel", Kind::FixedText, "Feed Name:", 156, 5, 42, 11},
    {112, "feedNameEdit", Kind::Edit, "", 200, 4, 196, 12},
    {113, "feedCategoryLabel", Kind::FixedText, "Category:", 4, 21, 56, 11},
    {114, "feedCategoryCombo", Kind::ComboEdit, "", 62, 20, 130, 90},
    {115, "feedTypeLabel", Kind::FixedText, "Feed Type:", 200, 21, 40, 11},
    {116, "feedTypeCombo", Kind::ComboEdit, "", 242, 20, 90, 60},
    {117, "feedConcentrateLabel", Kind::FixedText, "Feed Concent.:", 4, 37, 56, 11},
    {118, "feedConcentrateEdit", Kind::Edit, "", 62, 36, 40, 12},
    {119, "priceLabel", Kind::FixedText, "Feed Price:", 112, 37, 66, 11},
    {120, "priceEdit", Kind::Edit, "", 180, 36, 50, 12},
};

// Tells FeedFormDialog which object names fill each role. The fourth name, saveAsButton, gives
// this dialog its Save As button. The six grid headings include "Org. Values" so the stored values
// stand beside "Act. Values". The empty string, the two empty lists and the false flag are passed
// through as they stand.
FeedFormControls controlNames() {
  return {"nutrientGrid", "saveButton", "cancelButton", "saveAsButton", "dmBasedRadio", "asFedRadio", "", "feedNameEdit", "priceEdit",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Org. Values", "Act. Values"},
          {},
          {},
          false};
}

}  // namespace

// The grid is built by makeFeedGrid<FeedFormBrowser>. FeedFormDialog receives the model by
// reference, so the caller's NasemExistingFeedForm must outlive the dialog.
NasemFeedWriteDialog::NasemFeedWriteDialog(QWidget* owner, NasemExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<FeedFormBrowser>) {}

}  // namespace vexa::matrices
