#include "report/report_content.h"

#include <QDateTime>
#include <QLocale>

#include "basics/number_format.h"
#include "model/generation.h"
#include "model/galaxy_model.h"
#include "theory/comparison_choice.h"
#include "theory/halo_curve.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

const char* const kSparcCitation =
    "Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157 (CC BY 4.0)";

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QString Fixed(double v, int precision, int decimals, char sep)
{
    return Text(FormatFixed(v, precision, decimals, sep));
}

QString OrAsked(const std::string& value) { return value.empty() ? QStringLiteral("—") : Text(value); }

bool RiddleHidden(const LessonState& lesson)
{
    return lesson.handouts.riddle && !lesson.handouts.riddle->solved;
}

std::vector<ReportLine> DiscLines(const LessonState& lesson, const GalaxyModel& model, char sep)
{
    const bool hidden = RiddleHidden(lesson);
    const QString unknown = QStringLiteral("? (Rätselgalaxie)");
    const ModelSummary summary = Summary(model, sep);
    std::vector<ReportLine> lines{
        {QStringLiteral("Startwert"), QString::number(lesson.disc.seed)},
        {QStringLiteral("Anfangsdichte Σ0"),
         hidden ? unknown
                : Fixed(InitialDensityAt(lesson.disc.densityPosition), 3, 2, sep) +
                      QStringLiteral(" kg/m²")},
        {QStringLiteral("Skalenlänge a"),
         hidden ? unknown
                : Fixed(ScaleLengthAt(lesson.disc.scaleLengthPosition), 3, 2, sep) +
                      QStringLiteral(" kpc")},
        {QStringLiteral("Anzahl der Modellsterne"), Text(summary.starCountText)},
        {QStringLiteral("Gesamtmasse"), Text(summary.massText) + QStringLiteral(" Milliarden Sonnenmassen")},
    };
    if (lesson.handouts.riddle) {
        lines.push_back({QStringLiteral("Rätselgalaxie"), Text(lesson.handouts.riddle->code) +
                                                              (lesson.handouts.riddle->solved
                                                                   ? QStringLiteral(" (gelöst)")
                                                                   : QStringLiteral(" (ungelöst)"))});
    }
    return lines;
}

QStringList MethodSentences()
{
    return {
        QStringLiteral("An jedem angeklickten Punkt der Scheibe addiert das Programm die "
                       "Newtonsche Anziehung aller Modellsterne (je 1,5 Millionen Sonnenmassen) "
                       "auf eine Probe von 1 kg und nimmt davon den Anteil, der zum Zentrum zeigt."),
        QStringLiteral("Sterne, die 0,444 kpc oder näher an der Probe liegen, werden dabei "
                       "weggelassen, weil ein einzelner sehr naher Modellstern die Summe sonst "
                       "beliebig groß machen würde."),
        QStringLiteral("Die Summe wird mit einer Dichtekorrektur K = 1 + 0,35 · Σ0 · (1,16/1,37) · "
                       "e^(−R/a) vergrößert, die den Beitrag der weggelassenen nahen Sterne ungefähr ausgleicht, und "
                       "aus der Kraft g ergibt sich die Rotationsgeschwindigkeit v = √(R · g)."),
    };
}

std::vector<ReportLine> FitLines(const LessonState& lesson, char sep)
{
    if (!lesson.discFit || !lesson.discFit->succeeded) return {};
    const DiscFit& f = *lesson.discFit;
    std::vector<ReportLine> lines{
        {QStringLiteral("Σ0 der Anpassung"), Text(FormatGeneral(f.sigma0, sep, 3)) + QStringLiteral(" kg/m²")},
        {QStringLiteral("a der Anpassung"), Text(FormatGeneral(f.scaleKpc, sep, 3)) + QStringLiteral(" kpc")},
        {QStringLiteral("mittlere Abweichung (RMS)"), Text(FormatGeneral(f.rmsKmPerS, sep, 3)) + QStringLiteral(" km/s")},
        {QStringLiteral("benutzte Messpunkte"), QString::number(f.usedPoints)},
    };
    if (f.end == FitEnd::OnBound) {
        lines.push_back({QStringLiteral("Hinweis"), QStringLiteral("Ein Wert liegt am Rand des Suchbereichs.")});
    }
    return lines;
}

