#pragma once
// The menu commands that make something to take out of the room: "Messprotokoll als PDF …",
// "Drucken …", "Arbeitsblätter …", "Rätselgalaxie …" and the two guides of the "Hilfe" menu.
// They work on the main window's lesson and answer through its dialogs; each returns whether
// it did what it was asked, a failure having been told to the user and having changed nothing.

#include <QObject>
#include <QString>

#include "report/report_content.h"
#include "ui/handout_dialogs.h"

class QAction;

namespace galaxy {

class MainWindow;
class HelpWindow;
struct MenuActions;

class TForm1;

// What the Messprotokoll of the window's lesson says, with the comparison's charts recorded.
ReportContent LessonReport(TForm1& form);

class HandoutCommands : public QObject {
public:
    HandoutCommands(MainWindow& window, const MenuActions& actions);

    HandoutDialogs& Dialogs() { return dialogs_; }

    // The header: asked the first time only, then as the lesson keeps it.
    bool EnsureReportHeader();
    // "Protokollkopf ändern …": the same question, prefilled with the header the lesson keeps.
    bool ChangeReportHeader();
    bool SaveReportPdf();
    bool SaveReportPdfTo(const QString& path);
    bool PrintReport();
    // The three worksheets, each with its teacher's copy, into the folder the user chooses.
    bool SaveWorksheets();
    bool SaveWorksheetsTo(const QString& folder);

    // "Rätselgalaxie …": make a code, enter one, or give the estimate.
    void Riddle();
    bool MakeRiddleCode();
    bool EnterRiddleCode(const QString& typed);
    bool GiveRiddleEstimate(const RiddleEstimate& estimate);

    void ShowGuide();
    bool OpenTeacherGuide();
    HelpWindow* Guide() { return guide_; }

private:
    QString FolderForFiles() const;

    MainWindow& window_;
    HandoutDialogs dialogs_;
    HelpWindow* guide_ = nullptr;
};

} // namespace galaxy
