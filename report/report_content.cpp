/*
 * Turns a lesson and its galaxy model into the report's finished texts, in labelled lines,
 * sentences and table rows, without drawing anything. MakeReportContent is the one entry: it
 * copies the header, then has one helper per section build its lines from the lesson, with numbers
 * formatted in the caller's decimal separator. A helper with nothing to tell returns an empty list
 * or no value, and the layout code reads that as a section to shorten or leave out. The lesson and
 * the model are only read.
 */
#include "report/report_content.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "basics/number_format.h"
#include "model/generation.h"
#include "model/galaxy_model.h"
#include "theory/comparison_choice.h"
#include "theory/halo_curve.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the German string in place. The
// translation happens at ReportTexts::tr(kSparcCitation) below, so the context named here must
// stay "ReportTexts". The definition sits outside the unnamed namespace because the header
// declares it extern; without that declaration a const pointer would be local to this file.
const char* const kSparcCitation =
    QT_TRANSLATE_NOOP("ReportTexts", "Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157 (CC BY 4.0)");

namespace {

// The context of the report's texts in the translation.
struct ReportTexts {
    // Gives the struct a static tr() whose context is the struct's name. Renaming the struct would
    // detach its texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

QString Fixed(double v, int precision, int decimals, char sep)
{
    return Text(FormatFixed(v, precision, decimals, sep));
}

// An empty field becomes a dash, so a missing entry still shows as a value in its line.
QString OrAsked(const std::string& value) { return value.empty() ? QStringLiteral("—") : Text(value); }

// True only while a riddle exists and is unsolved. Without a riddle, or once it is solved, the
// density values may be printed.
bool RiddleHidden(const LessonState& lesson)
{
    return lesson.handouts.riddle && !lesson.handouts.riddle->solved;
}

std::vector<ReportLine> DiscLines(const LessonState& lesson, const GalaxyModel& model, char sep)
{
    // Read once, so that Σ0 and a are masked together: showing one of them would already give away
    // half of the riddle.
    const bool hidden = RiddleHidden(lesson);
    const QString unknown = ReportTexts::tr("? (Rätselgalaxie)");
    const ModelSummary summary = Summary(model, sep);
    std::vector<ReportLine> lines{
        {ReportTexts::tr("Startwert"), QString::number(lesson.disc.seed)},
        {ReportTexts::tr("Anfangsdichte Σ0"),
         hidden ? unknown
                : Fixed(InitialDensityAt(lesson.disc.densityPosition), 3, 2, sep) +
                      QStringLiteral(" kg/m²")},
        {ReportTexts::tr("Skalenlänge a"),
         hidden ? unknown
                : Fixed(ScaleLengthAt(lesson.disc.scaleLengthPosition), 3, 2, sep) +
                      QStringLiteral(" kpc")},
        {ReportTexts::tr("Anzahl der Modellsterne"), Text(summary.starCountText)},
        {ReportTexts::tr("Gesamtmasse"), ReportTexts::tr("%1 Milliarden Sonnenmassen").arg(Text(summary.massText))},
    };
    // The line with the riddle's code appears for solved and unsolved riddles alike; only the word
    // in brackets differs. After solving, the same report therefore shows the code beside the real
    // Σ0 and a.
    if (lesson.handouts.riddle) {
        const QString code = Text(lesson.handouts.riddle->code);
        lines.push_back({ReportTexts::tr("Rätselgalaxie"), lesson.handouts.riddle->solved
                                                               ? ReportTexts::tr("%1 (gelöst)").arg(code)
                                                               : ReportTexts::tr("%1 (ungelöst)").arg(code)});
    }
    return lines;
}

QStringList MethodSentences()
{
    // These sentences hold fixed numbers, such as 0,444 kpc and the factors of K, as plain text.
    // They do not follow the constants of the calculation, so a change there has to be repeated
    // here and in the translations.
    return {
        ReportTexts::tr("An jedem angeklickten Punkt der Scheibe addiert das Programm die "
                        "Newtonsche Anziehung aller Modellsterne (je 1,5 Millionen Sonnenmassen) "
                        "auf eine Probe von 1 kg und nimmt davon den Anteil, der zum Zentrum zeigt."),
        ReportTexts::tr("Sterne, die 0,444 kpc oder näher an der Probe liegen, werden dabei "
                        "weggelassen, weil ein einzelner sehr naher Modellstern die Summe sonst "
                        "beliebig groß machen würde."),
        ReportTexts::tr("Die Summe wird mit einer Dichtekorrektur K = 1 + 0,35 · Σ0 · (1,16/1,37) · "
                        "e^(−R/a) vergrößert, die den Beitrag der weggelassenen nahen Sterne ungefähr ausgleicht, und "
                        "aus der Kraft g ergibt sich die Rotationsgeschwindigkeit v = √(R · g)."),
    };
}

std::vector<ReportLine> FitLines(const LessonState& lesson, char sep)
{
    // An absent fit and a failed one both give an empty list, for which PaintReport prints a
    // sentence instead of the lines. Below this line the fit can be dereferenced.
    if (!lesson.discFit || !lesson.discFit->succeeded) return {};
    const DiscFit& f = *lesson.discFit;
    std::vector<ReportLine> lines{
        {ReportTexts::tr("Σ0 der Anpassung"), Text(FormatGeneral(f.sigma0, sep, 3)) + QStringLiteral(" kg/m²")},
        {ReportTexts::tr("a der Anpassung"), Text(FormatGeneral(f.scaleKpc, sep, 3)) + QStringLiteral(" kpc")},
        {ReportTexts::tr("mittlere Abweichung (RMS)"), Text(FormatGeneral(f.rmsKmPerS, sep, 3)) + QStringLiteral(" km/s")},
        {ReportTexts::tr("benutzte Messpunkte"), QString::number(f.usedPoints)},
    };
    // A fit that stopped at the edge of its search range still counts as succeeded, so its values
    // are printed, but with a note that warns the reader.
    if (f.end == FitEnd::OnBound) {
        lines.push_back({ReportTexts::tr("Hinweis"), ReportTexts::tr("Ein Wert liegt am Rand des Suchbereichs.")});
    }
    return lines;
}

std::vector<ReportLine> CurveLines(const LessonState& lesson, char sep)
{
    // Converts the two fitting sliders to physical values. They are independent of the disc's own
    // density positions, so this curve may differ from the Σ0 and a in DiscLines.
    const CurveParameters p =
        CurveParametersFromSliders(lesson.sliders.curveDensity, lesson.sliders.curveScale);
    return {
        {ReportTexts::tr("Σ0 der theoretischen Kurve"), Text(FormatGeneral(p.sigma0, sep)) + QStringLiteral(" kg/m²")},
        {ReportTexts::tr("Skalenlänge der theoretischen Kurve"), Text(FormatGeneral(p.scaleKpc, sep)) + QStringLiteral(" kpc")},
    };
}

std::optional<ReportComparison> ComparisonPart(const LessonState& lesson, char sep)
{
    const ComparisonChoice& c = lesson.comparison;
    // No value, rather than an empty comparison, is what makes PaintReport drop section 6 with its
    // heading.
    if (!c.AnyShown()) return std::nullopt;
    ReportComparison out;
    // The lookup is made only for a chosen name. The pointer refers to the curve that
    // KeptGalaxyCurve returns by reference, and null stands for a comparison without a galaxy,
    // which then has neither a distance nor a citation.
    const ObservedCurve* galaxy = c.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(c.galaxyName);
    out.lines.push_back({ReportTexts::tr("Galaxie"), galaxy ? Text(galaxy->name) : ReportTexts::tr("keine")});
    if (galaxy) {
        out.lines.push_back({ReportTexts::tr("Entfernung"), Text(FormatGeneral(galaxy->distanceMpc, sep, 3)) + QStringLiteral(" Mpc")});
        out.source = ReportTexts::tr(kSparcCitation);
    }
    out.lines.push_back({ReportTexts::tr("Υ der Scheibe"), Text(FormatGeneral(ChosenDiscUpsilon(c), sep, 3)) + QStringLiteral(" M☉/L☉")});
    if (c.halo) {
        const HaloParameters h = ChosenHalo(c);
        out.lines.push_back({ReportTexts::tr("Halo ρ0"), Text(FormatGeneral(h.densitySolar, sep, 3)) + QStringLiteral(" M☉/pc³")});
        out.lines.push_back({ReportTexts::tr("Halo rc"), Text(FormatGeneral(h.coreKpc, sep, 3)) + QStringLiteral(" kpc")});
    }
    if (lesson.haloFit && lesson.haloFit->HasResult()) {
        const ComparisonHaloFit& fit = *lesson.haloFit;
        out.lines.push_back({ReportTexts::tr("Halo angepasst an"), Text(fit.subject)});
        // The label and the unit must follow the same test: a fit weighted by errors reports χ²ν,
        // which has no unit, the other an RMS in km/s.
        out.lines.push_back({fit.ByErrors() ? ReportTexts::tr("χ²ν der Halo-Anpassung")
                                            : ReportTexts::tr("RMS der Halo-Anpassung"),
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
    r.title = ReportTexts::tr("Messprotokoll: Rotationskurve einer Scheibengalaxie");
    const ReportHeader& h = lesson.handouts.header;
    r.header = {{ReportTexts::tr("Namen"), OrAsked(h.names)},
                {ReportTexts::tr("Klasse / Kurs"), OrAsked(h.schoolClass)},
                {ReportTexts::tr("Datum"), OrAsked(h.date)}};
    r.program = ReportTexts::tr("Erstellt mit %1").arg(program);
    r.disc = DiscLines(lesson, model, decimalSeparator);
    r.method = MethodSentences();
    r.headings[0] = ReportTexts::tr("Nr");
    // Heading 0 is the row number, so the window's headings 0 to 2 land in places 1 to 3.
    for (int i = 0; i < 3; ++i) r.headings[i + 1] = QString::fromStdString(MeasurementHeading(i));
    const auto taken = lesson.log.Valid();
    r.rows.reserve(taken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // The rows are numbered by their place among the valid measurements, from 1: the first
        // one, index 0, is printed as 1.
        r.rows.push_back(RowTexts(static_cast<std::int32_t>(i + 1), taken[i], decimalSeparator));
    }
    r.fit = FitLines(lesson, decimalSeparator);
    r.curve = CurveLines(lesson, decimalSeparator);
    // Only the texts and the citation are filled here. The two chart records stay null until
    // AddComparisonCharts supplies them.
    r.comparison = ComparisonPart(lesson, decimalSeparator);
    r.discussionTitle = ReportTexts::tr("Auswertung und Deutung");
    return r;
}

} // namespace galaxy
