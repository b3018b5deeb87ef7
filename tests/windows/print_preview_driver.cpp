// "Datei → Drucken …" checked from inside the running program (print_preview_test.sh starts it
// under Wine on a virtual X server, and the Linux build runs it on Qt's offscreen platform): a
// lesson of three measurements, then the menu's command; once Qt's print preview is on the
// screen it must show the Messprotokoll, every page of it, with ink on the first. The preview's
// picture is written to GALAXY_PREVIEW_PNG when that is set; with GALAXY_PREVIEW_HOLD naming a
// file, the preview stays open until that file exists (for a screenshot from outside). Prints
// what it found and ends with 0 when the preview showed the report, 1 otherwise.

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QWindow>

#include "report/report_document.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/kept_lesson.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace {

int faults = 0;

void Say(const char* what, const QString& detail = {})
{
    std::fprintf(stderr, "print preview: %s%s%s\n", what, detail.isEmpty() ? "" : ": ",
                 detail.toUtf8().constData());
}

void Fault(const QString& what)
{
    Say("FAULT", what);
    ++faults;
}

void Press(galaxy::TForm1& form, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, form.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.PaintBox1, &event);
}

// The share of the image's pixels that are clearly dark: the report's text and charts.
double Ink(const QImage& image)
{
    long long dark = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 100;
    }
    return 4.0 * static_cast<double>(dark) / std::max<long long>(1, static_cast<long long>(image.width()) * image.height());
}

QPrintPreviewDialog* ShownPreview()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
        if (dialog != nullptr && dialog->isVisible() && dialog->windowHandle() != nullptr &&
            dialog->windowHandle()->isExposed()) {
            return dialog;
        }
    }
    return nullptr;
}

// Looks at the preview once it shows pages, then closes it.
void CheckPreview(QPrintPreviewDialog& dialog, int expectedPages)
{
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (preview == nullptr) {
        Fault(QStringLiteral("the dialog holds no preview"));
        dialog.reject();
        return;
    }
    Say("shown", QStringLiteral("%1 pages, the report has %2").arg(preview->pageCount()).arg(expectedPages));
    if (preview->pageCount() != expectedPages) Fault(QStringLiteral("the preview has another number of pages"));
    if (dialog.windowTitle() != QStringLiteral("Messprotokoll drucken")) {
        Fault(QStringLiteral("the dialog is called „%1“").arg(dialog.windowTitle()));
    }
    // The first page as the preview shows it, fitted to its width.
    preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview->setCurrentPage(1);
    preview->fitToWidth();
    const QImage shown = dialog.grab().toImage();
    const QImage page = preview->grab().toImage();
    const double ink = Ink(page);
    Say("ink on the first page", QString::number(ink, 'f', 4));
    // A blank page, or only the grey around it, has none; the report's first page has its title,
    // header, disc, method and table.
    if (ink < 0.002) Fault(QStringLiteral("the first page shows no report"));
    if (const QString out = qEnvironmentVariable("GALAXY_PREVIEW_PNG"); !out.isEmpty()) shown.save(out);
}

} // namespace

int main(int argc, char* argv[])
{
    return galaxy::RunProgram(argc, argv, [](QWidget& programWindow) {
        auto& window = static_cast<galaxy::MainWindow&>(programWindow);
        auto* poll = new QTimer(&window);
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, &window, [poll, &window] {
            if (!window.isVisible() || window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
                return;
            }
            poll->stop();
            galaxy::TForm1& form = window.Form();
            form.Button9->click();        // "Infobox schließen"
            form.RadioButton2->click();   // measuring
            for (const QPoint p : {QPoint(332, 268), QPoint(364, 236), QPoint(427, 173)}) Press(form, p);
            window.Kept().lesson.SetReportHeader({"Anna Schmidt", "10b", "4. Januar 2027", true});
            const galaxy::ReportPlacement placed =
                [&] {
                    galaxy::ReportPlacement p;
                    galaxy::ReportPdf(galaxy::LessonReport(form), form.Now(), form.Model().starCount, &p);
                    return p;
                }();
            // The preview waits in its own event loop; this one looks for it meanwhile.
            auto* look = new QTimer(&window);
            look->setInterval(50);
            QObject::connect(look, &QTimer::timeout, &window, [look, placed] {
                QPrintPreviewDialog* dialog = ShownPreview();
                if (dialog == nullptr) return;
                const QString hold = qEnvironmentVariable("GALAXY_PREVIEW_HOLD");
                static bool checked = false;
                if (!checked) {
                    checked = true;
                    CheckPreview(*dialog, placed.pages);
                    if (!hold.isEmpty()) Say("holding until", hold);
                }
                if (!hold.isEmpty() && !QFileInfo::exists(hold)) return;
                look->stop();
                dialog->reject();
            });
            look->start();
            QTimer::singleShot(0, &window, [&window] {
                QAction* print = window.Actions().printReport;
                if (print == nullptr || !print->isVisible() || !print->isEnabled()) {
                    Fault(QStringLiteral("no „Drucken …“ in the menu"));
                } else {
                    print->trigger();  // returns when the preview is closed
                    if (ShownPreview() == nullptr && faults == 0) Say("closed");
                }
                std::fprintf(stderr, "print preview: %s\n", faults == 0 ? "passed" : "failed");
                QApplication::exit(faults == 0 ? 0 : 1);
            });
        });
        poll->start();
    });
}
