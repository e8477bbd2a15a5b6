/*
 * Reads the service address and the three links from the settings anew on each call, so no copy is
 * held here.
 */
#include "backend/Constants.h"

#include "engine/core/Settings.h"

namespace korvi::Constants {

QString POOL_API_BASE_URL() { return setting<QString>("server.url"); }
QString POOL_STORE_LINK_ANDROID() { return setting<QString>("links.store"); }
QString POOL_PRIVACY_POLICY_LINK() { return setting<QString>("links.privacyPolicy"); }
QString POOL_TERMSANDCONDITIONS_LINK() { return setting<QString>("links.terms"); }

} // namespace korvi::Constants
