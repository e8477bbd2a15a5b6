#include "core/Secrets.h"
#include "features/AccountFields.h"
#include "features/Push.h"

#include <QRegularExpression>

namespace korvi::server {
namespace {

enum LoginType { Facebook = 1, Google, Guest, Apple, Email, GamesService };

/// Every way to a session: registration, e-mail, providers, a stored token, and linking a provider.
class SignIn {
public:
    explicit SignIn(Server& server) : db_(server.db), users_(server.users), push_(server.service<Push>()) {
        db_.run(R"(CREATE TABLE IF NOT EXISTS identities (
            loginType INTEGER, socialDigest TEXT, userId TEXT NOT NULL, PRIMARY KEY (loginType, socialDigest)))");
        keepOnlyDigests();
    }

    Reply registerByEmail(const Request& request) {
        static const QRegularExpression emailForm(R"(\A[^@\s\p{C}]+@[^@\s\p{C}]+\z)");
        const QString email = field::email(request);
        const QString password = request.text("password", field::longestPassword);
        if (!emailForm.match(email).hasMatch()) throw Failure(400, "Not an e-mail address");
        if (password.size() < field::shortestPassword) throw Failure(400, "The password is too short");
        if (db_.row("SELECT 1 FROM users WHERE email = ?", {email}))
            return Reply::refused(409, "The e-mail address is registered already", ErrorType::emailTaken);
        const QString userId = users_.create(field::name(request), Email);
        db_.run("UPDATE users SET email = ?, passwordHash = ? WHERE id = ?", {email, hashPassword(password), userId});
        return openSession(userId, request);
    }

    Reply login(const Request& request) {
        const QString password = request.text("password", field::longestPassword);
        const auto user = db_.row("SELECT id, passwordHash FROM users WHERE email = ?", {field::email(request)});
        if (!user || !passwordMatches(user->value("passwordHash").toString(), password))
            return Reply::refused(401, "Wrong e-mail address or password", ErrorType::wrongCredentials);
        return openSession(user->value("id").toString(), request);
    }

    Reply socialLogin(const Request& request) {
        const auto type = static_cast<int>(request.integer("loginType", Facebook, GamesService));
        if (type == Email) throw Failure(400, "Not a provider");
        QString userId = holderOf(type, request);
        if (userId.isEmpty()) {
            userId = users_.create(field::name(request), type);
            attach(userId, type, request);
        }
        return openSession(userId, request);
    }

    /// The token stays the same, so that requests and rooms under way are not cut off.
    Reply verifySession(const Request& request) {
        const QString token = request.text("sessionToken");
        return sessionReply(users_.authenticate(token), token);
    }

    Reply checkLink(const Request& request) {
        const QString holder = holderOf(linkType(request), request);
        if (!holder.isEmpty() && holder != request.userId) return Reply::refused(409, "Another account holds it");
        return linkToCurrent(request);
    }

    /// With `keepLinkedData` the player changes to the account that holds the provider's; without, takes it from there.
    Reply link(const Request& request) {
        const QString holder = holderOf(linkType(request), request);
        const bool switches = request.json["keepLinkedData"].toBool() && !holder.isEmpty() && holder != request.userId;
        return switches ? openSession(holder, request) : linkToCurrent(request);
    }

private:
    static int linkType(const Request& request) {
        return static_cast<int>(request.integer("accountLinkType", Facebook, Google));
    }

    QString holderOf(int type, const Request& request) {
        return db_
            .value("SELECT userId FROM identities WHERE loginType = ? AND socialDigest = ?",
                   {type, digest(request.text("socialId"))})
            .toString();
    }

