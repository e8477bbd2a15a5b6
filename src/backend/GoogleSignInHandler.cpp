/*
 * Signs players in and out through the engine's Google account service. Both kinds of sign-in end
 * in report, which raises the outcome as an event. InitializeProcess must run before OnSignIn,
 * which sends the configuration built there.
 */
#include "backend/GoogleSignInHandler.h"

#include "engine/Engine.h"
#include "engine/core/Settings.h"

namespace korvi {
namespace {

constexpr const char* GOOGLE_SIGN_IN_HANDLER_TEXT = "GoogleSignInHandler";

platform::AccountProvider& client() { return engine().service<platform::GoogleAccounts>(); }

void log(const QString& line) { Log::info(QString("KorviPool -> %1 -> %2").arg(GOOGLE_SIGN_IN_HANDLER_TEXT, line)); }

} // namespace

void GoogleSignInHandler::InitializeProcess() {
    m_Configuration = {setting<QString>("account.googleClientId"), {"idToken", "serverAuthCode"}};
}

void GoogleSignInHandler::OnSignIn() { client().signIn(m_Configuration, unowned(report)); }

// Passes no configuration, unlike OnSignIn.
void GoogleSignInHandler::OnSilentSignIn() { client().signInSilently(unowned(report)); }

void GoogleSignInHandler::SignOut() {
    log("ON SIGNING OUT");
    client().signOut();
    onSignOutComplete.raise();
}

void GoogleSignInHandler::report(const platform::ProviderResult& result) {
    const bool ok = result.error.isEmpty() && !result.cancelled;
    log(ok ? "WELCOME: " + result.account.email : (result.cancelled ? "CANCELLED: " : "ERROR: ") + result.error);
    // Goes straight to the client, so a failed attempt does not raise onSignOutComplete.
    if (!ok) client().signOut(); // the next attempt starts afresh
    onSignIn.raise(ok, result);
}

} // namespace korvi
