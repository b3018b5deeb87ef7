#pragma once
// The two guides, written in Markdown in docs/guide/ and compiled into the program: the
// Anleitung shown by the help window, section by section, and the Handreichung für Lehrkräfte
// as an A4 PDF, which the build also writes beside the program for the packages. Each is
// written twice, in German (anleitung.md) and in English beside it (anleitung.en.md): a guide
// is translated as a whole text, section for section, not sentence by sentence.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace galaxy {

struct GuideSection {
    QString title;     // the "## " heading
    QString markdown;  // the section, its heading included
};

// The guide's Markdown source as compiled in: "anleitung" or "handreichung", in the language of
// `languageCode` ("de" or "en", as --language names them); empty when there is none of that
// name.
QString GuideSource(const QString& name, const QString& languageCode = QStringLiteral("de"));

// The guide split at its "## " headings; what stands before the first heading joins the first
// section.
std::vector<GuideSection> GuideSections(const QString& markdown);

// The Markdown set on A4 pages as PDF bytes, with page numbers and `title` as its title; the
// footer is in the language whose translation is installed.
QByteArray GuidePdf(const QString& markdown, const QString& title);

inline const QString kTeacherGuideTitle = QStringLiteral("Handreichung für Lehrkräfte");
// The file name the packages ship it under, beside the program's documentation.
inline const QString kTeacherGuideFile = QStringLiteral("Handreichung-Lehrkraefte.pdf");
// The same for the English guide (docs/guide/handreichung.en.md).
inline const QString kEnglishTeacherGuideTitle = QStringLiteral("Teacher's Guide");
inline const QString kEnglishTeacherGuideFile = QStringLiteral("Teachers-Guide.pdf");

struct TeacherGuide {
    QString title;
    QString file;
};
// The teacher's guide in the language of `languageCode` ("de" or "en"): its title and its file
// name.
TeacherGuide TeacherGuideIn(const QString& languageCode);

} // namespace galaxy
