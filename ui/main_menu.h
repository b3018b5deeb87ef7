#pragma once
// The menu bar above the layout: "Datei", "Bearbeiten", "Galaxie", "Ansicht", "Auswertung" and
// "Hilfe", German, with the desktop's standard shortcuts where one exists.

#include <array>
#include <optional>

#include <QString>

#include "ui/program_language.h"
#include "ui/zoom.h"

class QAction;
class QMenuBar;

namespace galaxy {

struct MenuActions {
    // Datei
    QAction* openSession = nullptr;
    QAction* saveSession = nullptr;
    QAction* saveSessionAs = nullptr;
    QAction* exportMeasurements = nullptr;
    QAction* saveChart = nullptr;
    QAction* saveReport = nullptr;    // "Messprotokoll als PDF …"
    QAction* changeReportHeader = nullptr;  // "Protokollkopf ändern …"
    QAction* printReport = nullptr;   // "Drucken …"
    QAction* worksheets = nullptr;    // "Arbeitsblätter …"
    QAction* quit = nullptr;
    // Bearbeiten
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // Galaxie
    QAction* regenerate = nullptr;
    QAction* chooseSeed = nullptr;
    QAction* riddle = nullptr;        // "Rätselgalaxie …"
    // Ansicht → Vergrößerung: checkable, one of them checked
    QAction* zoomAutomatic = nullptr;
    std::array<QAction*, kZoomSteps.size()> zoomSteps{};
    // Ansicht → Sprache: checkable, one of them checked; counts from the next start
    QAction* languageDesktop = nullptr;
    QAction* languageGerman = nullptr;
    QAction* languageEnglish = nullptr;
    // Ansicht → Präsentation (Vollbild): checkable, F11
    QAction* presentation = nullptr;
    // Auswertung
    QAction* fitCurve = nullptr;
    QAction* continueMeasuring = nullptr;
    QAction* compare = nullptr;
    // Hilfe
    QAction* info = nullptr;
    QAction* measuringHelp = nullptr;  // "Wie das Programm misst"
    QAction* guide = nullptr;         // "Anleitung"
    QAction* teacherGuide = nullptr;  // "Handreichung für Lehrkräfte"
    QAction* about = nullptr;
};

// The "Automatisch" entry of "Vergrößerung", naming the step it chose for this screen once that
// is known: "&Automatisch (150 %)".
QString AutomaticZoomText(std::optional<int> chosenPercent);

// The language entries of "Sprache": "Wie der &Desktop (Deutsch)", and each language named in
// itself ("Deutsch", "English").
QString DesktopLanguageText(Language desktop);
QString LanguageName(Language language);

// Fills `bar` with the menus; the actions belong to it and are not yet connected.
MenuActions BuildMenuBar(QMenuBar& bar);

} // namespace galaxy
