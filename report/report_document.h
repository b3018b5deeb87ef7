#pragma once
// The Messprotokoll on A4: laid out with report/page_flow.h onto any paged device, a PDF
// (QPdfWriter) or a printer (Qt Print Support). The charts are drawn at the device's
// resolution (report/print_charts.h); the table runs across pages with its heading repeated.

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include "report/report_content.h"

namespace galaxy {

// The resolution of the PDF, and the highest the charts are drawn at on any device.
inline constexpr int kReportResolution = 300;
// The page's margins, left, top, right and bottom, in millimetres: whole pixels at the PDF's
// resolution (0.8, 0.6, 0.6 and 0.5 inch), so that the charts' pixels fall on the page's.
inline constexpr double kReportMarginsMm[4] = {20.32, 15.24, 15.24, 12.7};
// The charts' widths on paper.
inline constexpr double kRotationChartMm = 110.0;
inline constexpr double kFittingChartMm = 165.0;
inline constexpr double kComparisonChartMm = 110.0;  // each of the comparison's two

// Where the report put its charts, in device pixels of their page (page numbers from 1):
// for the tests that compare the page with the window's chart.
struct PlacedChart {
    int page = 0;
    QRectF rect;
};
struct ReportPlacement {
    PlacedChart rotation;
    PlacedChart fitting;
    PlacedChart accelerations;  // page 0 where the comparison has none
    PlacedChart masses;
    int pages = 0;
};

// Lays the report onto `device`, which must be set up for A4 and open (a painter can begin on
// it). `lesson` and `starCount` draw the charts.
ReportPlacement PaintReport(QPagedPaintDevice& device, const ReportContent& content,
                            const LessonState& lesson, std::int32_t starCount);

// The report as PDF bytes (A4, kReportResolution), with the document's title set.
QByteArray ReportPdf(const ReportContent& content, const LessonState& lesson,
                     std::int32_t starCount, ReportPlacement* placement = nullptr);

} // namespace galaxy
