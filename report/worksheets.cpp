/*
 * Writes the three worksheets as PDFs, each once for the class and once with the answers for the
 * teacher. MakeWorksheets goes through the sheets and both copies, SheetPdf sets up the page for
 * one copy, and a writer function fills it through a Sheet. The Sheet knows which copy it is and
 * leaves the answers out of the class's one, so a writer function describes questions and answers
 * just once and never asks which copy it writes. All values come from the finished
 * WorksheetAnswers; only ratios and percentages are worked out here. Drawing runs down the page
 * through a shared PageFlow, so calls must follow the order on paper.
 */
#include "report/worksheets.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "basics/number_format.h"
#include "basics/shown_text.h"
#include "report/page_flow.h"

namespace galaxy {

namespace {

// The context of the worksheets' texts in the translation.
struct WorksheetTexts {
    // The context is also named as a string in MakeWorksheets, where titles and file names are
    // marked. Both spellings must agree, or those texts stay German.
    Q_DECLARE_TR_FUNCTIONS(WorksheetTexts)
};

// Marks what only the teacher's copy has, so that answers stand out from the black text that both
// copies share.
const QColor kAnswerColour(160, 0, 0);

// Numbers as the sheet's language writes them: a decimal comma in German, a point in English.
QString N(double v, int significant = 3)
{
    // Three significant digits unless the caller asks for another number; the percentages and the
    // speed ratio below use two.
    return QString::fromStdString(FormatGeneral(v, ShownDecimalSeparator(), significant));
}
// For the masses in solar masses, which are too large to be read as plain numbers.
QString Sci(double v) { return QString::fromStdString(FormatScientific(v, ShownDecimalSeparator())); }

// One sheet being written: the class's copy leaves the answers out.
class Sheet {
public:
    // The flow is kept by reference and must outlive the sheet; SheetPdf declares it first for
    // that reason.
    Sheet(PageFlow& flow, bool teacher) : flow_(flow), teacher_(teacher) {}

    PageFlow& Flow() { return flow_; }
    bool Teacher() const { return teacher_; }

