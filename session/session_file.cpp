#include "session/session_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "basics/assertion.h"
#include "measure/measurement_log.h"
#include "session/quoted_text.h"
#include "session/regular_file.h"
#include "theory/comparison_choice.h"
#include "session/session_file_handouts.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/halo_curve.h"
#include "theory/log_slider.h"

namespace galaxy {

namespace {

// The phrases of a refused session file, in the program's language.
struct SessionFileText {
    Q_DECLARE_TR_FUNCTIONS(SessionFileText)
};

constexpr QLatin1String kMode3d("3d");
constexpr QLatin1String kModeMeasuring("measuring");

// Every text from the file goes through QuotedText: a format of a megabyte or of markup is shown
// as sixty plain characters.
QString Quoted(const QString& text) { return QuotedText(text); }

QString NumberText(double value) { return QString::fromStdString(SessionNumberText(value)); }

static_assert(kMaxSessionFileBytes == 1024 * 1024, "the phrase below names the limit");
QString SizeLimitPhrase() { return SessionFileText::tr("Die Datei ist größer als 1 MiB"); }

// What ends the reading at the first problem; caught in SessionFromJson alone.
struct Refusal {
    QString phrase;
};

[[noreturn]] void Refuse(QString phrase) { throw Refusal{std::move(phrase)}; }

// Where a value sits, for the phrases: the measurement it belongs to, and the key's path.
struct Place {
    QString prefix;  // "Messung 3: " or nothing
    QString parent;  // "disc." or nothing

    // The entry's path, quoted, for a phrase's %1.
    QString Key(const char* key) const { return Quoted(parent + QLatin1String(key)); }
    // The phrase said of an entry, after its measurement's prefix.
    QString Said(const QString& phrase) const { return prefix + phrase; }
};

QJsonValue Member(const QJsonObject& object, const char* key, const Place& at)
{
    const auto found = object.constFind(QLatin1String(key));
    if (found == object.constEnd()) {
        Refuse(at.Said(SessionFileText::tr("Der Eintrag %1 fehlt").arg(at.Key(key))));
    }
    return found.value();
}

double ReadNumber(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isDouble()) {
        Refuse(at.Said(SessionFileText::tr("Der Eintrag %1 muss eine Zahl sein").arg(at.Key(key))));
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 ist keine endliche Zahl").arg(at.Key(key))));
    }
    // -0 becomes 0: the program never records a negative zero, and the writer could not keep one.
    return number + 0.0;
}

// An integer lowest..highest, whatever way the file spells it (130, 130.0, 1.3e2).
std::int64_t ReadInteger(const QJsonObject& object, const char* key, const Place& at,
                         std::int64_t lowest, std::int64_t highest)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isDouble()) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 muss eine ganze Zahl sein").arg(at.Key(key))));
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 ist keine endliche Zahl").arg(at.Key(key))));
    }
    if (number != std::trunc(number)) {
        Refuse(at.Said(SessionFileText::tr("Der Eintrag %1 muss eine ganze Zahl sein, "
                                           "nicht %2")
                           .arg(at.Key(key), NumberText(number))));
    }
    // Both bounds are exact doubles here (at most 2^32 in size).
    if (number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
        Refuse(at.Said(SessionFileText::tr("Der Eintrag %1 liegt mit %2 außerhalb von %3 "
                                           "bis %4")
                           .arg(at.Key(key), NumberText(number), QString::number(lowest),
                                QString::number(highest))));
    }
    return static_cast<std::int64_t>(number);
}

int ReadInt(const QJsonObject& object, const char* key, const Place& at)
{
    return static_cast<int>(ReadInteger(object, key, at, INT_MIN, INT_MAX));
}

bool ReadBool(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isBool()) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 muss true oder false sein").arg(at.Key(key))));
    }
    return value.toBool();
}

QString ReadString(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isString()) {
        Refuse(at.Said(SessionFileText::tr("Der Eintrag %1 muss ein Text in "
                                           "Anführungszeichen sein")
                           .arg(at.Key(key))));
    }
    return value.toString();
}

QJsonObject ReadObject(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isObject()) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 muss ein Objekt {…} sein").arg(at.Key(key))));
    }
    return value.toObject();
}

QJsonArray ReadArray(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isArray()) {
        Refuse(at.Said(
            SessionFileText::tr("Der Eintrag %1 muss eine Liste […] sein").arg(at.Key(key))));
    }
    return value.toArray();
}

