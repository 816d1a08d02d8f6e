#include "matrices/ui/feed_write_save_as_plain_dialog.h"

namespace vexa::matrices {

using namespace gui;

namespace {

constexpr TemplateSpec kTemplate{"YM_YAZ_FKAYDET_DLG", "Feed Ingredient Content Writing", 389, 392};

constexpr ControlSpec kControls[] = {
    {100, "FT_KOD", Kind::FixedText, "Code:", 4, 6, 24, 11},
    {101, "SLE_KOD", Kind::Edit, "", 30, 5, 36, 12, kReadOnly | kNoTabStop},
    {102, "FT_ADI", Kind::FixedText, "Feed Ing. Name:", 76, 6, 60, 11},
    {103, "SLE_YMADI", Kind::Edit, "", 138, 5, 160, 12},
    {104, "FT_FIAT", Kind::FixedText, "Price:", 4, 23, 24, 11},
    {105, "SLE_FIATI", Kind::Edit, "", 30, 22, 60, 12},
    {106, "FT_GRUBU", Kind::FixedText, "Groub:", 100, 23, 28, 11},
    {107, "CB_GRUB", Kind::ComboEdit, "", 130, 22, 80, 73},
    {108, "BROWSER", Kind::Custom, "", 4, 40, 381, 296},
    {109, "RBG_BVERILER", Kind::GroupBox, "This data:", 4, 340, 132, 38},
    {110, "RB_ES_KM", Kind::RadioButton, "DM Based", 12, 356, 58, 14},
    {111, "RB_HKURU", Kind::RadioButton, "Air Dry", 74, 356, 56, 14},
    {112, "PBKAYDET", Kind::PushButton, "&Save", 200, 356, 56, 16},
    {113, "PBFKAYDET", Kind::PushButton, "Save &As", 262, 356, 60, 16},
    {114, "PBIPTAL", Kind::PushButton, "&Cancel", 328, 356, 57, 16},
};

FeedFormControls controlNames() {
  return {"BROWSER",
          "PBKAYDET",
          "PBIPTAL",
          "PBFKAYDET",
          "RB_ES_KM",
          "RB_HKURU",
          "SLE_KOD",
          "SLE_YMADI",
          "CB_GRUB",
          {"\r\nCod", "\r\nNutrient Name", "\r\nShort Name", "\r\nUnit", "Original\r\nValue", "Acktual\r\nValue"},
          {{"SLE_KOD", "Feed ingredient code"},
           {"SLE_YMADI", "Feed ingredient name"},
           {"SLE_FIATI", "Price"},
           {"CB_GRUB", "Feed material group selection"},
           {"RB_ES_KM", "Input on dry matter basis"},
           {"RB_HKURU", "Air dry entry"},
           {"PBKAYDET", "Save"},
           {"PBFKAYDET", "Save as"},
           {"PBIPTAL", "Cancel changes and exit!"}}};
}

}  // namespace

FeedWriteSaveAsPlainDialog::FeedWriteSaveAsPlainDialog(QWidget* owner, ProgramExistingFeedForm& model)
    : FeedFormDialog(owner, kTemplate, kControls, model, controlNames(), &makeFeedGrid<JQYFK_BBROWSER>) {}

}  // namespace vexa::matrices
