#include "widgets/controls.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include "widgets/canvas.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

constexpr const char* kTabOrderProperty = "galaxyTabOrder";
constexpr const char* kGraphicProperty = "galaxyGraphic";

// An empty handler is skipped, so a control works with none assigned. The constructors' lambdas
// read the handler member when the signal arrives, which lets it be set or replaced after
// construction.
void RunGuarded(const Handler& h)
{
    if (h) Guarded(h);
}

} // namespace

QFont MakeFont(const FontSpec& wanted)
{
#if defined(Q_OS_WIN)
    // Windows has "MS Sans Serif" and Arial itself, so Qt would never look at the substitutes:
    // the layout is measured in Liberation Sans, which is asked for by name.
    QFont f(QFont::substitute(QString::fromLatin1(wanted.family)));
#else
    QFont f(QString::fromLatin1(wanted.family));
#endif
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
    // FreeType hints as Debian's fontconfig tells Qt on Linux ("hintslight"), which also keeps
    // the glyphs' unhinted advances; Qt's FreeType engine without fontconfig (on Windows, in a
    // browser) would hint fully and round every advance to a whole pixel, so words grow and a
    // button's text breaks elsewhere.
    f.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    f.setPixelSize(wanted.pixelHeight);
    f.setBold(wanted.bold);
    f.setUnderline(wanted.underline);
    if (wanted.stretch != 100) f.setStretch(wanted.stretch);
    return f;
}

void InstallFontSubstitutes()
{
    // Liberation Sans has the metrics of Arial, the nearest installed match for both faces.
    for (const char* face : {"MS Sans Serif", "Arial", "Tahoma", "Segoe UI"}) {
        QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
    }
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

// The order matters: setParent moves a widget to (0, 0) of its new parent, so the geometry has to
// come after it. Changing the parent also hides the widget, so one placed in an already visible
// parent must be shown afterwards. The parent then owns it.
void Place(QWidget* w, QWidget* parent, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setParent(parent);
    w->setGeometry(left, top, width, height);
}

void SetTabOrderOf(QWidget* w, int tabOrder)
{
    w->setProperty(kTabOrderProperty, tabOrder);
}

// Returns -1 for a widget that was never given an order; ApplyTabOrders leaves out such widgets
// and any with a negative order.
int TabOrderOf(const QWidget* w)
{
    const QVariant v = w->property(kTabOrderProperty);
    return v.isValid() ? v.toInt() : -1;
}

// Looks at direct children only and links each stop to the next: orders 2, 0, 1 give the links 0
// to 1 and 1 to 2. The stable sort leaves widgets of equal order in the parent's child order.
void ApplyTabOrders(QWidget* parent)
{
    std::vector<QWidget*> stops;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && TabOrderOf(w) >= 0) stops.push_back(w);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](QWidget* a, QWidget* b) { return TabOrderOf(a) < TabOrderOf(b); });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

void MarkGraphic(QWidget* w)
{
    w->setProperty(kGraphicProperty, true);
}

bool IsGraphic(const QWidget* w)
{
    return w->property(kGraphicProperty).toBool();
}

void RestackGraphicControls(QWidget* parent)
{
    // The widgets are gathered first because lower() reorders the very child list this loop walks.
    // With children A, B, C, D of which A and C are graphic, C is lowered and then A, giving A, C,
    // B, D from the bottom up.
    std::vector<QWidget*> graphic;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && IsGraphic(w)) graphic.push_back(w);
    }
    // Lowering in reverse keeps their own order (a later one over an earlier one) at the bottom.
    for (auto it = graphic.rbegin(); it != graphic.rend(); ++it) (*it)->lower();
}

// ---------------------------------------------------------------------------------------------

TShape::TShape(TColor brush, bool rounded) : brush_(brush), rounded_(rounded)
{
    MarkGraphic(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A square shape paints every one of its pixels: what lies under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, !rounded);
}

// Call this after the shape has its parent; without one only the inset is stored and no resize is
// followed. An inset of 5 in a 100 × 60 parent gives a 90 × 50 shape at (5, 5). A negative inset
// sizes the shape once, but eventFilter then ignores later resizes.
void TShape::FillParent(int inset)
{
    inset_ = inset;
    if (parentWidget()) {
        parentWidget()->installEventFilter(this);
        setGeometry(parentWidget()->rect().adjusted(inset, inset, -inset, -inset));
    }
}

// The parent already has its new size when its Resize event arrives, so rect() can be used
// directly. The event is passed on to the base class, not swallowed, so the parent still handles
// it.
bool TShape::eventFilter(QObject* watched, QEvent* event)
{
    if (inset_ >= 0 && watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect().adjusted(inset_, inset_, -inset_, -inset_));
    }
    return QWidget::eventFilter(watched, event);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (rounded_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(ToQColor(brush_));
        // Corners are quarter ellipses a quarter of the smaller side across.
        const qreal r = std::min(width(), height()) / 8.0;
        p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), r, r);
    } else {
        // The frame as four filled edges of one layout pixel, not a pen's line: at a fractional
        // zoom (150 %) a pen centred on the top edge lost its whole row of screen pixels.
        p.fillRect(rect(), Qt::black);
        p.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(brush_));
    }
}

