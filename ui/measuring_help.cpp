/*
 * Holds the help page on how a measurement is made and shows it in a dialog that does not block
 * the program. ShowMeasuringHelp puts the HTML from MeasuringHelpText into a text browser and
 * remembers the dialog in a static QPointer, which turns null by itself once the closed page is
 * deleted.
 */
#include "ui/measuring_help.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct MeasuringHelp {
    Q_DECLARE_TR_FUNCTIONS(MeasuringHelp)
};

} // namespace

QString MeasuringHelpText()
{
    // The adjacent literals form one source string and so one key for the translation: any edit
    // here needs the same edit there. The figures are plain text and do not follow the model's
    // constants. K at 0.9 kpc, for instance, is 1 + 0.35 · 1.30 · (1.16 / 1.37) · e^(−0.9/3.30) ≈
    // 1.29, and its root 1.14.
    return MeasuringHelp::tr(
        "<h3>Wie das Programm misst</h3>"
        "<p>Ein Klick in die Scheibe setzt eine Sonde von 1 kg in die Mittelebene. Das Programm "
        "addiert die Anziehung G·m/d² jedes Modellsterns, der <b>weiter als 0,444 kpc</b> von "
        "der Sonde entfernt ist, als Vektor; der Teil dieser Summe, der zum Zentrum zeigt, ist "
        "die Kraft g in der Tabelle („GravKraft“). Daraus folgt die Geschwindigkeit einer "
        "Kreisbahn, v = √(R·g).</p>"
        "<p><b>Warum die nahen Sterne fehlen.</b> Die Modellsterne sitzen auf einem Gitter mit "
        "Zellen von 1/9 kpc, jeder ist 1,5 Millionen Sonnen schwer. Ein einzelner Stern dicht "
        "neben der Sonde zöge mit 1/d² so stark, dass die Messung davon abhinge, wohin genau "
        "man klickt, und nicht von der Verteilung der Masse. Deshalb bleiben die Sterne bis "
        "0,444 kpc (knapp vier Zellen) weg.</p>"
        "<p><b>Die Dichtekorrektur K.</b> Das grobe Gitter hat nahe der Mittelebene weniger "
        "Masse als die glatte Scheibe, die es nachbildet. Die Summe wird deshalb mit</p>"
        "<p style=\"margin-left:2em\">K = 1 + 0,35 · Σ0 · (1,16 / 1,37) · e<sup>−R/a</sup></p>"
        "<p>multipliziert (Σ0 in kg/m², R und a in kpc). K ist im Zentrum am größten und geht "
        "nach außen gegen 1: Bei den Startwerten (Σ0 = 1,30 kg/m², a = 3,30 kpc) ist K bei "
        "0,9 kpc etwa 1,29, die Geschwindigkeit also √K ≈ 1,14-mal so groß wie ohne "
        "Korrektur.</p>"
        "<p><b>Was beides ausmacht.</b> Gegen die einfache Newton-Summe über alle Sterne ohne "
        "Korrektur, auf der Startscheibe (Startzahl 2026) gemittelt über 48 Sonden je Radius, "
        "misst das Programm um 11 % schnellere Geschwindigkeiten bei 0,9 kpc, um 4 % bei "
        "2,8 kpc, um gut 2 % bei 4,5 und 6,7 kpc und weniger als 1 % ab 8,9 kpc. Die "
        "Werte im Diagramm „Beschleunigungen“ des Vergleichs sind diese Kräfte der Tabelle: "
        "Das g_bar des Modells ist die Kraft nach dieser Regel.</p>"
        "<p><b>Zwei Sonnenmassen.</b> Die „Gesamtmasse“ des Hauptfensters zählt Sonnen von "
        "2·10<sup>30</sup> kg, 1,5 Millionen je Stern. Das Diagramm „Masse innerhalb R“ und "
        "die Halos rechnen mit der Sonnenmasse der IAU, 1,98841·10<sup>30</sup> kg; ein Stern "
        "sind dort 1,509 Millionen Sonnenmassen, die Masse also 0,58 % größer.</p>");
}

void ShowMeasuringHelp(QWidget* parent)
{
    // One page per main window, kept while open.
    static QPointer<QDialog> open;
    // Null before the first call and after a close; a page belonging to another window is not
    // reused either.
    if (open == nullptr || open->parentWidget() != parent) {
        auto* page = new QDialog(parent);
        page->setObjectName(QStringLiteral("MeasuringHelp"));
        page->setWindowTitle(MeasuringHelp::tr("Wie das Programm misst"));
        // Without this a closed page would only be hidden and live on until its parent goes.
        page->setAttribute(Qt::WA_DeleteOnClose);
        auto* text = new QTextBrowser;
        text->setHtml(MeasuringHelpText());
        text->setAccessibleName(MeasuringHelp::tr("Wie das Programm misst"));
        auto* layout = new QVBoxLayout(page);
        // The layout hands the browser to the page as its parent, so it is deleted with it.
        layout->addWidget(text);
        page->resize(560, 520);
        open = page;
    }
    // show() returns at once and does nothing for a page already visible; raise() and
    // activateWindow() bring that one forward.
    open->show();
    open->raise();
    open->activateWindow();
}

} // namespace galaxy
