// The Messprotokoll of a lesson taught in the window: its text holds every table row exactly as
// the window shows it and the header the class gave once; its pages render, and the charts on
// them are the window's charts drawn at the page's resolution; 500 measurements run across
// pages with the table's heading on each. The worksheets' answer keys are what a press at their
// pixels gives. An English run writes both in English, its numbers with a decimal point.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "basics/number_format.h"
#include "basics/shown_text.h"
#include "measure/force_sum.h"
#include "report/print_charts.h"
#include "report/report_document.h"
#include "report/worksheet_answers.h"
#include "report/worksheets.h"
#include "theory/comparison_choice.h"
#include "theory/fitting_panel.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

// Poppler's tools, as a teacher's PDF viewer would read the file.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Poppler reads the pages back; the Windows edition's tests under Wine have none.
bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}
#define REQUIRE_POPPLER() \
    if (!HavePoppler()) GTEST_SKIP() << "pdftotext and pdftoppm (poppler-utils) are needed"

QStringList PagesOf(const QString& pdf)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The share of `part`'s ink (its pixels that are not white) that `page` shows clearly otherwise
// in the same-sized area at `at` (a channel off by more than half its range), at the best of
// the offsets up to a few pixels: the margins are set in millimetres, which the PDF keeps in
// points, and a viewer smooths the edges of a picture by up to half a pixel, which this lets by.
double BestDifference(const QImage& page, const QImage& part, QPoint at)
{
    double best = 1e9;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            long long ink = 0, wrong = 0;
            for (int y = 0; y < part.height(); y += 2) {
                for (int x = 0; x < part.width(); x += 2) {
                    const QPoint p = at + QPoint(x + dx, y + dy);
                    const QRgb b = part.pixel(x, y);
                    if (qGray(b) > 245) continue;
                    ++ink;
                    if (!page.rect().contains(p)) { ++wrong; continue; }
                    const QRgb a = page.pixel(p);
                    if (std::abs(qRed(a) - qRed(b)) > 128 || std::abs(qGreen(a) - qGreen(b)) > 128 ||
                        std::abs(qBlue(a) - qBlue(b)) > 128) {
                        ++wrong;
                    }
                }
            }
            best = std::min(best, static_cast<double>(wrong) / std::max<long long>(ink, 1));
        }
    }
    return best;
}

class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        ASSERT_TRUE(folder_.isValid());
        window_ = std::make_unique<MainWindow>(2026);
        MainWindow& w = *window_;
        w.Dialogs().chooseFileToSave = [this](QWidget*, const QString&, const QString& suggested, const FileKind&) {
            suggested_ = suggested;
            return nextFile_;
        };
        w.Dialogs().showProblem = [this](QWidget*, const QString& m) { problems_ << m; };
        w.Dialogs().showResult = [this](QWidget*, const QString&, const QString& m) { results_ << m; };
        w.Handouts().Dialogs().askReportHeader = [this](QWidget*, const ReportHeader&) {
            ++headerQuestions_;
            return std::optional<ReportHeader>(header_);
        };
        w.Handouts().Dialogs().chooseFolder = [this](QWidget*, const QString&) { return folder_.path(); };
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window_.reset();
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& Form() { return window_->Form(); }
    QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    void Press(int x, int y)
    {
        const QPoint at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, Form().PaintBox1->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form().PaintBox1, &event);
    }

    void TeachALesson()
    {
        TForm1& f = Form();
        f.Button9->click();
        f.RadioButton2->click();
        for (const QPoint p : {QPoint(330, 300), QPoint(360, 280), QPoint(300, 200), QPoint(150, 330),
                               QPoint(480, 480), QPoint(540, 300), QPoint(300, 560)}) {
            Press(p.x(), p.y());
        }
        f.Button8->click();
        ASSERT_TRUE(window_->FitCurveAutomatically());
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window_;
    QTemporaryDir folder_;
    QString nextFile_, suggested_;
    QStringList problems_, results_, errors_;
    int headerQuestions_ = 0;
    ReportHeader header_{"Anna Schmidt, Ben Öztürk", "10b", "4. Januar 2027", true};
    ErrorSink previousSink_;
};

// The same lesson's report and worksheets in each language the program speaks: German as the
// desktop gives it (no language put in force, exactly as before), and English.
struct LanguageCase {
    const char* name;
    std::optional<Language> language;
    ReportHeader header;
    std::vector<const char*> reportFields;  // the header's labels and values, the method, the box
    const char* fitLabel;
    const char* reportFile;                 // how the name suggested for the report begins
    const char* measuringSheet;             // the worksheets' file names
    const char* measuringKey;
    const char* fittingKey;
    const char* answerKey;                  // what only the teacher's copy says
};

