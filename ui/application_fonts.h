#pragma once
// The fonts the layout is measured in, Liberation Sans and Liberation Serif, shipped beside the
// program where the system may not have them (the Windows edition's "fonts" folder, from
// Debian's fonts-liberation2). On Linux they come from the system and there is no such folder.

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

} // namespace galaxy
