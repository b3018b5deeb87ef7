#include "assets/formula.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include "assets/picture_drawing.h"

namespace galaxy::formula {

QFont MathStyle::Upright() const
{
    return pictures::PixelFont(pictures::kSerifFamily, size);
}

QFont MathStyle::Italic() const
{
    return pictures::PixelFont(pictures::kSerifFamily, size, false, true);
}

MathStyle MathStyle::Script() const
{
    return MathStyle{std::max(9, static_cast<int>(std::lround(size * 0.7)))};
}

int MathStyle::AxisHeight() const
{
    const QRectF minus = QFontMetricsF(Upright()).tightBoundingRect(QStringLiteral("\u2212"));
    return static_cast<int>(std::lround(-(minus.top() + minus.bottom()) / 2.0));
}

int MathStyle::RuleThickness() const
{
    return std::max(1, static_cast<int>(std::lround(size / 18.0)));
}

namespace {

class TextBox final : public Box {
public:
    TextBox(const QString& text, const QFont& font) : text_(text), font_(font)
    {
        const QFontMetricsF metrics(font);
        const QRectF ink = metrics.tightBoundingRect(text);
        // Italic glyphs reach past their advance on both sides; keep that ink inside the box.
        shift_ = std::max(0.0, -ink.left());
        width = shift_ + std::max(metrics.horizontalAdvance(text), ink.right());
        ascent = static_cast<int>(std::ceil(-ink.top()));
        descent = std::max(0, static_cast<int>(std::ceil(ink.bottom())));
    }

    void Draw(QPainter& painter, double x, int baseline) const override
    {
        painter.setFont(font_);
        painter.drawText(QPointF(std::round(x + shift_), baseline), text_);
    }

private:
    QString text_;
    QFont font_;
    double shift_ = 0.0;
};

class SpaceBox final : public Box {
public:
    explicit SpaceBox(double w) { width = w; }
    void Draw(QPainter&, double, int) const override {}
};

class RowBox final : public Box {
public:
    explicit RowBox(std::vector<BoxPtr> items) : items_(std::move(items))
    {
        for (const BoxPtr& item : items_) {
            width += item->width;
            ascent = std::max(ascent, item->ascent);
            descent = std::max(descent, item->descent);
        }
    }

    void Draw(QPainter& painter, double x, int baseline) const override
    {
        for (const BoxPtr& item : items_) {
            item->Draw(painter, x, baseline);
            x += item->width;
        }
    }

private:
    std::vector<BoxPtr> items_;
};

class ScriptsBox final : public Box {
public:
    ScriptsBox(BoxPtr base, BoxPtr sub, BoxPtr sup, const MathStyle& style)
        : base_(std::move(base)), sub_(std::move(sub)), sup_(std::move(sup))
    {
        const int s = style.size;
        width = base_->width;
        ascent = base_->ascent;
        descent = base_->descent;
        double scripts = 0.0;
        if (sub_) {
            subShift_ = static_cast<int>(std::lround(0.22 * s));
            descent = std::max(descent, subShift_ + sub_->descent);
            ascent = std::max(ascent, sub_->ascent - subShift_);
            scripts = std::max(scripts, sub_->width);
        }
        if (sup_) {
            // High enough to clear the base's x-height; a fraction climbs further.
            supShift_ = std::max(static_cast<int>(std::lround(0.36 * s)),
                                 sup_->descent + static_cast<int>(std::lround(0.18 * s)));
            ascent = std::max(ascent, supShift_ + sup_->ascent);
            descent = std::max(descent, sup_->descent - supShift_);
            scripts = std::max(scripts, sup_->width + 1.0);
        }
        width += scripts;
    }

