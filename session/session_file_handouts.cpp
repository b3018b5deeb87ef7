/*
 * Moves a lesson's handouts into and out of two optional groups at the top level of the session's
 * JSON. Writing leaves a group out when there is nothing to keep, and reading takes a missing
 * group as that same state, so the two directions agree. Reading stops at the first entry of a
 * wrong type and returns its phrase; an empty optional means success. Only the JSON types are
 * checked here.
 */
#include "session/session_file_handouts.h"

#include <QCoreApplication>
#include <QJsonValue>

namespace galaxy {

namespace {

// The phrases of a refused report header or riddle in a session file, in the program's language.
struct SessionFileHandoutsText {
    Q_DECLARE_TR_FUNCTIONS(SessionFileHandoutsText)
};

constexpr char kReportGroup[] = "report";
constexpr char kRiddleGroup[] = "riddle";

// `type` is the phrase of what the entry must be, already in the program's language.
QString WrongType(const char* group, const char* key, const QString& type)
{
    // One arg() call with three texts fills the markers in a single pass, so a percent sign inside
    // an inserted text is not taken for a marker.
    return SessionFileHandoutsText::tr("Der Eintrag „%1.%2“ muss %3 sein")
        .arg(QLatin1String(group), QLatin1String(key), type);
}

std::optional<QString> ReadText(const QJsonObject& object, const char* group, const char* key,
                                std::string& into)
{
    // A missing key gives an undefined value, which is no string either, so it gets the same
    // phrase as a wrong type.
    const QJsonValue v = object.value(QLatin1String(key));
    if (!v.isString())
        return WrongType(group, key, SessionFileHandoutsText::tr("ein Text in Anführungszeichen"));
    into = v.toString().toStdString();
    return std::nullopt;
}

} // namespace

void WriteHandouts(const LessonHandouts& h, QJsonObject& root)
{
    // The flag decides, not the texts: a header asked for but left blank is written as three empty
    // strings.
    if (h.header.asked) {
        root.insert(QLatin1String(kReportGroup),
                    QJsonObject{{QStringLiteral("names"), QString::fromStdString(h.header.names)},
                                {QStringLiteral("class"), QString::fromStdString(h.header.schoolClass)},
                                {QStringLiteral("date"), QString::fromStdString(h.header.date)}});
    }
    if (h.riddle) {
        root.insert(QLatin1String(kRiddleGroup),
                    QJsonObject{{QStringLiteral("code"), QString::fromStdString(h.riddle->code)},
                                {QStringLiteral("solved"), h.riddle->solved}});
    }
}

std::optional<QString> ReadHandouts(const QJsonObject& root, LessonHandouts& h)
{
    // Starts from the defaults, so that a group missing from the file does not leave the values of
    // an earlier lesson in place.
    h = LessonHandouts{};
    if (root.contains(QLatin1String(kReportGroup))) {
        const QJsonValue group = root.value(QLatin1String(kReportGroup));
        if (!group.isObject()) {
            return SessionFileHandoutsText::tr("Der Eintrag „%1“ muss ein Objekt {…} sein")
                .arg(QLatin1String(kReportGroup));
        }
        const QJsonObject o = group.toObject();
        if (auto p = ReadText(o, kReportGroup, "names", h.header.names)) return p;
        if (auto p = ReadText(o, kReportGroup, "class", h.header.schoolClass)) return p;
        if (auto p = ReadText(o, kReportGroup, "date", h.header.date)) return p;
        // The file has no key for this flag; the group being there is what says it.
        h.header.asked = true;
    }
    if (root.contains(QLatin1String(kRiddleGroup))) {
        const QJsonValue group = root.value(QLatin1String(kRiddleGroup));
        if (!group.isObject()) {
            return SessionFileHandoutsText::tr("Der Eintrag „%1“ muss ein Objekt {…} sein")
                .arg(QLatin1String(kRiddleGroup));
        }
        const QJsonObject o = group.toObject();
        // Filled on the side and handed over only when both entries are right, so `h` never holds
        // half a riddle.
        RiddleState riddle;
        if (auto p = ReadText(o, kRiddleGroup, "code", riddle.code)) return p;
        const QJsonValue solved = o.value(QStringLiteral("solved"));
        // toBool() would quietly turn a missing key or a number into false, so the type is asked
        // first.
        if (!solved.isBool())
            return WrongType(kRiddleGroup, "solved",
                             SessionFileHandoutsText::tr("true oder false"));
        riddle.solved = solved.toBool();
        h.riddle = riddle;
    }
    return std::nullopt;
}

} // namespace galaxy
