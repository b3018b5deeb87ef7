#pragma once
// A lesson with everything around it that outlives the window showing it: a window built anew
// at another zoom factor is handed this and finds the lesson, its disc, its undo steps and its
// file as they were.

#include <cstdint>
#include <functional>
#include <memory>

#include <QString>
#include <QUndoStack>

#include "measure/measurement_log.h"
#include "session/lesson.h"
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
    // The revision last saved or opened: the lesson is modified while its revision differs.
    std::uint64_t savedRevision = 0;
    // The measurements that are in that file.
    MeasurementLog savedLog;
    // Whether a window has shown it yet.
    bool started = false;
    // Where the lesson is written after every change; none in tests that do not ask for it.
    std::unique_ptr<RecoveryStore> recovery;

    bool Modified() const { return lesson.Revision() != savedRevision; }
    // How many of the measurements on show are in no file: those after the part they share
    // with the file's.
    int UnsavedMeasurements() const;
    // The lesson as it stands is now what its file holds.
    void MarkSaved();
};

// The undo step of `name` ("Messung 17"), from the lesson `before` to the lesson now.
void PushUndoStep(KeptLesson& kept, const QString& name, const LessonState& before);

} // namespace galaxy
