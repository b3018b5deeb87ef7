// The window's density panel: the two model sliders, their value boxes, the density preview
// and the model summary.

#include "ui/form1.h"

#include <utility>

#include <QTimer>

#include "model/density_preview.h"
#include "model/generation.h"
#include "basics/number_format.h"
#include "widgets/user_locale.h"

namespace galaxy {

void TForm1::RefreshDensityPreview()
{
    TCanvas& c = PaintBox2->Canvas();
    c.Pen().width = 2;
    c.Pen().color = clRed;
    PreviewHeight = galaxy::PreviewHeight(Now().sliders.density);
    PaintBox2->Repaint();
}

void TForm1::GenerateDisc()
{
    const std::uint32_t seed = nextSeed_ ? *nextSeed_ : lesson_->DrawSeed();
    // Only the first generation can find its disc already made.
    DiscHeadStart* ahead = std::exchange(firstDisc_, nullptr);
    const bool takenOver = ahead != nullptr && ahead->TakeInto(Model(), seed);
    if (!takenOver) GenerateKeepingDiscBefore(seed);
    // Only a generation that succeeded uses its seed up and names the disc on show.
    nextSeed_.reset();
    const DiscOrigin origin{seed, Now().sliders.density, Now().sliders.scaleLength};
    discs_->generated = origin;
    // The first disc is archived only when a later one pushes it out of the spare, so that the
    // start does not copy it.
    if (!takenOver) ArchiveDiscSoon();
    lesson_->ShowDisc(origin);
    // Kepler's curve carries the mass of the disc on show.
    if (Now().fittingPanelOpen && Now().comparison.kepler) DrawTheoreticalCurve();
}

void TForm1::GenerateKeepingDiscBefore(std::uint32_t seed)
{
    if (!discs_->generated) {
        RandomStream rng(seed);
        GenerateGalaxy(Model(), rng);
        return;
    }
    // The new disc is made in the spare, for the model's parameters; a generation that fails
    // has then changed nothing, and one that succeeds changes places with the disc on show,
    // which stays in the spare for an undo.
    GalaxyModel& spare = discs_->spare;
    KeepSparesDisc();
    discs_->kept.reset();
    spare.initialDensity = Model().initialDensity;
    spare.scaleLength = Model().scaleLength;
    spare.peakProbability = Model().peakProbability;
    RandomStream rng(seed);
    GenerateGalaxy(spare, rng);
    std::swap(Model(), spare);
    discs_->kept = discs_->generated;
}

void TForm1::BringDisc(const DiscOrigin& origin, DiscHeadStart* ahead)
{
    if (discs_->generated == origin) return;
    if (discs_->kept == origin) {
        std::swap(Model(), discs_->spare);
        std::swap(discs_->generated, discs_->kept);
        return;
    }
    const std::optional<DiscOrigin> before = discs_->generated;
    const bool archived = ahead == nullptr && discs_->archive.Holds(origin);
    if (archived) {
        // The disc on show goes to the spare, as after an undo by swapping.
        KeepSparesDisc();
        std::swap(Model(), discs_->spare);
        discs_->kept = before;
    }
    SetInitialDensityFromPosition(Model(), origin.densityPosition);
    SetScaleLengthFromPosition(Model(), origin.scaleLengthPosition);
    if (archived) {
        discs_->archive.Restore(origin, Model());
    } else if (ahead != nullptr && ahead->TakeInto(Model(), origin.seed)) {
        // The head start swapped the disc on show into the spare.
        discs_->kept = before;
    } else {
        RandomStream rng(origin.seed);
        GenerateGalaxy(Model(), rng);
    }
    discs_->generated = origin;
    if (!archived) ArchiveDiscSoon();
}

void TForm1::KeepSparesDisc()
{
    if (discs_->kept && !discs_->archive.Holds(*discs_->kept)) {
        discs_->archive.Keep(*discs_->kept, discs_->spare);
    }
}

void TForm1::ArchiveDiscSoon()
{
    const std::optional<DiscOrigin> origin = discs_->generated;
    if (!origin) return;
    QTimer::singleShot(0, this, [this, disc = *origin] {
        if (discs_->generated == disc) discs_->archive.Keep(disc, Model());
    });
}

void TForm1::ShowScaleLength()
{
    if (DensityHidden()) {
        Edit3->setText(kHiddenValue);
        return;
    }
    Edit3->setText(QString::fromStdString(FormatFixed(Model().scaleLength, 3, 2, UserDecimalSeparator())));
}

void TForm1::ShowModelSummary()
{
    const ModelSummary summary = Summary(Model(), UserDecimalSeparator());
    Edit1->setText(QString::fromStdString(summary.starCountText));
    Edit6->setText(QString::fromStdString(summary.massText));
}

void TForm1::PaintBox2Paint()
{
    // The profile's fall-off would show the hidden scale length.
    if (DensityHidden()) return;
    TCanvas& c = PaintBox2->Canvas();
    c.MoveTo(kPreviewOriginX, PreviewStartRow(PreviewHeight));
    for (int n = 0; n < kPreviewPoints; ++n) {
        c.LineTo(PreviewColumn(n), PreviewRow(n, Model().scaleLength, PreviewHeight));
    }
}

void TForm1::ScrollBar3Change()
{
    lesson_->MoveSlider(Slider::Density, ScrollBar3->Position());
    SetInitialDensityFromPosition(Model(), Now().sliders.density);
    ShowDensity();
    RefreshDensityPreview();
}

void TForm1::ShowDensity()
{
    if (DensityHidden()) {
        Edit4->setText(kHiddenValue);
        return;
    }
    const char separator = UserDecimalSeparator();
    Edit4->setText(QString::fromStdString(Now().densityMoved
                                              ? FormatGeneral(Model().initialDensity, separator)
                                              : FormatFixed(Model().initialDensity, 3, 2, separator)));
}

void TForm1::ScrollBar4Change()
{
    lesson_->MoveSlider(Slider::ScaleLength, ScrollBar4->Position());
    SetScaleLengthFromPosition(Model(), Now().sliders.scaleLength);
    ShowScaleLength();
    RefreshDensityPreview();
}

} // namespace galaxy
