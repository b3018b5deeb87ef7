// The window's number texts under the locale the test is run in (CTest runs it under C,
// en_US.UTF-8, de_DE.UTF-8 and tr_TR.UTF-8): Qt sets the C library's locale from the
// environment at start, exactly as in the program, and no text may change with it beyond the
// decimal separator of the user's regional settings.

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QString>

#include "basics/physics.h"
#include "measure/measurement_csv.h"
#include "tests/form_test.h"
#include "ui/form1.h"
#include "widgets/user_locale.h"

namespace galaxy {
namespace {

// The separator each locale's users expect.
const std::map<std::string, char>& Separators()
{
    static const std::map<std::string, char> table = {
        {"C", '.'}, {"en_US.UTF-8", '.'}, {"de_DE.UTF-8", ','}, {"tr_TR.UTF-8", ','}};
    return table;
}

// A German text as the user of a locale with `separator` sees it.
std::string In(std::string german, char separator)
{
    for (char& c : german) c = c == ',' ? separator : c;
    return german;
}

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

class FormLocale : public FormTest {
protected:
    FormLocale() { pinGermanFormats_ = false; }

    void SetUp() override
    {
        const auto found = Separators().find(qEnvironmentVariable("LC_ALL").toStdString());
        if (found == Separators().end()) {
            GTEST_SKIP() << "run by CTest, which sets LC_ALL to each locale in turn";
        }
        separator_ = found->second;
        // The C library really runs in that locale: otherwise this test could not see the fault
        // it is here for (tools/setup.sh generates the locales).
        ASSERT_EQ(std::localeconv()->decimal_point[0], separator_)
            << "the locale " << found->first << " is not installed";
        FormTest::SetUp();
    }

    void PressAtKpc(int kpcRightOfCentre) { PressOnView(300 + 9 * kpcRightOfCentre, 300); }
    std::string Row(int row)
    {
        const TStringGrid& grid = *F().StringGrid1;
        return (grid.Cell(1, row) + " | " + grid.Cell(2, row) + " | " + grid.Cell(3, row)).toStdString();
    }

    char separator_ = '.';
};

TEST_F(FormLocale, BoxesTableAndFittingPanelShowTheUsersSeparator)
{
    EXPECT_EQ(Text(F().Edit3), In("3,30", separator_));
    EXPECT_EQ(Text(F().Edit4), In("1,30", separator_));
    EXPECT_EQ(Text(F().Edit1), "28360");
    EXPECT_EQ(Text(F().Edit6), In("42,5", separator_));

    F().Button9->click();
    F().RadioButton2->click();
    for (int kpc : {5, 20, 30}) PressAtKpc(kpc);
    EXPECT_EQ(Row(1), In("5,00 | 1,26E-10 | 139,2", separator_));
    EXPECT_EQ(Row(2), In("20,00 | 1,73E-11 | 103,3", separator_));
    EXPECT_EQ(Row(3), In("30,00 | 7,15E-12 | 81,4", separator_));

    F().Button8->click();
    EXPECT_EQ(Text(F().Edit7), In("0,34", separator_));
    EXPECT_EQ(Text(F().Edit5), "3");
}

// The exported table as a spreadsheet of that locale reads it: fields split by ';' where the
// decimal separator is a comma, by ',' otherwise, and every number exactly the logged one.
TEST_F(FormLocale, TheCsvExportFollowsTheUsersSeparator)
{
    F().Button9->click();
    F().RadioButton2->click();
    for (int kpc : {5, 20}) PressAtKpc(kpc);
    const char field = separator_ == ',' ? ';' : ',';
    const std::string csv = MeasurementCsv(F().Measurements().Valid(), UserDecimalSeparator());
    std::vector<std::string> lines;
    for (std::size_t start = 3, end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(csv.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 3u);
    std::string header = "Nr;Abstand (kpc);GravKraft (N);v-Rot (km/s)";
    for (char& c : header) c = c == ';' ? field : c;
    EXPECT_EQ(lines[0], header);
    for (int n = 1; n <= 2; ++n) {
        std::vector<double> values;
        std::string line = lines[static_cast<std::size_t>(n)];
        for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = line.find(field, start);
            std::string number = line.substr(start, end == std::string::npos ? end : end - start);
            for (char& c : number) c = c == separator_ ? '.' : c;
            double v = 0;
            ASSERT_EQ(std::from_chars(number.data(), number.data() + number.size(), v).ec, std::errc()) << number;
            values.push_back(v);
        }
        const Measurement& e = F().Measurements().entries[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(values, (std::vector<double>{double(n), e.radius / kMetresPerKpc, e.acceleration, e.speed})) << line;
    }
}

} // namespace
} // namespace galaxy