QString ParseErrorReason(const QJsonParseError& error)
{
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
        return SessionFileText::tr("ein Objekt {…} ist nicht abgeschlossen");
    case QJsonParseError::MissingNameSeparator:
        return SessionFileText::tr("ein Doppelpunkt fehlt");
    case QJsonParseError::UnterminatedArray:
        return SessionFileText::tr("eine Liste […] ist nicht abgeschlossen");
    case QJsonParseError::MissingValueSeparator:
        return SessionFileText::tr("ein Komma fehlt");
    case QJsonParseError::IllegalValue:
        return SessionFileText::tr("ungültiger Wert");
    case QJsonParseError::TerminationByNumber:
        return SessionFileText::tr("die Datei endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber:
        return SessionFileText::tr("ungültige oder nicht endliche Zahl");
    case QJsonParseError::IllegalEscapeSequence:
        return SessionFileText::tr("ungültige Escape-Sequenz");
    case QJsonParseError::IllegalUTF8String:
        return SessionFileText::tr("ungültiges UTF-8");
    case QJsonParseError::UnterminatedString:
        return SessionFileText::tr("ein Text ist nicht abgeschlossen");
    case QJsonParseError::MissingObject:
        return SessionFileText::tr("ein Objekt {…} fehlt");
    case QJsonParseError::DeepNesting:
        return SessionFileText::tr("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge:
        return SessionFileText::tr("zu groß");
    case QJsonParseError::GarbageAtEnd:
        return SessionFileText::tr("weitere Zeichen nach dem Ende");
    default:
        return error.errorString();
    }
}

QString ParseErrorPhrase(const QJsonParseError& error)
{
    return SessionFileText::tr("Die Datei ist kein gültiges JSON: %1 (bei Byte %2)")
        .arg(ParseErrorReason(error), QString::number(error.offset));
}

Measurement ReadMeasurement(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject()) {
        Refuse(SessionFileText::tr("Messung %1 ist kein Objekt {…}").arg(index + 1));
    }
    const QString prefix = SessionFileText::tr("Messung %1: ").arg(index + 1);
    const QJsonObject object = value.toObject();
    const Place at{prefix, {}};
    Measurement m;
    m.pixelX = ReadInt(object, "x", at);
    m.pixelY = ReadInt(object, "y", at);
    m.radius = ReadNumber(object, "radius", at);
    m.acceleration = ReadNumber(object, "acceleration", at);
    m.speed = ReadNumber(object, "speed", at);
    return m;
}

// Where the comparison names its galaxy: in version 1 by the legend's name of one of
// kObservedGalaxies ("NGC 3198"), from version 2 on by the catalogue's name ("NGC3198"); "" for
// none.
constexpr char kGalaxyKey[] = "galaxy";

[[noreturn]] void RefuseGalaxy(const QString& galaxy)
{
    Refuse(SessionFileText::tr("Die Galaxie %1 liegt dem Programm nicht bei").arg(Quoted(galaxy)));
}

// A version-1 position, checked as SessionProblem checked it when the field was a session's;
// `name` is one of the fields' names (session.cpp), translated there.
int ReadVersion1Position(const QJsonObject& object, const char* key, const Place& at,
                         const char* name, int lowest, int highest)
{
    const int position = ReadInt(object, key, at);
    if (const auto problem = SliderPositionProblem(name, position, lowest, highest)) {
        Refuse(QString::fromStdString(*problem));
    }
    return position;
}

// Version 1 kept the halo at the positions of the linear sliders of before (ρ0 in hundredths of
// a decade from 0.001 M☉/pc³, rc in tenths of a kpc) and knew only kObservedGalaxies: converted
// here, once, to the logarithmic steps nearest to those values and the catalogue's name. What
// version 1 did not have (Υ, the visible curves, the relation) keeps its start.
void ReadVersion1Comparison(const QJsonObject& object, const Place& at, const QString& galaxy,
                            ComparisonChoice& c)
{
    const int density = ReadVersion1Position(object, "haloDensity", at, "Dichteregler des Halos",
                                             0, kMaxHaloDensityPosition);
    const int core = ReadVersion1Position(object, "haloCore", at, "Kernradiusregler des Halos",
                                          kMinHaloCorePosition, kMaxHaloCorePosition);
    const HaloParameters h = HaloParametersFromSliders(density, core);
    c.densityStep = LogSliderPosition(kGalaxyDensitySlider, h.densitySolar);
    c.coreStep = LogSliderPosition(kGalaxyCoreSlider, h.coreKpc);
    if (!galaxy.isEmpty()) {
        const int index = ObservedGalaxyIndex(galaxy.toStdString());
        if (index < 0) RefuseGalaxy(galaxy);
        c.galaxyName = std::string(kObservedGalaxies[static_cast<std::size_t>(index)].file);
    }
}

