// Entry of the benchmarks. Text drawing needs a running Qt application, so one is made first,
// headless unless a platform is asked for, with the program's font substitutes.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QGuiApplication>

#include "platform/controls.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QGuiApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