// ---------------------------------------------------------------------------------------------

TPanel::TPanel(TColor, bool parentBackground, Border border)
    : parentBackground_(parentBackground), border_(border)
{
    // A panel with a background of its own covers whatever lies under it, which then need not
    // be painted at all (the info box hides nearly the whole window at start).
    setAttribute(Qt::WA_OpaquePaintEvent, !parentBackground);
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    if (!parentBackground_) p.fillRect(rect(), pal.color(QPalette::Window));
    const int w = width() - 1;
    const int h = height() - 1;
    if (border_ == Border::SingleLine) {
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(0, 0, w, h);
        return;
    }
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(0, 0, w, 0);
    p.drawLine(0, 0, 0, h);
    // Drawn after the light edges, so the shared top right and bottom left corner pixels end up
    // dark.
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
}

// ---------------------------------------------------------------------------------------------

TLabel::TLabel(const QString& caption) : QLabel(caption)
{
    MarkGraphic(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps Qt from guessing at rich text, so a caption containing markup characters is shown
    // literally.
    setTextFormat(Qt::PlainText);
}

TButton::TButton(const QString& caption) : QPushButton(caption), caption_(caption)
{
    // Otherwise a button inside a QDialog could become the default button and answer the Enter
    // key.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunGuarded(OnClick); });
}

// Runs the handler directly without emitting clicked(), so other slots connected to that signal do
// not run, and a disabled button's handler runs too.
void TButton::Click()
{
    RunGuarded(OnClick);
    RethrowPendingError();
}

void TButton::SetWordWrap(bool on)
{
    wordWrap_ = on;
    Rewrap();
}

void TButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    Rewrap();
}

void TButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::FontChange) Rewrap();
}

// Always starts from caption_, never from the displayed text, which may already hold line breaks
// from an earlier width. Words are packed greedily: with a width of 66 the room is 60, so if "Save
// all" measures 45 and "Save all files" 75, the result is "Save all" above "files".
void TButton::Rewrap()
{
    if (!wordWrap_) {
        setText(caption_);
        return;
    }
    const QFontMetrics fm(font());
    const int room = width() - 6;  // the button's frame and a little air on both sides
    QStringList lines;
    QString line;
    for (const QString& word : caption_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line lets a word wider than the room stand on a line of its own,
        // unsplit, without an empty line before it.
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > room) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    setText(lines.join(QLatin1Char('\n')));
}

TEdit::TEdit(const QString& text, bool readOnly) : QLineEdit(text)
{
    setReadOnly(readOnly);
    setTextMargins(1, 0, 1, 0);
}

TMemo::TMemo(const QStringList& lines) : lines_(lines)
{
    // Unwrapped before the text arrives, so that it is laid out once, not twice.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Before the first show the editor is still empty, so the stored list is the answer; afterwards it
// is the editor's text. An empty list then comes back as one empty string, and an entry containing
// a line break as several entries.
QStringList TMemo::Lines() const
{
    return laidOut_ ? toPlainText().split(QLatin1Char('\n')) : lines_;
}

void TMemo::showEvent(QShowEvent* event)
{
    if (!laidOut_) {
        // Set before the text goes in, so that a slot reacting to the text change and calling
        // Lines() already reads the editor. Later shows skip this block and keep edits made
        // meanwhile.
        laidOut_ = true;
        setPlainText(lines_.join(QLatin1Char('\n')));
    }
    QPlainTextEdit::showEvent(event);
}

TCheckBox::TCheckBox(const QString& caption, bool checked) : QCheckBox(caption)
{
    setChecked(checked);
    // clicked is not emitted by setChecked, so unlike in TRadioButton a change made by the program
    // does not run OnClick.
    connect(this, &QCheckBox::clicked, this, [this] { RunGuarded(OnClick); });
}

TRadioButton::TRadioButton(const QString& caption, bool checked) : QRadioButton(caption)
{
    setChecked(checked);
    // toggled(true) fires for a user's click and for a selection made by the program alike, and
    // only when the button was not selected before.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RunGuarded(OnClick);
    });
}

// The toggled signal runs OnClick inside setChecked, before RethrowPendingError is reached. If the
// button is already selected, the handler does not run.
void TRadioButton::Select()
{
    setChecked(true);
    RethrowPendingError();
}

