#include "matrices/ui/inra_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"YM_YAZ_INR_DDLG", "Write the Selected Feed Ingredient in the Form", 400, 392};

constexpr ControlSpec kControls[] = {
    {100, "FT_YM_KODU", Kind::FixedText, "Feed Ing. Code:", 4, 5, 58, 11},
    {101, "SLE_YM_KODU", Kind::Edit, "", 64, 4, 50, 12},
    {102, "FT_GRUBU", Kind::FixedText, "Group:", 124, 5, 26, 11},
    {103, "SLE_GRUBU", Kind::Edit, "", 152, 4, 110, 12},
    {104, "FT_YM_ADI", Kind::FixedText, "Feed Ing. Name:", 4, 21, 58, 11},
    {105, "SLE_YMAD_ADI", Kind::Edit, "", 64, 20, 150, 12},
    {106, "FT_BMUHAFA", Kind::FixedText, "Cut/ Preserv.:", 4, 37, 58, 11},
    {107, "SLE_BMUHAFA", Kind::Edit, "", 64, 36, 200, 12},
    {108, "FT_BSAFA", Kind::FixedText, "Growth Phase:", 4, 53, 58, 11},
    {109, "SLE_GSTAGE", Kind::Edit, "", 64, 52, 150, 12},
    {110, "FT_BS_DETAY", Kind::FixedText, "Grw.Phase Details:", 218, 53, 72, 11},
    {111, "SLE_GS_DETAIL", Kind::Edit, "", 292, 52, 104, 12},
    {112, "FT_FIATI", Kind::FixedText, "Price:", 272, 37, 24, 11},
    {113, "SLE_FIATI", Kind::Edit, "", 298, 36, 50, 12},
    {114, "BBROWSER", Kind::Custom, "", 4, 70, 392, 276},
    {115, "GB_VERILER", Kind::GroupBox, "This Data:", 4, 350, 150, 36},
    {116, "RB_ES_KM", Kind::RadioButton, "DM Based", 12, 366, 60, 12},
    {117, "RB_HKURU", Kind::RadioButton, "Air Dry", 76, 366, 74, 12},
    {118, "PB_FKAYDET", Kind::PushButton, "Save &As", 224, 364, 56, 16},
    {119, "PB_KAYDET", Kind::PushButton, "&Save", 284, 364, 54, 16},
    {120, "PB_IPTAL", Kind::PushButton, "&Cancel", 342, 364, 54, 16},
};

FeedFormControls controlNames() {
  return {"BBROWSER", "PB_KAYDET", "PB_IPTAL", "PB_FKAYDET", "RB_ES_KM", "RB_HKURU", "", "SLE_YMAD_ADI", "SLE_FIATI",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Org. Values", "Act. Values"},
          {{"SLE_YM_KODU", "Feed ingredien code"}, {"SLE_GRUBU", "Group"}, {"SLE_YMAD_ADI", "Feed ingredient name"},
           {"SLE_BMUHAFA", "Cut/preservation state"}, {"SLE_GSTAGE", "Growth phase"},
           {"SLE_GS_DETAIL", "Growth phase characteristics"}, {"SLE_FIATI", "Price entry"},
           {"RB_ES_KM", "On a dry matter basis"}, {"RB_HKURU", "Air dry/as is"}, {"PB_FKAYDET", "Save as different"},
           {"PB_KAYDET", "Save"}, {"PB_IPTAL", "Cancel"}},
          {"GB_VERILER"}};
}

}  // namespace

InraFeedWriteDialog::InraFeedWriteDialog(QWidget* owner, InraExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<JQYFK_BBROWSER>) {}

}  // namespace vexa::matrices