std::vector<ReportLine> CurveLines(const LessonState& lesson, char sep)
{
    const CurveParameters p =
        CurveParametersFromSliders(lesson.sliders.curveDensity, lesson.sliders.curveScale);
    return {
        {QStringLiteral("Σ0 der theoretischen Kurve"), Text(FormatGeneral(p.sigma0, sep)) + QStringLiteral(" kg/m²")},
        {QStringLiteral("Skalenlänge der theoretischen Kurve"), Text(FormatGeneral(p.scaleKpc, sep)) + QStringLiteral(" kpc")},
    };
}

std::optional<ReportComparison> ComparisonPart(const LessonState& lesson, char sep)
{
    const ComparisonChoice& c = lesson.comparison;
    if (!c.AnyShown()) return std::nullopt;
    ReportComparison out;
    const ObservedCurve* galaxy = c.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(c.galaxyName);
    out.lines.push_back({QStringLiteral("Galaxie"), galaxy ? Text(galaxy->name) : QStringLiteral("keine")});
    if (galaxy) {
        out.lines.push_back({QStringLiteral("Entfernung"), Text(FormatGeneral(galaxy->distanceMpc, sep, 3)) + QStringLiteral(" Mpc")});
        out.source = QString::fromUtf8(kSparcCitation);
    }
    out.lines.push_back({QStringLiteral("Υ der Scheibe"), Text(FormatGeneral(ChosenDiscUpsilon(c), sep, 3)) + QStringLiteral(" M☉/L☉")});
    if (c.halo) {
        const HaloParameters h = ChosenHalo(c);
        out.lines.push_back({QStringLiteral("Halo ρ0"), Text(FormatGeneral(h.densitySolar, sep, 3)) + QStringLiteral(" M☉/pc³")});
        out.lines.push_back({QStringLiteral("Halo rc"), Text(FormatGeneral(h.coreKpc, sep, 3)) + QStringLiteral(" kpc")});
    }
    if (lesson.haloFit && lesson.haloFit->HasResult()) {
        const ComparisonHaloFit& fit = *lesson.haloFit;
        out.lines.push_back({QStringLiteral("Halo angepasst an"), Text(fit.subject)});
        out.lines.push_back({fit.ByErrors() ? QStringLiteral("χ²ν der Halo-Anpassung")
                                            : QStringLiteral("RMS der Halo-Anpassung"),
                             Text(FormatGeneral(fit.atSliders, sep, 3)) +
                                 (fit.ByErrors() ? QString() : QStringLiteral(" km/s"))});
    }
    return out;
}

} // namespace

ReportContent MakeReportContent(const LessonState& lesson, const GalaxyModel& model,
                                const QString& program, char decimalSeparator)
{
    ReportContent r;
    r.title = QStringLiteral("Messprotokoll: Rotationskurve einer Scheibengalaxie");
    const ReportHeader& h = lesson.handouts.header;
    r.header = {{QStringLiteral("Namen"), OrAsked(h.names)},
                {QStringLiteral("Klasse / Kurs"), OrAsked(h.schoolClass)},
                {QStringLiteral("Datum"), OrAsked(h.date)}};
    r.program = QStringLiteral("Erstellt mit %1").arg(program);
    r.disc = DiscLines(lesson, model, decimalSeparator);
    r.method = MethodSentences();
    r.headings[0] = QStringLiteral("Nr");
    for (int i = 0; i < 3; ++i) r.headings[i + 1] = QString::fromUtf8(kMeasurementHeadings[i]);
    const auto taken = lesson.log.Valid();
    r.rows.reserve(taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        r.rows.push_back(RowTexts(static_cast<std::int32_t>(i + 1), taken[i], decimalSeparator));
    }
    r.fit = FitLines(lesson, decimalSeparator);
    r.curve = CurveLines(lesson, decimalSeparator);
    r.comparison = ComparisonPart(lesson, decimalSeparator);
    r.discussionTitle = QStringLiteral("Auswertung und Deutung");
    return r;
}

} // namespace galaxy
