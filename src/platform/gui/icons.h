#pragma once
// The program's pictures. Each picture has a stored resource name and a class named after what
// the picture stands for; a window makes a new instance whenever it needs one
// (`setWindowIcon(ApplicationIcon())`). Resource names are looked up without regard to case
// ("YmBm" finds the picture of FeedNutrientIcon). A picture comes from the desktop's
// icon theme when it has a standard meaning there (OK, Cancel, Help, search, update), and from
// the pictures bundled with the program otherwise or when the theme lacks it.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vexa::gui {

// True when a picture of that name exists (any case).
bool hasPicture(const QString& resourceName);
// The icon of that name; a null icon for an unknown name.
QIcon icon(const QString& resourceName);
// The picture at its stored size (icons and bitmaps alike); a null pixmap for an unknown name.
QPixmap bitmap(const QString& resourceName);
// The stored size of a picture ((0, 0) for an unknown name).
QSize storedSize(const QString& resourceName);
// Every picture name, in capitals.
QStringList pictureNames();
// The desktop theme's name for a picture, empty when only the bundled picture serves.
QString themeNameOf(const QString& resourceName);

// An icon loaded from a resource name. Width and height (both given) load it at that size;
// otherwise it keeps its stored size. The load option is accepted and ignored.
class ResourceIcon : public QIcon {
 public:
  explicit ResourceIcon(const char* resourceName, int loadOption = 0, int width = 0,
                        int height = 0);
  // The size it was loaded at.
  QSize size() const { return size_; }
  // The picture at that size.
  QPixmap image() const;
  const QString& resourceName() const { return name_; }

 private:
  QString name_;
  QSize size_;
};

// Icons of one stored image that take no arguments.
#define VEXA_FIXED_ICON(Class, Resource) \
  class Class : public ResourceIcon {    \
   public:                               \
    Class() : ResourceIcon(Resource) {}  \
  };
// Icons that can be loaded at another size: (load option, width, height).
#define VEXA_SIZED_ICON(Class, Resource)                                   \
  class Class : public ResourceIcon {                                      \
   public:                                                                 \
    explicit Class(int loadOption = 0, int width = 0, int height = 0)      \
        : ResourceIcon(Resource, loadOption, width, height) {}             \
  };

// The application icon.
VEXA_SIZED_ICON(ApplicationIcon, "ZQVTOD")

// Navigation bar, window and grid pictures.
VEXA_FIXED_ICON(RatioEntryIcon, "ICON_AA")
VEXA_FIXED_ICON(NutrientEntryIcon, "ICON_COMPTES")
VEXA_FIXED_ICON(FeedEntryIcon, "ICON_DEPENSE")
VEXA_FIXED_ICON(NewDocumentIcon, "ICON_NEW")
VEXA_FIXED_ICON(FeedGroupEntryIcon, "ICON_RECETTE")
VEXA_SIZED_ICON(CarrotIcon, "HAVUCH")
VEXA_SIZED_ICON(MasterKeyIcon, "MAYMUNCUK")
VEXA_SIZED_ICON(SpreadsheetEditingIcon, "SPREDIT")
VEXA_SIZED_ICON(ActiveMatrixEntryIcon, "HALICO")
VEXA_SIZED_ICON(RunIcon, "RUNMODE")
VEXA_SIZED_ICON(HighlightedSpreadsheetIcon, "SPREDIT2")
VEXA_SIZED_ICON(FeedNutrientIcon, "YmBm")
VEXA_SIZED_ICON(Nrc2001EvaluationIcon, "RUNMODE3")
VEXA_SIZED_ICON(ManualSolutionIcon, "RUNMODE2")
VEXA_SIZED_ICON(UpperLimitIcon, "YukOk")
VEXA_SIZED_ICON(LowerLimitIcon, "AsOk")
VEXA_SIZED_ICON(NutrientRatioIcon, "BmBmo")
VEXA_SIZED_ICON(FeedGroupIcon, "YmYmg")
VEXA_SIZED_ICON(UpdateIcon, "GUNCELLE")
VEXA_SIZED_ICON(SearchIcon, "RSearch")
VEXA_SIZED_ICON(StopIcon, "RUNSTOP")
VEXA_SIZED_ICON(NrcRequirementEstimatesIcon, "RUNMODE4")
VEXA_SIZED_ICON(LineChartIcon, "RUNMODE5")
VEXA_SIZED_ICON(InraRequirementEstimatesIcon, "RUNMODE6")
VEXA_SIZED_ICON(NoOptimumIcon, "EXIS")
VEXA_SIZED_ICON(NotSolvedIcon, "SPOROLOG")
VEXA_SIZED_ICON(SolutionExistsIcon, "OKCVar")
VEXA_SIZED_ICON(FourPaneIcon, "DORTLUP")
VEXA_SIZED_ICON(PieChartIcon, "RUNMODE7")
VEXA_SIZED_ICON(TableReportIcon, "REPORT1")
VEXA_SIZED_ICON(PriceListIcon, "REPORT2")
VEXA_SIZED_ICON(TextReportIcon, "REPORT3")
VEXA_SIZED_ICON(CowIcon, "COWCOW")
VEXA_SIZED_ICON(NutrientAndRatioNavigationIcon, "BmBmo2")
VEXA_SIZED_ICON(FeedAndNutrientNavigationIcon, "YmBm2")
VEXA_SIZED_ICON(FeedAndGroupNavigationIcon, "YmYmg2")

// Tab images of the dairy cattle input dialogs (16 x 16): the animal, its yield, its
// management and environment.
VEXA_SIZED_ICON(AnimalInfoIcon, "HAYBIL")
VEXA_SIZED_ICON(ManagementIcon, "MENAJER")
VEXA_SIZED_ICON(EnvironmentIcon, "WFore")

// Images of the OK, No, Cancel and Help icon push buttons: released, pressed, disabled.
VEXA_FIXED_ICON(OkReleasedIcon, "ICOOKUP")
VEXA_FIXED_ICON(OkPressedIcon, "ICOOKDOWN")
VEXA_FIXED_ICON(OkDisabledIcon, "ICOOKDISABLED")
VEXA_FIXED_ICON(NoReleasedIcon, "ICONOUP")
VEXA_FIXED_ICON(NoPressedIcon, "ICONODOWN")
VEXA_FIXED_ICON(NoDisabledIcon, "ICONODISABLED")
VEXA_FIXED_ICON(CancelReleasedIcon, "ICOCANCELUP")
VEXA_FIXED_ICON(CancelPressedIcon, "ICOCANCELDOWN")
VEXA_FIXED_ICON(CancelDisabledIcon, "ICOCANCELDISABLED")
VEXA_FIXED_ICON(HelpReleasedIcon, "ICOHELPUP")
VEXA_FIXED_ICON(HelpPressedIcon, "ICOHELPDOWN")
VEXA_FIXED_ICON(HelpDisabledIcon, "ICOHELPDISABLED")
VEXA_FIXED_ICON(LibraryIcon, "A1_FORUMLIB")

#undef VEXA_FIXED_ICON
#undef VEXA_SIZED_ICON

// The background bitmap of the viewer grids (74 x 74).
class ViewerBackgroundPicture : public QPixmap {
 public:
  ViewerBackgroundPicture() : QPixmap(bitmap(QStringLiteral("bmpBack"))) {}
};

}  // namespace vexa::gui
