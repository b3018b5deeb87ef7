#include "session/session_file.h"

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

namespace galaxy {

namespace {

constexpr QLatin1String kMode3d("3d");
constexpr QLatin1String kModeMeasuring("measuring");

// Every text from the file goes through QuotedText: a format of a megabyte or of markup is shown
// as sixty plain characters.
QString Quoted(const QString& text) { return QuotedText(text); }

QString NumberText(double value) { return QString::fromStdString(SessionNumberText(value)); }

static_assert(kMaxSessionFileBytes == 1024 * 1024, "the phrase below names the limit");
QString SizeLimitPhrase() { return QStringLiteral("Die Datei ist größer als 1 MiB"); }

// What ends the reading at the first problem; caught in SessionFromJson alone.
struct Refusal {
    QString phrase;
};

[[noreturn]] void Refuse(QString phrase) { throw Refusal{std::move(phrase)}; }

// Where a value sits, for the phrases: the measurement it belongs to, and the key's path.
struct Place {
    QString prefix;  // "Messung 3: " or nothing
    QString parent;  // "disc." or nothing

    QString Entry(const char* key) const
    {
        return prefix + QStringLiteral("Der Eintrag ") + Quoted(parent + QLatin1String(key));
    }
};

QJsonValue Member(const QJsonObject& object, const char* key, const Place& at)
{
    const auto found = object.constFind(QLatin1String(key));
    if (found == object.constEnd()) {
        Refuse(at.Entry(key) + QStringLiteral(" fehlt"));
    }
    return found.value();
}

double ReadNumber(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isDouble()) {
        Refuse(at.Entry(key) + QStringLiteral(" muss eine Zahl sein"));
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        Refuse(at.Entry(key) + QStringLiteral(" ist keine endliche Zahl"));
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
        Refuse(at.Entry(key) + QStringLiteral(" muss eine ganze Zahl sein"));
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        Refuse(at.Entry(key) + QStringLiteral(" ist keine endliche Zahl"));
    }
    if (number != std::trunc(number)) {
        Refuse(at.Entry(key) + QStringLiteral(" muss eine ganze Zahl sein, nicht ") +
               NumberText(number));
    }
    // Both bounds are exact doubles here (at most 2^32 in size).
    if (number < static_cast<double>(lowest) || number > static_cast<double>(highest)) {
        Refuse(at.Entry(key) + QStringLiteral(" liegt mit ") + NumberText(number) +
               QStringLiteral(" außerhalb von %1 bis %2").arg(lowest).arg(highest));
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
        Refuse(at.Entry(key) + QStringLiteral(" muss true oder false sein"));
    }
    return value.toBool();
}

QString ReadString(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isString()) {
        Refuse(at.Entry(key) + QStringLiteral(" muss ein Text in Anführungszeichen sein"));
    }
    return value.toString();
}

QJsonObject ReadObject(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isObject()) {
        Refuse(at.Entry(key) + QStringLiteral(" muss ein Objekt {…} sein"));
    }
    return value.toObject();
}

QJsonArray ReadArray(const QJsonObject& object, const char* key, const Place& at)
{
    const QJsonValue value = Member(object, key, at);
    if (!value.isArray()) {
        Refuse(at.Entry(key) + QStringLiteral(" muss eine Liste […] sein"));
    }
    return value.toArray();
}

