// Entry of the window tests: one QApplication for the whole program, in the program's own
// look and fonts, and error reports recorded instead of shown. A warning of Qt's fails the test
// that caused it: Qt reports misuse (a factor set while a window exists, a painter on a bad
// device) only as a warning and goes on.

#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "widgets/controls.h"
#include "widgets/visual_style.h"
#include "ui/form1.h"

namespace {

int warningsOutsideTests = 0;

void FailOnQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    // The offscreen platform of the tests lacks some of a desktop's window functions and says
    // so at every window; that is the test platform's limit, not a misuse.
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    const std::string text = message.toStdString();
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << "Qt: " << text;
    } else {
        std::fprintf(stderr, "Qt, outside any test: %s\n", text.c_str());
        ++warningsOutsideTests;
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    // A run-time folder of the tests' own where the machine gives none (as under CI's root),
    // so that Qt has nothing to warn about before the first test.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/galaxy-gui-test-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    qInstallMessageHandler(FailOnQtWarnings);
    QApplication app(argc, argv);
    galaxy::InstallFontSubstitutes();
    QApplication::setFont(galaxy::WindowFont());
    galaxy::ApplyVisualStyle(app);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    return warningsOutsideTests > 0 ? 1 : result;
}
