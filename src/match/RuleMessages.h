#pragma once

#include <QString>

namespace korvi {

class OctaroPoolPlayer;

/// What the rules say of a shot, always worded for the local player.
namespace RuleMessages {

QString cueBallPocketed(const OctaroPoolPlayer& shooter);
QString weakBreak(const OctaroPoolPlayer& shooter);
QString blackPocketedTooSoon(const OctaroPoolPlayer& shooter);
QString wrongBallHit(const OctaroPoolPlayer& shooter);
QString wrongBallPocketed(const OctaroPoolPlayer& shooter);
QString outOfTime(const OctaroPoolPlayer& shooter);
QString group(const OctaroPoolPlayer& localPlayer);

} // namespace RuleMessages
} // namespace korvi
