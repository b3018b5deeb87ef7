// The Windows program at the desktop's dpi, checked from inside the running program (dpi_test.sh
// starts it under Wine with the prefix's dpi set): "Automatisch" picked the step named in
// GALAXY_EXPECTED_ZOOM, the window lies on the screen, the menus, message boxes, lists and tables
// are in the program's font (not in the fallback of a face Windows names but lacks), and every
// check box and radio button shows its indicator and its caption whole. Prints each fault found
// and ends with 1 if there was one, 0 otherwise.

#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QListView>
#include <QMenu>
#include <QtMath>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include "assets/picture_drawing.h"
#include "ui/program.h"
#include "ui/zoom.h"

namespace {

int faults = 0;

void Fault(const QString& what)
{
    std::fprintf(stderr, "dpi check: %s\n", what.toUtf8().constData());
    ++faults;
}

void CheckFont(const char* where, const QFont& font)
{
    const QString shown = QFontInfo(font).family();
    if (shown.compare(galaxy::pictures::kSansFamily, Qt::CaseInsensitive) != 0) {
        Fault(QStringLiteral("%1 in %2, not in the program's font").arg(QLatin1String(where), shown));
    }
}

void CheckWindow(QWidget& window)
{
    const int expected = qEnvironmentVariableIntValue("GALAXY_EXPECTED_ZOOM");
    if (galaxy::AppliedZoomPercent() != expected) {
        Fault(QStringLiteral("Automatisch at %1 %, expected %2 %").arg(galaxy::AppliedZoomPercent()).arg(expected));
    }
    // Windows puts the resize border of a maximised window beyond the screen's edge, a few
    // pixels; its title bar and its contents lie on the screen.
    const QPlatformWindow* native = window.windowHandle()->handle();
    const QRect client = native->geometry();
    const QRect framed = client.marginsAdded(native->frameMargins());
    const QRect free = window.screen()->handle()->availableGeometry();
    const int border = qCeil(8 * galaxy::RoomOf(*window.screen()).desktopScale);
    if (!free.contains(client) || framed.top() < free.top() - border) {
        Fault(QStringLiteral("the window %1 × %2 at (%3, %4), its title bar from %5, beyond the "
                             "screen's %6 × %7")
                  .arg(client.width()).arg(client.height()).arg(client.x()).arg(client.y())
                  .arg(framed.top()).arg(free.width()).arg(free.height()));
    }
    auto* bar = window.findChild<QMenuBar*>();
    if (bar == nullptr || bar->actions().isEmpty()) {
        Fault(QStringLiteral("no menu bar"));
    } else {
        CheckFont("the menu bar", bar->font());
        if (QMenu* menu = bar->actions().constFirst()->menu()) CheckFont("the menu", menu->font());
    }
    QMessageBox box;
    CheckFont("a message box", box.font());
    // Lists and tables, as the comparison window's galaxy list: its rows as high as on Linux.
    QListView list;
    CheckFont("a list", list.font());
    QTreeView tree;
    CheckFont("a table", tree.font());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        if (!radio && qobject_cast<QCheckBox*>(button) == nullptr) continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const int indicator = button->style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, button);
        if (indicator > button->height()) {
            Fault(QStringLiteral("„%1“: its indicator %2 px high in %3").arg(button->text()).arg(indicator).arg(button->height()));
        }
        if (button->sizeHint().width() > button->width()) {
            Fault(QStringLiteral("„%1“: its caption needs %2 px of %3").arg(button->text()).arg(button->sizeHint().width()).arg(button->width()));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    return galaxy::RunProgram(argc, argv, [](QWidget& window) {
        // Looked at once the window is shown on the screen, then the program ends.
        auto* poll = new QTimer(&window);
        poll->setInterval(100);
        QObject::connect(poll, &QTimer::timeout, &window, [poll, &window] {
            if (!window.isVisible() || window.windowHandle() == nullptr ||
                !window.windowHandle()->isExposed()) {
                return;
            }
            poll->stop();
            CheckWindow(window);
            std::fprintf(stderr, "dpi check: %s\n", faults == 0 ? "passed" : "failed");
            QApplication::exit(faults == 0 ? 0 : 1);
        });
        poll->start();
    });
}
