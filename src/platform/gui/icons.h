#pragma once
// The program's pictures. Each picture has a resource name and a class named after it; a
// window makes a new instance whenever it needs one (`setWindowIcon(ZQVTOD())`). Names are
// looked up without regard to case ("YmBm" finds FeedNutrientIcon). A picture comes from the desktop's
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
VEXA_SIZED_ICON(ZQVTOD, "ZQVTOD")

// Navigation bar, window and grid pictures.
VEXA_FIXED_ICON(ICON_AA, "ICON_AA")
VEXA_FIXED_ICON(ICON_COMPTES, "ICON_COMPTES")
VEXA_FIXED_ICON(ICON_DEPENSE, "ICON_DEPENSE")
VEXA_FIXED_ICON(ICON_NEW, "ICON_NEW")
VEXA_FIXED_ICON(ICON_RECETTE, "ICON_RECETTE")
VEXA_SIZED_ICON(CarrotIcon, "HAVUCH")
VEXA_SIZED_ICON(MasterKeyIcon, "MAYMUNCUK")
VEXA_SIZED_ICON(SPREDIT, "SPREDIT")
VEXA_SIZED_ICON(HALICO, "HALICO")
VEXA_SIZED_ICON(RUNMODE, "RUNMODE")
VEXA_SIZED_ICON(SPREDIT2, "SPREDIT2")
VEXA_SIZED_ICON(FeedNutrientIcon, "YmBm")
VEXA_SIZED_ICON(RUNMODE3, "RUNMODE3")
VEXA_SIZED_ICON(RUNMODE2, "RUNMODE2")
VEXA_SIZED_ICON(LoadOkIcon, "YukOk")
VEXA_SIZED_ICON(ASOK, "AsOk")
VEXA_SIZED_ICON(NutrientRatioIcon, "BmBmo")
VEXA_SIZED_ICON(FeedGroupIcon, "YmYmg")
VEXA_SIZED_ICON(UpdateIcon, "GUNCELLE")
VEXA_SIZED_ICON(RSEARCH, "RSearch")
VEXA_SIZED_ICON(RUNSTOP, "RUNSTOP")
VEXA_SIZED_ICON(RUNMODE4, "RUNMODE4")
VEXA_SIZED_ICON(RUNMODE5, "RUNMODE5")
VEXA_SIZED_ICON(RUNMODE6, "RUNMODE6")
VEXA_SIZED_ICON(EXIS, "EXIS")
VEXA_SIZED_ICON(SPOROLOG, "SPOROLOG")
VEXA_SIZED_ICON(SolutionExistsIcon, "OKCVar")
VEXA_SIZED_ICON(FourPaneIcon, "DORTLUP")
VEXA_SIZED_ICON(RUNMODE7, "RUNMODE7")
VEXA_SIZED_ICON(REPORT1, "REPORT1")
VEXA_SIZED_ICON(REPORT2, "REPORT2")
VEXA_SIZED_ICON(REPORT3, "REPORT3")
VEXA_SIZED_ICON(COWCOW, "COWCOW")
VEXA_SIZED_ICON(NutrientRatioIcon2, "BmBmo2")
VEXA_SIZED_ICON(FeedNutrientIcon2, "YmBm2")
VEXA_SIZED_ICON(FeedGroupIcon2, "YmYmg2")

// Tab images of the dairy cattle input dialogs (16 x 16): the animal, its yield, its
// management and environment.
VEXA_SIZED_ICON(AnimalInfoIcon, "HAYBIL")
VEXA_SIZED_ICON(ManagementIcon, "MENAJER")
VEXA_SIZED_ICON(WFORE, "WFore")

// Images of the OK, No, Cancel and Help icon push buttons: released, pressed, disabled.
VEXA_FIXED_ICON(ICOOKUP, "ICOOKUP")
VEXA_FIXED_ICON(ICOOKDOWN, "ICOOKDOWN")
VEXA_FIXED_ICON(ICOOKDISABLED, "ICOOKDISABLED")
VEXA_FIXED_ICON(ICONOUP, "ICONOUP")
VEXA_FIXED_ICON(ICONODOWN, "ICONODOWN")
VEXA_FIXED_ICON(ICONODISABLED, "ICONODISABLED")
VEXA_FIXED_ICON(ICOCANCELUP, "ICOCANCELUP")
VEXA_FIXED_ICON(ICOCANCELDOWN, "ICOCANCELDOWN")
VEXA_FIXED_ICON(ICOCANCELDISABLED, "ICOCANCELDISABLED")
VEXA_FIXED_ICON(ICOHELPUP, "ICOHELPUP")
VEXA_FIXED_ICON(ICOHELPDOWN, "ICOHELPDOWN")
VEXA_FIXED_ICON(ICOHELPDISABLED, "ICOHELPDISABLED")
VEXA_FIXED_ICON(A1_FORUMLIB, "A1_FORUMLIB")

#undef VEXA_FIXED_ICON
#undef VEXA_SIZED_ICON

// The background bitmap of the viewer grids (74 x 74).
class ViewerBackgroundPicture : public QPixmap {
 public:
  ViewerBackgroundPicture() : QPixmap(bitmap(QStringLiteral("bmpBack"))) {}
};

}  // namespace vexa::gui
