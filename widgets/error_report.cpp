#include "widgets/error_report.h"

#include <exception>
#include <new>
#include <utility>

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct ErrorReport {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

} // namespace
namespace {

ErrorSink& Sink()
{
    static ErrorSink sink;
    return sink;
}

void ShowMessageBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, ErrorReport::tr("Fehler"), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    // An error's text may quote a value from outside: plain text, never rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void ReportError(const QString& message)
{
    if (Sink()) {
        Sink()(message);
    } else {
        ShowMessageBox(message);
    }
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    ErrorSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

namespace {

int& Depth()
{
    static int depth = 0;
    return depth;
}

std::exception_ptr& Pending()
{
    static std::exception_ptr pending;
    return pending;
}

QString MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return ErrorReport::tr("Nicht genügend Arbeitsspeicher.");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return ErrorReport::tr("Unbekannter Fehler.");
    }
}

} // namespace

void RethrowPendingError()
{
    if (Pending()) {
        std::exception_ptr error = std::exchange(Pending(), nullptr);
        std::rethrow_exception(error);
    }
}

bool Guarded(const std::function<void()>& handler)
{
    std::exception_ptr error;
    ++Depth();
    try {
        handler();
        // A nested handler that failed where no control call could throw it on (a paint run
        // by showing a panel, say) still fails the event.
        RethrowPendingError();
    } catch (...) {
        error = std::current_exception();
    }
    --Depth();
    if (!error) {
        return true;
    }
    if (Depth() > 0) {
        if (!Pending()) Pending() = error;
        return false;
    }
    // Reported with no handler running, so that events during the message box start afresh.
    Pending() = nullptr;
    ReportError(MessageOf(error));
    return false;
}

} // namespace galaxy
