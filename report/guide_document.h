#pragma once
// The two guides, written in Markdown in docs/guide/ and compiled into the program: the
// Anleitung shown by the help window, section by section, and the Handreichung für Lehrkräfte
// as an A4 PDF, which the build also writes beside the program for the packages.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace galaxy {

struct GuideSection {
    QString title;     // the "## " heading
    QString markdown;  // the section, its heading included
};

// The guide's Markdown source as compiled in: "anleitung" or "handreichung"; empty when there
// is none of that name.
QString GuideSource(const QString& name);

// The guide split at its "## " headings; what stands before the first heading joins the first
// section.
std::vector<GuideSection> GuideSections(const QString& markdown);

// The Markdown set on A4 pages as PDF bytes, with page numbers and `title` as its title.
QByteArray GuidePdf(const QString& markdown, const QString& title);

inline const QString kTeacherGuideTitle = QStringLiteral("Handreichung für Lehrkräfte");
// The file name the packages ship it under, beside the program's documentation.
inline const QString kTeacherGuideFile = QStringLiteral("Handreichung-Lehrkraefte.pdf");

} // namespace galaxy