const LanguageCase kLanguageCases[] = {
    {"German", std::nullopt, {"Anna Schmidt, Ben Öztürk", "10b", "4. Januar 2027", true},
     {"Anna Schmidt, Ben Öztürk", "10b", "4. Januar 2027", "Namen:", "Klasse / Kurs:", "Datum:", "Startwert",
      "2026", "0,444 kpc", "Dichtekorrektur", "Auswertung und Deutung", "Galaxie-Rotation 0"},
     "Σ0 der Anpassung", "Messprotokoll-",
     "Arbeitsblatt-1-Messen-und-Deuten-Startwert-2026.pdf",
     "Arbeitsblatt-1-Messen-und-Deuten-Startwert-2026-Lehrkraft.pdf",
     "Arbeitsblatt-2-Anpassen-Startwert-2026-Lehrkraft.pdf", "Lösungen"},
    {"English", Language::English, {"Anna Schmidt, Ben Öztürk", "10b", "4 January 2027", true},
     {"Anna Schmidt, Ben Öztürk", "10b", "4 January 2027", "Names:", "Class / course:", "Date:", "Seed",
      "2026", "0.444", "density correction", "Evaluation and interpretation", "Galaxy Rotation 0",
      "Lab report: rotation curve of a disc galaxy", "Page 1"},
     "Σ0 of the fit", "Lab-Report-",
     "Worksheet-1-Measuring-and-Interpreting-Seed-2026.pdf",
     "Worksheet-1-Measuring-and-Interpreting-Seed-2026-Teacher.pdf",
     "Worksheet-2-Fitting-Seed-2026-Teacher.pdf", "Answer key"},
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class ReportLanguageTest : public ReportWindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        // In force before the window is made, as at the program's start.
        if (GetParam().language) language_.emplace(*GetParam().language, QLocale(QStringLiteral("en_GB")));
        header_ = GetParam().header;
        ReportWindowTest::SetUp();
    }
    void TearDown() override
    {
        ReportWindowTest::TearDown();
        language_.reset();
    }

    std::optional<ProgramLanguage> language_;
};

INSTANTIATE_TEST_SUITE_P(Languages, ReportLanguageTest, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ReportLanguageTest, ThePdfHoldsTheHeaderAndEveryRowAsTheWindowShowsIt)
{
    REQUIRE_POPPLER();
    TeachALesson();
    nextFile_ = Path(QStringLiteral("protokoll.pdf"));
    ASSERT_TRUE(window_->Handouts().SaveReportPdf());
    const QString text = PagesOf(nextFile_).join(QLatin1Char('\n'));
    for (const char* field : GetParam().reportFields) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << field;
    }
    const TStringGrid& grid = *Form().StringGrid1;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The table's heading as the window heads it.
    const QStringList heading{grid.Cell(1, 0), grid.Cell(2, 0), grid.Cell(3, 0)};
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.simplified().endsWith(heading.join(QLatin1Char(' ')));
    })) << heading.join(QLatin1Char(' ')).toStdString();
    for (int row = 1; row <= Form().Measurements().count; ++row) {
        const QStringList cells{grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row), grid.Cell(3, row)};
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line.simplified().split(QLatin1Char(' ')) == cells;
        });
        EXPECT_NE(found, lines.end()) << "row " << row << ": " << cells.join(QLatin1Char(' ')).toStdString();
        // English writes its numbers with a decimal point, whatever the desktop's language.
        if (GetParam().language == Language::English) {
            EXPECT_TRUE(cells[1].contains(QLatin1Char('.')) && !cells[1].contains(QLatin1Char(','))) << cells[1].toStdString();
        }
    }
    // The fit the lesson made, with the window's Σ0.
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().fitLabel)));
    EXPECT_TRUE(text.contains(QStringLiteral("RMS")));

    // Asked once: the next report takes the header as the lesson keeps it.
    ASSERT_TRUE(window_->Handouts().SaveReportPdf());
    EXPECT_EQ(headerQuestions_, 1);
    EXPECT_EQ(Form().Now().handouts.header.names, "Anna Schmidt, Ben Öztürk");
    // The file name suggested is in the report's language too.
    EXPECT_TRUE(QFileInfo(suggested_).fileName().startsWith(QString::fromUtf8(GetParam().reportFile)))
        << suggested_.toStdString();
}

