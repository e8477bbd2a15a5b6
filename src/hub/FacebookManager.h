#pragma once

#include "hub/SocialEngine.h"

namespace korvi {

/// Imitates a social network's client, without any traffic: every login succeeds and there are no friends.
class FacebookManager {
public:
    static FacebookManager& instance();

    Event<> OnInitialized;
    Event<LoginedState> OnLoggedIn;
    Event<> OnUpdatedFriendsList;
    /// The new friends reached, and all friends reached.
    static inline Event<int, int> OnShareWithFriend;
    const QString mainUserId;
    const QStringList friendsId;

    void Init() { OnInitialized.raise(); }
    static bool IsInitialized() { return true; }
    static void Activate() {}
    void Login();
    static void LoginWithPublishPermissions() {}
    static bool IsLoggedIn();
    static bool IsLoggedInWithPublishPermissions() { return false; }
    static void ShareLink();
    void UpdateFriendsList() { OnUpdatedFriendsList.raise(); }
};

} // namespace korvi
