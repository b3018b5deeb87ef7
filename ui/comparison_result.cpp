/*
 * Puts the outcome of a halo fit into sentences for the user. HaloFitText picks Result or Failure
 * by whether the fit has a result, and both name their subject through Subject. Whether the
 * figures were weighted by errors decides the wording and the measure of deviation. Nothing is
 * computed here but the number of decimals.
 */
#include "ui/comparison_result.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "basics/number_format.h"
#include "widgets/user_locale.h"

namespace galaxy {

QString ComparisonNumber(double v)
{
    return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
}

namespace {

// The context of the fit's result.
struct ComparisonResult {
    Q_DECLARE_TR_FUNCTIONS(ComparisonResult)
};

// Two figures of one kind beside each other with the same decimals: three significant digits
// of the larger, so that "2,20" stands beside "2,48" and never "2,2".
QString WithDecimals(double v, int decimals)
{
    return QString::fromStdString(FormatFixed(v, 15, decimals, UserDecimalSeparator()));
}

// The decimals that give the larger figure three significant digits: 2.48 gets 2, 15.3 gets 1, 250
// gets none and 0.034 gets 4. Zero and infinity have no usable logarithm and fall back to 2.
int DecimalsFor(double a, double b)
{
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (!(larger > 0.0) || !std::isfinite(larger)) return 2;
    return std::clamp(2 - static_cast<int>(std::floor(std::log10(larger))), 0, 6);
}

// Empty for a value inside its range, so that its placeholder leaves no trace in the sentence.
QString Where(FitBound bound)
{
    return bound == FitBound::AtLowest    ? ComparisonResult::tr(" (am Rand: kleinster Wert)")
           : bound == FitBound::AtHighest ? ComparisonResult::tr(" (am Rand: größter Wert)")
                                          : QString();
}

QString Subject(const ComparisonHaloFit& f)
{
    return f.ByErrors() ? QString::fromStdString(f.subject) : ComparisonResult::tr("Modell");
}

QString Failure(const ComparisonHaloFit& f)
{
    // Asked first, since the texts below explain a failure by too few points, which would mislead
    // after a search that did not converge.
    if (f.end == FitEnd::NoConvergence) {
        return ComparisonResult::tr("%1 – Die Anpassung ist nicht gelungen: Die Suche nach der "
                                    "kleinsten Abweichung ist nicht zum Ziel gekommen (keine "
                                    "Konvergenz). Die Regler bleiben, wie sie waren.")
            .arg(Subject(f));
    }
    return f.ByErrors()
               ? ComparisonResult::tr("%1 – Die Anpassung ist nicht gelungen: Dazu braucht es "
                                      "mehr Punkte mit Fehlerangabe als angepasste Größen.")
                     .arg(Subject(f))
               : ComparisonResult::tr("Modell – Ohne gewählte Galaxie wird an die Messwerte "
                                      "angepasst; dazu braucht es mindestens zwei Messpunkte.");
}

QString Result(const ComparisonHaloFit& f)
{
    const bool onBound = f.end == FitEnd::OnBound;
    QString text =
        ComparisonResult::tr("%1 – %2: ρ0 = %3 M☉/pc³%4, rc = %5 kpc%6")
            .arg(Subject(f),
                 onBound ? ComparisonResult::tr("Angepasst nur bis an den Rand des Suchbereichs")
                         : ComparisonResult::tr("Angepasst"),
                 ComparisonNumber(f.densitySolar), Where(f.densityBound),
                 ComparisonNumber(f.coreKpc), Where(f.coreBound));
    const int decimals = DecimalsFor(f.atFit, f.atSliders);
    if (f.ByErrors()) {
        // The first arg() fills %1 to %4. Each later one takes the lowest number still open, so
        // the count of points must come before the second χ².
        text += ComparisonResult::tr(", Υ = %1%2%3; reduziertes χ² = %4 (%5 Punkte, mit ihren "
                                     "Fehlern gewichtet), bei den Reglerstellungen χ² = %6.")
                    .arg(ComparisonNumber(f.discUpsilon),
                         f.upsilonFitted ? ComparisonResult::tr(" (mitangepasst)")
                                         : ComparisonResult::tr(" (fest)"),
                         Where(f.upsilonBound), WithDecimals(f.atFit, decimals))
                    .arg(f.usedPoints)
                    .arg(WithDecimals(f.atSliders, decimals));
    } else {
        text += ComparisonResult::tr("; mittlere Abweichung (RMS) = %1 km/s (%2 Messwerte), bei "
                                     "den Reglerstellungen %3 km/s.")
                    .arg(WithDecimals(f.atFit, decimals))
                    .arg(f.usedPoints)
                    .arg(WithDecimals(f.atSliders, decimals));
    }
    if (onBound) {
        text += ComparisonResult::tr(" Die Anpassung endete an der Grenze der Regler: die beste "
                                     "innerhalb ihrer Bereiche, aber kein Minimum der Abweichung, "
                                     "das läge dahinter.");
    }
    return text;
}

} // namespace

// `holds` tells whether the settings are still those of the fit. If not, the old text stays
// readable under a notice that it no longer applies.
QString HaloFitText(const ComparisonHaloFit& fit, bool holds)
{
    const QString text = fit.HasResult() ? Result(fit) : Failure(fit);
    if (holds) return text;
    return ComparisonResult::tr("Nicht mehr gültig: Galaxie, Υ, Regler oder Auswahl haben sich "
                                "seit dieser Anpassung geändert; „Halo anpassen“ passt neu an.\n%1")
        .arg(text);
}

} // namespace galaxy
