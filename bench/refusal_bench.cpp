// A session file that is not ours, refused by the real message box: from the user's choice of
// the file to the box on screen. The box quotes the file's "format" plain and short, so a file
// of 20,000 lines or 900 kB is refused as fast as one of markup; a box that laid out the whole
// text took seconds. Target: under 100 ms for each.

#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "session/session.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/user_dialogs.h"

namespace galaxy {

namespace {

struct RefusedFile {
    const char* name;
    QString format;  // what the file claims to be
};

QString Markup()
{
    return QStringLiteral("<b>fett</b><img src=\"bild.png\"><a href=\"x\">link</a>");
}

QString ManyLines()
{
    QString lines;
    for (int i = 0; i < 20000; ++i) lines += QStringLiteral("Zeile\n");
    return lines;
}

// A shown window of a small disc with the real message box. Never destroyed: widgets must go
// before the application object, which main() owns.
MainWindow& RefusingWindow()
{
    static MainWindow* window = [] {
        auto* w = new MainWindow(4711);
        w->Dialogs().showProblem = StandardDialogs().showProblem;
        w->show();
        QApplication::processEvents();
        return w;
    }();
    return *window;
}

// Writes a session of the window's lesson whose "format" is `format`; empty on failure.
QString WriteRefused(const QTemporaryDir& folder, const RefusedFile& file, const QByteArray& good)
{
    QJsonObject root = QJsonDocument::fromJson(good).object();
    root[QStringLiteral("format")] = file.format;
    const QString path = folder.filePath(QString::fromUtf8(file.name));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(QJsonDocument(root).toJson());
    return path;
}

void BM_RefusedSessionShown(benchmark::State& state, RefusedFile file)
{
    MainWindow& window = RefusingWindow();
    QTemporaryDir folder;
    const QByteArray good = SessionJson(ToSession(window.Form().Now()));
    const QString path = WriteRefused(folder, file, good);
    if (path.isEmpty()) {
        state.SkipWithError("the refused file could not be written");
        return;
    }
    bool shown = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 shownAfterNs = -1;
        // Looks for the box once it is up (inside its exec()), then closes it.
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            shownAfterNs = clock.nsecsElapsed();
            look.stop();
            box->done(QMessageBox::Ok);
        });
        look.start();
        clock.start();
        const bool opened = window.OpenSession(path);
        look.stop();
        if (opened || shownAfterNs < 0) {
            shown = false;
            break;
        }
        state.SetIterationTime(static_cast<double>(shownAfterNs) / 1e9);
    }
    if (!shown) state.SkipWithError("the file was not refused by a message box");
}

const std::vector<benchmark::internal::Benchmark*> kRefusals{
    benchmark::RegisterBenchmark("BM_RefusedSessionShown/markup", BM_RefusedSessionShown,
                                 RefusedFile{"html.galaxie", Markup()}),
    benchmark::RegisterBenchmark("BM_RefusedSessionShown/20000_lines", BM_RefusedSessionShown,
                                 RefusedFile{"zeilen.galaxie", ManyLines()}),
    benchmark::RegisterBenchmark("BM_RefusedSessionShown/900kB", BM_RefusedSessionShown,
                                 RefusedFile{"gross.galaxie", QString(900'000, QLatin1Char('x'))}),
};

const bool kManualTime = [] {
    for (auto* b : kRefusals) b->UseManualTime()->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace galaxy