    void Title(const QString& number, const QString& title, std::uint32_t seed)
    {
        QPainter& p = flow_.Painter();
        const QFont big = PageFlow::Font(15, true);
        p.setFont(big);
        p.setPen(Qt::black);
        const double h = flow_.LineHeight(big);
        // The title and, for the teacher, the note on the right share one rectangle, so a single
        // skip afterwards covers both.
        p.drawText(QRectF(flow_.Left(), flow_.Top(), flow_.Width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                   WorksheetTexts::tr("Arbeitsblatt %1: %2").arg(number, title));
        if (teacher_) {
            p.setPen(kAnswerColour);
            p.drawText(QRectF(flow_.Left(), flow_.Top(), flow_.Width(), h), Qt::AlignRight | Qt::AlignVCenter,
                       WorksheetTexts::tr("Lösungen für die Lehrkraft"));
            p.setPen(Qt::black);
        }
        flow_.Skip(h + flow_.Mm(1));
        // The underscores are the lines to write on, as plain text. The seed beside them tells
        // which disc the sheet, and so its answer key, belongs to.
        flow_.Paragraph(WorksheetTexts::tr("Name: ______________________   Klasse: ________   Datum: ____________   "
                                           "Startwert der Scheibe: %1").arg(seed),
                        PageFlow::Font(9.5));
        flow_.Skip(flow_.Mm(2));
    }
    void Text(const QString& text) { flow_.Paragraph(text, PageFlow::Font(10)); flow_.Skip(flow_.Mm(1)); }
    void Task(const QString& text)
    {
        flow_.Skip(flow_.Mm(2));
        flow_.Paragraph(text, PageFlow::Font(10.5, true));
        flow_.Skip(flow_.Mm(1));
    }
    // A question with its room to answer; the teacher's copy has the answer there instead.
    void Question(const QString& question, const QString& answer, double lines = 2)
    {
        flow_.Paragraph(question, PageFlow::Font(10));
        const double h = flow_.LineHeight(PageFlow::Font(10)) * 1.4;
        // Keeps the answer space in one piece on a page. It is reserved for both copies, though
        // the teacher's answer then takes only the height of its own text.
        flow_.Need(h * lines);
        if (teacher_) {
            // Saved and restored around the answer, so that its colour and font do not reach the
            // next question.
            flow_.Painter().save();
            QFont f = PageFlow::Font(10);
            f.setItalic(true);
            flow_.Painter().setPen(kAnswerColour);
            flow_.Paragraph(answer, f, flow_.Mm(6));
            flow_.Painter().restore();
            flow_.Skip(flow_.Mm(2));
            return;
        }
        QPainter& p = flow_.Painter();
        p.setPen(QPen(Qt::gray, flow_.Mm(0.2)));
        // The flow moves down first and the rule is drawn then, which leaves the writing space
        // above it. With two lines the rules lie one and two line heights below the question.
        for (int i = 0; i < lines; ++i) {
            flow_.Skip(h);
            p.drawLine(QPointF(flow_.Left() + flow_.Mm(6), flow_.Top()), QPointF(flow_.Left() + flow_.Width(), flow_.Top()));
        }
        p.setPen(Qt::black);
        flow_.Skip(flow_.Mm(2));
    }
    // A table whose `answerFrom`th and later columns are the class's to fill.
    void Table(const QStringList& headings, const std::vector<QStringList>& rows, const std::vector<double>& widthsMm,
               int answerFrom)
    {
        QPainter& p = flow_.Painter();
        const QFont font = PageFlow::Font(9.5);
        const QFont bold = PageFlow::Font(9.5, true);
        const double h = flow_.LineHeight(font) * 1.6;
        // Draws one row from left to right. Each cell needs a width of its own: a row with more
        // cells than widthsMm has entries would read past the end of the widths.
        const auto line = [&](const QStringList& cells, bool heading) {
            double x = flow_.Left();
            p.setFont(heading ? bold : font);
            for (int i = 0; i < cells.size(); ++i) {
                const QRectF cell(x, flow_.Top(), flow_.Mm(widthsMm[static_cast<std::size_t>(i)]), h);
                // Filled before the frame and the text are drawn, as it would cover both.
                if (heading) p.fillRect(cell, QColor(225, 225, 225));
                p.setPen(QPen(Qt::black, flow_.Mm(0.2)));
                p.drawRect(cell);
                // Columns count from 0. With answerFrom 4, as on sheet 1, columns 0 to 3 are
                // printed for the class and 4 and 5 stay empty frames; with 0 the whole row is
                // left to the class. Headings are never answers, so the class can see what belongs
                // in each column.
                const bool answer = !heading && i >= answerFrom;
                if (!answer || teacher_) {
                    p.setPen(answer ? kAnswerColour : QColor(Qt::black));
                    p.drawText(cell.adjusted(flow_.Mm(1), 0, -flow_.Mm(1), 0), Qt::AlignCenter, cells[i]);
                }
                x += cell.width();
            }
            p.setPen(Qt::black);
            flow_.Skip(h);
        };
        // Room for the heading and one row, so that the heading does not end a page by itself.
        flow_.Need(h * 2);
        line(headings, true);
        for (const QStringList& r : rows) {
            // A row that would cross the bottom goes to a new page, where the heading is repeated
            // above it.
            if (flow_.Top() + h > flow_.Bottom()) {
                flow_.NewPage();
                line(headings, true);
            }
            line(r, false);
        }
        flow_.Skip(flow_.Mm(2));
    }
    // Empty axes with a grid to draw the curve on: 0..maxX along, 0..maxY up.
    void Axes(const QString& xTitle, double maxX, double stepX, const QString& yTitle, double maxY, double stepY,
              double heightMm)
    {
        QPainter& p = flow_.Painter();
        const QFont font = PageFlow::Font(8.5);
        // The 12 mm beyond the grid's height hold the title above it and the numbers and title
        // below it. Asking for everything at once keeps the diagram on one page.
        flow_.Need(flow_.Mm(heightMm + 12));
        const double left = flow_.Left() + flow_.Mm(14);
        const double top = flow_.Top() + flow_.Mm(4);
        // Of the 20 mm taken off the width, 14 lie on the left for the speed numbers and 6 on the
        // right. The last number along the bottom is centred on the grid's right edge in a 12 mm
        // box, so half of it needs those 6 mm.
        const double width = flow_.Width() - flow_.Mm(20);
        const double height = flow_.Mm(heightMm);
        p.setFont(font);
        // The small allowance keeps the last grid line when repeated addition of a fractional step
        // ends a hair above the maximum. For 0 to 30 in steps of 5 this gives seven lines.
        for (double x = 0; x <= maxX + 1e-9; x += stepX) {
            const double px = left + width * x / maxX;
            p.setPen(QPen(QColor(200, 200, 200), flow_.Mm(0.15)));
            p.drawLine(QPointF(px, top), QPointF(px, top + height));
            p.setPen(Qt::black);
            p.drawText(QRectF(px - flow_.Mm(6), top + height + flow_.Mm(0.5), flow_.Mm(12), flow_.Mm(4)), Qt::AlignCenter, N(x));
        }
        for (double y = 0; y <= maxY + 1e-9; y += stepY) {
            // The painter's y grows downwards, so the value is subtracted from the bottom edge: 0
            // lies at the bottom, maxY at the top, and 75 of 150 halfway.
            const double py = top + height - height * y / maxY;
            p.setPen(QPen(QColor(200, 200, 200), flow_.Mm(0.15)));
            p.drawLine(QPointF(left, py), QPointF(left + width, py));
            p.setPen(Qt::black);
            p.drawText(QRectF(left - flow_.Mm(13), py - flow_.Mm(2), flow_.Mm(12), flow_.Mm(4)), Qt::AlignRight | Qt::AlignVCenter, N(y));
        }
        // The axes come after the grid, so that their thicker black lines cover the grey ones at
        // zero.
        p.setPen(QPen(Qt::black, flow_.Mm(0.4)));
        p.drawLine(QPointF(left, top + height), QPointF(left + width, top + height));
        p.drawLine(QPointF(left, top), QPointF(left, top + height));
        p.drawText(QRectF(left, top - flow_.Mm(4.5), width, flow_.Mm(4)), Qt::AlignLeft | Qt::AlignVCenter, yTitle);
        p.drawText(QRectF(left, top + height + flow_.Mm(4.5), width, flow_.Mm(4)), Qt::AlignRight | Qt::AlignVCenter, xTitle);
        // The diagram was drawn at computed positions without moving the flow, so the height
        // reserved above is skipped here.
        flow_.Skip(flow_.Mm(heightMm + 12));
    }

private:
    PageFlow& flow_;
    bool teacher_;
};

void MeasuringSheet(Sheet& s, const WorksheetAnswers& a)
{
    s.Title(QStringLiteral("1"), WorksheetTexts::tr("Messen und Deuten"), a.disc.seed);
    // The class is told to set the disc's own Σ0 and a, because the answers were measured with the
    // density settings at exactly these values. With other settings its measurements would not
    // match the key.
    s.Text(WorksheetTexts::tr("Stellt im Programm unter „Galaxie → Startwert …“ den Startwert %1 ein, nachdem ihr die "
                              "Anfangsdichte auf %2 kg/m² und die Skalenlänge auf %3 kpc gestellt habt. Wählt dann "
                              "„Rotationsgeschwindigkeiten ermitteln“. Ein Klick auf die Scheibe misst die "
                              "Umlaufgeschwindigkeit an dieser Stelle; die Pfeiltasten setzen das Kreuz Bildpunkt für "
                              "Bildpunkt, die Eingabetaste misst dort.")
               .arg(a.disc.seed).arg(N(a.sigma0)).arg(N(a.scaleKpc)));
    s.Task(WorksheetTexts::tr("Aufgabe 1: Messt an den Stellen der Tabelle (Bildpunkt x | y der Scheibenansicht, die Mitte "
                              "ist 300 | 300) und tragt Abstand und Geschwindigkeit aus der Messtabelle ein."));
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < a.probes.size(); ++i) {
        const ProbeAnswer& p = a.probes[i];
        // The direction is stored in German and translated here, in the context under which
        // WorksheetProbes marked it. The radius is the round number the sheet names, while the
        // distance is the one measured at the pixel, which is why the column heading says "etwa".
        rows.push_back({QString::number(i + 1), QCoreApplication::translate("WorksheetDirections", p.probe.direction.c_str()), N(p.probe.radiusKpc),
                        QStringLiteral("%1 | %2").arg(p.probe.pixelX).arg(p.probe.pixelY),
                        QString::fromStdString(p.texts.distance), QString::fromStdString(p.texts.speed)});
    }
    // The widths add up to 154 mm, which fits the 177 mm between the margins that SheetPdf sets.
    // The last two columns are the class's to fill.
    s.Table({WorksheetTexts::tr("Nr"), WorksheetTexts::tr("Richtung"), WorksheetTexts::tr("etwa (kpc)"),
             WorksheetTexts::tr("Bildpunkt"), WorksheetTexts::tr("Abstand (kpc)"), WorksheetTexts::tr("v-Rot (km/s)")},
            rows, {10, 24, 22, 30, 34, 34}, 4);
    s.Task(WorksheetTexts::tr("Aufgabe 2: Zeichnet die Rotationskurve: v-Rot über dem Abstand."));
    // The speed axis reaches above this disc's fastest probe, in steps of 50 km/s.
    const double fastest = a.probes[a.fastest].measured.speed;
    // 15 % of headroom, rounded up to the next 50, and never below 150. A fastest probe of 200
    // km/s gives 230, so the axis ends at 250; one of 120 gives 138 and ends at 150.
    const double highest = std::max(150.0, std::ceil(fastest * 1.15 / 50.0) * 50.0);
    // The distance axis runs to 30 kpc, past the outermost probe at 25. The speed axis has ten
    // steps whatever its top value, so an axis to 250 has a line every 25 km/s.
    s.Axes(WorksheetTexts::tr("Abstand (kpc)"), 30, 5, WorksheetTexts::tr("v-Rot (km/s)"), highest, highest / 10, 62);
    s.Task(WorksheetTexts::tr("Aufgabe 3: Deutet die Kurve."));
    const ProbeAnswer& top = a.probes[a.fastest];
    const ProbeAnswer& outer = a.probes.back();
    // Finds a probe by the radius the sheet names. Comparing with == works because the radii are
    // whole numbers passed on unchanged from WorksheetProbes. A radius missing from that list
    // would silently give the last probe. The return type is spelled out so that the lambda
    // returns a reference and not a copy.
    const auto at = [&](double r) -> const ProbeAnswer& {
        for (const ProbeAnswer& p : a.probes) if (p.probe.radiusKpc == r) return p;
        return a.probes.back();
    };
    // Needs the radii 10 and 20 in the list of probes; the wording of question c) names them too.
    const double ratio = at(20).measured.speed / at(10).measured.speed;
    // Distance and speed are taken from the table's texts, so the answer shows the same digits as
    // the row it refers to. The index counts from 0, hence the + 1 for the row's number.
    s.Question(WorksheetTexts::tr("a) Bei welchem Abstand ist die Geschwindigkeit am größten, und wie groß ist sie?"),
               WorksheetTexts::tr("Bei %1 kpc (Messung %2) mit %3 km/s.")
                   .arg(QString::fromStdString(top.texts.distance)).arg(a.fastest + 1)
                   .arg(QString::fromStdString(top.texts.speed)));
    // The answer takes the last probe, while the question says 25 kpc in its text. If the list of
    // radii ever ended elsewhere, the question would have to change with it. The percentage uses
    // the unrounded speeds: 130 of 200 km/s is printed as 65 %.
    s.Question(WorksheetTexts::tr("b) Wie verläuft die Kurve weit außen? Vergleicht v bei 25 kpc mit dem größten Wert."),
               WorksheetTexts::tr("Sie fällt: bei %1 kpc %2 km/s, das sind %3 % des größten Werts. Außerhalb des "
                                  "größten Teils der Masse nimmt die Anziehung schneller ab, als der Abstand wächst.")
                   .arg(QString::fromStdString(outer.texts.distance), QString::fromStdString(outer.texts.speed),
                        N(outer.measured.speed / top.measured.speed * 100, 2)));
    // 0.7071 is 1/√2, the factor by which 1/√r falls when the radius doubles. The measured ratio
    // decides the wording: 120 km/s at 20 kpc against 150 at 10 gives 0.8, a weaker fall than
    // Kepler's.
    s.Question(WorksheetTexts::tr("c) Säße fast alle Masse in der Mitte, fiele v wie 1/√r (Kepler): von 10 auf 20 kpc auf "
                                  "das 0,71-Fache. Auf welches Vielfache fällt v bei euch?"),
               (ratio > 0.7071 ? WorksheetTexts::tr("Auf das %1-Fache (v(20 kpc) / v(10 kpc)); weniger stark als nach "
                                                    "Kepler, weil bei 10 kpc noch Masse außerhalb liegt.")
                               : WorksheetTexts::tr("Auf das %1-Fache (v(20 kpc) / v(10 kpc)); stärker als nach "
                                                    "Kepler, weil bei 10 kpc noch Masse außerhalb liegt."))
                   .arg(N(ratio, 2)));
}

void FittingSheet(Sheet& s, const WorksheetAnswers& a)
{
    s.Title(QStringLiteral("2"), WorksheetTexts::tr("Anpassen"), a.disc.seed);
    s.Text(WorksheetTexts::tr("Dieselbe Scheibe wie auf Arbeitsblatt 1 (Startwert %1) mit den Messungen von dort. "
                              "Die Kurve einer unendlich dünnen exponentiellen Scheibe hängt von der Anfangsdichte Σ0 "
                              "und der Skalenlänge a ab.").arg(a.disc.seed));
    s.Task(WorksheetTexts::tr("Aufgabe 1: Öffnet die „Kurvenanpassung“ und stellt die beiden Regler so, dass die schwarze "
                              "Kurve möglichst gut durch die roten Punkte läuft. Lest Σ0 und a ab."));
    s.Task(WorksheetTexts::tr("Aufgabe 2: Lasst das Programm anpassen („Auswertung → Kurve automatisch anpassen“) und "
                              "tragt sein Ergebnis ein."));
    const QString none = QStringLiteral("—");
    // A failed fit leaves no values worth printing. Each use of the fit below first asks this flag
    // and shows a dash or a sentence otherwise.
    const bool fitted = a.fit.succeeded;
    // The row "von Hand" is empty in the teacher's copy too, since its values depend on how the
    // class sets the sliders. The model has no RMS of its own and gets a dash. Answers start at
    // column 1, so the class's copy keeps only the row names.
    s.Table({QString(), QStringLiteral("Σ0 (kg/m²)"), QStringLiteral("a (kpc)"), QStringLiteral("RMS (km/s)")},
            {{WorksheetTexts::tr("von Hand"), QString(), QString(), QString()},
             {WorksheetTexts::tr("automatisch"), fitted ? N(a.fit.sigma0) : none, fitted ? N(a.fit.scaleKpc) : none,
              fitted ? N(a.fit.rmsKmPerS) : none},
             {WorksheetTexts::tr("Modell"), N(a.sigma0), N(a.scaleKpc), none}},
            {40, 40, 40, 40}, 1);
    s.Task(WorksheetTexts::tr("Aufgabe 3: Vergleicht."));
    // The deviation is taken relative to the model's value and without its sign: a fitted Σ0 of
    // 0.9 against 1.0 in the model gives 10 %.
    s.Question(WorksheetTexts::tr("a) Um wie viel Prozent weichen Σ0 und a der automatischen Anpassung von den Werten "
                                  "des Modells ab?"),
               fitted ? WorksheetTexts::tr("Σ0 um %1 %, a um %2 %.")
                            .arg(N(std::abs(a.fit.sigma0 - a.sigma0) / a.sigma0 * 100, 2),
                                 N(std::abs(a.fit.scaleKpc - a.scaleKpc) / a.scaleKpc * 100, 2))
                      : WorksheetTexts::tr("Die Anpassung gelingt mit diesen Messungen nicht."));
    // Three lines instead of two, because the question asks for two reasons.
    s.Question(WorksheetTexts::tr("b) Warum stimmen sie nicht genau überein? Nennt zwei Gründe."),
               WorksheetTexts::tr("Die Modellscheibe ist dick und besteht aus einzelnen Sternen, die Kurve gilt für eine "
                                  "unendlich dünne, glatte Scheibe; nahe Sterne werden weggelassen und durch die "
                                  "Dichtekorrektur nur ungefähr ersetzt; die Scheibe endet bei 30 kpc."), 3);
}

void DarkMatterSheet(Sheet& s, const WorksheetAnswers& a)
{
    // This part of the answers is the same for every disc. Only the seed in the title and the last
    // question depend on the disc of sheet 1.
    const GalaxyAnswer& g = a.galaxy;
    s.Title(QStringLiteral("3"), WorksheetTexts::tr("Dunkle Materie"), a.disc.seed);
    s.Text(WorksheetTexts::tr("Öffnet „Auswertung → Vergleich mit beobachteten Galaxien …“ und wählt NGC 3198 mit ihrer "
                              "sichtbaren Masse (Υ = %1 M☉/L☉). Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157.")
               .arg(N(g.discUpsilon)));
    s.Task(WorksheetTexts::tr("Aufgabe 1: Lest am äußersten Messpunkt von NGC 3198 den Abstand, die beobachtete "
                              "Geschwindigkeit und die Geschwindigkeit der sichtbaren Masse ab."));
    // Every column is an answer here, so the class gets one row of empty frames under the
    // headings.
    s.Table({WorksheetTexts::tr("Abstand R (kpc)"), WorksheetTexts::tr("v beobachtet (km/s)"), WorksheetTexts::tr("v sichtbar (km/s)")},
            {{N(g.outerRadiusKpc), N(g.observedKmPerS), N(g.visibleKmPerS)}}, {50, 50, 50}, 0);
    s.Task(WorksheetTexts::tr("Aufgabe 2: Berechnet die Masse innerhalb von R aus M = v² · R / G "
                              "(G = 6,674·10⁻¹¹ m³/(kg s²), 1 kpc = 3,086·10¹⁹ m, M☉ = 1,988·10³⁰ kg)."));
    // One line each for a), b) and c), as the answer is a single number. The constants for the
    // calculation are printed in the task above.
    s.Question(WorksheetTexts::tr("a) mit der beobachteten Geschwindigkeit (in Sonnenmassen):"),
               QStringLiteral("M = %1 M☉").arg(Sci(g.dynamicMassSuns)), 1);
    s.Question(WorksheetTexts::tr("b) mit der Geschwindigkeit der sichtbaren Masse:"),
               QStringLiteral("M = %1 M☉").arg(Sci(g.visibleMassSuns)), 1);
    // The fraction runs up to 1 and is turned into a percentage here: 0.75 is printed as 75 %.
    s.Question(WorksheetTexts::tr("c) Welcher Anteil der Masse ist nicht zu sehen?"),
               WorksheetTexts::tr("%1 %").arg(N(g.missingFraction * 100, 2)), 1);
    s.Task(WorksheetTexts::tr("Aufgabe 3: Schaltet den Halo ein und lasst ihn anpassen („Halo anpassen“)."));
    // The halo's values are read only if the fit has a result; otherwise the teacher's copy says
    // that there is none.
    s.Question(WorksheetTexts::tr("Welche Dichte ρ0 und welchen Kernradius rc findet die Anpassung, und wie gut passt sie (χ²ν)?"),
               g.halo.HasResult()
                   ? QStringLiteral("ρ0 = %1 M☉/pc³, rc = %2 kpc, χ²ν = %3.")
                         .arg(N(g.halo.densitySolar), N(g.halo.coreKpc), N(g.halo.reducedChiSquare))
                   : WorksheetTexts::tr("Die Anpassung findet kein Ergebnis."));
    s.Task(WorksheetTexts::tr("Aufgabe 4: Die Beschleunigungsbeziehung."));
    // The answer is fixed text and uses no computed value, so it holds only as long as the galaxy
    // chosen in ComputeWorksheetAnswers shows this behaviour.
    s.Question(WorksheetTexts::tr("Im Diagramm der Beschleunigungen liegen die Punkte von NGC 3198 bei kleinen "
                                  "Beschleunigungen über der Diagonalen. Was bedeutet das?"),
               WorksheetTexts::tr("Dort ist die beobachtete Beschleunigung größer, als die sichtbare Masse erklärt: Es "
                                  "fehlt Masse (oder das Gesetz der Schwerkraft gilt dort anders). Bei großen "
                                  "Beschleunigungen, innen, reicht die sichtbare Masse."), 3);
    // Brings the two halves together: the speed of the last probe of sheet 1 against the outermost
    // observed speed. As on sheet 1, the 25 kpc in the text stands for the last of the probes.
    s.Question(WorksheetTexts::tr("Vergleicht mit eurer Modellscheibe von Arbeitsblatt 1: Fällt deren Kurve außen ab, die "
                                  "von NGC 3198 auch?"),
               WorksheetTexts::tr("Die Modellkurve fällt (bei 25 kpc %1 km/s), die von NGC 3198 bleibt flach "
                                  "(%2 km/s bei %3 kpc): Das Modell hat nur sichtbare Masse.")
                   .arg(QString::fromStdString(a.probes.back().texts.speed), N(g.observedKmPerS), N(g.outerRadiusKpc)), 2);
}

QByteArray SheetPdf(const QString& title, bool teacher, const WorksheetAnswers& a,
                    void (*write)(Sheet&, const WorksheetAnswers&))
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened before the writer is made, which sends the document's data into it.
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Resolution and page layout are set before the painter begins, because the flow measures its
    // page from the device.
    writer.setResolution(300);
    writer.setTitle(teacher ? WorksheetTexts::tr("%1 (Lösungen)").arg(title) : title);
    // Left, top, right and bottom in millimetres. Of A4's 210 mm, 177 remain for the text, which
    // limits the tables' total widths.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter));
    QPainter painter(&writer);
    // Each copy has a complete phrase of its own rather than an added word, so that a translation
    // can order the words freely.
    PageFlow flow(painter, writer,
                  (teacher ? WorksheetTexts::tr("Galaxie-Rotation · Arbeitsblatt „%1“ · Lösungen")
                           : WorksheetTexts::tr("Galaxie-Rotation · Arbeitsblatt „%1“"))
                      .arg(title));
    Sheet sheet(flow, teacher);
    write(sheet, a);
    // Ending the painter completes the PDF in the buffer. It has to be done explicitly before the
    // return, since painter and writer are still alive at that point and the bytes would otherwise
    // be incomplete.
    painter.end();
    return bytes;
}

} // namespace

