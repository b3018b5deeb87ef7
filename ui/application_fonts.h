#pragma once
// The fonts the layout is measured in, Liberation Sans and Liberation Serif, shipped beside the
// program where the system may not have them (the Windows edition's "fonts" folder, from
// Debian's fonts-liberation2). On Linux they come from the system and there is no such folder.

#include <QFont>
#include <QString>
#include <QStringList>

namespace galaxy {

// The folder of shipped fonts: "fonts" beside the program's executable. Needs a QApplication.
QString BundledFontFolder();

// Whether the shipped fonts are needed: some family the program names (Liberation Sans,
// Liberation Serif) is missing from `installedFamilies`, the system's fonts as Qt lists them.
bool BundledFontsNeeded(const QStringList& installedFamilies);

// Adds every *.ttf file of `folder` to the application's fonts and returns the families added,
// each once, in the order first added. A file Qt cannot read as a font is skipped: the window
// then falls back to the substitutes, as without the folder. An absent folder adds nothing.
QStringList AddFontFolder(const QString& folder);

// At start: AddFontFolder(folder) where BundledFontsNeeded says so; nothing, without asking the
// font database, when the folder does not exist (Linux). Call after the QApplication is made and
// before any window is built.
QStringList AddBundledFontsIfMissing(const QString& folder);

// The widget classes to which Qt gives fonts of the platform's theme instead of the
// application's: menus, the menu bar, message boxes, item views and lists, tooltips, dialogs'
// buttons and labels.
const QStringList& ThemedWidgetClasses();

// Whether the system can show `family` as itself: it is installed under that name, and it is not
// one of Windows' aliases for dialog texts ("MS Shell Dlg", "MS Shell Dlg 2"), which the system
// resolves to another face that may be missing (Wine: Tahoma, drawn in a serif fallback).
bool FamilyUsable(const QString& family, const QStringList& installedFamilies);

// After the application's font is set: every themed class whose font the system cannot show (see
// FamilyUsable) takes `programFont` instead, so that the menus and dialogs look as on a desktop
// without such a theme. The font database is asked only where the theme gave a font. Returns the
// classes changed.
QStringList ReplaceUnusableThemeFonts(const QFont& programFont);

// At start, after the application's font is set: ReplaceUnusableThemeFonts now and again after
// every change of the platform's theme, which gives the classes the theme's fonts anew.
void KeepProgramFontWhereThemeFontsUnusable(const QFont& programFont);

} // namespace galaxy
