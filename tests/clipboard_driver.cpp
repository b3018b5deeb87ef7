// Driver of the out-of-process clipboard check (clipboard_roundtrip.sh), in two roles:
//   clipboard_driver serve <expected.png>
//       opens the window on a real display, takes a measurement into the log, opens the
//       fitting panel and presses "Clipboard"; writes the chart as the window shows it to
//       <expected.png> (atomically, once the clipboard is set) and keeps serving the clipboard
//       until it is ended or 60 s have passed.
//   clipboard_driver compare <expected.png> <pasted.png>
//       checks what another program read from the clipboard: 604 × 458, a white 4-pixel left
//       strip and 8-pixel top strip, and pixel (4 + x, 8 + y) equal to chart pixel (x, y).

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>

#include "widgets/controls.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"
#include "widgets/visual_style.h"
#include "ui/form1.h"

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "clipboard check: %s\n", what);
    return 1;
}

int Compare(const char* expectedPath, const char* pastedPath)
{
    const QImage chart = QImage(QString::fromLocal8Bit(expectedPath)).convertToFormat(QImage::Format_RGB32);
    const QImage pasted = QImage(QString::fromLocal8Bit(pastedPath)).convertToFormat(QImage::Format_RGB32);
    if (chart.size() != QSize(600, 450)) return Fail("the displayed chart was not written");
    if (pasted.isNull()) return Fail("the pasted data is no PNG picture");
    if (pasted.size() != QSize(604, 458)) return Fail("the pasted picture is not 604 x 458");
    for (int y = 0; y < pasted.height(); ++y) {
        for (int x = 0; x < pasted.width(); ++x) {
            const QRgb got = pasted.pixel(x, y) | 0xFF000000u;
            const QRgb want = (x < 4 || y < 8) ? 0xFFFFFFFFu : chart.pixel(x - 4, y - 8);
            if (got != want) {
                std::fprintf(stderr, "pixel (%d, %d) is %08x, expected %08x\n", x, y, got, want);
                return Fail("the pasted picture differs from the window");
            }
        }
    }
    return 0;
}

int Serve(int argc, char** argv, const char* expectedPath)
{
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();
    galaxy::ApplyVisualStyle(app);
    int errors = 0;
    galaxy::SetErrorSink([&errors](const QString& m) {
        std::fprintf(stderr, "error report: %s\n", m.toLocal8Bit().constData());
        ++errors;
    });
    galaxy::TForm1 form(4711);
    form.show();
    form.RecordMeasurement({8 * 3.08577e19, 0.0, 70.0});
    form.Button9->Click();
    form.Button8->Click();
    form.Button10->Click();
    if (errors != 0) return Fail("the copy reported an error");

    const QString target = QString::fromLocal8Bit(expectedPath);
    const QString partial = target + QStringLiteral(".part");
    if (!galaxy::GrabVisible(form.PaintBox5).save(partial, "PNG") || !QDir().rename(partial, target)) {
        return Fail("cannot write the displayed chart");
    }
    QTimer::singleShot(60000, &app, &QApplication::quit);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "serve") == 0) return Serve(argc, argv, argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2], argv[3]);
    return Fail("usage: clipboard_driver serve <expected.png> | compare <expected.png> <pasted.png>");
}
