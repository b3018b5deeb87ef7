// "Galaxie → Rätselgalaxie …": the teacher makes a code for a disc, the class enters it and gets
// that disc with its density hidden, and after measuring and fitting gives its estimate, which
// is judged before the truth is shown.

#include "ui/handout_commands.h"

#include <algorithm>

#include <QCoreApplication>

#include "basics/number_format.h"
#include "model/generation.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

// The context of the riddle's messages in the translation.
struct RiddleCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(RiddleCommandTexts)
};

// The code message and the verdict both write their values through this one function, so a class
// can compare the two figures for the same disc.
QString Number(double v) { return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3)); }

// "ABCD-EFGH": two groups of four, easier to copy from the board.
QString CodeForTheBoard(const std::string& code)
{
    // The dash is for display only: "ABCDEFGH" is shown as "ABCD-EFGH", while the lesson keeps the
    // code as the reader returned it.
    const QString c = QString::fromStdString(code);
    return c.left(4) + QLatin1Char('-') + c.mid(4);
}

} // namespace

// Asks which step is wanted, telling the dialog whether a hidden disc is open, then collects that
// step's input. A question left without an answer ends here and leaves the lesson alone. The
// results of the steps are not needed, since each one reports to the user itself.
void HandoutCommands::Riddle()
{
    const bool open = window_.Form().DensityHidden();
    switch (dialogs_.chooseRiddleStep(&window_, open)) {
    case RiddleStep::Make: MakeRiddleCode(); break;
    case RiddleStep::Enter:
        if (const std::optional<QString> typed = dialogs_.askRiddleCode(&window_)) EnterRiddleCode(*typed);
        break;
    case RiddleStep::Estimate:
        if (const std::optional<RiddleEstimate> e = dialogs_.askRiddleEstimate(&window_)) GiveRiddleEstimate(*e);
        break;
    case RiddleStep::Cancel: break;
    }
}

bool HandoutCommands::MakeRiddleCode()
{
    const LessonState& now = window_.Form().Now();
    RiddleDisc suggested;
    // A seed above the largest a code can carry wraps round: kLargestRiddleSeed + 1 is suggested
    // as 0. The suggestion can therefore differ from the disc on show.
    suggested.seed = now.disc.seed % (kLargestRiddleSeed + 1);
    // A density slider at 0 is suggested as 1, the lowest position offered for a riddle.
    suggested.densityPosition = std::clamp(now.sliders.density, 1, kMaxDensityPosition);
    suggested.scaleLengthPosition = now.sliders.scaleLength;
    const std::optional<RiddleDisc> disc = dialogs_.askRiddleDisc(&window_, suggested);
    if (!disc) return false;
    // Only the message below comes of this code; the teacher's own lesson stays as it is.
    const std::string code = RiddleCode(*disc);
    window_.Dialogs().showResult(
        &window_, RiddleCommandTexts::tr("Rätselgalaxie"),
        RiddleCommandTexts::tr("Der Code der Rätselgalaxie ist\n\n%1\n\nDie Klasse gibt ihn unter "
                       "„Galaxie → Rätselgalaxie …“ ein. Σ0 = %2 kg/m² und a = %3 kpc bleiben "
                       "dort verborgen, bis die Schätzung abgegeben ist.")
            .arg(CodeForTheBoard(code), Number(RiddleSigma0(*disc)), Number(RiddleScaleKpc(*disc))));
    return true;
}

// Returns false, with the lesson untouched, when the code is refused or the user decides to stay
// with the current session.
bool HandoutCommands::EnterRiddleCode(const QString& typed)
{
    const RiddleReading read = ReadRiddleCode(typed.toStdString());
    if (!read.disc) {
        window_.Dialogs().showProblem(
            &window_, RiddleCommandTexts::tr("Der Code wird nicht angenommen. %1")
                          .arg(QString::fromStdString(read.problem)));
        return false;
    }
    // Asked only once the code has been read, so that a mistyped code never leads to a question
    // about unsaved work.
    if (!window_.ConfirmLeavingSession()) return false;
    // A new disc: the measurements and fits of the one before do not belong to it.
    LessonState s = window_.Form().Now();
    // The disc's origin and the two sliders take the same positions, so that the controls agree
    // with the disc that is drawn.
    s.disc = DiscOrigin{read.disc->seed, read.disc->densityPosition, read.disc->scaleLengthPosition};
    s.sliders.density = read.disc->densityPosition;
    s.sliders.scaleLength = read.disc->scaleLengthPosition;
    s.densityMoved = true;
    s.log.Reset();
    s.discFit.reset();
    s.haloFit.reset();
    s.fittingPanelOpen = false;
    s.hintShown = s.measuring;
    s.cross = ProbeCrossPlace{};
    // Keeps the reader's form of the code, not the typed text, because GiveRiddleEstimate reads it
    // again. The false becomes true there, once an estimate is given.
    s.handouts.riddle = RiddleState{read.code, false};
    window_.Form().ShowLesson(s);
    // These steps belong to the lesson just replaced; undoing one would bring its state back into
    // the riddle.
    window_.Kept().undo.clear();
    window_.Dialogs().showResult(
        &window_, RiddleCommandTexts::tr("Rätselgalaxie"),
        RiddleCommandTexts::tr("Die Rätselgalaxie %1 ist geladen; ihre Dichte ist verborgen. Messt die "
                       "Rotationskurve, passt die theoretische Kurve an und gebt dann unter "
                       "„Galaxie → Rätselgalaxie …“ eure Schätzung von Σ0 und a ab.")
            .arg(CodeForTheBoard(read.code)));
    return true;
}

bool HandoutCommands::GiveRiddleEstimate(const RiddleEstimate& estimate)
{
    TForm1& form = window_.Form();
    // The dereference below relies on this check: a hidden density means that the lesson holds a
    // riddle.
    if (!form.DensityHidden()) return false;
    // A copy, because SetRiddle below replaces the state this was read from.
    const RiddleState riddle = *form.Now().handouts.riddle;
    // The true values are not stored in the riddle's state; they are worked out again from its
    // code.
    const RiddleDisc truth = *ReadRiddleCode(riddle.code).disc;
    const RiddleVerdict v = JudgeRiddleEstimate(estimate.sigma0, estimate.scaleKpc,
                                                RiddleSigma0(truth), RiddleScaleKpc(truth));
    // The code stays with the lesson; only the flag changes, and it has to be set before
    // ShowLesson runs for the values to appear.
    window_.Kept().lesson.SetRiddle(RiddleState{riddle.code, true});
    // The values shown again: boxes, sliders and the density profile.
    form.ShowLesson(form.Now());
    window_.Dialogs().showResult(
        &window_, RiddleCommandTexts::tr("Rätselgalaxie gelöst"),
        RiddleCommandTexts::tr("Urteil: %1\n\nEure Schätzung: Σ0 = %2 kg/m², a = %3 kpc\nDie Rätselgalaxie: "
                       "Σ0 = %4 kg/m², a = %5 kpc\n\nAbweichung: Σ0 um %6 %, a um %7 %.")
            .arg(QString::fromStdString(v.grade), Number(estimate.sigma0), Number(estimate.scaleKpc),
                 Number(RiddleSigma0(truth)), Number(RiddleScaleKpc(truth)),
                 Number(v.sigma0ErrorPercent), Number(v.scaleErrorPercent)));
    return true;
}

} // namespace galaxy