QString ParseErrorReason(const QJsonParseError& error)
{
    switch (error.error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("ein Objekt {…} ist nicht abgeschlossen");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("ein Doppelpunkt fehlt");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("eine Liste […] ist nicht abgeschlossen");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("ein Komma fehlt");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("ungültiger Wert");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("die Datei endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("ungültige oder nicht endliche Zahl");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("ungültige Escape-Sequenz");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("ungültiges UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("ein Text ist nicht abgeschlossen");
    case QJsonParseError::MissingObject:
        return QStringLiteral("ein Objekt {…} fehlt");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("zu groß");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("weitere Zeichen nach dem Ende");
    default:
        return error.errorString();
    }
}

QString ParseErrorPhrase(const QJsonParseError& error)
{
    return QStringLiteral("Die Datei ist kein gültiges JSON: %1 (bei Byte %2)")
        .arg(ParseErrorReason(error))
        .arg(error.offset);
}

SessionMeasurement ReadMeasurement(const QJsonValue& value, qsizetype index)
{
    if (!value.isObject()) {
        Refuse(QStringLiteral("Messung %1 ist kein Objekt {…}").arg(index + 1));
    }
    const QString prefix = QStringLiteral("Messung %1: ").arg(index + 1);
    const QJsonObject object = value.toObject();
    const Place at{prefix, {}};
    SessionMeasurement m;
    m.pixelX = ReadInt(object, "x", at);
    m.pixelY = ReadInt(object, "y", at);
    m.radius = ReadNumber(object, "radius", at);
    m.acceleration = ReadNumber(object, "acceleration", at);
    m.speed = ReadNumber(object, "speed", at);
    return m;
}

Session ReadSession(const QByteArray& json)
{
    if (json.size() > kMaxSessionFileBytes) {
        Refuse(SizeLimitPhrase());
    }
    if (json.trimmed().isEmpty()) {
        Refuse(QStringLiteral("Die Datei ist leer"));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        Refuse(ParseErrorPhrase(error));
    }
    if (!document.isObject()) {
        Refuse(QStringLiteral("Die Datei enthält kein JSON-Objekt {…}"));
    }
    const QJsonObject root = document.object();
    const Place top;

    const QString format = ReadString(root, "format", top);
    if (format != QLatin1String(kSessionFormatName)) {
        Refuse(QStringLiteral("Die Datei ist keine Sitzung dieses Programms (Format %1 statt %2)")
                   .arg(Quoted(format), Quoted(QString::fromLatin1(kSessionFormatName))));
    }
    const int version = ReadInt(root, "version", top);
    if (version > kSessionFormatVersion) {
        Refuse(QStringLiteral("Die Sitzung stammt aus einer neueren Programmversion "
                              "(Formatversion %1); sie lässt sich nur mit einer neueren Version "
                              "dieses Programms öffnen")
                   .arg(version));
    }
    if (version != kSessionFormatVersion) {
        Refuse(QStringLiteral("Unbekannte Formatversion %1").arg(version));
    }

    Session s;
    const Place inDisc{{}, QStringLiteral("disc.")};
    const QJsonObject disc = ReadObject(root, "disc", top);
    s.seed = static_cast<std::uint32_t>(ReadInteger(disc, "seed", inDisc, 0, UINT32_MAX));
    s.discDensityPosition = ReadInt(disc, "densityPosition", inDisc);
    s.discScaleLengthPosition = ReadInt(disc, "scaleLengthPosition", inDisc);

    const Place inSliders{{}, QStringLiteral("sliders.")};
    const QJsonObject sliders = ReadObject(root, "sliders", top);
    s.rotationVertical = ReadInt(sliders, "rotationVertical", inSliders);
    s.rotationHorizontal = ReadInt(sliders, "rotationHorizontal", inSliders);
    s.densityPosition = ReadInt(sliders, "density", inSliders);
    s.scaleLengthPosition = ReadInt(sliders, "scaleLength", inSliders);
    s.curveDensityPosition = ReadInt(sliders, "curveDensity", inSliders);
    s.curveScalePosition = ReadInt(sliders, "curveScale", inSliders);

    s.cubeVisible = ReadBool(root, "cubeVisible", top);
    const QString mode = ReadString(root, "mode", top);
    if (mode != kMode3d && mode != kModeMeasuring) {
        Refuse(QStringLiteral("Der Eintrag „mode“ muss %1 oder %2 sein, nicht %3")
                   .arg(Quoted(QString(kMode3d)), Quoted(QString(kModeMeasuring)), Quoted(mode)));
    }
    s.measuring = mode == kModeMeasuring;
    s.fittingPanelOpen = ReadBool(root, "fittingPanelOpen", top);
    s.infoBoxOpen = ReadBool(root, "infoBoxOpen", top);

    // Written only when something is laid over the chart: lessons without it read as before.
    if (root.contains(QStringLiteral("comparison"))) {
        const Place inComparison{{}, QStringLiteral("comparison.")};
        const QJsonObject comparison = ReadObject(root, "comparison", top);
        s.comparison.kepler = ReadBool(comparison, "kepler", inComparison);
        const QString galaxy = ReadString(comparison, "galaxy", inComparison);
        if (!galaxy.isEmpty()) {
            const int index = ObservedGalaxyIndex(galaxy.toStdString());
            if (index < 0) {
                Refuse(QStringLiteral("Die Galaxie %1 liegt dem Programm nicht bei")
                           .arg(Quoted(galaxy)));
            }
            s.comparison.galaxy = index + 1;
        }
        s.comparison.halo = ReadBool(comparison, "halo", inComparison);
        s.comparison.haloDensityPosition = ReadInt(comparison, "haloDensity", inComparison);
        s.comparison.haloCorePosition = ReadInt(comparison, "haloCore", inComparison);
    }

    const QJsonArray measurements = ReadArray(root, "measurements", top);
    if (measurements.size() > kMeasurementCapacity) {
        Refuse(QStringLiteral("Die Sitzung enthält %1 Messungen, höchstens %2 sind möglich")
                   .arg(measurements.size())
                   .arg(kMeasurementCapacity));
    }
    s.measurements.reserve(static_cast<std::size_t>(measurements.size()));
    for (qsizetype i = 0; i < measurements.size(); ++i) {
        s.measurements.push_back(ReadMeasurement(measurements.at(i), i));
    }

    if (const auto problem = SessionProblem(s)) {
        Refuse(QString::fromStdString(*problem));
    }
    return s;
}

QString ReadFailure(const QString& path, const QString& phrase)
{
    return QStringLiteral("Die Sitzung %1 kann nicht geöffnet werden: %2.")
        .arg(QuotedFileName(path), phrase);
}

} // namespace

