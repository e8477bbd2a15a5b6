/*
 * Makes up a player account from local data. A setting decides whether signing in succeeds, the
 * name comes from a setting or else the desktop user, and the id is a kept random one. The picture
 * is painted at each request, with its initial taken from the name and its hue from the id.
 */
#include "platform/GamesService.h"

#include "engine/Engine.h"
#include "engine/core/Settings.h"
#include "platform/DeviceIdentity.h"

#include <QPainter>

namespace korvi::platform {
namespace {

/// A pool ball that carries an initial in place of a number.
QImage portrait(const QString& initial, int hue) {
    constexpr int side = 192; // pixels
    const QPointF centre(side / 2.0, side / 2.0);
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gloss is centred at 57.6 of 192 pixels both ways, so the light seems to fall from the
    // upper left.
    QRadialGradient gloss(centre * 0.6, side);
    gloss.setColorAt(0, QColor::fromHsv(hue, 150, 250));
    gloss.setColorAt(1, QColor::fromHsv(hue, 240, 90));
    painter.fillRect(image.rect(), gloss);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf6f3e8));
    painter.drawEllipse(centre, side * 0.31, side * 0.31);

    QFont font = painter.font();
    font.setPixelSize(side * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x14161c));
    painter.drawText(image.rect(), Qt::AlignCenter, initial);
    return image;
}

} // namespace

GamesService& gamesService() { return engine().service<GamesService>(); }

void GamesService::authenticate(Callback<bool> onResult) {
    // The flag changes at once, before the callback runs; the callback gets its own copy of this
    // result.
    authenticated_ = setting<bool>("account.gamesService");
    engine().post(unowned([onResult = std::move(onResult), ok = authenticated_] { onResult(ok); }));
}

QString GamesService::id() const { return lastingIdentifier("games-service"); }

QString GamesService::userName() const {
    if (auto chosen = setting<QString>("account.gamesServiceName"); !chosen.isEmpty()) return chosen;
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? "Player" : user.left(1).toUpper() + user.mid(1);
}

Texture GamesService::picture() const {
    constexpr int hues = 360;
    // The hash is unsigned, so the remainder lies in 0 to 359, the range a hue may have.
    return Texture(portrait(userName().left(1).toUpper(), static_cast<int>(qHash(id()) % hues)));
}

} // namespace korvi::platform
