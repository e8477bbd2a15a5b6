/*
 * Formats a chosen shot as one line of text, with positions rounded to one decimal and a missing
 * target ball written as null.
 */
#include "match/BestTargetBallInfo.h"

#include "physics/Ball.h"

namespace korvi {

QString BestTargetBallInfo::ToString() const {
    const auto text = [](Vec3 v) { return QString::asprintf("(%.1f, %.1f, %.1f)", v.x, v.y, v.z); };
    return QString("Target ball id: %1, pocket id: %2, Shot ball position: %3, Shot point: %4, Aimpoint: %5, "
                   "Impulse: %6")
        .arg(targetBall ? QString::number(targetBall->id) : "null", QString::number(pocketId), text(shotBallPosition),
             text(shotPoint), text(aimpoint), QString::number(impulse));
}

} // namespace korvi