std::vector<WorksheetFile> MakeWorksheets(const WorksheetAnswers& a)
{
    // Pairs a sheet's names with the function that fills it. A new worksheet needs a row in the
    // table below and a function of this form.
    struct Kind {
        const char* stem;
        const char* title;
        void (*write)(Sheet&, const WorksheetAnswers&);
    };
    // The file names are in the sheets' language too: a class finds its sheet by its title.
    const Kind kinds[] = {{QT_TRANSLATE_NOOP("WorksheetTexts", "Arbeitsblatt-1-Messen-und-Deuten"),
                           QT_TRANSLATE_NOOP("WorksheetTexts", "Messen und Deuten"), MeasuringSheet},
                          {QT_TRANSLATE_NOOP("WorksheetTexts", "Arbeitsblatt-2-Anpassen"),
                           QT_TRANSLATE_NOOP("WorksheetTexts", "Anpassen"), FittingSheet},
                          {QT_TRANSLATE_NOOP("WorksheetTexts", "Arbeitsblatt-3-Dunkle-Materie"),
                           QT_TRANSLATE_NOOP("WorksheetTexts", "Dunkle Materie"), DarkMatterSheet}};
    std::vector<WorksheetFile> files;
    for (const Kind& k : kinds) {
        // Yields six files, the class's copy of each sheet directly followed by the teacher's.
        for (const bool teacher : {false, true}) {
            WorksheetFile f;
            f.title = WorksheetTexts::tr(k.title);
            f.teacher = teacher;
            // For the seed 2026 the German names of sheet 2 are
            // Arbeitsblatt-2-Anpassen-Startwert-2026.pdf and the same with -Lehrkraft before the
            // ending. The seed keeps the sheets of different discs apart in one folder, and the
            // suffix keeps a teacher's copy from replacing the class's.
            f.fileName = (teacher ? WorksheetTexts::tr("%1-Startwert-%2-Lehrkraft.pdf")
                                  : WorksheetTexts::tr("%1-Startwert-%2.pdf"))
                             .arg(WorksheetTexts::tr(k.stem)).arg(a.disc.seed);
            f.pdf = SheetPdf(f.title, teacher, a, k.write);
            // Moved only after the PDF has been made, which still needs the title; afterwards the
            // local object is no longer used.
            files.push_back(std::move(f));
        }
    }
    return files;
}

} // namespace galaxy
