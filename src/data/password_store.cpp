/*
 * Hashes new passwords with PBKDF2 and tests typed ones against either stored form. A hashed value
 * carries its own iteration count and salt, so checkPassword can repeat the derivation whatever
 * count is set now. parseHashed decides which form a stored value has; one it turns down is
 * compared with the scrambled form of the typed text. The atomic iteration count is the only state
 * that changes, and it affects only hashes made later.
 */
#include "data/password_store.h"

#include "data/column_types.h"
#include "data/data_control.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <atomic>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quenlo::passwords {
namespace {

// The delivered passwords were scrambled with this constant; changing it
// locks out every database still holding the scrambled form.
constexpr int kScrambleConstant = 17;

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;  // SHA-256
// Guards against a stored value that would keep the login busy for minutes.
constexpr int kMaxIterations = 10'000'000;

const QString kMark = QStringLiteral("pbkdf2-sha256");
const QChar kSeparator = u'$';

std::atomic<int> currentIterations{kProductIterations};

// Windows-1252 at 0x80-0x9F. The five codes it leaves undefined keep their
// own code point, so every code 0-255 has a character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The inverse of charOf. A character outside the code page gives nothing; the euro sign, U+20AC,
// gives 0x80.
std::optional<int> codeOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == u) return int(0x80 + i);
    }
    return std::nullopt;
}

QChar charOf(int code) {
    return code >= 0x80 && code < 0xA0 ? QChar(kHigh[size_t(code - 0x80)]) : QChar(char16_t(code));
}

// The text is hashed as UTF-8; another encoding would stop stored hashes of non-ASCII passwords
// from matching.
std::optional<QByteArray> derive(const QString& typed, const QByteArray& salt, int iterationCount, int length) {
    const QByteArray utf8 = typed.toUtf8();
    QByteArray out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterationCount, EVP_sha256(), length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return std::nullopt;
    return out;
}

struct Hashed {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

std::optional<QByteArray> strictBase64(const QString& text) {
    // Empty text would decode without an error, so it is turned down here.
    if (text.isEmpty()) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

// The parts of a stored value in the hashed form; nothing when it has
// another layout and so is the scrambled form.
std::optional<Hashed> parseHashed(const QString& stored) {
    const QStringList parts = stored.split(kSeparator);
    if (parts.size() != 4 || parts[0] != kMark) return std::nullopt;
    const QString& count = parts[1];
    // Nine digits at most keep toInt within an int; the digit test below shuts out the signs and
    // spaces toInt would accept.
    if (count.isEmpty() || count.size() > 9) return std::nullopt;
    for (QChar c : count) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    Hashed h;
    h.iterations = count.toInt();
    if (h.iterations < 1 || h.iterations > kMaxIterations) return std::nullopt;
    auto salt = strictBase64(parts[2]);
    auto hash = strictBase64(parts[3]);
    if (!salt || salt->isEmpty() || salt->size() > 1024 || !hash || hash->size() != kHashBytes) return std::nullopt;
    h.salt = *salt;
    h.hash = *hash;
    return h;
}

}  // namespace

int iterations() { return currentIterations.load(); }

void setIterations(int count) {
    // A count outside the range leaves the old one in force; parseHashed would not accept a hash
    // made with it.
    if (count >= 1 && count <= kMaxIterations) currentIterations.store(count);
}

std::optional<QString> hashPassword(const QString& typed) { return hashPassword(typed, iterations()); }

std::optional<QString> hashPassword(const QString& typed, int iterationCount) {
    if (iterationCount < 1 || iterationCount > kMaxIterations) return std::nullopt;
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) return std::nullopt;
    const auto hash = derive(typed, salt, iterationCount, kHashBytes);
    if (!hash) return std::nullopt;
    // Base64 never contains the separator, so parseHashed finds exactly four parts: mark, count,
    // salt (24 characters) and hash (44).
    return kMark + kSeparator + QString::number(iterationCount) + kSeparator + QString::fromLatin1(salt.toBase64()) +
           kSeparator + QString::fromLatin1(hash->toBase64());
}

bool checkPassword(const QString& typed, const QVariant& stored) {
    if (data::isNull(stored) || !stored.canConvert<QString>()) return false;
    const QString text = stored.toString();
    if (const auto h = parseHashed(text)) {
        const auto computed = derive(typed, h->salt, h->iterations, int(h->hash.size()));
        // The comparison takes the same time wherever the bytes differ. Both sides have the same
        // length, since derive was asked for the size of the stored hash.
        return computed && CRYPTO_memcmp(computed->constData(), h->hash.constData(), size_t(h->hash.size())) == 0;
    }
    // The stored text is not turned back: the typed one is scrambled and must equal it exactly.
    const auto scrambled = scramblePassword(typed);
    return scrambled && *scrambled == text;
}

std::optional<QString> upgradedForm(const QString& typed, const QVariant& stored) {
    if (!checkPassword(typed, stored) || parseHashed(stored.toString())) return std::nullopt;
    return hashPassword(typed);
}

data::Outcome storePassword(data::DataControl& security, const QString& column, const QString& typed) {
    const auto hashed = hashPassword(typed);
    // Each step runs only if the one before worked, so a failed hash never sets the column;
    // cancelUpdate follows a failure at any step.
    if (hashed && security.setValue(column, *hashed) && security.update()) return data::Outcome::success();
    security.cancelUpdate();
    return data::Outcome::failure(QStringLiteral("The new password could not be saved. The old password stays."));
}

std::optional<QString> scramblePassword(const QString& text) {
    QString result(text.size(), Qt::Uninitialized);
    qsizetype out = text.size();
    for (QChar c : text) {
        const auto code = codeOf(c);
        // Codes above 238 would pass 255, so one such character makes the whole text fail. For
        // "ab", codes 97 and 98 become 114 and 115, and the reversal gives "sr".
        if (!code || *code + kScrambleConstant > 255) return std::nullopt;
        // Filled from the end: the result is the turned text reversed.
        result[--out] = charOf(*code + kScrambleConstant);
    }
    return result;
}

}  // namespace quenlo::passwords
