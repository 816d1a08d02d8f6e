#include "matrices/ui/inra_new_feed_write_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"YM_YAZ_INR_YENI_DDLG", "Write New Feed Ingredient Content", 400, 392};

constexpr ControlSpec kControls[] = {
    {100, "FT_YM_TYPE", Kind::FixedText, "Feed Ing. Type:", 4, 5, 56, 11},
    {101, "CB_YM_TYPE", Kind::ComboList, "", 62, 4, 104, 80},
    {102, "FT_GRUBU", Kind::FixedText, "Group:", 172, 5, 26, 11},
    {103, "CB_GRUBU", Kind::ComboList, "", 200, 4, 120, 120},
    {104, "FT_YM_ADI", Kind::FixedText, "Feed Ing.Name:", 4, 21, 56, 11},
    {105, "SLE_YMAD_ADI", Kind::Edit, "", 62, 20, 150, 12},
    {106, "FT_YM_KODU", Kind::FixedText, "Feed Ing. Code:", 220, 21, 58, 11},
    {107, "SLE_FKOD", Kind::Edit, "", 280, 20, 50, 12},
    {108, "FT_BMUHAFA", Kind::FixedText, "Cut/ Preserv.:", 4, 37, 56, 11},
    {109, "SLE_BMUHAFA", Kind::Edit, "", 62, 36, 200, 12},
    {110, "FT_BSAFHASI", Kind::FixedText, "Growth Phase:", 4, 53, 56, 11},
    {111, "SLE_GSTAGE", Kind::Edit, "", 62, 52, 150, 12},
    {112, "FT_BS_DETAYI", Kind::FixedText, "Growth Phase Detail:", 216, 53, 76, 11},
    {113, "SLE_GS_DETAIL", Kind::Edit, "", 294, 52, 102, 12},
    {114, "FT_FIATI", Kind::FixedText, "Price:", 270, 37, 24, 11},
    {115, "SLE_FIATI", Kind::Edit, "", 296, 36, 50, 12},
    {116, "BBROWSER", Kind::Custom, "", 4, 70, 392, 276},
    {117, "GB_VERILER", Kind::GroupBox, "This Data:", 4, 350, 150, 36},
    {118, "RB_ES_KM", Kind::RadioButton, "DM Based", 12, 366, 60, 12},
    {119, "RB_HKURU", Kind::RadioButton, "Air Dry Based", 76, 366, 74, 12},
    {120, "PB_KAYDET", Kind::PushButton, "&Save", 284, 364, 54, 16},
    {121, "PB_IPTAL", Kind::PushButton, "&Cancel", 342, 364, 54, 16},
};

FeedFormControls controlNames() {
  return {"BBROWSER", "PB_KAYDET", "PB_IPTAL", "", "RB_ES_KM", "RB_HKURU", "", "SLE_YMAD_ADI", "SLE_FIATI",
          {"Cod", "Nutrient Name", "Short Name", "Unit", "Act. Values"},
          {{"RB_ES_KM", "On a dry matter basis"}, {"RB_HKURU", "Air dry/as is"}, {"PB_KAYDET", "Save"},
           {"PB_IPTAL", "Cancel"}},
          {"GB_VERILER"}};
}

}  // namespace

InraNewFeedWriteDialog::InraNewFeedWriteDialog(QWidget* owner, InraNewFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<JQY2_BBROWSER>) {}

}  // namespace vexa::matrices
