/*
 * Works out where cloth, rails and pockets meet. `holeAt` fits each pocket to the nearest cushion
 * ends, `holes` puts them in order round the table, and `innerOutline` joins their rims with
 * straight runs. `OuterEdge` then finds the rail's outer edge for a point of that outline.
 */
#include "art/TableOutline.h"

#include <numbers>

namespace korvi::art {
namespace {

using namespace TableLayout;

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr int arcSteps = 24;
constexpr float longestStep = 0.12f; // along a cushion; light is worked out at each point

float bearing(Vec3 direction) { return std::atan2(direction.z, direction.x); }

// The two nearest back ends belong to the cushions beside the pocket. They are ordered by bearing
// from the table's centre, then measured from the hole's. An end below the start gains a full
// turn: 3.0 to -1.5 becomes 3.0 to 4.78.
Hole holeAt(Vec3 centre) {
    std::vector<Vec3> toBacks;
    for (const Cushion& cushion : cushions())
        for (const Vec3& back : {cushion.backStart, cushion.backEnd}) toBacks.push_back(back - centre);
    std::ranges::sort(toBacks, {}, [](Vec3 offset) { return glm::length(offset); });
    if (bearing(centre + toBacks[0]) > bearing(centre + toBacks[1])) std::swap(toBacks[0], toBacks[1]);
    const float start = bearing(toBacks[0]), end = bearing(toBacks[1]);
    return {centre, glm::length(toBacks[0]), start, end < start ? end + fullTurn : end};
}

} // namespace

// Gives 25 points with both ends included. With `to` below `from` it runs the other way round.
std::vector<Vec3> Hole::arc(float from, float to) const {
    std::vector<Vec3> points;
    for (int step = 0; step <= arcSteps; ++step) {
        const float angle = mix(from, to, static_cast<float>(step) / arcSteps);
        points.push_back(centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Hole> holes() {
    std::vector<Hole> all;
    for (const PocketHole& pocket : pockets()) all.push_back(holeAt(pocket.centre));
    std::ranges::sort(all, {}, [](const Hole& hole) { return bearing(hole.centre); });
    return all;
}

std::vector<Vec3> innerOutline(RoundPockets way) {
    std::vector<Vec3> outline;
    // Leaves out the start, which the outline already holds, so the outline must not be empty. A
    // run of 0.5 takes five steps of 0.1.
    const auto runTo = [&outline](Vec3 end) {
        const Vec3 start = outline.back();
        const auto steps = static_cast<int>(std::ceil(glm::distance(start, end) / longestStep));
        for (int step = 1; step <= steps; ++step)
            outline.push_back(korvi::mix(start, end, static_cast<float>(step) / static_cast<float>(steps)));
    };
    for (const Hole& hole : holes()) {
        // Taking off a full turn reaches the same end point by the side that faces the table.
        const auto rim = hole.arc(hole.railStart, hole.railEnd - (way == RoundPockets::Behind ? 0 : fullTurn));
        outline.empty() ? outline.push_back(rim.front()) : runTo(rim.front());
        outline.insert(outline.end(), rim.begin() + 1, rim.end());
    }
    runTo(outline.front());
    return outline;
}

OuterEdge::OuterEdge(Vec3 innerPoint) {
    // The inner point must lie outside this core, or `outward` has no direction. Beside a straight
    // edge it points squarely out; past a corner of the core it fans round.
    constexpr Vec3 core{outerHalfLength - cornerRadius, 0, outerHalfWidth - cornerRadius};
    const Vec3 nearest = glm::clamp(innerPoint, -core, core);
    outward = normalized(innerPoint - nearest);
    point = nearest + outward * cornerRadius;
}

} // namespace korvi::art