QByteArray SessionJson(const Session& s)
{
    GALAXY_ASSERT(!SessionProblem(s));
    QJsonArray measurements;
    for (const SessionMeasurement& m : s.measurements) {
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
        {QStringLiteral("disc"),
         QJsonObject{
             {QStringLiteral("seed"), static_cast<qint64>(s.seed)},
             {QStringLiteral("densityPosition"), s.discDensityPosition},
             {QStringLiteral("scaleLengthPosition"), s.discScaleLengthPosition},
         }},
        {QStringLiteral("sliders"),
         QJsonObject{
             {QStringLiteral("rotationVertical"), s.rotationVertical},
             {QStringLiteral("rotationHorizontal"), s.rotationHorizontal},
             {QStringLiteral("density"), s.densityPosition},
             {QStringLiteral("scaleLength"), s.scaleLengthPosition},
             {QStringLiteral("curveDensity"), s.curveDensityPosition},
             {QStringLiteral("curveScale"), s.curveScalePosition},
         }},
        {QStringLiteral("cubeVisible"), s.cubeVisible},
        {QStringLiteral("mode"), s.measuring ? kModeMeasuring : kMode3d},
        {QStringLiteral("fittingPanelOpen"), s.fittingPanelOpen},
        {QStringLiteral("infoBoxOpen"), s.infoBoxOpen},
        {QStringLiteral("measurements"), measurements},
    };
    if (s.comparison != ComparisonChoice{}) {
        const ComparisonChoice& c = s.comparison;
        const QString galaxy =
            c.galaxy == 0 ? QString()
                          : QString::fromUtf8(kObservedGalaxies[static_cast<std::size_t>(c.galaxy - 1)].name);
        root.insert(QStringLiteral("comparison"),
                    QJsonObject{
                        {QStringLiteral("kepler"), c.kepler},
                        {QStringLiteral("galaxy"), galaxy},
                        {QStringLiteral("halo"), c.halo},
                        {QStringLiteral("haloDensity"), c.haloDensityPosition},
                        {QStringLiteral("haloCore"), c.haloCorePosition},
                    });
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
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
        return ReadFailure(path, QStringLiteral("Die Datei lässt sich nicht lesen (%1)")
                                     .arg(file.errorString()));
    }
    auto result = SessionFromJson(bytes);
    if (const QString* problem = std::get_if<QString>(&result)) {
        return ReadFailure(path, *problem);
    }
    return result;
}

} // namespace galaxy
