#pragma once
// How the two passwords are stored and tested: a salted PBKDF2 hash for every
// password stored by this program, and the older scrambled form still accepted.

#include "data/result.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace quenlo::data {
class DataControl;
}

namespace quenlo::passwords {

inline constexpr int kProductIterations = 600000;

// The iteration count HashPassword uses; tests lower it for speed.
int iterations();
void setIterations(int count);

// The stored form of a new password; nothing when no random salt could be had.
std::optional<QString> hashPassword(const QString& typed);
std::optional<QString> hashPassword(const QString& typed, int iterationCount);

// Whether a typed password matches a stored one (hashed or scrambled form);
// Null or unreadable stored values never match.
bool checkPassword(const QString& typed, const QVariant& stored);

// The stored form to put in place of a stored value that the typed password
// matched: the hashed form when the stored one is the older scrambled form,
// nothing when it is hashed already (or no salt could be had).
std::optional<QString> upgradedForm(const QString& typed, const QVariant& stored);

// Puts the hashed form of a new password into a column of the Security row
// the control holds and writes the row; on failure the row keeps the
// password still stored and the reason says so.
data::Outcome storePassword(data::DataControl& security, const QString& column, const QString& typed);

// The scrambled form; nothing when a character cannot be turned.
std::optional<QString> scramblePassword(const QString& text);

}  // namespace quenlo::passwords
