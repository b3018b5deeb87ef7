#include "ui/kept_lesson.h"

#include <algorithm>

#include <QUndoCommand>

#include "session/recovery_store.h"

namespace galaxy {

namespace {

// Undo and redo each show the step part of their lesson on top of the lesson as it stands
// then; the first redo, which QUndoStack runs as the step is pushed, finds the step done.
class LessonStep : public QUndoCommand {
public:
    LessonStep(KeptLesson& kept, const QString& name, LessonState before, LessonState after)
        : QUndoCommand(name), kept_(kept), before_(std::move(before)), after_(std::move(after))
    {
    }
    void undo() override { Show(before_); }
    void redo() override
    {
        if (std::exchange(first_, false)) return;
        Show(after_);
    }

private:
    void Show(const LessonState& state)
    {
        if (kept_.showStep) kept_.showStep(state);
    }

    KeptLesson& kept_;
    LessonState before_;
    LessonState after_;
    bool first_ = true;
};

// Enough for a double lesson of clicking: each step holds two lessons of at most 20 KB each.
constexpr int kUndoSteps = 100;

} // namespace

KeptLesson::KeptLesson()
{
    undo.setUndoLimit(kUndoSteps);
}

KeptLesson::~KeptLesson() = default;

bool KeptLesson::WorthAsking() const
{
    return sessionPath.isEmpty() ? lesson.Now().log.count > 0 : Modified();
}

int KeptLesson::UnsavedMeasurements() const
{
    const auto now = lesson.Now().log.Valid();
    const auto shared =
        std::mismatch(now.begin(), now.end(), saved.measurements.begin(), saved.measurements.end())
            .first;
    return static_cast<int>(now.end() - shared);
}

int KeptLesson::MeasurementsOnlyInFile() const
{
    const auto now = lesson.Now().log.Valid();
    const bool goesOn = now.size() >= saved.measurements.size() &&
                        std::equal(saved.measurements.begin(), saved.measurements.end(), now.begin());
    return goesOn ? 0 : static_cast<int>(saved.measurements.size());
}

void KeptLesson::MarkSaved()
{
    saved = ToSession(lesson.Now());
}

void KeptLesson::MarkInNoFile()
{
    sessionPath.clear();
    saved = Session{};
}

void PushUndoStep(KeptLesson& kept, const QString& name, const LessonState& before)
{
    kept.undo.push(new LessonStep(kept, name, before, kept.lesson.Now()));
}

} // namespace galaxy
