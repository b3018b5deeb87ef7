#pragma once
// The window as the window tests drive it: built with a fixed seed and shown (drawing surfaces
// paint only while shown) and activated, with German number formats (unless a test asks for the
// user's own) and every error report recorded. An error report fails the test unless the test
// checks and clears errors_.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>

#include "widgets/error_report.h"
#include "ui/form1.h"

namespace galaxy {

class FormTest : public ::testing::Test {
protected:
    static constexpr std::uint64_t kSeed = 4711;

    void SetUp() override
    {
        previousLocale_ = QLocale();
        if (pinGermanFormats_) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        form_ = std::make_unique<TForm1>(kSeed);
        form_->show();
        form_->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form_.reset();
        SetErrorSink(previousSink_);
        // The default as the test found it: the next test of the same program starts from the
        // environment's locale, as the program does.
        QLocale::setDefault(previousLocale_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& F() { return *form_; }

    // A press of `button` at pixel (x, y) of the view, sent to the view itself as a user's
    // press on it would arrive.
    void PressOnView(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, F().PaintBox1->mapToGlobal(at), button,
                          button, modifiers);
        QApplication::sendEvent(F().PaintBox1, &event);
    }

    // False: the formats of the environment's locale, as the program takes them.
    bool pinGermanFormats_ = true;
    std::unique_ptr<TForm1> form_;
    QStringList errors_;
    ErrorSink previousSink_;
    QLocale previousLocale_;
};

} // namespace galaxy
