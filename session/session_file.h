#pragma once
// The session file (.galaxie): a Session as indented JSON, keys in English so that a teacher can
// read and mend one in any editor. QtCore only.
//
//   {
//       "format": "galaxy-rotation-session", "version": 2,
//       "disc": {"seed", "densityPosition", "scaleLengthPosition"},
//       "sliders": {"rotationVertical", "rotationHorizontal", "density", "scaleLength",
//                   "curveDensity", "curveScale"},
//       "cubeVisible", "mode": "3d" | "measuring", "fittingPanelOpen", "infoBoxOpen",
//       "measurements": [{"x", "y", "radius", "acceleration", "speed"}, ...],
//       "comparison": {"kepler", "galaxy", "visibleMass", "components", "upsilonStep",
//                      "fitUpsilon", "relation", "halo", "densityStep", "coreStep"},
//       "report": {...}, "riddle": {...}   (session/session_file_handouts.h)
//   }
//
// The comparison group is there only when something differs from the comparison's start. Its
// galaxy is SPARC's name ("UGC02953", one of SparcGalaxyNames) or "" for none; its steps those
// of the window's sliders (theory/comparison_choice.h). Version 1 wrote the same file with a
// comparison of {"kepler", "galaxy", "halo", "haloDensity", "haloCore"}: one of three galaxies
// by the legend's name ("NGC 3198") and the halo at the positions of the linear sliders of
// before. Such a file is read as it always was, its comparison converted on reading; a file of
// a later version than kSessionFormatVersion is refused.
//
// (Qt writes an object's keys in alphabetical order.) Positions and pixels are integers, the
// measurement's three results numbers in the units of Measurement. Every double is written
// in the shortest form that reads back to exactly that double, so a lesson saved and opened
// again shows the same digits; the one exception is -0, which JSON writers give as 0 and which
// compares equal to it. Keys the reader does not know are skipped, so that a later addition
// within a version does not lock out older programs.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>
#include <variant>

#include "session/session.h"

namespace galaxy {

inline constexpr char kSessionFormatName[] = "galaxy-rotation-session";
inline constexpr int kSessionFormatVersion = 2;  // the version written
inline constexpr int kFirstSessionFormatVersion = 1;  // the oldest read
// A full lesson of 500 measurements takes about 100 KiB; anything much larger is not ours, and
// reading it whole could stall the window.
inline constexpr qint64 kMaxSessionFileBytes = 1024 * 1024;
// The file name's extension, without the dot.
inline constexpr char kSessionFileSuffix[] = "galaxie";

// The file's bytes (UTF-8). `s` passes SessionProblem (asserted): only what can be shown again is
// written.
QByteArray SessionJson(const Session& s);
// The same as the object written, for a file that adds keys of its own (the recovery file).
QJsonObject SessionJsonObject(const Session& s);

// The session in `json`, or the first problem as a German phrase without the file's name: empty,
// not JSON (with the byte where the parser stopped), not an object, another format, another version,
// a missing key, a value of the wrong type or beyond an int, too many measurements, more than
// kMaxSessionFileBytes, and everything SessionProblem refuses. A session returned passes
// SessionProblem.
std::variant<Session, QString> SessionFromJson(const QByteArray& json);

// The session in the file at `path`, or the whole German message for the user naming the file
// and the first problem, e.g. „Die Sitzung „stunde.galaxie“ kann nicht geöffnet werden: die
// Datei ist größer als 1 MiB.“ Besides SessionFromJson's problems: everything OpenRegularFile
// refuses (no such file; anything but a regular file, such as a folder, a named pipe, a device
// or a socket, refused without blocking; no permission for the file or a folder on the way; a
// loop of symbolic links; a name too long), and a read error. Never reads more than
// kMaxSessionFileBytes + 1 bytes, so a file still growing cannot make it read without end.
std::variant<Session, QString> ReadSessionFile(const QString& path);

} // namespace galaxy
