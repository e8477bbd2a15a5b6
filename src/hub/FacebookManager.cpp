/*
 * Imitates the social network's answers with a login flag in the data store and random sharing
 * figures.
 */
#include "hub/FacebookManager.h"

#include "hub/DataManager.h"

namespace korvi {
namespace {

constexpr const char* loggedInKey = "LogInImitate";

} // namespace

FacebookManager& FacebookManager::instance() { return engine().service<FacebookManager>(); }

void FacebookManager::Login() {
    OnLoggedIn.raise(LoginedState::Successful);
    DataManager::SetIntData(loggedInKey, 1);
}

bool FacebookManager::IsLoggedIn() { return DataManager::GetIntData(loggedInKey) == 1; }

void FacebookManager::ShareLink() {
    // The first draw bounds the second, so the new friends cannot outnumber all the friends.
    const int allFriends = rng().range(0, 10);
    const int newFriends = rng().range(0, allFriends);
    OnShareWithFriend.raise(newFriends, allFriends);
}

} // namespace korvi
