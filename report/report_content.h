#pragma once
// What the Messprotokoll says about a lesson, in German, before it is laid out on paper: the
// header, the disc, the method, the table as the window shows it, the fit and the comparison.
// The charts are drawn by report/print_charts.h at the printer's resolution.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QPicture>
#include <QString>
#include <QStringList>

#include "measure/measurement_format.h"
#include "session/lesson.h"

namespace galaxy {

struct GalaxyModel;

struct ReportLine {
    QString label;  // "Startwert"
    QString value;  // "2026"
};

struct ReportComparison {
    std::vector<ReportLine> lines;  // galaxy, Υ, ρ0, rc, χ²ν, ...
    QString source;                 // the data's citation
    // The comparison window's two charts as drawing records in their own pixels (kSmallChartWidth
    // × kSmallChartHeight), made by the window's code (AddComparisonCharts) and replayed at the
    // page's resolution; null where there is nothing to show.
    QPicture accelerations;
    QPicture masses;
};

struct ReportContent {
    QString title;
    std::vector<ReportLine> header;   // Namen, Klasse / Kurs, Datum
    QString program;                  // "Erstellt mit Galaxie-Rotation 0.1 am …"
    std::vector<ReportLine> disc;     // the disc, so that anyone can make it again
    QStringList method;               // three sentences
    QString headings[4];              // "Nr", then the window's three headings
    std::vector<MeasurementRowTexts> rows;
    std::vector<ReportLine> fit;      // Σ0, a, RMS of the automatic fit; empty without one
    std::vector<ReportLine> curve;    // the fitting sliders' curve
    std::optional<ReportComparison> comparison;
    QString discussionTitle;          // "Auswertung und Deutung"
};

// `program`: name and version as the about box shows them. `decimalSeparator`: the window's.
// While the lesson's Rätselgalaxie is unsolved its density stays hidden here too ("?").
ReportContent MakeReportContent(const LessonState& lesson, const GalaxyModel& model,
                                const QString& program, char decimalSeparator);

// The data's source, as the comparison window names it.
extern const char* const kSparcCitation;

} // namespace galaxy
