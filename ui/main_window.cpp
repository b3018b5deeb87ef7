#include "ui/main_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>

#include "widgets/surfaces.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

// Where the window goes when it is not maximised: the layout's restored place, cut to the
// screen's free area where it does not fit, so that without a window manager (which would
// maximise it) a small screen still shows the scroll bars instead of a window cut off at the
// screen's edge.
QRect RestoredGeometry(const QRect& wanted)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return wanted;
    const QRect free = screen->availableGeometry();
    return free.contains(wanted) ? wanted : wanted & free;
}

} // namespace

MainWindow::MainWindow(std::optional<std::uint64_t> seed, DiscHeadStart* firstDisc)
    : scrollArea_(new QScrollArea(this)), form_(new TForm1(seed, firstDisc))
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(form_->windowTitle());
    const QRect restored = RestoredGeometry(form_->normalGeometry());
    form_->setMinimumSize(kLayoutWidth, kLayoutHeight);
    MarkClientArea(form_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(form_);
    setCentralWidget(scrollArea_);
    setGeometry(restored);
}

MainWindow::~MainWindow() = default;

} // namespace galaxy
