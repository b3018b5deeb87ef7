#include "theory/observed_galaxy_files.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "basics/assertion.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

// The context of the messages about the curves built into the program.
struct ObservedGalaxyFiles {
    Q_DECLARE_TR_FUNCTIONS(ObservedGalaxyFiles)
};

// The text of :/galaxies/<file>.txt; `what` names it in the message of a missing file.
QByteArray ResourceText(std::string_view file, const QString& what)
{
    const QString path = QStringLiteral(":/galaxies/%1.txt")
                             .arg(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly)) {
        throw RunError(ObservedGalaxyFiles::tr("%1 fehlt im Programm.").arg(what).toStdString());
    }
    return resource.readAll();
}

ObservedCurve ReadCurve(std::string_view file)
{
    const QString what = ObservedGalaxyFiles::tr("Die Rotationskurve %1")
                             .arg(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
    const QByteArray text = ResourceText(file, what);
    auto parsed = ParseObservedCurve(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        throw RunError(ObservedGalaxyFiles::tr("%1 ist beschädigt: %2")
                           .arg(what, QString::fromStdString(*problem))
                           .toStdString());
    }
    return std::move(std::get<ObservedCurve>(parsed));
}

} // namespace

const ObservedCurve& ObservedGalaxyCurve(int index)
{
    GALAXY_ASSERT(index >= 0 && index < static_cast<int>(kObservedGalaxies.size()));
    static std::array<std::optional<ObservedCurve>, kObservedGalaxies.size()> read;
    std::optional<ObservedCurve>& curve = read[static_cast<std::size_t>(index)];
    if (!curve) {
        curve = ReadCurve(kObservedGalaxies[static_cast<std::size_t>(index)].file);
    }
    return *curve;
}

const std::vector<CatalogueEntry>& ShippedGalaxyCatalogue()
{
    static const std::vector<CatalogueEntry> catalogue = [] {
        const QString what = ObservedGalaxyFiles::tr("Die Galaxientabelle SPARC_Lelli2016c");
        const QByteArray text = ResourceText("SPARC_Lelli2016c", what);
        auto parsed = ParseGalaxyCatalogue(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (const std::string* problem = std::get_if<std::string>(&parsed)) {
            throw RunError(ObservedGalaxyFiles::tr("%1 ist beschädigt: %2")
                               .arg(what, QString::fromStdString(*problem))
                               .toStdString());
        }
        return std::move(std::get<std::vector<CatalogueEntry>>(parsed));
    }();
    return catalogue;
}

ObservedCurve ShippedGalaxyCurve(std::string_view sparcName)
{
    return ReadCurve(sparcName);
}

const ObservedCurve& KeptGalaxyCurve(std::string_view sparcName)
{
    // At most the 175 curves of the catalogue, a few hundred kilobytes when all were shown.
    static std::map<std::string, ObservedCurve, std::less<>> kept;
    const auto found = kept.find(sparcName);
    if (found != kept.end()) return found->second;
    return kept.emplace(std::string(sparcName), ReadCurve(sparcName)).first->second;
}

const CatalogueEntry* CatalogueEntryOf(std::string_view sparcName)
{
    for (const CatalogueEntry& e : ShippedGalaxyCatalogue()) {
        if (e.sparcName == sparcName) return &e;
    }
    return nullptr;
}

} // namespace galaxy
