/*
 * Checks both forms in which a password can be stored, a salted PBKDF2 hash and a reversible
 * scramble, and the one check that accepts either. Hashes are made, then given back to
 * checkPassword with right and wrong texts, and a fixed vector ties them to the standard
 * algorithm. Scrambled texts are compared character by character, with the shift measured from a
 * result instead of written down. The iteration count is shared state outside the tests, so the
 * fixture lowers it and puts it back.
 */
#include "data/password_store.h"

#include <gtest/gtest.h>

namespace quenlo::passwords {
namespace {

// Keeps the derivations quick. The expected prefix "pbkdf2-sha256$1000$" below spells out the same
// number, so the two change together.
constexpr int kFewIterations = 1000;

class PasswordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before it is overwritten; the other way round, TearDown would put back 1000 and
        // leave later tests with the low count.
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
    // Both results are optionals, and reading an empty one is undefined, so the test stops here if
    // either failed.
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_NE(*a, typed);
    EXPECT_TRUE(a->startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_LE(a->size(), 255);
    // Each stored text must refuse a change of case, a shortened password and an empty one.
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
    // The count in use is 1000 here, yet the text made with 2 matches: the check takes the count
    // from the stored text.
    EXPECT_TRUE(checkPassword(QStringLiteral("x"), *two));

    // A count below 1 gives no hash at all, and setIterations ignores one, so the 1000 set in
    // SetUp stays.
    EXPECT_FALSE(hashPassword(QStringLiteral("x"), 0));
    EXPECT_FALSE(hashPassword(QStringLiteral("x"), -5));
    setIterations(0);
    EXPECT_EQ(iterations(), kFewIterations);
}

// Hashing and checking with the same code would agree even if both were wrong in the same way; a
// vector from outside rules that out.
TEST_F(PasswordStoreTest, KnownDerivation) {
    // PBKDF2-HMAC-SHA256("password", "salt", 1 iteration), a published test vector.
    const QString stored = QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=");
    EXPECT_TRUE(checkPassword(QStringLiteral("password"), stored));
    EXPECT_FALSE(checkPassword(QStringLiteral("Password"), stored));
}

TEST(ScramblePassword, TurnsAndReverses) {
    EXPECT_EQ(scramblePassword(QString()), std::optional<QString>(QString()));

    const auto two = scramblePassword(QStringLiteral("ab"));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2);
    // "ab" comes back reversed, so the second character is the shifted 'a' and the first the
    // shifted 'b'. Subtracting 'a' leaves the shift.
    const int constant = (*two)[1].unicode() - 'a';
    EXPECT_GT(constant, 0);
    EXPECT_EQ((*two)[0].unicode(), 'b' + constant);

    for (const QString& text : {QStringLiteral("x"), QStringLiteral("Admin123"), QStringLiteral("a b\tc")}) {
        const auto s = scramblePassword(text);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->size(), text.size());
        // Unlike a hash, the scramble has no salt: the same text gives the same result.
        EXPECT_EQ(scramblePassword(text), s);
    }
}

int scrambleConstant() { return (*scramblePassword(QStringLiteral("a")))[0].unicode() - 'a'; }

TEST(ScramblePassword, WorksInTheSingleByteSetWithoutWrapping) {
    // The inputs are placed relative to the shift c. With c = 17, 0x80 - c is 0x6F ('o') and lands
    // on 0x80, while 0x100 - c is 0xEF and would land on 256, one past the set.
    const int c = scrambleConstant();
    ASSERT_GT(c, 0);
    ASSERT_LT(c, 0x80);
    const struct {
        char16_t in;
        std::optional<char16_t> out;
    } cases[] = {
        {char16_t(0x80 - c), u'\u20AC'},     // turns into 0x80, the euro sign of the set
        {char16_t(0x81 - c), u'\u0081'},     // a code the set leaves undefined still has a character
        {char16_t(0xFF - c), u'\u00FF'},
        {char16_t(0x100 - c), std::nullopt},  // past 255: no wrap
        {u'\u0080', std::nullopt},           // not a character of the set
        {u'\u0100', std::nullopt},
        {u'\u4E2D', std::nullopt},
    };
    for (const auto& k : cases) {
        const auto s = scramblePassword(QString(QChar(k.in)));
        if (k.out) {
            ASSERT_TRUE(s) << int(k.in);
            EXPECT_EQ((*s)[0].unicode(), *k.out) << int(k.in);
        } else {
            EXPECT_FALSE(s) << int(k.in);
        }
    }
    // The euro sign is 0x80 of the set, so it turns.
    EXPECT_TRUE(scramblePassword(QStringLiteral("\u20AC")));
    // One character that cannot be turned fails the whole text.
    EXPECT_FALSE(scramblePassword(QStringLiteral("ok\u4E2D")));
    // This character takes two UTF-16 units, and neither is in the single-byte set.
    EXPECT_FALSE(scramblePassword(QStringLiteral("\U0001F600")));
}

TEST(CheckPassword, ScrambledForm) {
    // As a delivered row holds the password "school".
    const QString delivered = QStringLiteral("}\u20AC\u20ACyt\u201E");
    // Reversed, the word starts with 'l', 0x6C, stored as '}', 0x7D: a shift of 17. The two 'o' at
    // 0x6F then reach 0x80, the euro sign.
    EXPECT_EQ(scramblePassword(QStringLiteral("school")), std::optional<QString>(delivered));
    EXPECT_TRUE(checkPassword(QStringLiteral("school"), delivered));
    EXPECT_FALSE(checkPassword(QStringLiteral("School"), delivered));
    EXPECT_FALSE(checkPassword(QStringLiteral("SCHOOL"), delivered));
    EXPECT_FALSE(checkPassword(QStringLiteral("schoo"), delivered));
    // A typed text that cannot be turned is not matched, even against the empty value.
    EXPECT_FALSE(checkPassword(QStringLiteral("\u00FF"), QString()));
    // An empty stored text is a value and matches an empty password; a null one, in the next test,
    // does not.
    EXPECT_TRUE(checkPassword(QString(), QString()));
}

TEST(CheckPassword, NullAndMalformedStoredValuesNeverMatch) {
    // Several rows reuse the good salt and key of KnownDerivation and spoil one part, such as the
    // count, the key length or the number of fields. 2000000000 still fits a 32-bit int, so
    // parsing the number does not refuse it by itself.
    const QVariant stored[] = {
        QVariant(),
        QVariant(QMetaType::fromType<QString>()),
        QVariant(QStringLiteral("pbkdf2-sha256$x$y$z")),
        QVariant(QStringLiteral("pbkdf2-sha256$0$$")),
        QVariant(QStringLiteral("pbkdf2-sha256$-1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=")),
        QVariant(QStringLiteral("pbkdf2-sha256$99999999999999999999$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=")),
        QVariant(QStringLiteral("pbkdf2-sha256$2000000000$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$c2FsdA==$EgyP")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$!!!$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=")),
        QVariant(QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=$")),
        QVariant(QStringLiteral("$$$")),
        QVariant(QByteArray("\xff\x00\x01", 3)),
        QVariant(42),
    };
    for (const QVariant& v : stored) {
        // "password" is the right text for the reused key, so a row read too leniently would match
        // it; the empty text does the same for rows with empty fields.
        for (const QString& typed : {QString(), QStringLiteral("password"), QStringLiteral("x")})
            EXPECT_FALSE(checkPassword(typed, v)) << v.toString().toStdString() << " / " << typed.toStdString();
    }
}

}  // namespace
}  // namespace quenlo::passwords
