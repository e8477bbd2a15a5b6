#pragma once

#include <QString>

namespace korvi::server {

/// Twice as many hexadecimal digits, from the system's secure source.
QString randomHex(int bytes);
/// The id of a user, room or message: 24 hexadecimal digits.
inline QString newId() { return randomHex(12); }

/// What is stored in place of a token, which is too long to guess.
QString digest(const QString& token);
/// Argon2id, salted.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& hash, const QString& password);

} // namespace korvi::server
