#pragma once
// A lesson with everything around it that outlives the window showing it: a window built anew
// at another zoom factor is handed this and finds the lesson, its disc, its undo steps and its
// file as they were.

#include <functional>
#include <memory>

#include <QString>
#include <QUndoStack>

#include "measure/measurement_log.h"
#include "session/lesson.h"
#include "session/session.h"
#include "ui/form1.h"

namespace galaxy {

class RecoveryStore;

struct KeptLesson {
    KeptLesson();
    ~KeptLesson();

    Lesson lesson;
    DiscStore discs;
    // The steps that take back a measurement or what the mode switches, the regeneration and
    // the clear command empty.
    QUndoStack undo;
    // Shows the step part of a lesson (WithStepPartOf), set by the window on show.
    std::function<void(const LessonState&)> showStep;
    QString sessionPath;  // the file last saved to or opened from; empty before
    QString lastFolder;   // where the file dialogs start; empty: the documents folder
    // What that file holds, as it was last saved or opened; a lesson in no file has nothing
    // measured in one.
    Session saved;
    // Whether a window has shown it yet.
    bool started = false;
    // Where the lesson is written after every change; none in tests that do not ask for it.
    std::unique_ptr<RecoveryStore> recovery;

    // "Modified" means one thing: the lesson differs from its file in what "Speichern" writes.
    // It marks the title, and leaving such a lesson asks first.
    bool Modified() const { return ToSession(lesson.Now()) != saved; }
    // Whether leaving the lesson (ENDE, closing, opening another) asks first: one with a file
    // when it is modified, one without when it holds measurements (nothing else of it would be
    // missed).
    bool WorthAsking() const;
    // How many of the measurements on show are in no file: those after the part they share
    // with the file's.
    int UnsavedMeasurements() const;
    // How many measurements the file holds that the lesson no longer has (a clear, an undo,
    // a lesson recovered over it): its whole count when the lesson's measurements do not go on
    // from all of the file's, else 0.
    int MeasurementsOnlyInFile() const;
    // The lesson as it stands is now what its file holds.
    void MarkSaved();
    // The lesson belongs to no file (a lesson recovered after a crash): every measurement is
    // unsaved, and the first "Speichern" asks for a name.
    void MarkInNoFile();
};

// The undo step of `name` ("Messung 17"), from the lesson `before` to the lesson now.
void PushUndoStep(KeptLesson& kept, const QString& name, const LessonState& before);

} // namespace galaxy
