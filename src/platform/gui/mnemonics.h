#pragma once
// Access letters (Alt+letter): one letter reaches one target in a window. A menu of the bar
// keeps its letter; a button or a label beside it whose letter a menu of the same window has
// loses its letter (its caption stays as it is otherwise), so that Alt+E opens the Edit menu
// rather than jumping to an "Exit..." button.
#include <QChar>
#include <QList>
#include <QSet>
#include <QString>
#include <span>

class QAction;
class QMenu;
class QWidget;

namespace vexa::gui {

// The access letter of a caption ("E&xit" -> 'X'), upper case; a null QChar when it has none
// ("&&" is a plain "&").
QChar mnemonicOf(const QString& caption);

// The caption without the mark of its access letter; "&&" stays.
QString withoutMnemonic(const QString& caption);

// The caption with an access letter no entry before it in its menu has (`taken`, which gains
// it): its own letter when free, else the first free initial of its words, else the first free
// letter or digit; without a mark when every one is taken. A text after a tab (the key an item
// shows) stays as it is.
QString withFreeLetter(const QString& caption, QSet<QChar>& taken);

// Gives each entry of a menu (a menu bar's popups, or one popup's items; separators and
// entries without a letter are passed over) a letter of its own, in the order of the entries:
// a later entry whose letter an earlier one has takes another of its caption, so that Alt+letter
// and a letter typed in an open menu reach one entry.
void giveEntriesTheirOwnLetters(const QList<QAction*>& entries);

// Takes the access letter off every button and label under `root` whose letter one of `menus`
// has (`skip`: a part of `root` left alone, such as the MDI area of a main window, whose
// child windows put up their own menus).
void dropLettersOfMenus(QWidget& root, std::span<QMenu* const> menus, const QWidget* skip = nullptr);

}  // namespace vexa::gui
