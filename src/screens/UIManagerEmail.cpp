/*
 * Reads the forms, checks the entries and hands the accepted ones to the sign-in manager. The
 * checks run in a fixed order and stop at the first failure, which shows one popup and sends
 * nothing. Once they pass, the loading overlay goes up before the request; for a password reset,
 * OnForgotPassword takes it down again when the answer comes. The last two methods empty the
 * forms.
 */
#include "screens/UIManager.h"

#include "backend/Constants.h"
#include "backend/SignInManager.h"

#include <QRegularExpression>

// The e-mail login, registration and password-reset forms.
namespace korvi {
namespace {

using namespace Constants;

constexpr int shortestPassword = 6;

/// Tells the player, and gives false, unless `holds`.
bool require(Popup& popup, bool holds, const char* title, const char* text) {
    // Handing the condition back lets callers chain checks with &&, so the first failure skips the
    // rest and the player sees a single popup.
    if (!holds) popup.Show(title, text, PopUpType::Ok);
    return holds;
}

// Looks for an entry that is empty as a whole. Because the entries are trimmed first, a field
// holding only spaces counts as empty too.
bool requireFilled(Popup& popup, const QStringList& entries) {
    return require(popup, !entries.contains(""), POPUP_FIELDS_LEFT_EMPTY_ERROR_TITLE,
                   POPUP_FIELDS_LEFT_EMPTY_ERROR_INFO);
}

bool requireEmail(Popup& popup, const QString& email) {
    // Compiled once and kept for later calls. match() searches within the text, so the whole entry
    // is tested only as far as the pattern anchors itself.
    static const QRegularExpression form(EMAIL_REGEX, QRegularExpression::CaseInsensitiveOption);
    return require(popup, form.match(email).hasMatch(), POPUP_EMAIL_FORMAT_ERROR_TITLE, POPUP_EMAIL_FORMAT_ERROR_INFO);
}

// Passwords are trimmed as well, at login and registration alike, so both send the same text. "
// abc123 " counts as six characters and passes the length check.
QString entry(const ui::Field& field) { return field.text().trimmed(); }

} // namespace

void UIManager::LoginWithEmail() {
    if (loaderScreen.visible()) return; // the Enter key reaches a field below the overlay
    const QString email = entry(loginWithEmailScreenUI.emailField);
    const QString password = entry(loginWithEmailScreenUI.passwordField);
    if (!requireFilled(popup, {email, password}) || !requireEmail(popup, email)) return;
    ToggleLoading(true);
    signInManager().LoginWithEmail(email, password);
}

void UIManager::SignUpWithEmail() {
    // Without this, a second Enter during a running request would send the registration twice.
    if (loaderScreen.visible()) return;
    const QString name = entry(signUpScreenUI.nameField);
    const QString email = entry(signUpScreenUI.emailField);
    const QString password = entry(signUpScreenUI.passwordField);
    const QString confirmation = entry(signUpScreenUI.confirmPasswordField);
    const bool sound =
        requireFilled(popup, {name, email, password, confirmation}) && requireEmail(popup, email) &&
        require(popup, password.size() >= shortestPassword, POPUP_SIGNUP_TITLE, POPUP_PASSWORD_LENGTH_INFO) &&
        require(popup, confirmation == password, POPUP_SIGNUP_TITLE, POPUP_PASSWORD_MISMATCHED_INFO);
    if (!sound) return;
    ToggleLoading(true);
    signInManager().SignUpWithEmail(email, password, name);
}

void UIManager::ForgotPassword() {
    const QString email = entry(loginWithEmailScreenUI.emailField);
    // An empty entry gets its own text; it would otherwise be reported as badly formed.
    if (!require(popup, !email.isEmpty(), POPUP_EMAIL_FORMAT_ERROR_TITLE, POPUP_EMAIL_EMPTY_ERROR_INFO) ||
        !requireEmail(popup, email))
        return;
    ToggleLoading(true);
    signInManager().ForgotPassword(email);
}

void UIManager::OnForgotPassword(bool ok, const QString& reply) {
    ToggleLoading(false);
    // The reply is parsed only if the request got through, since && stops at the first failure. A
    // lost connection and a refusal by the server thus get different messages.
    if (require(popup, ok, POPUP_NETWORK_ERROR_TITLE, POPUP_INTERNET_NOT_CONNECTED_INFO) &&
        require(popup, signInReply(ok, reply).status, SERVER_ERROR_TITLE, FORGOT_PASSWORD_ERROR_INFO))
        popup.Show(FORGOT_PASSWORD_TITLE, FORGOT_PASSWORD_INFO, PopUpType::Ok);
}

void UIManager::OnLoginWithEmail() {
    // The binding has to name every member, so a field added to the form stops this from compiling
    // until it is handled here.
    auto& [email, password] = loginWithEmailScreenUI;
    for (ui::Field* field : {&email, &password}) field->setText({});
}

void UIManager::OnSignUpClicked() {
    auto& [name, email, password, confirmation] = signUpScreenUI;
    for (ui::Field* field : {&name, &email, &password, &confirmation}) field->setText({});
}

} // namespace korvi
