/*
 * Keeps named secrets as one JSON object, encrypted as a whole with libsodium's secretbox. Reading
 * unseals the file; writing and removing unseal it, change the object and seal all of it again, so
 * nothing decrypted is kept between calls. The key is fixed when the store is made, and comes from
 * the desktop's keychain or from a file beside the sealed one.
 */
#include "platform/SecretStore.h"

#include "engine/Engine.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <qt6keychain/keychain.h>

#include <sodium.h>

namespace korvi::platform {
namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

QString keyPath() { return folders().data + "/secrets.key"; }
QString sealedPath() { return folders().data + "/secrets.sealed"; }

unsigned char* raw(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
const unsigned char* raw(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), static_cast<std::size_t>(count));
    return bytes;
}

// The permissions are narrowed before any byte is written. `QSaveFile` replaces the target only on
// commit, so a failure leaves the former file as it was; it is logged and not reported to the
// caller.
void writeForOwner(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written) Log::error("Cannot write " + path);
}

// May be called repeatedly: libsodium gives 1 when it is already initialised, and only a negative
// result is a failure.
void startSodium() {
    if (sodium_init() < 0) qFatal("The system offers no random numbers");
}

QByteArray keyFromFile() {
    startSodium();
    if (const auto stored = readFile(keyPath()); stored && stored->size() == keySize) return *stored;
    QByteArray key = randomBytes(keySize);
    writeForOwner(keyPath(), key);
    return key;
}

QKeychain::Error await(QKeychain::Job& job) {
    // The jobs live on the caller's stack and are read after they finish, so they must not delete
    // themselves.
    job.setAutoDelete(false);
    // Each data folder has its own entry under the application's name.
    job.setKey(folders().data);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // A nested event loop: user input waits, but timers and other events still run meanwhile.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

std::optional<QByteArray> keyFromKeychain() {
    QKeychain::ReadPasswordJob reading(QCoreApplication::applicationName());
    const QKeychain::Error error = await(reading);
    if (error == QKeychain::NoError && reading.binaryData().size() == keySize) return reading.binaryData();
    // Only a missing entry, or one of the wrong size, leads to a new key. After any other error
    // the entry may still exist, so it is not overwritten.
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) return std::nullopt;

    const QByteArray key = randomBytes(keySize);
    QKeychain::WritePasswordJob writing(QCoreApplication::applicationName());
    writing.setBinaryData(key);
    // A key that could not be stored is not used, and the caller turns to the key file.
    return await(writing) == QKeychain::NoError ? std::optional(key) : std::nullopt;
}

} // namespace

SecretStore& secrets() { return engine().service<SecretStore>(); }

SecretStore::SecretStore() : key_(keyFromFile()) {}

std::shared_ptr<SecretStore> SecretStore::withKeychain() {
    startSodium();
    const auto key = QFile::exists(keyPath()) ? std::nullopt : keyFromKeychain(); // a folder keeps the key it has
    return key ? std::make_shared<SecretStore>(*key) : std::make_shared<SecretStore>();
}

QString SecretStore::read(const QString& name) const { return jsonField<QString>(open(), qUtf8Printable(name)); }

void SecretStore::write(const QString& name, const QString& secret) {
    Json all = open();
    all[name.toStdString()] = toJson(secret);
    seal(all);
}

void SecretStore::remove(const QString& name) {
    if (Json all = open(); all.erase(name.toStdString()) > 0) seal(all);
}

Json SecretStore::open() const {
    const QByteArray file = readFile(sealedPath()).value_or(QByteArray());
    // A missing file ends here too. The check also keeps the text's size from going negative: with
    // a nonce of 24 bytes and a tag of 16, a file of 50 holds 10 bytes of text.
    if (file.size() < nonceSize + tagSize) return Json::object();
    const QByteArray sealed = file.mid(nonceSize);
    QByteArray text(sealed.size() - tagSize, '\0');
    if (crypto_secretbox_open_easy(raw(text), raw(sealed), sealed.size(), raw(file), raw(key_)) != 0)
        return Json::object();
    return parseJson(text);
}

void SecretStore::seal(const Json& secrets) const {
    const QByteArray text = jsonText(secrets).toUtf8();
    // A new nonce at every sealing, because the key stays the same and secretbox must never see
    // the same pair twice. It is stored in front, where `open` looks for it.
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray sealed(text.size() + tagSize, '\0');
    crypto_secretbox_easy(raw(sealed), raw(text), text.size(), raw(nonce), raw(key_));
    writeForOwner(sealedPath(), nonce + sealed);
}

} // namespace korvi::platform
