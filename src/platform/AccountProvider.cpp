/*
 * Signs players in through the chooser and keeps the account in one session file per provider.
 * account() reads that file on each call, so signing in, signing out and queries agree without a
 * cached copy.
 */
#include "platform/AccountProvider.h"

#include "platform/AccountChooser.h"
#include "platform/Files.h"

#include <QFile>
#include <QUuid>

namespace korvi::platform {
namespace {

template <class Result>
void deliver(Callback<Result> receiver, Result result) {
    // Posting lets the caller finish first; the receiver never runs inside the call that asked.
    engine().post(unowned([receiver = std::move(receiver), result = std::move(result)] { receiver(result); }));
}

} // namespace

void AccountProvider::signIn(const ProviderRequest&, Callback<ProviderResult> onResult) {
    const auto chooser = AccountChooser::Instance();
    if (!chooser) return deliver(std::move(onResult), {.error = "No account can be chosen here"});
    chooser->choose(title_,
                    unowned([this, onResult = std::move(onResult)](const std::optional<ProviderAccount>& chosen) {
                        // Backing out leaves an earlier session as it was.
                        if (!chosen) return onResult({.cancelled = true});
                        // Stored before reporting, so that account() already gives the new account
                        // inside the callback.
                        remember(chosen);
                        // The access code is made once per provider object and isn't written to
                        // the session file, so it differs in the next run.
                        onResult({.account = *chosen, .accessCode = accessCode_});
                    }));
}

void AccountProvider::signInSilently(Callback<ProviderResult> onResult) {
    const auto current = account();
    deliver(std::move(onResult), current ? ProviderResult{.account = *current, .accessCode = accessCode_}
                                         : ProviderResult{.error = "Nobody is signed in"});
}

std::optional<ProviderAccount> AccountProvider::account() const {
    // No file, or one that can't be parsed, means that nobody is signed in.
    return parseRecord<ProviderAccount>(readFile(sessionPath()).value_or(QByteArray()));
}

void AccountProvider::query(const QString& path, Callback<Json> onResult) const {
    const auto current = account();
    Json result = current ? toJson(*current) : Json{{"error", "Nobody is signed in"}};
    // A picture request gets only the address, nested as data.url; other paths get the whole
    // account.
    if (current && path.contains("/picture")) result = {{"data", {{"url", toJson(current->pictureUrl)}}}};
    deliver(std::move(onResult), result);
}

// "Google" gives "google-session.json", so titles must differ by more than case.
QString AccountProvider::sessionPath() const { return folders().data + '/' + title_.toLower() + "-session.json"; }

void AccountProvider::remember(const std::optional<ProviderAccount>& account) {
    if (account)
        replaceFile(sessionPath(), recordText(*account).toUtf8());
    else
        QFile::remove(sessionPath());
}

QString AccountProvider::newAccessCode() { return "code-" + QUuid::createUuid().toString(QUuid::Id128); }

} // namespace korvi::platform
