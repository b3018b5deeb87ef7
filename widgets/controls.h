#pragma once
// The window's controls as thin Qt widgets that behave the way the program's handlers expect:
//   - a change handler runs only when a slider's position really changes, also when the program
//     sets it (QScrollBar::valueChanged already behaves so);
//   - selecting a radio button from code runs its click handler (Qt's setChecked emits no
//     clicked()), and so does a click on a button made from code;
//   - every handler runs inside Guarded(), so no exception reaches Qt's event loop.
// Positions and sizes are pixels in the parent's client area; colours are 0x00BBGGRR numbers.
//
// Stacking: Qt stacks siblings in creation order. Labels, shapes, pictures and drawing surfaces
// ("graphic" controls) must also lie behind the windowed controls of the same parent;
// RestackGraphicControls() puts them there once a parent's children exist.

#include <cstdint>
#include <functional>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include "basics/color.h"

namespace galaxy {

using Handler = std::function<void()>;

// A font as the layout gives it: family, character height in pixels and style. The program's
// Windows families are mapped to Liberation Sans (see InstallFontSubstitutes).
struct FontSpec {
    const char* family = "MS Sans Serif";
    int pixelHeight = 11;
    bool bold = false;
    bool underline = false;
    int stretch = 100;  // percent; below 100 narrows a caption that Liberation sets wider
};

QFont MakeFont(const FontSpec& wanted);

// Maps "MS Sans Serif", "Arial" and the other Windows faces the window names to the metric-
// compatible Liberation fonts. Call once before any window is created.
void InstallFontSubstitutes();

// Names a control, sets its parent and its place; kept in one call so a layout reads as a table.
void Place(QWidget* w, QWidget* parent, const char* name, int left, int top, int width, int height);

// The tab position of a windowed control among its siblings, and the chain Qt follows.
void SetTabOrderOf(QWidget* w, int tabOrder);
int TabOrderOf(const QWidget* w);  // -1 for controls that are no focus stop
void ApplyTabOrders(QWidget* parent);

// Marks a label, shape, picture or drawing surface; they are painted behind windowed siblings.
void MarkGraphic(QWidget* w);
bool IsGraphic(const QWidget* w);
void RestackGraphicControls(QWidget* parent);

// A rectangle (optionally with rounded corners) filled with its brush and outlined with a
// 1-pixel black pen. With fillParent it follows its parent's size (minus an inset).
class TShape : public QWidget {
public:
    explicit TShape(TColor brush, bool rounded = false);
    // Keeps the shape filling the parent's client area, `inset` pixels in from each edge.
    void FillParent(int inset);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TColor brush_;
    bool rounded_;
    int inset_ = -1;
};

// A panel: raised bevel and a background. With parentBackground the parent shows through.
// The layout gives each panel a colour, but the visual style paints the background in its own
// (the window's palette), as it does for every control it draws.
class TPanel : public QWidget {
public:
    enum class Border { RaisedBevel, SingleLine };
    TPanel(TColor layoutColor, bool parentBackground = false, Border border = Border::RaisedBevel);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool parentBackground_;
    Border border_;
};

// One line of text on a transparent background.
class TLabel : public QLabel {
public:
    explicit TLabel(const QString& caption);
};

class TButton : public QPushButton {
public:
    explicit TButton(const QString& caption);
    Handler OnClick;
    // A click made by the program: runs the click handler like a user's click; an error there
    // ends the caller too.
    void Click();
    // The caption as given; with word wrap on, text() holds it broken into lines.
    QString Caption() const { return caption_; }
    // Breaks the caption over several lines at spaces so that each line fits the width.
    void SetWordWrap(bool on);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Rewrap();
    QString caption_;
    bool wordWrap_ = false;
};

class TEdit : public QLineEdit {
public:
    TEdit(const QString& text, bool readOnly);
};

// The text is laid out when the memo is first shown, not when it is made: a memo that starts
// hidden costs no text layout at start-up.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(const QStringList& lines);
    QStringList Lines() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList lines_;
    bool laidOut_ = false;
};

class TCheckBox : public QCheckBox {
public:
    TCheckBox(const QString& caption, bool checked);
    Handler OnClick;  // a click by the user, after the tick has changed
};

class TRadioButton : public QRadioButton {
public:
    TRadioButton(const QString& caption, bool checked);
    Handler OnClick;
    // Selects this button (and clears its siblings). Runs OnClick when it was not selected; an
    // error there ends the caller too.
    void Select();
};

// A scroll bar used as a slider: range, position, small and large change.
class TScrollBar : public QScrollBar {
public:
    TScrollBar(Qt::Orientation orientation, int min, int max, int position, int largeChange);
    Handler OnChange;  // every real change of the position, by the user or by the program
    int Position() const { return value(); }
    // Runs OnChange when the position changes; an error there ends the caller too.
    void SetPosition(int p);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A grid of texts with a fixed heading row 0 and a fixed column 0, addressed like
// Cells[col][row]. Row 0 and column 0 live in Qt's headers so that they never scroll.
class TStringGrid : public QTableWidget {
public:
    TStringGrid(int colCount, int rowCount, int defaultColWidth);

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int RowCount() const { return rowCount() + 1; }
    int ColCount() const { return columnCount() + 1; }
    void SetRowCount(int n);  // including the heading row; at least 2
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    // The scroll position as the first data row in view (1-based). Scrolled to the end, Qt
    // aligns the last row with the bottom edge, so part of the row above may show too.
    int TopRow() const;
    void SetTopRow(int row);  // also right after the row count changed
    // Whether any data cell is selected.
    bool HasSelection() const;
    void ClearSelection();

    // Runs whenever the grid draws a data cell (col, row >= 1).
    std::function<void(int col, int row)> OnDrawCell;
};

} // namespace galaxy