Session ReadSession(const QByteArray& json)
{
    if (json.size() > kMaxSessionFileBytes) {
        Refuse(SizeLimitPhrase());
    }
    if (json.trimmed().isEmpty()) {
        Refuse(SessionFileText::tr("Die Datei ist leer"));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        Refuse(ParseErrorPhrase(error));
    }
    if (!document.isObject()) {
        Refuse(SessionFileText::tr("Die Datei enthält kein JSON-Objekt {…}"));
    }
    const QJsonObject root = document.object();
    const Place top;

    const QString format = ReadString(root, "format", top);
    if (format != QLatin1String(kSessionFormatName)) {
        Refuse(
            SessionFileText::tr("Die Datei ist keine Sitzung dieses Programms (Format %1 statt %2)")
                .arg(Quoted(format), Quoted(QString::fromLatin1(kSessionFormatName))));
    }
    const int version = ReadInt(root, "version", top);
    if (version > kSessionFormatVersion) {
        Refuse(SessionFileText::tr("Die Sitzung stammt aus einer neueren Programmversion "
                                   "(Formatversion %1); sie lässt sich nur mit einer neueren "
                                   "Version dieses Programms öffnen")
                   .arg(version));
    }
    if (version < kFirstSessionFormatVersion) {
        Refuse(SessionFileText::tr("Unbekannte Formatversion %1").arg(version));
    }

    Session s;
    s.seed = static_cast<std::uint32_t>(
        ReadInteger(ReadObject(root, "disc", top), "seed", Place{{}, QStringLiteral("disc.")}, 0,
                    UINT32_MAX));
    // The groups in the order a reader of the file meets them; the comparison is written only
    // when something is laid over the chart, so lessons without it read as before.
    for (const char* group : {"disc", "sliders", "", kComparisonGroup}) {
        const bool topLevel = *group == '\0';
        if (!topLevel && qstrcmp(group, kComparisonGroup) == 0 && !root.contains(QLatin1String(group))) {
            continue;
        }
        const QJsonObject object = topLevel ? root : ReadObject(root, group, top);
        const Place at{{}, topLevel ? QString() : QLatin1String(group) + QLatin1Char('.')};
        for (const SessionBoolField& field : SessionBoolFields()) {
            if (qstrcmp(field.group, group) == 0 && field.since <= version) {
                field.at(s) = ReadBool(object, field.key, at);
            }
        }
        for (const SessionIntField& field : SessionIntFields()) {
            if (qstrcmp(field.group, group) == 0 && field.since <= version) {
                field.at(s) = ReadInt(object, field.key, at);
            }
        }
        if (topLevel) {
            const QString mode = ReadString(root, "mode", top);
            if (mode != kMode3d && mode != kModeMeasuring) {
                Refuse(SessionFileText::tr("Der Eintrag „mode“ muss %1 oder %2 sein, nicht %3")
                           .arg(Quoted(QString(kMode3d)), Quoted(QString(kModeMeasuring)),
                                Quoted(mode)));
            }
            s.measuring = mode == kModeMeasuring;
        } else if (qstrcmp(group, kComparisonGroup) == 0) {
            const QString galaxy = ReadString(object, kGalaxyKey, at);
            if (version == 1) {
                ReadVersion1Comparison(object, at, galaxy, s.comparison);
            } else if (!galaxy.isEmpty()) {
                if (!IsSparcGalaxy(galaxy.toStdString())) RefuseGalaxy(galaxy);
                s.comparison.galaxyName = galaxy.toStdString();
            }
        }
    }

    const QJsonArray measurements = ReadArray(root, "measurements", top);
    if (measurements.size() > kMeasurementCapacity) {
        Refuse(
            SessionFileText::tr("Die Sitzung enthält %1 Messungen, höchstens %2 sind möglich")
                .arg(QString::number(measurements.size()), QString::number(kMeasurementCapacity)));
    }
    s.measurements.reserve(static_cast<std::size_t>(measurements.size()));
    for (qsizetype i = 0; i < measurements.size(); ++i) {
        s.measurements.push_back(ReadMeasurement(measurements.at(i), i));
    }

    if (const std::optional<QString> problem = ReadHandouts(root, s.handouts)) Refuse(*problem);

    if (const auto problem = SessionProblem(s)) {
        Refuse(QString::fromStdString(*problem));
    }
    return s;
}

