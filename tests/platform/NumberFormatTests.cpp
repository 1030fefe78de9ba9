/*
 * Checks formatted numbers against exact strings, for several patterns and two locales.
 */
#include "platform/text/NumberFormat.h"
#include "tests/support/SceneTest.h"

TEST(NumberFormatTest, FollowsThePatternRoundingTiesAwayFromZero) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Signs and sections follow the rounded value: -0.04 under "0.0" loses its minus, and -0.2
    // takes the third, zero section of "+0;-0;0".
    const std::vector<std::tuple<float, const char*, const char*>> cases = {
        {1234567, "N0", "1,234,567"}, {999.5F, "N0", "1,000"}, {2.5F, "0", "3"},
        {-2.5F, "0", "-3"},           {0.15F, "N1", "0.2"},    {1234.5F, "N2", "1,234.50"},
        {-0.04F, "0.0", "0.0"},       {7, "00", "07"},         {1.2F, "0.##", "1.2"},
        {1.999F, "0.##", "2"},        {0.4F, "#", ""},         {5, "+0;-0;0", "+5"},
        {-5, "+0;-0;0", "-5"},        {-0.2F, "+0;-0;0", "0"}, {0.1F, "G", "0.1"},
        {-100, "G", "-100"},
    };
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(NumberFormat::Format(value, pattern, english), expected) << value << " as " << pattern;
    }
    // A double cannot hold this value exactly, so a detour through floating point would change the
    // last digits.
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<quint64>::max(), "N0", english),
              "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(1234.56, "N1", QLocale(QLocale::German)), "1.234,6");
}
