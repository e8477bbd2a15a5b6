/*
 * Checks the values that a request brings and builds the replies that go back. The readers of
 * `Request` throw a 400 made by `unfit`, so a handler can use what they return without testing it
 * again. JSON replies pass through `envelope`, which leaves the HTTP status at 200; only
 * `Reply::failed` then changes it.
 */
#include "core/Request.h"

#include <QFile>
#include <QJsonDocument>

namespace korvi::server {
namespace {

Failure unfit(const QString& what) { return {400, what + " is missing or unfit"}; }

Reply envelope(int statusCode, const QString& message, const QString& type, QJsonObject fields = {}) {
    // Set after the caller's fields, so these four names cannot be overridden through `beside`.
    fields["statusCode"] = statusCode;
    fields["message"] = message;
    fields["status"] = statusCode == 200;
    fields["type"] = type;
    return Reply::content("application/json", jsonText(fields).toUtf8());
}

} // namespace

QString Request::text(const char* field, int maxLength) const {
    QString value = optionalText(field, maxLength);
    // An absent field, a null and an empty string are all refused; a string of spaces is not.
    if (value.isEmpty()) throw unfit(field);
    return value;
}

QString Request::optionalText(const char* field, int maxLength) const {
    const QJsonValue value = json[field];
    if (value.isUndefined() || value.isNull()) return {};
    // The size counts UTF-16 units, so an emoji usually takes two or more of `maxLength`.
    if (!value.isString() || value.toString().size() > maxLength) throw unfit(field);
    return value.toString();
}

qint64 Request::integer(const char* field, qint64 min, qint64 max) const {
    const QJsonValue value = json[field];
    // For 7 both calls give 7; for 1.5, a string or an absent field they give 0 and 1, which
    // differ.
    const bool isWhole = value.toInteger(0) == value.toInteger(1); // anything else gives the fallback
    if (!isWhole || value.toInteger() < min || value.toInteger() > max) throw unfit(field);
    return value.toInteger();
}

int Request::integerParameter(int index, int min, int max) const {
    bool isNumber = false;
    // An index beyond the parameters gives an empty string, which is no number and so ends in the
    // 400.
    const int value = parameters.value(index).toInt(&isNumber);
    if (!isNumber || value < min || value > max) throw unfit("A number in the path");
    return value;
}

Reply Reply::ok(const QJsonValue& data, const QJsonObject& beside) {
    QJsonObject fields = beside;
    fields["data"] = data;
    return envelope(200, "Success", {}, fields);
}

Reply Reply::refused(int statusCode, const QString& message, const QString& type) {
    return envelope(statusCode, message, type);
}

Reply Reply::failed(const Failure& failure) {
    Reply reply = envelope(failure.status, failure.what(), failure.type);
    // This is the difference from `refused`: the HTTP status carries the code too, not just the
    // envelope.
    reply.status = failure.status;
    return reply;
}

Reply Reply::file(const QByteArray& contentType, const QString& path) {
    // Opened only as a test, while a failure can still become a 404. The temporary closes it at
    // once, so the reply holds a path and no descriptor.
    if (!QFile(path).open(QIODevice::ReadOnly)) throw Failure(404, "No such file");
    Reply reply = content(contentType, {});
    reply.filePath = path;
    return reply;
}

Reply Reply::wholeFile(const QByteArray& contentType, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(404, "No such file");
    return content(contentType, file.readAll());
}

QString jsonText(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// Malformed text and an array come out just like `{}`; a caller that must tell them apart has to
// look at the document itself.
QJsonObject parseObject(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

} // namespace korvi::server
