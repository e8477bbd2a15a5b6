/*
 * Lets a player who forgot the password choose a new one through a link that expires. Asking for a
 * mail stores a digest of a random code and writes the code itself into the mail. Opening the link
 * shows a form, and posting that form checks the code again, saves the password and uses up the
 * link.
 */
#include "core/Files.h"
#include "core/Secrets.h"
#include "core/Server.h"
#include "features/AccountFields.h"

#include <QUrlQuery>

namespace korvi::server {
namespace {

// The mail's text says "within an hour", so the two must change together.
constexpr qint64 linkLifetime = qint64{60} * 60; // seconds
constexpr int codeBytes = 24;
constexpr const char* outbox = "outbox";

Reply page(const QByteArray& content) {
    return Reply::content("text/html; charset=utf-8", "<!doctype html><title>Korvi Pool</title>" + content);
}

/// No mail leaves this machine: it is written to the data folder's outbox.
Reply sendMail(Server& server, const Request& request) {
    const QString email = field::email(request);
    // A deleted account is answered as if the address were unknown.
    const QVariant userId = server.db.value("SELECT id FROM users WHERE email = ? AND state != 'deleted'", {email});
    if (!userId.isValid()) return Reply::refused(404, "No account has that e-mail address");

    const QString code = randomHex(codeBytes);
    // `userId` is the primary key, so a new request replaces the account's row and the link mailed
    // earlier stops working. Only the digest is stored, so the table alone does not yield a usable
    // link.
    server.db.run("REPLACE INTO passwordResets VALUES (?, ?, ?)",
                  {userId, digest(code), QDateTime::currentSecsSinceEpoch() + linkLifetime});
    const QString mail = "To: " + email + "\nSubject: Your Korvi Pool password\n\n" +
                         "Choose a new password here within an hour:\n" + server.baseUrl + "/reset/" + code + '\n';
    writeFile(server.dataFolder.filePath(QString(outbox) + '/' + userId.toString() + ".eml"), mail.toUtf8());
    return Reply::ok();
}

// Finds the account by the digest of the code in the path, and throws when there is no unexpired
// row, so callers can go on without a check of their own.
QString userOfLink(Server& server, const Request& request) {
    const QVariant userId = server.db.value("SELECT userId FROM passwordResets WHERE codeDigest = ? AND expiresAt > ?",
                                            {digest(request.parameters[0]), QDateTime::currentSecsSinceEpoch()});
    if (!userId.isValid()) throw Failure(404, "The link has been used or has expired");
    return userId.toString();
}

Reply showForm(Server& server, const Request& request) {
    // Called only for its exception; looking at the form does not use up the link.
    userOfLink(server, request);
    return page("<form method=post><label>New password <input type=password name=password required minlength=" +
                QByteArray::number(field::shortestPassword) + "></label> <button>Save</button></form>");
}

Reply setPassword(Server& server, const Request& request) {
    const QString userId = userOfLink(server, request);
    // A form sends a space as + and a real plus as %2B, and `QUrlQuery` leaves + alone. Replacing
    // before decoding keeps them apart: a+b%2Bc becomes "a b+c".
    const QUrlQuery form(QString::fromUtf8(request.body).replace('+', ' '));
    const QString password = form.queryItemValue("password", QUrl::FullyDecoded);
    // The form's `minlength` binds only a browser, so the length is checked again here.
    if (password.size() < field::shortestPassword || password.size() > field::longestPassword)
        throw Failure(400, "The password is too short or too long");
    server.db.run("UPDATE users SET passwordHash = ? WHERE id = ?", {hashPassword(password), userId});
    server.db.run("DELETE FROM passwordResets WHERE userId = ?", {userId});
    // Whoever was signed in with the old password has to sign in again.
    server.db.run("DELETE FROM sessions WHERE userId = ?", {userId});
    return page("Your password has been changed.");
}

} // namespace

void addPasswordReset(Server& server) {
    keepToOwner(server.dataFolder.filePath(outbox)); // its mails hold live links
    server.db.run(R"(CREATE TABLE IF NOT EXISTS passwordResets (
        userId TEXT PRIMARY KEY, codeDigest TEXT NOT NULL, expiresAt INTEGER NOT NULL))");
    server.openRoute("POST", "/v1/user/forgot_password", std::bind_front(sendMail, std::ref(server)));
    server.openRoute("GET", "/reset/{}", std::bind_front(showForm, std::ref(server)));
    server.openRoute("POST", "/reset/{}", std::bind_front(setPassword, std::ref(server)));
}

} // namespace korvi::server