    void Draw(QPainter& painter, double x, int baseline) const override
    {
        base_->Draw(painter, x, baseline);
        if (sub_) {
            sub_->Draw(painter, x + base_->width, baseline + subShift_);
        }
        if (sup_) {
            sup_->Draw(painter, x + base_->width + 1.0, baseline - supShift_);
        }
    }

private:
    BoxPtr base_;
    BoxPtr sub_;
    BoxPtr sup_;
    int subShift_ = 0;
    int supShift_ = 0;
};

void FillRows(QPainter& painter, double left, double right, int top, int thickness)
{
    const int x0 = static_cast<int>(std::lround(left));
    const int x1 = static_cast<int>(std::lround(right));
    pictures::FillRule(painter, QRect(x0, top, std::max(1, x1 - x0), thickness),
                       painter.pen().color());
}

class FractionBox final : public Box {
public:
    FractionBox(BoxPtr num, BoxPtr den, const MathStyle& style)
        : num_(std::move(num)), den_(std::move(den))
    {
        thickness_ = style.RuleThickness();
        const int gap = std::max(1, static_cast<int>(std::lround(style.size * 0.1)));
        pad_ = std::max(1.0, std::round(style.size * 0.12));
        barTop_ = -style.AxisHeight() - thickness_ / 2;
        numBaseline_ = barTop_ - gap - num_->descent;
        denBaseline_ = barTop_ + thickness_ + gap + den_->ascent;
        width = std::max(num_->width, den_->width) + 2.0 * pad_;
        ascent = num_->ascent - numBaseline_;
        descent = denBaseline_ + den_->descent;
    }

    void Draw(QPainter& painter, double x, int baseline) const override
    {
        num_->Draw(painter, x + (width - num_->width) / 2.0, baseline + numBaseline_);
        den_->Draw(painter, x + (width - den_->width) / 2.0, baseline + denBaseline_);
        FillRows(painter, x + 1.0, x + width - 1.0, baseline + barTop_, thickness_);
    }

private:
    BoxPtr num_;
    BoxPtr den_;
    int thickness_ = 1;
    double pad_ = 1.0;
    int barTop_ = 0;
    int numBaseline_ = 0;
    int denBaseline_ = 0;
};

class RadicalBox final : public Box {
public:
    RadicalBox(BoxPtr body, const MathStyle& style) : body_(std::move(body))
    {
        thickness_ = style.RuleThickness();
        const int gap = std::max(2, static_cast<int>(std::lround(style.size * 0.12)));
        sign_ = std::round(style.size * 0.6);
        pad_ = std::max(2.0, std::round(style.size * 0.12));
        barTop_ = -(body_->ascent + gap + thickness_);
        ascent = -barTop_;
        descent = body_->descent + 1;
        width = sign_ + pad_ + body_->width + pad_;
    }

    void Draw(QPainter& painter, double x, int baseline) const override
    {
        const double top = baseline + barTop_ + thickness_ / 2.0;
        const double bottom = baseline + descent - 1.0;
        const double height = bottom - top;
        const QPointF tickStart(x + 0.5, top + 0.62 * height);
        const QPointF tickEnd(x + 0.22 * sign_, top + 0.52 * height);
        const QPointF foot(x + 0.5 * sign_, bottom);
        const QPointF head(x + sign_, top);

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QColor ink = painter.pen().color();
        QPen thin(ink, 1.0 * thickness_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        QPen heavy(ink, 1.8 * thickness_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter.setPen(thin);
        painter.drawLine(tickStart, tickEnd);
        painter.setPen(heavy);
        painter.drawLine(tickEnd, foot);
        painter.setPen(thin);
        painter.drawLine(foot, head);
        painter.restore();

        FillRows(painter, x + sign_ - 0.5, x + width, baseline + barTop_, thickness_);
        body_->Draw(painter, x + sign_ + pad_, baseline);
    }

private:
    BoxPtr body_;
    int thickness_ = 1;
    double sign_ = 0.0;
    double pad_ = 0.0;
    int barTop_ = 0;
};

} // namespace

BoxPtr Text(const QString& text, const QFont& font)
{
    return std::make_unique<TextBox>(text, font);
}

BoxPtr Space(double width)
{
    return std::make_unique<SpaceBox>(width);
}

BoxPtr Row(std::vector<BoxPtr> items)
{
    return std::make_unique<RowBox>(std::move(items));
}

BoxPtr Scripts(BoxPtr base, BoxPtr subscript, BoxPtr superscript, const MathStyle& style)
{
    return std::make_unique<ScriptsBox>(std::move(base), std::move(subscript),
                                        std::move(superscript), style);
}

BoxPtr Fraction(BoxPtr numerator, BoxPtr denominator, const MathStyle& style)
{
    return std::make_unique<FractionBox>(std::move(numerator), std::move(denominator), style);
}

BoxPtr Radical(BoxPtr body, const MathStyle& style)
{
    return std::make_unique<RadicalBox>(std::move(body), style);
}

} // namespace galaxy::formula
