#include "matrices/ui/nasem_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"FEED_WRITE_NASEM_DDLG", "Sve Selected Feed Ingredient as Differently", 400, 382};

constexpr ControlSpec kControls[] = {
    {100, "BBROWSER", Kind::Custom, "", 4, 54, 392, 288},
    {101, "PB_SAVEAS", Kind::PushButton, "Save As...", 222, 358, 58, 16},
    {102, "PB_SAVE", Kind::PushButton, "Save", 284, 358, 54, 16},
    {103, "PB_CANCEL", Kind::PushButton, "Cancel", 342, 358, 54, 16},
    {104, "GB_TDATA", Kind::GroupBox, "These Data:", 4, 346, 150, 32},
    {105, "RB_DMBASED", Kind::RadioButton, "DM Based", 12, 360, 60, 12},
    {106, "RB_AFBASED", Kind::RadioButton, "As Feed Based", 76, 360, 74, 12},
    {107, "FT_UID", Kind::FixedText, "UID:", 4, 5, 20, 11},
    {108, "SLE_UID", Kind::Edit, "", 26, 4, 40, 12},
    {109, "FT_FINDEX", Kind::FixedText, "Feed Index:", 74, 5, 40, 11},
    {110, "SLE_FDINDEX", Kind::Edit, "", 116, 4, 32, 12},
    {111, "FT_FNAME", Kind::FixedText, "Feed Name:", 156, 5, 42, 11},
    {112, "SLE_FDNAME", Kind::Edit, "", 200, 4, 196, 12},
    {113, "FT_FCATEGORY", Kind::FixedText, "Category:", 4, 21, 56, 11},
    {114, "CB_FDCATEGORY", Kind::ComboEdit, "", 62, 20, 130, 90},
    {115, "FT_FDTYPE", Kind::FixedText, "Feed Type:", 200, 21, 40, 11},
    {116, "CB_FDTYPE", Kind::ComboEdit, "", 242, 20, 90, 60},
    {117, "FT_FCONCENT", Kind::FixedText, "Feed Concent.:", 4, 37, 56, 11},
    {118, "SLE_FDCONCENT", Kind::Edit, "", 62, 36, 40, 12},
    {119, "FT_FPRICE", Kind::FixedText, "Feed Price:", 112, 37, 66, 11},
    {120, "SLE_FDPRICE", Kind::Edit, "", 180, 36, 50, 12},
};

FeedFormControls controlNames() {
  return {"BBROWSER", "PB_SAVE", "PB_CANCEL", "PB_SAVEAS", "RB_DMBASED", "RB_AFBASED", "", "SLE_FDNAME", "SLE_FDPRICE",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Org. Values", "Act. Values"},
          {},
          {},
          false};
}

}  // namespace

NasemFeedWriteDialog::NasemFeedWriteDialog(QWidget* owner, NasemExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<JQY2_BBROWSER>) {}

}  // namespace vexa::matrices
