#include "ui/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace galaxy {

namespace {

// The context of the menu's texts in the translation.
struct MainMenu {
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

QAction* AddAction(QMenu* menu, const QString& text)
{
    return menu->addAction(text);
}

// The desktop's own key for the command; where the platform names none (a bare X server, the
// offscreen platform), the key most desktops use.
QAction* AddAction(QMenu* menu, const QString& text, QKeySequence::StandardKey key,
                   QKeySequence usual)
{
    QAction* action = AddAction(menu, text);
    const QList<QKeySequence> own = QKeySequence::keyBindings(key);
    action->setShortcuts(own.isEmpty() ? QList<QKeySequence>{usual} : own);
    return action;
}

// The desktop's own keys for the command and, beside them, `also`: keys users bring from other
// desktops and office suites.
QAction* AddAction(QMenu* menu, const QString& text, QKeySequence::StandardKey key,
                   QKeySequence usual, const QList<QKeySequence>& also)
{
    QAction* action = AddAction(menu, text, key, usual);
    QList<QKeySequence> keys = action->shortcuts();
    for (const QKeySequence& k : also) {
        if (!keys.contains(k)) keys << k;
    }
    action->setShortcuts(keys);
    return action;
}

// One of a menu's entries of which exactly one is checked, as `group` keeps them.
QAction* AddChoice(QMenu* menu, QActionGroup* group, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

QString AutomaticZoomText(std::optional<int> chosenPercent)
{
    const QString text = MainMenu::tr("&Automatisch");
    if (!chosenPercent) return text;
    return QStringLiteral("%1 (%2)").arg(text, ZoomStepLabel(*chosenPercent));
}

QString DesktopLanguageText(Language desktop)
{
    return MainMenu::tr("Wie der &Desktop (%1)").arg(LanguageName(desktop));
}

QString LanguageName(Language language)
{
    // Each language is named in itself, as language menus do: a reader finds their own.
    return language == Language::German ? QStringLiteral("Deutsch") : QStringLiteral("English");
}

MenuActions BuildMenuBar(QMenuBar& bar)
{
    MenuActions a;
    QMenu* file = bar.addMenu(MainMenu::tr("&Datei"));
    a.openSession = AddAction(file, MainMenu::tr("Sitzung &öffnen …"), QKeySequence::Open, Qt::CTRL | Qt::Key_O);
    a.saveSession = AddAction(file, MainMenu::tr("Sitzung &speichern"), QKeySequence::Save, Qt::CTRL | Qt::Key_S);
    a.saveSessionAs = AddAction(file, MainMenu::tr("Sitzung speichern &unter …"), QKeySequence::SaveAs,
                                Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    file->addSeparator();
    a.exportMeasurements = AddAction(file, MainMenu::tr("&Messwerte exportieren (CSV) …"));
    a.saveChart = AddAction(file, MainMenu::tr("&Diagramm speichern (PNG) …"));
    file->addSeparator();
    a.saveReport = AddAction(file, MainMenu::tr("Messprotokoll als &PDF …"));
    a.changeReportHeader = AddAction(file, MainMenu::tr("Protokoll&kopf ändern …"));
    a.printReport = AddAction(file, MainMenu::tr("Dru&cken …"), QKeySequence::Print, Qt::CTRL | Qt::Key_P);
    a.worksheets = AddAction(file, MainMenu::tr("&Arbeitsblätter …"));
    file->addSeparator();
    a.quit = AddAction(file, MainMenu::tr("&Beenden"), QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);

    QMenu* edit = bar.addMenu(MainMenu::tr("&Bearbeiten"));
    a.undo = AddAction(edit, MainMenu::tr("&Rückgängig"), QKeySequence::Undo, Qt::CTRL | Qt::Key_Z);
    // Strg+Y redoes in every Windows program and office suite; Strg+Umschalt+Z on most others.
    a.redo = AddAction(edit, MainMenu::tr("&Wiederholen"), QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    QMenu* galaxy = bar.addMenu(MainMenu::tr("&Galaxie"));
    a.regenerate = AddAction(galaxy, MainMenu::tr("&Neu berechnen"), QKeySequence::Refresh, Qt::Key_F5);
    a.chooseSeed = AddAction(galaxy, MainMenu::tr("&Startwert …"));
    a.riddle = AddAction(galaxy, MainMenu::tr("&Rätselgalaxie …"));

    QMenu* view = bar.addMenu(MainMenu::tr("&Ansicht"));
    QMenu* zoom = view->addMenu(MainMenu::tr("&Vergrößerung"));
    auto* zoomGroup = new QActionGroup(zoom);
    const auto addZoom = [&](const QString& text) { return AddChoice(zoom, zoomGroup, text); };
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        a.zoomSteps[i] = addZoom(ZoomStepLabel(kZoomSteps[i]));
    }
    zoom->addSeparator();
    a.zoomAutomatic = addZoom(AutomaticZoomText(std::nullopt));
    QMenu* language = view->addMenu(MainMenu::tr("&Sprache"));
    auto* languageGroup = new QActionGroup(language);
    const auto addLanguage = [&](const QString& text) {
        return AddChoice(language, languageGroup, text);
    };
    a.languageDesktop = addLanguage(DesktopLanguageText(DesktopLanguage(QLocale::system())));
    language->addSeparator();
    a.languageGerman = addLanguage(LanguageName(Language::German));
    a.languageEnglish = addLanguage(LanguageName(Language::English));
    a.presentation = AddAction(view, MainMenu::tr("&Präsentation (Vollbild)"), QKeySequence::FullScreen, Qt::Key_F11,
                               {QKeySequence(Qt::Key_F11)});
    a.presentation->setCheckable(true);

    QMenu* analysis = bar.addMenu(MainMenu::tr("A&uswertung"));
    a.fitCurve = AddAction(analysis, MainMenu::tr("Kurve &automatisch anpassen"));
    a.continueMeasuring = AddAction(analysis, MainMenu::tr("&Weiter messen"));
    a.continueMeasuring->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    a.compare = AddAction(analysis, MainMenu::tr("&Vergleich mit beobachteten Galaxien …"));

    QMenu* help = bar.addMenu(MainMenu::tr("&Hilfe"));
    a.info = AddAction(help, MainMenu::tr("&Info"), QKeySequence::HelpContents, Qt::Key_F1);
    a.measuringHelp = AddAction(help, MainMenu::tr("&Wie das Programm misst"));
    a.guide = AddAction(help, MainMenu::tr("&Anleitung"));
    a.teacherGuide = AddAction(help, MainMenu::tr("&Handreichung für Lehrkräfte"));
    a.about = AddAction(help, MainMenu::tr("Ü&ber Galaxie-Rotation"));
    return a;
}

} // namespace galaxy
