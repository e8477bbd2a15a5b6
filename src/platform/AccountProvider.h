#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace korvi::platform {

struct ProviderAccount {
    QString id;
    QString name;
    QString email;
    /// Empty for an account without a picture.
    QString pictureUrl;

    KORVI_FIELDS(id, name, email, pictureUrl)
};

/// How a provider's sign-in ended: with an error, cancelled, or else with an account.
struct ProviderResult {
    QString error;
    bool cancelled = false;
    ProviderAccount account;
    /// A secret.
    QString accessCode;
};

/// What the game asks a provider for.
struct ProviderRequest {
    QString clientId;
    QStringList permissions;
};

/// An outside sign-in service. This one is a local stand-in: the player names any account in the `AccountChooser`,
/// and stays signed in with it across runs. Every result arrives in a later frame, on the main thread.
class AccountProvider {
public:
    explicit AccountProvider(QString title) : title_(std::move(title)) {}
    virtual ~AccountProvider() = default;

    virtual void signIn(const ProviderRequest& request, Callback<ProviderResult> onResult);
    /// Fails unless an account is signed in already.
    void signInSilently(Callback<ProviderResult> onResult);
    void signOut() { remember(std::nullopt); }
    virtual std::optional<ProviderAccount> account() const;
    /// A secret; empty while nobody is signed in.
    QString accessCode() const { return account() ? accessCode_ : QString(); }
    /// Asks about the signed-in account: "/me", or "<id>/picture".
    void query(const QString& path, Callback<Json> onResult) const;

private:
    QString sessionPath() const;
    void remember(const std::optional<ProviderAccount>& account);
    static QString newAccessCode();

    QString title_;
    QString accessCode_ = newAccessCode();
};

struct GoogleAccounts : AccountProvider {
    GoogleAccounts() : AccountProvider("Google") {}
};

struct FacebookAccounts : AccountProvider {
    FacebookAccounts() : AccountProvider("Facebook") {}
};

} // namespace korvi::platform
