/*
 * Keeps each identifier as a small file in the data folder, made when first asked for. The
 * advertising and unique ones share that path and differ in file name and delivery: one by posted
 * callback, one by return value.
 */
#include "platform/DeviceIdentity.h"

#include "engine/Engine.h"
#include "platform/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

namespace korvi::platform {

DeviceIdentity& deviceIdentity() { return engine().service<DeviceIdentity>(); }

bool DeviceIdentity::requestAdvertisingIdentifier(Callback<QString> callback) {
    engine().post(unowned(
        [callback = std::move(callback), identifier = lastingIdentifier("advertising")] { callback(identifier); }));
    return true;
}

QString DeviceIdentity::uniqueIdentifier() const { return lastingIdentifier("unique"); }

QString lastingIdentifier(const QString& name) {
    static const QRegularExpression form("\\A[0-9a-f]{32}\\z");
    const QDir folder(folders().data + "/Device");
    QString kept = readFile(folder.filePath(name)).value_or(QByteArray());
    // A missing or damaged file fails this match and is replaced below.
    if (form.match(kept).hasMatch()) return kept;

    // Id128 gives 32 digits without dashes or braces, as the pattern demands.
    const QByteArray made = QUuid::createUuid().toByteArray(QUuid::Id128);
    folder.mkpath(".");
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); // they open accounts
    replaceFile(folder.filePath(name), made);
    return made;
}

} // namespace korvi::platform
