#pragma once
// A small box typesetter for the formulas of the info pictures: runs of text, sub- and
// superscripts, fractions and radicals. Each box knows its width and its extent above and below
// the baseline (whole pixels, taken from the glyphs' ink), and draws itself at a baseline point.
// Bars and the radical's overbar sit on whole pixel rows so they stay crisp.

#include <memory>
#include <utility>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QString>

namespace galaxy::formula {

class Box {
public:
    virtual ~Box() = default;
    virtual void Draw(QPainter& painter, double x, int baseline) const = 0;

    double width = 0.0;
    // Drawn at baseline b, the ink lies in rows b - ascent .. b + descent - 1: the baseline is
    // the top edge of row b, where the foot of an x stands.
    int ascent = 0;
    int descent = 0;
};

using BoxPtr = std::unique_ptr<Box>;

// Fonts of one formula: the base pixel size and, derived from it, the script size.
struct MathStyle {
    int size = 20;
    QFont Upright() const;
    QFont Italic() const;
    MathStyle Script() const; // about 70 % of the size, at least 9 px
    int AxisHeight() const;   // rows from the baseline up to the middle of a minus sign
    int RuleThickness() const;
};

BoxPtr Text(const QString& text, const QFont& font);
BoxPtr Space(double width);
BoxPtr Row(std::vector<BoxPtr> items);
// Either script may be null. Scripts use the style's script size (pass boxes built with it).
BoxPtr Scripts(BoxPtr base, BoxPtr subscript, BoxPtr superscript, const MathStyle& style);
BoxPtr Fraction(BoxPtr numerator, BoxPtr denominator, const MathStyle& style);
BoxPtr Radical(BoxPtr body, const MathStyle& style);

template <typename... Boxes>
BoxPtr Seq(Boxes&&... boxes)
{
    std::vector<BoxPtr> items;
    (items.push_back(std::forward<Boxes>(boxes)), ...);
    return Row(std::move(items));
}

} // namespace galaxy::formula
