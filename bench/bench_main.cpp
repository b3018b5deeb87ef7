// Entry of the benchmarks. Text drawing and the window of the curve benchmarks need a running
// Qt application, so one is made first, headless unless a platform is asked for, with the
// program's font substitutes.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QApplication>

#include "widgets/controls.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