    /// An account holds one identity of each kind, and an identity belongs to one account.
    void attach(const QString& userId, int type, const Request& request) {
        const QString socialId = request.text("socialId");
        db_.run("DELETE FROM identities WHERE loginType = ? AND userId = ?", {type, userId});
        db_.run("REPLACE INTO identities VALUES (?, ?, ?)", {type, digest(socialId), userId});
        db_.run("UPDATE users SET loginType = ?, imageUrl = iif(imageUrl = '', ?, imageUrl) WHERE id = ?",
                {type, field::imageUrl(request), userId});
        if (type != Facebook && type != Google) return;
        const QString column = columnOf(type);
        db_.run(QString("UPDATE users SET %1 = NULL WHERE %1 = ?").arg(column), {digest(socialId)});
        db_.run(QString("UPDATE users SET %1 = ? WHERE id = ?").arg(column), {digest(socialId), userId});
    }

    /// Of the account's own record; it holds the digest, which tells the game that the account is linked.
    static QString columnOf(int type) { return type == Google ? "googleId" : "facebookId"; }

    /// Older servers kept the provider ids that sign a player in as they came, and gave accounts linked with Facebook
    /// a picture address that named the id and that nothing answered. Those are replaced here, overwriting the old
    /// bytes, and existing sign-ins go on.
    void keepOnlyDigests() {
        db_.run(R"(UPDATE users SET imageUrl = ''
                   WHERE imageUrl LIKE '%/social/%/picture?type=square&width=256&height=256&redirect=true')");
        for (const int type : {Google, Facebook}) {
            const QString column = columnOf(type);
            const QList<Row> clear = db_.rows(QString("SELECT id, %1 AS socialId FROM users WHERE %1 <> '' AND %1 NOT "
                                                      "IN (SELECT socialDigest FROM identities)")
                                                  .arg(column));
            if (!clear.isEmpty()) db_.run("PRAGMA secure_delete = ON");
            for (const Row& user : clear) {
                const QString socialDigest = digest(user["socialId"].toString());
                db_.run("INSERT OR IGNORE INTO identities VALUES (?, ?, ?)", {type, socialDigest, user["id"]});
                // NULL where another account has taken the identity over.
                db_.run(QString("UPDATE users SET %1 = (SELECT socialDigest FROM identities WHERE loginType = ? AND "
                                "socialDigest = ? AND userId = users.id) WHERE id = ?")
                            .arg(column),
                        {type, socialDigest, user["id"]});
            }
        }
    }

    Reply linkToCurrent(const Request& request) {
        if (const QString name = field::name(request); !name.isEmpty())
            db_.run("UPDATE users SET name = ? WHERE id = ? AND loginType = ?", {name, request.userId, Guest});
        attach(request.userId, linkType(request), request);
        return sessionReply(request.userId, request.headers.value("authorization"));
    }

    /// The game reads no error body on these requests, so a ban or a deletion comes inside a 200.
    Reply openSession(const QString& userId, const Request& request) {
        try {
            users_.requireActive(userId);
        } catch (const Failure& failure) {
            return Reply::refused(failure.status, failure.what(), failure.type);
        }
        push_.signedIn(userId, request.optionalText("deviceToken"));
        return sessionReply(userId, users_.openSession(userId));
    }

    Reply sessionReply(const QString& userId, const QString& token) {
        return Reply::ok(QJsonObject{{"user", users_.ownRecord(userId)}, {"sessionToken", token}});
    }

    Database& db_;
    Users& users_;
    Push& push_;
};

} // namespace

void addSignIn(Server& server) {
    SignIn* signIn = &server.service<SignIn>();
    server.openRoute("POST", "/v1/user/register", std::bind_front(&SignIn::registerByEmail, signIn));
    server.openRoute("POST", "/v1/user/login", std::bind_front(&SignIn::login, signIn));
    server.openRoute("POST", "/v1/user/socialLogin", std::bind_front(&SignIn::socialLogin, signIn));
    server.openRoute("POST", "/v1/user/verifySession", std::bind_front(&SignIn::verifySession, signIn));
    server.route("POST", "/v1/user/checkSocialAccount", std::bind_front(&SignIn::checkLink, signIn));
    server.route("POST", "/v1/user/linkSocialAccount", std::bind_front(&SignIn::link, signIn));
}

} // namespace korvi::server
