// The files of a lesson as the Linux and the Windows builds write and read them (run by
// tests/windows/exchange_test.sh, with one copy of this program from each build).
//   file_exchange write <seed> <folder>   generates the disc of that seed as the window does at
//       start, measures at fixed presses, and writes <folder>/stunde.galaxie and
//       <folder>/messwerte.csv (decimal point) the way the window saves them
//   file_exchange read <session> <csv>    reads both back and prints every value, exactly
//       (shortest round-trip text), one per line; exit 1 with the German message when refused
// Two builds that generate, measure, write and read alike print the same lines for the same
// files, and write the same bytes for the same seed.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "basics/random_stream.h"
#include "measure/force_sum.h"
#include "measure/measurement_csv.h"
#include "measure/measurement_log.h"
#include "model/galaxy_model.h"
#include "model/generation.h"
#include "session/atomic_save.h"
#include "session/session.h"
#include "session/session_file.h"

namespace galaxy {
namespace {

// The window's start positions of the two density sliders (ui/form1.h); kept here as numbers so
// that this program needs no window.
constexpr int kStartDensity = 130;
constexpr int kStartScaleLength = 330;
// Presses on the face-on view, near the centre, in the middle and far out, also off the axes.
constexpr int kPresses[][2] = {{332, 268}, {364, 236}, {427, 173}, {150, 300}, {300, 580}, {511, 498}};

std::string Exact(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

int Write(std::uint32_t seed, const QString& folder)
{
    GalaxyModel model;
    SetInitialDensityFromPosition(model, kStartDensity);
    SetScaleLengthFromPosition(model, kStartScaleLength);
    RandomStream rng(seed);
    GenerateGalaxy(model, rng);

    Session session;
    session.seed = seed;
    session.measuring = true;
    std::vector<Measurement> entries;
    for (const auto& press : kPresses) {
        const int x = press[0], y = press[1];
        const Measurement m =
            MeasureAtProbe(model, ProbeState{ProbeXAt(x), ProbeYAt(y), ProbeRadiusAt(x, y), x, y});
        entries.push_back(m);
        session.measurements.push_back(m);
    }
    const QDir dir(folder);
    if (const auto failure = SaveAtomically(dir.filePath(QStringLiteral("stunde.galaxie")),
                                            SessionJson(session))) {
        return Fail(failure->toStdString());
    }
    const std::string csv = MeasurementCsv(entries, '.');
    if (const auto failure = SaveAtomically(dir.filePath(QStringLiteral("messwerte.csv")),
                                            QByteArray(csv.data(), static_cast<qsizetype>(csv.size())))) {
        return Fail(failure->toStdString());
    }
    return 0;
}

int Read(const QString& sessionPath, const QString& csvPath)
{
    const auto read = ReadSessionFile(sessionPath);
    if (const QString* problem = std::get_if<QString>(&read)) return Fail(problem->toStdString());
    const Session& s = std::get<Session>(read);
    std::printf("seed %u disc %d %d sliders %d %d %d %d %d %d cube %d measuring %d fitting %d info %d\n",
                s.seed, s.discDensityPosition, s.discScaleLengthPosition, s.rotationVertical,
                s.rotationHorizontal, s.densityPosition, s.scaleLengthPosition,
                s.curveDensityPosition, s.curveScalePosition, s.cubeVisible, s.measuring,
                s.fittingPanelOpen, s.infoBoxOpen);
    for (const Measurement& m : s.measurements) {
        std::printf("session %d %d %s %s %s\n", m.pixelX, m.pixelY, Exact(m.radius).c_str(),
                    Exact(m.acceleration).c_str(), Exact(m.speed).c_str());
    }
    // The CSV: a byte-order mark, a header, then rows "Nr,Abstand,Kraft,v" with CRLF or LF.
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) return Fail("CSV nicht lesbar: " + csvPath.toStdString());
    QByteArray text = csv.readAll();
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        std::string out = "csv";
        for (const QByteArray& field : line.split(',')) {
            double value = 0;
            const auto result = std::from_chars(field.constData(), field.constData() + field.size(), value);
            if (result.ec != std::errc() || result.ptr != field.constData() + field.size()) {
                return Fail("CSV-Feld ist keine Zahl: " + field.toStdString());
            }
            out += ' ' + Exact(value);
        }
        std::printf("%s\n", out.c_str());
    }
    return 0;
}

} // namespace
} // namespace galaxy

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "write" && argc == 4) {
        return galaxy::Write(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                             QString::fromLocal8Bit(argv[3]));
    }
    if (command == "read" && argc == 4) {
        return galaxy::Read(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    std::fprintf(stderr, "usage: file_exchange write <seed> <folder> | read <session> <csv>\n");
    return 2;
}
