/*
 * Makes random ids and tokens, and the one-way forms in which tokens and passwords are kept.
 * Functions that use libsodium first call `prepareSodium`.
 */
#include "core/Secrets.h"

#include <QCryptographicHash>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace korvi::server {
namespace {

void prepareSodium() {
    // Calling it again is harmless: it then returns 1, and only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("no secure random numbers");
}

} // namespace

QString randomHex(int bytes) {
    prepareSodium();
    QByteArray random(bytes, 0);
    randombytes_buf(random.data(), static_cast<std::size_t>(bytes));
    return random.toHex();
}

QString digest(const QString& token) {
    // Unsalted, so the same token gives the same digest and can be looked up by it.
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString hashPassword(const QString& password) {
    prepareSodium();
    const std::string bytes = password.toStdString();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), bytes.data(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("no memory to hash a password");
    // The text ends in a NUL and includes the salt and the cost settings, so `passwordMatches`
    // needs nothing else, and hashes made with other limits still verify.
    return hash.data();
}

bool passwordMatches(const QString& hash, const QString& password) {
    prepareSodium();
    const std::string bytes = password.toStdString();
    return crypto_pwhash_str_verify(qUtf8Printable(hash), bytes.data(), bytes.size()) == 0;
}

} // namespace korvi::server
