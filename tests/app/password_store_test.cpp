#include "app/password_store.h"

#include <gtest/gtest.h>

namespace quenlo::passwords {
namespace {

constexpr int kFewIterations = 1000;

class PasswordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = iterations();
        setIterations(kFewIterations);
    }
    void TearDown() override { setIterations(saved); }
    int saved = 0;
};

TEST_F(PasswordStoreTest, HashedTwiceDiffersAndBothMatch) {
    const QString typed = QStringLiteral("Pässwörd 1");
    const auto a = hashPassword(typed);
    const auto b = hashPassword(typed);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_NE(*a, typed);
    EXPECT_TRUE(a->startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_LE(a->size(), 255);
    for (const QString& stored : {*a, *b}) {
        EXPECT_TRUE(checkPassword(typed, stored));
        EXPECT_FALSE(checkPassword(QStringLiteral("pässwörd 1"), stored));
        EXPECT_FALSE(checkPassword(QStringLiteral("Pässwörd"), stored));
        EXPECT_FALSE(checkPassword(QString(), stored));
    }
}

TEST_F(PasswordStoreTest, EmptyPasswordAndExplicitCount) {
    const auto empty = hashPassword(QString());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(checkPassword(QString(), *empty));
    EXPECT_FALSE(checkPassword(QStringLiteral(" "), *empty));

    const auto two = hashPassword(QStringLiteral("x"), 2);
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->startsWith(QStringLiteral("pbkdf2-sha256$2$")));
    EXPECT_TRUE(checkPassword(QStringLiteral("x"), *two));

    EXPECT_FALSE(hashPassword(QStringLiteral("x"), 0));
    EXPECT_FALSE(hashPassword(QStringLiteral("x"), -5));
    setIterations(0);
    EXPECT_EQ(iterations(), kFewIterations);
}

TEST_F(PasswordStoreTest, KnownDerivation) {
    // PBKDF2-HMAC-SHA256("password", "salt", 1 iteration), base64 of the RFC 7914 test vector.
    const QString stored = QStringLiteral("pbkdf2-sha256$1$c2FsdA==$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=");
    EXPECT_TRUE(checkPassword(QStringLiteral("password"), stored));
    EXPECT_FALSE(checkPassword(QStringLiteral("Password"), stored));
}

TEST(ScramblePassword, TurnsAndReverses) {
    EXPECT_EQ(scramblePassword(QString()), std::optional<QString>(QString()));

    const auto two = scramblePassword(QStringLiteral("ab"));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2);
    const int constant = (*two)[1].unicode() - 'a';
    EXPECT_GT(constant, 0);
    EXPECT_EQ((*two)[0].unicode(), 'b' + constant);

    for (const QString& text : {QStringLiteral("x"), QStringLiteral("Admin123"), QStringLiteral("a b\tc")}) {
        const auto s = scramblePassword(text);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->size(), text.size());
        EXPECT_EQ(scramblePassword(text), s);
    }
}

TEST(ScramblePassword, WorksInTheSingleByteSet) {
    const auto euro = scramblePassword(QStringLiteral("\u20AC"));  // 0x80 in the set
    ASSERT_TRUE(euro);
    const auto a = scramblePassword(QStringLiteral("a"));
    const int constant = (*a)[0].unicode() - 'a';
    // 0x80 + constant lands in the Latin-1 half only for a constant of 32 or more;
    // below it, the turned character is one of the set's own 0x80-0x9F.
    const int code = 0x80 + constant;
    if (code >= 0xA0) EXPECT_EQ((*euro)[0].unicode(), code);
    else EXPECT_NE((*euro)[0].unicode(), code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D ? 0 : code);

    // Not in the set, or past 255 once turned.
    for (const QString& text : {QStringLiteral("\u0100"), QStringLiteral("ok\u4E2D"), QStringLiteral("\u00FF"),
                                QStringLiteral("\U0001F600")}) {
        EXPECT_FALSE(scramblePassword(text)) << text.toStdString();
    }
}

TEST(CheckPassword, ScrambledForm) {
    const QString typed = QStringLiteral("Admin");
    const auto stored = scramblePassword(typed);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(checkPassword(typed, *stored));
    EXPECT_FALSE(checkPassword(QStringLiteral("admin"), *stored));
    EXPECT_FALSE(checkPassword(QStringLiteral("ADMIN"), *stored));
    EXPECT_FALSE(checkPassword(QStringLiteral("Admi"), *stored));
    // A typed text that cannot be turned is not matched, even against the empty value.
    EXPECT_FALSE(checkPassword(QStringLiteral("\u00FF"), QString()));
    EXPECT_TRUE(checkPassword(QString(), QString()));
}

TEST(CheckPassword, NullAndMalformedStoredValuesNeverMatch) {
    const QVariant stored[] = {
        QVariant(),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(QStringLiteral("pbkdf2-sha256$x$y$z")),
        QVariant(QStringLiteral("pbkdf2-sha256$0$$")),
        QVariant(QStringLiteral("pbkdf2-sha256$-1$c2FsdA==$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=")),
        QVariant(QStringLiteral("pbkdf2-sha256$99999999999999999999$c2FsdA==$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=")),
        QVariant(QStringLiteral("pbkdf2-sha256$2000000000$c2FsdA==$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$c2FsdA==$EgyP")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$!!!$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$c2FsdA==$EgyPCyvLfVa8JPeOIJiKXYhmnZxdBJKLIkk1YL4O6Ss=$")),
        QVariant(QStringLiteral("$$$")),
        QVariant(QByteArray("\xff\x00\x01", 3)),
        QVariant(42),
    };
    for (const QVariant& v : stored) {
        for (const QString& typed : {QString(), QStringLiteral("password"), QStringLiteral("x")})
            EXPECT_FALSE(checkPassword(typed, v)) << v.toString().toStdString() << " / " << typed.toStdString();
    }
}

}  // namespace
}  // namespace quenlo::passwords
