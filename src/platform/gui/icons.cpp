#include "platform/gui/icons.h"

#include <QPainter>

// The bundled pictures live in a static library, whose resources are registered by hand.
static void registerBundledPictures() { Q_INIT_RESOURCE(icons); }

namespace vexa::gui {

namespace {

enum class Look { Plain, Pressed, Disabled };

struct Picture {
  const char* name;   // resource name in capitals
  const char* theme;  // freedesktop icon name, "" when only the bundled picture serves
  const char* file;   // bundled picture :/icons/<file>.svg
  int width;
  int height;
  Look look;
};

// Every picture of the program. Pressed and disabled button images are drawn from the
// released one.
constexpr Picture kPictures[] = {
    {"ZQVTOD", "", "zqvtod", 32, 32, Look::Plain},
    {"ICON_AA", "", "icon_aa", 32, 32, Look::Plain},
    {"ICON_COMPTES", "", "icon_comptes", 32, 32, Look::Plain},
    {"ICON_DEPENSE", "", "icon_depense", 32, 32, Look::Plain},
    {"ICON_NEW", "document-new", "icon_new", 16, 16, Look::Plain},
    {"ICON_RECETTE", "", "icon_recette", 32, 32, Look::Plain},
    {"HAVUCH", "", "havuch", 32, 32, Look::Plain},
    {"MAYMUNCUK", "", "maymuncuk", 32, 32, Look::Plain},
    {"SPREDIT", "", "spredit", 32, 32, Look::Plain},
    {"HALICO", "", "halico", 32, 32, Look::Plain},
    {"RUNMODE", "", "runmode", 32, 32, Look::Plain},
    {"SPREDIT2", "", "spredit2", 32, 32, Look::Plain},
    {"YMBM", "", "ymbm", 32, 32, Look::Plain},
    {"RUNMODE3", "", "runmode3", 32, 32, Look::Plain},
    {"RUNMODE2", "", "runmode2", 32, 32, Look::Plain},
    {"YUKOK", "", "yukok", 32, 32, Look::Plain},
    {"ASOK", "", "asok", 32, 32, Look::Plain},
    {"BMBMO", "", "bmbmo", 32, 32, Look::Plain},
    {"YMYMG", "", "ymymg", 32, 32, Look::Plain},
    {"GUNCELLE", "system-software-update", "guncelle", 32, 32, Look::Plain},
    {"RSEARCH", "edit-find", "rsearch", 32, 32, Look::Plain},
    {"BMPBACK", "", "bmpback", 74, 74, Look::Plain},
    {"RUNSTOP", "process-stop", "runstop", 32, 32, Look::Plain},
    {"RUNMODE4", "", "runmode4", 32, 32, Look::Plain},
    {"RUNMODE5", "", "runmode5", 32, 32, Look::Plain},
    {"RUNMODE6", "", "runmode6", 32, 32, Look::Plain},
    {"EXIS", "", "exis", 32, 32, Look::Plain},
    {"SPOROLOG", "", "sporolog", 32, 32, Look::Plain},
    {"OKCVAR", "", "okcvar", 32, 32, Look::Plain},
    {"DORTLUP", "", "dortlup", 32, 32, Look::Plain},
    {"RUNMODE7", "", "runmode7", 32, 32, Look::Plain},
    {"REPORT1", "", "report1", 32, 32, Look::Plain},
    {"REPORT2", "", "report2", 32, 32, Look::Plain},
    {"REPORT3", "", "report3", 32, 32, Look::Plain},
    {"COWCOW", "", "cowcow", 16, 16, Look::Plain},
    {"BMBMO2", "", "bmbmo2", 32, 32, Look::Plain},
    {"YMBM2", "", "ymbm2", 32, 32, Look::Plain},
    {"YMYMG2", "", "ymymg2", 32, 32, Look::Plain},
    // The tabs of the dairy cattle input dialogs: animal, yield, management and environment.
    {"HAYBIL", "", "haybil", 16, 16, Look::Plain},
    {"MENAJER", "", "menajer", 16, 16, Look::Plain},
    {"WFORE", "", "wfore", 16, 16, Look::Plain},
    // The picture of the NRC-1989 cattle type dialog: dairy cattle in a pasture.
    {"IDS_INEGESOR", "", "inegesor", 177, 119, Look::Plain},
    // The picture of the beef animal type dialog: a beef cow.
    {"BEEFCOW", "", "beefcow", 180, 165, Look::Plain},
    {"ICOOKUP", "dialog-ok", "icook", 32, 32, Look::Plain},
    {"ICOOKDOWN", "dialog-ok", "icook", 32, 32, Look::Pressed},
    {"ICOOKDISABLED", "dialog-ok", "icook", 32, 32, Look::Disabled},
    {"ICONOUP", "", "icono", 32, 32, Look::Plain},
    {"ICONODOWN", "", "icono", 32, 32, Look::Pressed},
    {"ICONODISABLED", "", "icono", 32, 32, Look::Disabled},
    {"ICOCANCELUP", "dialog-cancel", "icocancel", 32, 32, Look::Plain},
    {"ICOCANCELDOWN", "dialog-cancel", "icocancel", 32, 32, Look::Pressed},
    {"ICOCANCELDISABLED", "dialog-cancel", "icocancel", 32, 32, Look::Disabled},
    {"ICOHELPUP", "help-browser", "icohelp", 32, 32, Look::Plain},
    {"ICOHELPDOWN", "help-browser", "icohelp", 32, 32, Look::Pressed},
    {"ICOHELPDISABLED", "help-browser", "icohelp", 32, 32, Look::Disabled},
    {"A1_FORUMLIB", "", "a1_forumlib", 32, 32, Look::Plain},
    // The magnifier of the path edit's browse button.
    {"IBM_MAGNIFUP", "", "ibm_magnif", 22, 21, Look::Plain},
    {"IBM_MAGNIFDN", "", "ibm_magnif", 22, 21, Look::Pressed},
    // Toolbar pictures with a standard meaning.
    {"STD_NEW", "document-new", "std_new", 24, 24, Look::Plain},
    {"STD_OPEN", "document-open", "std_open", 24, 24, Look::Plain},
    {"STD_CLOSE", "window-close", "std_close", 24, 24, Look::Plain},
    {"STD_SAVE", "document-save", "std_save", 24, 24, Look::Plain},
    {"STD_PRINT", "document-print", "std_print", 24, 24, Look::Plain},
    {"STD_CUT", "edit-cut", "std_cut", 24, 24, Look::Plain},
    {"STD_COPY", "edit-copy", "std_copy", 24, 24, Look::Plain},
    {"STD_PASTE", "edit-paste", "std_paste", 24, 24, Look::Plain},
    {"STD_ADD", "list-add", "std_add", 24, 24, Look::Plain},
    {"STD_DELETE", "edit-delete", "std_delete", 24, 24, Look::Plain},
    {"STD_CALC", "accessories-calculator", "std_calc", 24, 24, Look::Plain},
    {"STD_HELP", "help-contents", "std_help", 24, 24, Look::Plain},
    {"STD_FIRST", "go-first", "std_first", 24, 24, Look::Plain},
    {"STD_PREVIOUS", "go-previous", "std_prev", 24, 24, Look::Plain},
    {"STD_NEXT", "go-next", "std_next", 24, 24, Look::Plain},
    {"STD_LAST", "go-last", "std_last", 24, 24, Look::Plain},
    {"STD_TOOLS", "preferences-system", "std_tools", 24, 24, Look::Plain},
};

const Picture* find(const QString& name) {
  const QByteArray upper = name.trimmed().toUpper().toLatin1();
  for (const Picture& p : kPictures) {
    if (upper == p.name) return &p;
  }
  return nullptr;
}

QIcon baseIcon(const Picture& p) {
  static const bool registered = (registerBundledPictures(), true);
  (void)registered;
  QIcon bundled(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(p.file)));
  if (*p.theme && QIcon::hasThemeIcon(QLatin1String(p.theme))) {
    return QIcon::fromTheme(QLatin1String(p.theme), bundled);
  }
  return bundled;
}

// A pressed button image: the picture moves one pixel down and right and darkens a little.
QPixmap pressedPixmap(const QIcon& base, const QSize& size) {
  QPixmap out(size);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  const QPixmap src = base.pixmap(size);
  painter.drawPixmap(1, 1, src);
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(out.rect(), QColor(0, 0, 0, 40));
  return out;
}

QIcon iconOf(const Picture& p) {
  const QIcon base = baseIcon(p);
  if (p.look == Look::Plain) return base;
  QIcon out;
  for (int s : {16, 22, 24, 32, 48, 64}) {
    const QSize size = (s == p.width) ? QSize(p.width, p.height) : QSize(s, s);
    out.addPixmap(p.look == Look::Pressed ? pressedPixmap(base, size)
                                          : base.pixmap(size, QIcon::Disabled));
  }
  return out;
}

}  // namespace

