// The top-level window around the layout: the menu bar above it, scroll bars only when the
// window is smaller than the layout, every control reachable with the mouse then, and the chart
// copy whole however far the layout is scrolled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "widgets/error_report.h"
#include "ui/form1.h"
#include "ui/main_window.h"

namespace galaxy {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
    }
    void TearDown() override
    {
        SetErrorSink(previousSink_);
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    static void ShowAt(MainWindow& w, int width, int height)
    {
        w.resize(width, height);
        w.show();
        QApplication::processEvents();
    }
    static bool Scrolls(MainWindow& w)
    {
        return w.ScrollArea().horizontalScrollBar()->isVisible() ||
               w.ScrollArea().verticalScrollBar()->isVisible();
    }
    // A left click where `target`'s centre lies in the window, delivered to whatever the
    // window shows there, as a user's click would be.
    static QWidget* ClickOnCentreOf(MainWindow& w, QWidget* target)
    {
        const QPoint inWindow = target->mapTo(&w, target->rect().center());
        QWidget* hit = w.childAt(inWindow);
        if (hit == nullptr) return nullptr;
        const QPoint local = hit->mapFrom(&w, inWindow);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, local, hit->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(hit, &e);
        }
        return hit;
    }

    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_F(MainWindowTest, TheLayoutSitsBelowTheMenuBarAndScrollsOnlyWhenTheWindowIsSmaller)
{
    MainWindow w(4711);
    ShowAt(w, 1024, 768);
    const int menu = w.menuBar()->height();
    ASSERT_GT(menu, 10);
    for (const QSize size : {QSize(kLayoutWidth, kLayoutHeight + menu), QSize(1024, 768), QSize(1920, 1050)}) {
        SCOPED_TRACE(size.width());
        ShowAt(w, size.width(), size.height());
        EXPECT_FALSE(Scrolls(w));
        EXPECT_EQ(w.Form().mapTo(&w, QPoint(0, 0)), QPoint(0, menu));
        // The dark grey fills whatever lies beyond the layout.
        EXPECT_EQ(w.Form().size(), QSize(size.width(), size.height() - menu));
    }
    ShowAt(w, kLayoutWidth - 1, kLayoutHeight + menu);
    EXPECT_TRUE(w.ScrollArea().horizontalScrollBar()->isVisible());
    ShowAt(w, kLayoutWidth, kLayoutHeight + menu - 1);
    EXPECT_TRUE(w.ScrollArea().verticalScrollBar()->isVisible());
}

TEST_F(MainWindowTest, OnAnEightHundredBySixHundredScreenEndeIsReachedByScrolling)
{
    MainWindow w(4711);
    // Placed without a window manager, the window keeps inside the screen (the offscreen
    // platform's is smaller than the window's restored size).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w.geometry())) << w.geometry().width() << "x" << w.geometry().height();
    ShowAt(w, 800, 600);
    ASSERT_TRUE(Scrolls(w));
    TForm1& f = w.Form();
    f.Button9->click();  // "Infobox schließen"
    // "ENDE" lies below the window's bottom edge until the user scrolls down.
    EXPECT_NE(w.childAt(f.Button2->mapTo(&w, f.Button2->rect().center())), f.Button2);
    QScrollBar* down = w.ScrollArea().verticalScrollBar();
    down->setValue(down->maximum());
    QApplication::processEvents();
    EXPECT_EQ(ClickOnCentreOf(w, f.Button2), f.Button2);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, TheChartCopyIsWholeWhereverTheLayoutIsScrolled)
{
    MainWindow w(4711);
    ShowAt(w, 800, 600);
    TForm1& f = w.Form();
    f.Button9->click();
    f.RadioButton2->click();
    f.Button8->click();  // "Kurvenanpassung"
    f.Button10->click(); // "Clipboard"
    const QImage unscrolled = f.ClipboardImage.Image().copy();
    for (QScrollBar* bar : {w.ScrollArea().horizontalScrollBar(), w.ScrollArea().verticalScrollBar()}) {
        bar->setValue(bar->maximum());
    }
    QApplication::processEvents();
    f.Button10->click();
    EXPECT_TRUE(f.ClipboardImage.Image() == unscrolled);
}

} // namespace
} // namespace galaxy