TScrollBar::TScrollBar(Qt::Orientation orientation, int min, int max, int position, int largeChange)
    : QScrollBar(orientation)
{
    setRange(min, max);
    setValue(position);
    setSingleStep(1);
    setPageStep(largeChange);
    // A slider clicked or dragged takes the keyboard focus, so that the arrow keys go on from
    // where the mouse left it; Qt's scroll bars take it only by Tab.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { RunGuarded(OnChange); });
}

// The position is clamped to the range, and OnChange runs only if the value really changes.
void TScrollBar::SetPosition(int p)
{
    setValue(p);
    RethrowPendingError();
}

void TScrollBar::keyPressEvent(QKeyEvent* event)
{
    // Qt's scroll bars invert their controls for the wheel, which sends a horizontal one to the
    // left on the right arrow key; the right arrow moves the thumb to the right.
    const bool horizontal = orientation() == Qt::Horizontal && event->modifiers() == Qt::NoModifier;
    if (horizontal && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Tells the grid about every data cell it draws, so that its draw-cell handler runs.
class DrawCellDelegate : public QStyledItemDelegate {
public:
    explicit DrawCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // Runs for data cells only, since the headers paint themselves. The handler goes first, so
    // changes it makes to the cell's text or colours show in this same painting. Table index (0,
    // 0) is reported to it as cell (1, 1).
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (grid_->OnDrawCell) {
            const int col = index.column() + 1;
            const int row = index.row() + 1;
            Guarded([&] { grid_->OnDrawCell(col, row); });
        }
        QStyleOptionViewItem opt = option;
        // The handler may just have emptied the selection; draw the cell as it now stands.
        if (!grid_->selectionModel()->isSelected(index)) opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    TStringGrid* grid_;
};

// The fixed column's headings, whose width is fixed: the table asks the header for the width
// its texts would want each time it lays out its rows, and Qt's header measures the texts of up
// to two hundred rows for that, which a press at the end of a long table paid for every time.
class FixedWidthHeadings : public QHeaderView {
public:
    explicit FixedWidthHeadings(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override { return QSize(minimumWidth(), length()); }
};

} // namespace

TStringGrid::TStringGrid(int colCount, int rowCount, int defaultColWidth)
    : QTableWidget(rowCount - 1, colCount - 1)
{
    setItemDelegate(new DrawCellDelegate(this));
    setVerticalHeader(new FixedWidthHeadings(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setFixedHeight(24);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < colCount; ++c) SetColWidth(c, defaultColWidth);
    for (int c = 1; c < colCount; ++c) SetCell(c, 0, QString());
    for (int r = 1; r < rowCount; ++r) SetCell(0, r, QString());
    setCornerButtonEnabled(false);
}

// A cell without an item, including one outside the grid, reads as an empty string.
QString TStringGrid::Cell(int col, int row) const
{
    if (col == 0 && row == 0) return QString();
    if (row == 0) {
        const QTableWidgetItem* it = horizontalHeaderItem(col - 1);
        return it ? it->text() : QString();
    }
    if (col == 0) {
        const QTableWidgetItem* it = verticalHeaderItem(row - 1);
        return it ? it->text() : QString();
    }
    const QTableWidgetItem* it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    // The Qt counts leave out the headers, so an index equal to the count is still valid: with 5
    // columns columnCount() is 4 and column 4 is the last.
    if (col < 0 || row < 0 || col > columnCount() || row > rowCount()) return;
    if (col == 0 && row == 0) return;  // the corner holds no text
    if (row == 0) {
        setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    } else if (col == 0) {
        setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    } else if (QTableWidgetItem* it = item(row - 1, col - 1)) {
        it->setText(text);
    } else {
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
    }
}

// At least the header and one data row remain. Growing from 5 to 8 rows takes the table from 4 to
// 7 and blanks the headers of grid rows 5 to 7; when shrinking the loop does nothing, and the
// texts of the removed rows are lost.
void TStringGrid::SetRowCount(int n)
{
    const int old = rowCount();
    setRowCount(std::max(n, 2) - 1);
    for (int r = old; r < rowCount(); ++r) SetCell(0, r + 1, QString());
}

int TStringGrid::ColWidth(int col) const
{
    return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        setColumnWidth(col - 1, width);
    }
}

int TStringGrid::TopRow() const
{
    return verticalScrollBar()->value() + 1;
}

// The scroll bar clamps the value, so a row below 1 shows the first data row, and one near the end
// stops at the last full page.
void TStringGrid::SetTopRow(int row)
{
    // Qt lays out new rows, and widens the scroll range, only at the next turn of the event
    // loop; the range must already hold the row asked for.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(row - 1);
}

bool TStringGrid::HasSelection() const
{
    return selectionModel()->hasSelection();
}

void TStringGrid::ClearSelection()
{
    if (selectionModel()->hasSelection()) selectionModel()->clearSelection();
    // The current cell is separate from the selection and outlives clearing it; left in place, it
    // would be where keyboard movement resumes. NoUpdate changes it without selecting anything.
    if (currentIndex().isValid()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

} // namespace galaxy
