#include "Features.h"

namespace korvi::server {

void addFeatures(Server& server) {
// Declares and calls the function of one file in features/.
#define FEATURE(add)                                                                                                   \
    void add(Server&);                                                                                                 \
    add(server)

    // Accounts
    FEATURE(addSignIn);
    FEATURE(addPasswordReset);
    FEATURE(addProfiles);
    FEATURE(addAvatars);
    FEATURE(addModeration);

    // Matches
    FEATURE(addMatchmaking);
    FEATURE(addRelay);
    FEATURE(addMatchResults);

    // App services
    FEATURE(addPush);
    FEATURE(addRemoteValues);
    FEATURE(addAnalytics);

    // Shop
    FEATURE(addCatalogue);
    FEATURE(addCues);

    // Friends and chat
    FEATURE(addFriends);
    FEATURE(addChat);

    // Tournaments
    FEATURE(addTournaments);

#undef FEATURE
}

} // namespace korvi::server
