#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Texture.h"

namespace korvi::platform {

/// The device's games-service account. On a desktop it is the desktop user, with an id kept in the data folder.
class GamesService {
public:
    virtual ~GamesService() = default;

    bool isAuthenticated() const { return authenticated_; }
    /// Reports in a later frame; refused when the setting "account.gamesService" is off.
    void authenticate(Callback<bool> onResult);

    QString id() const;
    QString userName() const;
    /// Empty while it has not arrived.
    virtual Texture picture() const;

private:
    bool authenticated_ = false;
};

GamesService& gamesService();

} // namespace korvi::platform
