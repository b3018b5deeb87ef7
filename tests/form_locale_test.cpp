// The window's number texts under the locale the test is run in (CTest runs it under C,
// en_US.UTF-8, de_DE.UTF-8 and tr_TR.UTF-8): Qt sets the C library's locale from the
// environment at start, exactly as in the program, and no text may change with it beyond the
// decimal separator of the user's regional settings.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <map>
#include <string>

#include <QLineEdit>
#include <QString>

#include "tests/form_test.h"
#include "ui/form1.h"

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

} // namespace
} // namespace galaxy
