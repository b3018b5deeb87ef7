#include "ui/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace galaxy {

namespace {

QAction* AddAction(QMenu* menu, const char* text)
{
    return menu->addAction(QString::fromUtf8(text));
}

// The desktop's own key for the command; where the platform names none (a bare X server, the
// offscreen platform), the key most desktops use.
QAction* AddAction(QMenu* menu, const char* text, QKeySequence::StandardKey key, QKeySequence usual)
{
    QAction* action = AddAction(menu, text);
    const QList<QKeySequence> own = QKeySequence::keyBindings(key);
    action->setShortcuts(own.isEmpty() ? QList<QKeySequence>{usual} : own);
    return action;
}

// The desktop's own keys for the command and, beside them, `also`: keys users bring from other
// desktops and office suites.
QAction* AddAction(QMenu* menu, const char* text, QKeySequence::StandardKey key, QKeySequence usual,
                   const QList<QKeySequence>& also)
{
    QAction* action = AddAction(menu, text, key, usual);
    QList<QKeySequence> keys = action->shortcuts();
    for (const QKeySequence& k : also) {
        if (!keys.contains(k)) keys << k;
    }
    action->setShortcuts(keys);
    return action;
}

} // namespace

QString AutomaticZoomText(std::optional<int> chosenPercent)
{
    const QString text = QStringLiteral("&Automatisch");
    if (!chosenPercent) return text;
    return QStringLiteral("%1 (%2)").arg(text, ZoomStepLabel(*chosenPercent));
}

MenuActions BuildMenuBar(QMenuBar& bar)
{
    MenuActions a;
    QMenu* file = bar.addMenu(QStringLiteral("&Datei"));
    a.openSession = AddAction(file, "Sitzung &öffnen …", QKeySequence::Open, Qt::CTRL | Qt::Key_O);
    a.saveSession = AddAction(file, "Sitzung &speichern", QKeySequence::Save, Qt::CTRL | Qt::Key_S);
    a.saveSessionAs = AddAction(file, "Sitzung speichern &unter …", QKeySequence::SaveAs,
                                Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    file->addSeparator();
    a.exportMeasurements = AddAction(file, "&Messwerte exportieren (CSV) …");
    a.saveChart = AddAction(file, "&Diagramm speichern (PNG) …");
    file->addSeparator();
    a.saveReport = AddAction(file, "Messprotokoll als &PDF …");
    a.printReport = AddAction(file, "Dru&cken …", QKeySequence::Print, Qt::CTRL | Qt::Key_P);
    a.worksheets = AddAction(file, "&Arbeitsblätter …");
    file->addSeparator();
    a.quit = AddAction(file, "&Beenden", QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

    QMenu* edit = bar.addMenu(QStringLiteral("&Bearbeiten"));
    a.undo = AddAction(edit, "&Rückgängig", QKeySequence::Undo, Qt::CTRL | Qt::Key_Z);
    // Strg+Y redoes in every Windows program and office suite; Strg+Umschalt+Z on most others.
    a.redo = AddAction(edit, "&Wiederholen", QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    QMenu* galaxy = bar.addMenu(QStringLiteral("&Galaxie"));
    a.regenerate = AddAction(galaxy, "&Neu berechnen", QKeySequence::Refresh, Qt::Key_F5);
    a.chooseSeed = AddAction(galaxy, "&Startwert …");
    a.riddle = AddAction(galaxy, "&Rätselgalaxie …");

    QMenu* view = bar.addMenu(QStringLiteral("&Ansicht"));
    QMenu* zoom = view->addMenu(QStringLiteral("&Vergrößerung"));
    auto* zoomGroup = new QActionGroup(zoom);
    const auto addZoom = [&](const QString& text) {
        QAction* action = zoom->addAction(text);
        action->setCheckable(true);
        zoomGroup->addAction(action);
        return action;
    };
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        a.zoomSteps[i] = addZoom(ZoomStepLabel(kZoomSteps[i]));
    }
    zoom->addSeparator();
    a.zoomAutomatic = addZoom(AutomaticZoomText(std::nullopt));
    a.presentation = AddAction(view, "&Präsentation (Vollbild)", QKeySequence::FullScreen, Qt::Key_F11,
                               {QKeySequence(Qt::Key_F11)});
    a.presentation->setCheckable(true);

    QMenu* analysis = bar.addMenu(QStringLiteral("A&uswertung"));
    a.fitCurve = AddAction(analysis, "Kurve &automatisch anpassen");
    a.continueMeasuring = AddAction(analysis, "&Weiter messen");
    a.continueMeasuring->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    a.compare = AddAction(analysis, "&Vergleich mit beobachteten Galaxien …");

    QMenu* help = bar.addMenu(QStringLiteral("&Hilfe"));
    a.info = AddAction(help, "&Info", QKeySequence::HelpContents, Qt::Key_F1);
    a.measuringHelp = AddAction(help, "&Wie das Programm misst");
    a.guide = AddAction(help, "&Anleitung");
    a.teacherGuide = AddAction(help, "&Handreichung für Lehrkräfte");
    a.about = AddAction(help, "Ü&ber Galaxie-Rotation");
    return a;
}

} // namespace galaxy
