#pragma once
// The session file's two groups of what leaves the room (session/lesson_handouts.h), each
// written only when there is something in it, so that a lesson without them reads as before:
//   "report": {"names", "class", "date"}  once the Messprotokoll's header was asked for
//   "riddle": {"code", "solved"}          while the lesson has a Rätselgalaxie
// QtCore only.

#include <optional>

#include <QJsonObject>
#include <QString>

#include "session/lesson_handouts.h"

namespace galaxy {

void WriteHandouts(const LessonHandouts& h, QJsonObject& root);

// Reads the two groups from the file's top level into `h`; the German phrase of the first
// problem (a group or key of the wrong type, a missing key) otherwise, `h` then unspecified.
// What the values mean is checked with the session (HandoutsProblem).
std::optional<QString> ReadHandouts(const QJsonObject& root, LessonHandouts& h);

} // namespace galaxy
