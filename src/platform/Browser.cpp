/*
 * Hands web addresses to the desktop's URL handler; a refused address and a failed launch give the
 * same warning.
 */
#include "platform/Browser.h"

#include "engine/Engine.h"
#include "platform/Http.h"

#include <QDesktopServices>

namespace korvi::platform {

Browser& browser() { return engine().service<Browser>(); }

void Browser::open(const QString& url) {
    if (!isWebAddress(url) || !QDesktopServices::openUrl(QUrl(url))) Log::warning("Cannot open " + url);
}

} // namespace korvi::platform