TEST_F(ReportWindowTest, AtOneToOneTheChartsAreTheWindowsCharts)
{
    TeachALesson();
    TForm1& f = Form();
    // The fitting chart as "Clipboard" copies it, the rotation chart where the button does not
    // lie over it.
    const QImage fitting = f.ChartPicture().copy(kChartRect.left, kChartRect.top, 600, 450).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(FittingChartForPrint(f.Now(), f.Model().starCount, 100), fitting);
    const QImage shown = GrabVisible(f.Panel6, TRect{2, 16, 2 + kRotationChartWidth, 16 + kRotationChartHeight})
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = RotationChartForPrint(f.Measurements().Valid(), 100);
    ASSERT_EQ(drawn.size(), shown.size());
    const QRect button = f.Button8->geometry().translated(-2, -16);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!button.contains(x, y) && shown.pixel(x, y) != drawn.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(ReportWindowTest, ThePagesShowTheChartsDrawnAtTheirResolution)
{
    REQUIRE_POPPLER();
    TeachALesson();
    TForm1& f = Form();
    const ReportContent content = MakeReportContent(f.Now(), f.Model(), QStringLiteral("Galaxie-Rotation"), ',');
    ReportPlacement placed;
    const QByteArray pdf = ReportPdf(content, f.Now(), f.Model().starCount, &placed);
    QFile file(Path(QStringLiteral("r.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const int rotationPercent = static_cast<int>(std::lround(placed.rotation.rect.width() * 100 / kRotationChartWidth));
    struct Chart {
        PlacedChart placed;
        QImage expected;
    };
    const int fittingPercent = PercentToFill(kFittingChartWidth, static_cast<int>(kFittingChartMm / 25.4 * kReportResolution));
    const Chart charts[] = {
        {placed.rotation, RotationChartForPrint(f.Measurements().Valid(),
                                                PercentToFill(kRotationChartWidth, static_cast<int>(kRotationChartMm / 25.4 * kReportResolution)))},
        {placed.fitting, FittingChartForPrint(f.Now(), f.Model().starCount, fittingPercent)},
    };
    EXPECT_GT(rotationPercent, 300);  // far finer than the screen's pixels
    for (const Chart& c : charts) {
        ASSERT_EQ(c.expected.size(), c.placed.rect.size().toSize());
        const QString stem = Path(QStringLiteral("page"));
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kReportResolution), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(c.placed.page), QStringLiteral("-l"),
                                         QString::number(c.placed.page), QStringLiteral("-singlefile"), file.fileName(), stem});
        const QImage page(stem + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        // The page's printable area starts at its margins.
        const QPoint at(static_cast<int>(std::lround(kReportMarginsMm[0] / 25.4 * kReportResolution + c.placed.rect.left())),
                        static_cast<int>(std::lround(kReportMarginsMm[1] / 25.4 * kReportResolution + c.placed.rect.top())));
        EXPECT_LT(BestDifference(page, c.expected, at), 0.1);
        // And not merely any picture: the chart at 100 %, enlarged, is further from the page.
        const QImage blocks = (c.placed.page == placed.rotation.page && c.placed.rect == placed.rotation.rect
                                   ? RotationChartForPrint(f.Measurements().Valid(), 100)
                                   : FittingChartForPrint(f.Now(), f.Model().starCount, 100))
                                  .scaled(c.expected.size());
        EXPECT_GT(BestDifference(page, blocks, at), 1.5 * BestDifference(page, c.expected, at));
    }
}

TEST_F(ReportWindowTest, PrintingLaysTheSameReportOntoThePrinter)
{
    REQUIRE_POPPLER();
    TeachALesson();
    EXPECT_EQ(window_->Actions().printReport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    const QString path = Path(QStringLiteral("gedruckt.pdf"));
    int previews = 0;
    window_->Handouts().Dialogs().previewAndPrint = [&](QWidget*, const std::function<void(QPrinter&)>& paint) {
        ++previews;
        // A printer of its own resolution, finer than the PDF's: the charts are enlarged by Qt.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        paint(printer);
        return true;
    };
    ASSERT_TRUE(window_->Handouts().PrintReport());
    EXPECT_EQ(previews, 1);
    const QString text = PagesOf(path).join(QLatin1Char('\n'));
    const TStringGrid& grid = *Form().StringGrid1;
    for (int row = 1; row <= Form().Measurements().count; ++row) {
        EXPECT_TRUE(text.contains(grid.Cell(3, row))) << row;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Anna Schmidt")));
}

TEST_F(ReportWindowTest, TheComparisonIsReportedWithItsSourceAndCharts)
{
    REQUIRE_POPPLER();
    TeachALesson();
    TForm1& f = Form();
    ComparisonChoice c = f.Now().comparison;
    c.galaxyName = "NGC3198";
    c.halo = true;
    c.kepler = true;
    f.SetComparison(c);
    nextFile_ = Path(QStringLiteral("vergleich.pdf"));
    ASSERT_TRUE(window_->Handouts().SaveReportPdf());
    const QString text = PagesOf(nextFile_).join(QLatin1Char('\n'));
    for (const char* part : {"Vergleich mit einer beobachteten Galaxie", "NGC 3198", "Lelli, McGaugh & Schombert 2016",
                             "Υ der Scheibe", "Halo ρ0", "Halo rc", "Abb. 3", "Abb. 4"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
    if (qEnvironmentVariableIsSet("REPORT_KEEP")) QFile::copy(nextFile_, qEnvironmentVariable("REPORT_KEEP"));
}

TEST_F(ReportWindowTest, FiveHundredMeasurementsRunAcrossPagesWithTheHeadingOnEach)
{
    REQUIRE_POPPLER();
    TForm1& f = Form();
    f.Button9->click();
    f.RadioButton2->click();
    LessonState state = f.Now();
    for (int i = 0; state.log.count < kMeasurementCapacity; ++i) {
        const int x = 40 + (i * 37) % 520, y = 40 + (i * 53) % 520;
        if (x == 300 && y == 300) continue;
        state.log.Append(MeasureAtProbe(f.Model(), {ProbeXAt(x), ProbeYAt(y), ProbeRadiusAt(x, y), x, y}));
    }
    state.hintShown = false;
    f.ShowLesson(state);
    nextFile_ = Path(QStringLiteral("gross.pdf"));
    ASSERT_TRUE(window_->Handouts().SaveReportPdf());
    const QStringList pages = PagesOf(nextFile_);
    int withTable = 0, rowsSeen = 0;
    for (const QString& page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'));
        int rows = 0;
        bool heading = false;
        for (const QString& line : lines) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            if (line.simplified() == QStringLiteral("Nr Abstand (kpc) GravKraft (N) v-Rot (km/s)")) heading = true;
            bool number = false;
            words.value(0).toInt(&number);
            if (number && words.size() == 4 && words[0].toInt() == rowsSeen + rows + 1) ++rows;
        }
        if (rows > 0) {
            ++withTable;
            EXPECT_TRUE(heading) << "a page of rows without the heading";
        }
        rowsSeen += rows;
    }
    EXPECT_EQ(rowsSeen, kMeasurementCapacity);
    EXPECT_GE(withTable, 5);
}

TEST_P(ReportLanguageTest, TheWorksheetsKeysAreWhatAPressThereGives)
{
    TForm1& f = Form();
    f.Button9->click();
    // The sliders moved after the generation: a class setting up the disc has them at the disc's.
    f.ScrollBar3->SetPosition(200);
    ASSERT_TRUE(window_->Handouts().SaveWorksheetsTo(folder_.path()));
    EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.pdf")}).size(), 6);
    const WorksheetAnswers key = ComputeWorksheetAnswers(f.Model(), f.Now().disc);

    f.ScrollBar3->SetPosition(f.Now().disc.densityPosition);
    f.RadioButton2->click();
    for (const ProbeAnswer& p : key.probes) Press(p.probe.pixelX, p.probe.pixelY);
    const auto pressed = f.Measurements().Valid();
    ASSERT_EQ(pressed.size(), key.probes.size());
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        EXPECT_EQ(pressed[i], key.probes[i].measured) << "probe " << i + 1;
        // The table row the window shows, with the key's texts.
        // The sheets write the decimal separator of their language, the window the desktop's.
        EXPECT_EQ(f.StringGrid1->Cell(3, static_cast<int>(i + 1)).replace(QLatin1Char('.'), QLatin1Char(ShownDecimalSeparator())),
                  QString::fromStdString(key.probes[i].texts.speed));
    }
    // The fit the program makes through those presses is the key's.
    EXPECT_TRUE(window_->FitCurveAutomatically());
    ASSERT_TRUE(f.Now().discFit.has_value());
    EXPECT_EQ(f.Now().discFit->sigma0, key.fit.sigma0);
    EXPECT_EQ(f.Now().discFit->scaleKpc, key.fit.scaleKpc);

    // The teacher's copy prints the key, the class's copy leaves it out.
    REQUIRE_POPPLER();
    const QString student = PagesOf(Path(QString::fromUtf8(GetParam().measuringSheet))).join(QString());
    const QString teacher = PagesOf(Path(QString::fromUtf8(GetParam().measuringKey))).join(QString());
    const QString speed = QString::fromStdString(key.probes[3].texts.speed);
    EXPECT_TRUE(teacher.contains(speed)) << speed.toStdString();
    const QString answerKey = QString::fromUtf8(GetParam().answerKey);
    EXPECT_FALSE(student.contains(answerKey));
    EXPECT_TRUE(teacher.contains(answerKey));
    const QString fitting = PagesOf(Path(QString::fromUtf8(GetParam().fittingKey))).join(QString());
    EXPECT_TRUE(fitting.contains(QString::fromStdString(FormatGeneral(key.fit.sigma0, ShownDecimalSeparator(), 3))));
    if (GetParam().language == Language::English) {
        EXPECT_TRUE(speed.contains(QLatin1Char('.'))) << speed.toStdString();
    }
}

} // namespace
} // namespace galaxy
