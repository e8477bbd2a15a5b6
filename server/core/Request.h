#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <limits>
#include <stdexcept>

namespace korvi::server {

/// The `type` of a reply's envelope.
namespace ErrorType {
inline constexpr const char* signedInElsewhere = "-1";
inline constexpr const char* banned = "-2";
inline constexpr const char* deleted = "-3";
inline constexpr const char* wrongCredentials = "-4";
inline constexpr const char* emailTaken = "-5";
} // namespace ErrorType

/// Thrown by a handler: its changes are undone and the client gets this HTTP status. For an operator's command,
/// the message is printed.
struct Failure : std::runtime_error {
    Failure(int httpStatus, const QString& message, QString errorType = {})
        : std::runtime_error(message.toStdString()), status(httpStatus), type(std::move(errorType)) {}

    int status;
    QString type;
};

struct Request {
    static constexpr qint64 maxInt = std::numeric_limits<int>::max();

    QByteArray method;
    QString path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    /// The path's segments at the route's `{}` marks, decoded.
    QStringList parameters;
    /// The body, when it is a JSON object.
    QJsonObject json;
    /// The signed-in player; empty on an open route.
    QString userId;

    // Each throws a 400 unless the value is there, of that type and in range.
    QString text(const char* field, int maxLength = 256) const;
    qint64 integer(const char* field, qint64 min = 0, qint64 max = maxInt) const;
    int integerParameter(int index, int min, int max) const;
    /// Empty when the field is absent or null.
    QString optionalText(const char* field, int maxLength = 256) const;
};

struct Reply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    /// When set, the body is what this file holds when the reply is sent, read a share at a time as it goes.
    QString filePath;

    /// The envelope with `status` true. `beside` holds fields that stand next to `data`.
    static Reply ok(const QJsonValue& data = QJsonObject(), const QJsonObject& beside = {});
    /// The envelope with `status` false and that `statusCode`, inside an HTTP 200.
    static Reply refused(int statusCode, const QString& message, const QString& type = {});
    static Reply failed(const Failure& failure);
    static Reply content(const QByteArray& contentType, const QByteArray& bytes) { return {200, contentType, bytes}; }
    /// Throws a 404 when it cannot be read. The path must not be built from unchecked input.
    static Reply file(const QByteArray& contentType, const QString& path);
    /// The same, read whole into the body, for a small file that is to be changed on its way.
    static Reply wholeFile(const QByteArray& contentType, const QString& path);
};

QString jsonText(const QJsonObject& object);
/// Empty when the text is not a JSON object.
QJsonObject parseObject(const QString& text);

} // namespace korvi::server