QString ReadFailure(const QString& path, const QString& phrase)
{
    return SessionFileText::tr("Die Sitzung %1 kann nicht geöffnet werden: %2.")
        .arg(QuotedFileName(path), phrase);
}

} // namespace

QByteArray SessionJson(const Session& s)
{
    return QJsonDocument(SessionJsonObject(s)).toJson(QJsonDocument::Indented);
}

QJsonObject SessionJsonObject(const Session& s)
{
    GALAXY_ASSERT(!SessionProblem(s));
    QJsonArray measurements;
    for (const Measurement& m : s.measurements) {
        measurements.append(QJsonObject{
            {QStringLiteral("x"), m.pixelX},
            {QStringLiteral("y"), m.pixelY},
            {QStringLiteral("radius"), m.radius},
            {QStringLiteral("acceleration"), m.acceleration},
            {QStringLiteral("speed"), m.speed},
        });
    }
    QJsonObject root{
        {QStringLiteral("format"), QLatin1String(kSessionFormatName)},
        {QStringLiteral("version"), kSessionFormatVersion},
        {QStringLiteral("mode"), s.measuring ? kModeMeasuring : kMode3d},
        {QStringLiteral("measurements"), measurements},
    };
    const bool withComparison = s.comparison != ComparisonChoice{};
    QJsonObject groups[] = {
        QJsonObject{{QStringLiteral("seed"), static_cast<qint64>(s.seed)}},  // "disc"
        QJsonObject{},                                                        // "sliders"
        QJsonObject{},                                                        // comparison
    };
    const auto objectOf = [&](const char* group) -> QJsonObject* {
        if (*group == '\0') return &root;
        if (qstrcmp(group, kComparisonGroup) == 0) return withComparison ? &groups[2] : nullptr;
        return qstrcmp(group, "disc") == 0 ? &groups[0] : &groups[1];
    };
    for (const SessionIntField& field : SessionIntFields()) {
        if (QJsonObject* object = objectOf(field.group)) {
            object->insert(QLatin1String(field.key), field.Of(s));
        }
    }
    for (const SessionBoolField& field : SessionBoolFields()) {
        if (QJsonObject* object = objectOf(field.group)) {
            object->insert(QLatin1String(field.key), field.Of(s));
        }
    }
    root.insert(QStringLiteral("disc"), groups[0]);
    root.insert(QStringLiteral("sliders"), groups[1]);
    if (withComparison) {
        groups[2].insert(QLatin1String(kGalaxyKey), QString::fromStdString(s.comparison.galaxyName));
        root.insert(QLatin1String(kComparisonGroup), groups[2]);
    }
    WriteHandouts(s.handouts, root);
    return root;
}

std::variant<Session, QString> SessionFromJson(const QByteArray& json)
{
    try {
        return ReadSession(json);
    } catch (const Refusal& refusal) {
        return refusal.phrase;
    }
}

std::variant<Session, QString> ReadSessionFile(const QString& path)
{
    std::variant<std::unique_ptr<QFile>, QString> opened = OpenRegularFile(path);
    if (const QString* problem = std::get_if<QString>(&opened)) {
        return ReadFailure(path, *problem);
    }
    QFile& file = *std::get<std::unique_ptr<QFile>>(opened);
    if (file.size() > kMaxSessionFileBytes) {
        return ReadFailure(path, SizeLimitPhrase());
    }
    // The size seen above may be wrong (a file still growing): one byte beyond the limit is
    // enough to know it is too much.
    const QByteArray bytes = file.read(kMaxSessionFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return ReadFailure(
            path,
            SessionFileText::tr("Die Datei lässt sich nicht lesen (%1)").arg(file.errorString()));
    }
    auto result = SessionFromJson(bytes);
    if (const QString* problem = std::get_if<QString>(&result)) {
        return ReadFailure(path, *problem);
    }
    return result;
}

} // namespace galaxy
