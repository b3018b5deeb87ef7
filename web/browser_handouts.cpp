/*
 * Asks the handout questions through the browser's blocking prompts and enters the functions that
 * do so in the window's table of dialog callbacks. A callback builds its answer from one prompt or
 * several in a row; a cancel at a prompt for a value returns an empty optional at once, so no
 * half-filled answer reaches the caller. Decimal numbers go through one shared loop that repeats
 * the question until the input is in range. Nothing is remembered here between calls.
 */
#include "web/browser_handouts.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>

#include "model/generation.h"
#include "riddle/riddle_code.h"
#include "ui/handout_commands.h"
#include "ui/handout_dialogs.h"
#include "ui/main_window.h"
#include "web/browser_prompts.h"

namespace galaxy {

namespace {

// Gives the free functions below a tr() of their own. The struct's name is the translation
// context, so renaming it detaches existing translations.
struct BrowserHandouts {
    Q_DECLARE_TR_FUNCTIONS(BrowserHandouts)
};

// Where the worksheets are written in the page's memory before each is handed over.
const QString kWorksheetFolder = QStringLiteral("/tmp/downloads/arbeitsblaetter");

void Alert(const QString& text) { BrowserAlert(text); }

bool Confirm(const QString& text) { return BrowserConfirm(text); }

std::optional<QString> Prompt(const QString& text, const QString& value)
{
    return BrowserPrompt(text, value);
}

// Follows the default locale: 2.5 reads "2,50" under a German one.
QString Decimal(double v) { return QLocale().toString(v, 'f', 2); }

// A number with two decimals from `lowest` to `highest`, asked until one is given or the user
// cancels; a comma or a point separates the decimals, whichever the class types.
std::optional<double> AskDecimal(const QString& question, double start, double lowest, double highest)
{
    QString shown = Decimal(start);
    for (;;) {
        const std::optional<QString> typed = Prompt(question, shown);
        if (!typed) return std::nullopt;
        QString text = typed->trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        // Rounding comes before the range check, so the value tested is the value returned:
        // "12,346" becomes 12.35, and with a lowest value of 1.00 an input of "0,996" counts as
        // 1.00 and is accepted.
        const double v = std::round(text.toDouble(&ok) * 100.0) / 100.0;
        if (ok && std::isfinite(v) && v >= lowest - 1e-9 && v <= highest + 1e-9) return v;
        // All three values go in with one arg call, so a "%2" in the typed text is not replaced.
        Alert(BrowserHandouts::tr("„%1“ ist keine erlaubte Zahl: erlaubt sind %2 bis %3.")
                  .arg(typed->trimmed(), Decimal(lowest), Decimal(highest)));
        // The rejected text is offered again for correction instead of the start value.
        shown = *typed;
    }
}

// Three prompts in a row; cancelling one drops the answers before it. OK on an empty field is an
// answer, not a cancel, and stores an empty string.
std::optional<ReportHeader> AskHeader(QWidget*, const ReportHeader& current)
{
    const QString title = BrowserHandouts::tr("Kopf des Messprotokolls");
    const std::optional<QString> names =
        Prompt(BrowserHandouts::tr("%1\n\nNamen:").arg(title), QString::fromStdString(current.names));
    if (!names) return std::nullopt;
    const std::optional<QString> schoolClass = Prompt(
        BrowserHandouts::tr("%1\n\nKlasse / Kurs:").arg(title), QString::fromStdString(current.schoolClass));
    if (!schoolClass) return std::nullopt;
    // Today's date is suggested until a header has been asked for; after that the date entered
    // then is kept.
    const std::optional<QString> date =
        Prompt(BrowserHandouts::tr("%1\n\nDatum:").arg(title),
               current.asked ? QString::fromStdString(current.date) : ReportHeaderToday());
    if (!date) return std::nullopt;
    return ReportHeader{names->trimmed().toStdString(), schoolClass->trimmed().toStdString(),
                        date->trimmed().toStdString(), true};
}

// One question after the other, each with what OK does; "Abbrechen" goes on to the next.
RiddleStep ChooseStep(QWidget*, bool canEstimate)
{
    const QString about = BrowserHandouts::tr(
        "Rätselgalaxie: eine Scheibe, deren Dichte verborgen ist. Die Lehrkraft erstellt einen "
        "Code, die Klasse gibt ihn ein, misst, passt die Kurve an und schätzt Σ0 und a.");
    // The estimate is offered first, and only when the caller allows it; otherwise the questions
    // start with entering a code.
    if (canEstimate &&
        Confirm(BrowserHandouts::tr("%1\n\nOK: Schätzung abgeben\nAbbrechen: weitere Wahl").arg(about))) {
        return RiddleStep::Estimate;
    }
    if (Confirm(BrowserHandouts::tr("%1\n\nOK: Code eingeben\nAbbrechen: weitere Wahl").arg(about))) {
        return RiddleStep::Enter;
    }
    if (Confirm(BrowserHandouts::tr("%1\n\nOK: Code erstellen (für die Lehrkraft)\nAbbrechen: "
                                    "zurück zum Programm")
                    .arg(about))) {
        return RiddleStep::Make;
    }
    return RiddleStep::Cancel;
}

std::optional<RiddleDisc> AskDisc(QWidget*, const RiddleDisc& suggested)
{
    const QString title = BrowserHandouts::tr("Rätselgalaxie erstellen");
    std::optional<std::uint32_t> seed;
    QString shown = QString::number(suggested.seed);
    while (!seed) {
        const std::optional<QString> typed =
            Prompt(BrowserHandouts::tr("%1\n\nStartwert (0 bis %2):").arg(title).arg(kLargestRiddleSeed), shown);
        if (!typed) return std::nullopt;
        bool ok = false;
        const qulonglong v = typed->trimmed().toULongLong(&ok);
        // The comparison is made on the 64-bit value before narrowing, so 4294967296 is rejected
        // rather than wrapped to 0. Empty or negative input leaves ok false.
        if (ok && v <= kLargestRiddleSeed) {
            seed = static_cast<std::uint32_t>(v);
        } else {
            Alert(BrowserHandouts::tr("„%1“ ist kein Startwert: erlaubt sind die ganzen Zahlen von 0 "
                                      "bis %2.")
                      .arg(typed->trimmed())
                      .arg(kLargestRiddleSeed));
            shown = *typed;
        }
    }
    const std::optional<double> sigma =
        AskDecimal(BrowserHandouts::tr("%1\n\nAnfangsdichte Σ0 in kg/m²:").arg(title),
                   InitialDensityAt(suggested.densityPosition), InitialDensityAt(1),
                   InitialDensityAt(kMaxDensityPosition));
    if (!sigma) return std::nullopt;
    const std::optional<double> scale =
        AskDecimal(BrowserHandouts::tr("%1\n\nSkalenlänge a in kpc:").arg(title),
                   ScaleLengthAt(suggested.scaleLengthPosition), ScaleLengthAt(kMinScaleLengthPosition),
                   ScaleLengthAt(kMaxScaleLengthPosition));
    if (!scale) return std::nullopt;
    // The disc stores slider positions, taken here as hundredths of the unit asked for. lround is
    // needed because 0.29 * 100 gives slightly less than 29 in floating point, and a plain cast
    // would make it 28.
    return RiddleDisc{*seed, static_cast<int>(std::lround(*sigma * 100)),
                      static_cast<int>(std::lround(*scale * 100))};
}

// The code is returned as typed, neither trimmed nor checked, so the caller has to judge it.
std::optional<QString> AskCode(QWidget*)
{
    return Prompt(BrowserHandouts::tr("Code der Rätselgalaxie:"), QString());
}

std::optional<RiddleEstimate> AskEstimate(QWidget*)
{
    const QString title = BrowserHandouts::tr("Schätzung der Rätselgalaxie");
    const std::optional<double> sigma =
        AskDecimal(BrowserHandouts::tr("%1\n\nAnfangsdichte Σ0 in kg/m²:").arg(title), kRiddleEstimateStart.sigma0,
                   kRiddleEstimateLowest.sigma0, kRiddleEstimateHighest.sigma0);
    if (!sigma) return std::nullopt;
    const std::optional<double> scale =
        AskDecimal(BrowserHandouts::tr("%1\n\nSkalenlänge a in kpc:").arg(title), kRiddleEstimateStart.scaleKpc,
                   kRiddleEstimateLowest.scaleKpc, kRiddleEstimateHighest.scaleKpc);
    if (!scale) return std::nullopt;
    // Unlike the disc, the estimate keeps its values in kg/m² and kpc, without conversion to
    // positions.
    return RiddleEstimate{*sigma, *scale};
}

// The page's own folder: each sheet written there is then handed over as a download.
QString ChooseFolder(QWidget*, const QString&)
{
    // mkpath also creates missing parent folders and accepts a folder that already exists, so
    // repeated calls do no harm.
    QDir().mkpath(kWorksheetFolder);
    return kWorksheetFolder;
}

} // namespace

void UseBrowserHandouts(QWidget& programWindow)
{
    // The cast is unchecked: the widget passed in must be a MainWindow.
    HandoutDialogs& dialogs = static_cast<MainWindow&>(programWindow).Handouts().Dialogs();
    dialogs.askReportHeader = AskHeader;
    dialogs.chooseRiddleStep = ChooseStep;
    dialogs.askRiddleDisc = AskDisc;
    dialogs.askRiddleCode = AskCode;
    dialogs.askRiddleEstimate = AskEstimate;
    dialogs.chooseFolder = ChooseFolder;
}

} // namespace galaxy
