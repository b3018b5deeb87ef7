#include "platform/error_report.h"

#include <exception>
#include <new>

#include <QApplication>
#include <QMessageBox>

namespace galaxy {
namespace {

ErrorSink& Sink()
{
    static ErrorSink sink;
    return sink;
}

void ShowMessageBox(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), message, QMessageBox::Ok,
                    QApplication::activeWindow());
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

bool Guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::bad_alloc&) {
        ReportError(QStringLiteral("Nicht genügend Arbeitsspeicher."));
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

} // namespace galaxy
