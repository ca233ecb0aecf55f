// Runs the tests it is linked into on a decimal-comma desktop: the C library's
// numeric locale and Qt's default locale both German.
#include <QLocale>
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>

namespace {

class GermanLocale : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the de_DE.UTF-8 locale is not installed (locales-all)";
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
};

[[maybe_unused]] ::testing::Environment* const german = ::testing::AddGlobalTestEnvironment(new GermanLocale);

}  // namespace

TEST(GermanLocale, IsInForce) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
}
