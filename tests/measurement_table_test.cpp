// The measurement table and the measuring messages in the window, in German and in English: the
// headings in the run's language, each whole inside its column of fixed width, and the refusal
// of a press on the centre in that language.

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

#include "ui/form1.h"
#include "ui/program_language.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

struct Run {
    Language language;
    const char* headings[3];
    const char* centrePress;
};

const Run kRuns[] = {
    {Language::German,
     {"Abstand (kpc)", "GravKraft (N)", "v-Rot (km/s)"},
     "Im Mittelpunkt der Galaxie gibt es keine Richtung zum Zentrum"},
    {Language::English,
     {"Radius (kpc)", "Grav. force (N)", "v-rot (km/s)"},
     "At the centre of the galaxy there is no direction towards the centre"},
};

class MeasurementTable : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override
    {
        language_ = std::make_unique<ProgramLanguage>(GetParam().language,
                                                      QLocale(QStringLiteral("de_DE")));
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        form_ = std::make_unique<TForm1>(4711);
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        form_.reset();
        SetErrorSink(previousSink_);
        language_.reset();
    }

    std::unique_ptr<ProgramLanguage> language_;
    std::unique_ptr<TForm1> form_;
    QStringList errors_;
    ErrorSink previousSink_;
};

TEST_P(MeasurementTable, EachHeadingIsInTheLanguageAndWholeInsideItsColumn)
{
    TStringGrid& grid = *form_->StringGrid1;
    QHeaderView& header = *grid.horizontalHeader();
    const QFontMetrics metrics(header.font());
    // The header's text keeps this much room from each side of its section.
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int column = 1; column <= 3; ++column) {
        const QString heading = grid.Cell(column, 0);
        EXPECT_EQ(heading, QString::fromUtf8(GetParam().headings[column - 1]));
        EXPECT_LE(metrics.horizontalAdvance(heading) + 2 * margin, grid.ColWidth(column))
            << heading.toStdString();
    }
}

TEST_P(MeasurementTable, APressOnTheCentreIsRefusedInTheLanguage)
{
    form_->RadioButton2->click();  // measuring mode: the face-on view takes presses
    QApplication::processEvents();
    const QPoint centre(300, 300);
    QMouseEvent press(QEvent::MouseButtonPress, centre, form_->PaintBox1->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_->PaintBox1, &press);
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_[0].startsWith(QString::fromUtf8(GetParam().centrePress)))
        << errors_[0].toStdString();
    errors_.clear();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MeasurementTable, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<Run>& info) {
                             return info.param.language == Language::German ? "German"
                                                                            : "English";
                         });

} // namespace
} // namespace galaxy