bool hasPicture(const QString& resourceName) { return find(resourceName) != nullptr; }

QIcon icon(const QString& resourceName) {
  const Picture* p = find(resourceName);
  return p ? iconOf(*p) : QIcon();
}

QSize storedSize(const QString& resourceName) {
  const Picture* p = find(resourceName);
  return p ? QSize(p->width, p->height) : QSize(0, 0);
}

QPixmap bitmap(const QString& resourceName) {
  const Picture* p = find(resourceName);
  if (!p) return QPixmap();
  const QSize size(p->width, p->height);
  QPixmap pm = iconOf(*p).pixmap(size);
  // A theme may offer a smaller picture only; the stored size is kept all the same.
  if (pm.size() != size && !pm.isNull()) {
    QPixmap framed(size);
    framed.fill(Qt::transparent);
    QPainter painter(&framed);
    painter.drawPixmap((size.width() - pm.width()) / 2, (size.height() - pm.height()) / 2, pm);
    return framed;
  }
  return pm;
}

QStringList pictureNames() {
  QStringList names;
  for (const Picture& p : kPictures) names << QLatin1String(p.name);
  return names;
}

QString themeNameOf(const QString& resourceName) {
  const Picture* p = find(resourceName);
  return p ? QLatin1String(p->theme) : QString();
}

ResourceIcon::ResourceIcon(const char* resourceName, int loadOption, int width, int height)
    : QIcon(icon(QLatin1String(resourceName))), name_(QLatin1String(resourceName)) {
  (void)loadOption;
  size_ = (width > 0 && height > 0) ? QSize(width, height) : storedSize(name_);
}

QPixmap ResourceIcon::image() const { return pixmap(size_); }

}  // namespace vexa::gui
