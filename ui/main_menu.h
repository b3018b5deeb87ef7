#pragma once
// The menu bar above the layout: "Datei", "Galaxie" and "Hilfe", German, with the desktop's
// standard shortcuts where one exists.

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
    QAction* quit = nullptr;
    // Galaxie
    QAction* regenerate = nullptr;
    QAction* chooseSeed = nullptr;
    // Hilfe
    QAction* info = nullptr;
    QAction* about = nullptr;
};

// Fills `bar` with the three menus; the actions belong to it and are not yet connected.
MenuActions BuildMenuBar(QMenuBar& bar);

} // namespace galaxy
