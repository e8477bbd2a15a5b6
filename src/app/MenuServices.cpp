/*
 * Creates the menu's service objects and gives them their addresses and delays from the settings.
 * addMenuServices returns references to the four components on its Services object, which the
 * scene's builder passes on to the core and the screens. The routes for the friends and chat
 * screens are listed separately, as plain data.
 */
#include "app/MenuServices.h"

#include "backend/Constants.h"
#include "backend/InternetReachability.h"
#include "backend/MessageHandler.h"
#include "backend/RemoteValuesManager.h"
#include "backend/SocketManager.h"
#include "engine/core/Settings.h"
#include "social/FriendSystem.h"
#include "social/FriendUiManager.h"
#include "social/MessageUIHandler.h"

namespace korvi {
namespace {

void addChatSocket() {
    GameObject& object = scenes().create("SocketIO");
    auto& client = object.add<platform::SocketIOClient>();
    client.url = setting<QString>("social.chatSocket.url");
    client.reconnectDelay = setting<float>("social.chatSocket.reconnectDelay");
    object.add<SocketManager>();
}

void addFriendSystem() {
    // Completes the setting's name: path("add") reads social.friendPaths.add.
    const auto path = [](const char* name) { return setting<QString>(QString("social.friendPaths.") + name); };
    auto& friends = scenes().create("FriendSystem").add<FriendSystem>();
    friends.addFriendUrl = path("add");
    friends.removeFriendUrl = path("remove");
    friends.searchUserUrl = path("search");
    friends.getFriendsUrl = path("list");
    friends.challengeFriendUrl = path("challenge");
    friends.acceptChallengeUrl = path("accept");
    friends.declineChallengeUrl = path("decline");
    friends.getChallengeListUrl = path("challenges");
}

} // namespace

MenuServices addMenuServices() {
    scenes().create("InternetReachability").add<InternetReachability>();
    scenes().create("FirebaseHandler").add<FirebaseHandler>();
    addChatSocket();
    addFriendSystem();

    GameObject& object = scenes().create("Services");
    // Braces evaluate from left to right, so the components are added in the order written, which
    // has to match the fields of MenuServices. References cannot be filled in later, so all four
    // are made in this one statement.
    const MenuServices services{object.add<RemoteValuesManager>(), object.add<MessageHandler>(),
                                object.add<MessageUIHandler>(), object.add<FriendUiManager>()};
    services.messageUIHandler.messageHandler = services.messageHandler;
    return services;
}

std::vector<ui::Route> socialRoutes() {
    using ui::Route;
    // An entry names the screen it applies on, the button or event, and the screen it leads to:
    // home.friends pressed on home opens friends. Route::anywhere lifts the first condition.
    return {
        {"home", "home.friends", "friends"},
        {Route::anywhere, Constants::PLAY_WITH_FRIENDS_GE, "friends"},
        {"friends", "friends.back", "home"},
        {"friends", "friends.find", "findFriends"},
        {"findFriends", "findFriends.back", Route::back},
        {"home", "home.chat", "chat"},
        {"chat", "chat.back", Route::back},
    };
}

} // namespace korvi
