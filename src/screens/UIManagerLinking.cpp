/*
 * Runs the linking as a chain of callbacks: fetch the social profile, check whether it can be
 * linked, ask the player if another account holds it, then link and take over the resulting
 * account. The chosen network and the fetched profile are kept in linkType and linkAccountData,
 * which the later steps read. The loading overlay goes up at the start and comes down on
 * completion or in failLink.
 */
#include "screens/UIManager.h"

#include "backend/Constants.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"

// Linking the signed-in account with a Facebook or Google account.
namespace korvi {

using namespace Constants;

void UIManager::updateLinkButtons() {
    // An empty id means that no account is linked yet; a linked one disables its button.
    const bool facebookFree = Player::PlayerData().fb_userID.isEmpty();
    settingsScreenUI.facebookButton.setEnabled(facebookFree);
    settingsScreenUI.facebookButtonText.setText(facebookFree ? LINK_WITH_FACEBOOK : LINKED_WITH_FACEBOOK);
    const bool googleFree = Player::PlayerData().google_idToken.isEmpty();
    settingsScreenUI.googleButton.setEnabled(googleFree);
    settingsScreenUI.googleButtonText.setText(googleFree ? LINK_WITH_GOOGLE : LINKED_WITH_GOOGLE);
}

void UIManager::CheckLinkwithSocial(LinkType kind) {
    linkType = kind;
    ToggleLoading(true);
    signInManager().GetLinkWithSocial(kind);
}

// The player's own picture wins; the social one only fills a gap.
QString UIManager::linkPictureUrl() const {
    const QString& own = Player::PlayerData().imageUrl;
    return own.isEmpty() ? linkAccountData.imageUrl : own;
}

void UIManager::OnGetSocialDetails(bool ok, const PlayerProfileData& details) {
    if (!ok) return failLink(SERVER_ERROR_TITLE, FETCH_SOCIAL_DETAILS_ERROR_INFO);
    // Must be stored before the check, because linkPictureUrl() reads it while the arguments are
    // built and linkAccount() needs it later.
    linkAccountData = details;
    signInManager().CheckLinkWithSocial(linkType, details.socialID, bind(&UIManager::OnLinkCheck), linkPictureUrl(),
                                        details.playerName);
}

void UIManager::OnLinkCheck(bool ok, bool verified, const SignInCallBack& reply) {
    if (!ok) return failLink(SERVER_ERROR_TITLE, ACCOUNT_LINK_SERVER_ERROR_INFO);
    if (!verified) return failLink(ACCOUNT_LINK_ERROR_TITLE, ACCOUNT_LINK_ERROR_NOT_VERIFIED_INFO);
    if (reply.statusCode != LinkStatus::heldByAnother) return OnLinkCompleted(true, reply);
    // Both answers go on to link the accounts; they differ only in the keepLinkedData flag.
    popup.Show(ACCOUNT_LINK_ERROR_TITLE, ACCOUNT_LINK_ERROR_ALREADY_EXISTS_INFO, PopUpType::OkCancel,
               bind([this] { linkAccount(true); }), bind([this] { linkAccount(false); }), LOCAL_UPDATE_STRING,
               "Continue");
}

void UIManager::linkAccount(bool keepLinkedData) {
    signInManager().LinkWithSocial(linkType, linkAccountData.socialID, bind(&UIManager::OnLinkCompleted),
                                   keepLinkedData, linkPictureUrl(), linkAccountData.playerName);
}

void UIManager::OnLinkCompleted(bool ok, const SignInCallBack& reply) {
    if (!ok) return failLink(POPUP_NETWORK_ERROR_TITLE, POPUP_INTERNET_NOT_CONNECTED_INFO);
    if (!reply.status) return failLink(SERVER_ERROR_TITLE, ACCOUNT_LINK_SERVER_ERROR_INFO);
    // Compared before FetchUser takes over the received account, since afterwards there would be
    // no former id to compare with.
    const bool isAnotherAccount = SignInManager::TempPlayer().playerServerId != Player::PlayerData().playerServerId;
    Player::FetchUser(SignInManager::TempPlayer());
    ToggleLoading(false);
    // The same account needs only its details refreshed. A different one must not inherit the old
    // friends, so they are dropped before its session begins.
    if (!isAnotherAccount) return OnGetSocialDetails(Player::PlayerData());
    forgetFriends();
    beginSession();
}

void UIManager::failLink(const QString& title, const QString& text) {
    ToggleLoading(false);
    popup.Show(title, text, PopUpType::Ok);
}

} // namespace korvi
