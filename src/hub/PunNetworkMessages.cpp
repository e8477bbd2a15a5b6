// The match messages on the wire. Their arguments are checked against the receivers' signatures here, once, and
// each is taken only at the moment in the match that the opponent's device sends it at.
#include "hub/PunNetwork.h"

namespace korvi {
namespace {

template <class T>
Json encode(const T& value) {
    return toJson(value);
}
// A vector travels as an array in axis order, the shape that decode() expects: (0.5, -1) becomes
// [0.5, -1]. As plain functions, these two overloads win over the template above.
Json encode(Vec2 vector) { return Json::array({vector.x, vector.y}); }
Json encode(Vec3 vector) { return Json::array({vector.x, vector.y, vector.z}); }

/// JSON has no numbers but finite ones, and `fromJson` refuses those beyond a float.
template <class T>
bool decode(const Json& json, T& value) {
    if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
        // The length is checked before any element is read, so [1, 2, 3] is refused for a Vec2. A
        // bad element further on can leave `value` half written, which is harmless because
        // deliverTo() then makes no call.
        if (!json.is_array() || std::ssize(json) != T::length()) return false;
        for (int axis = 0; axis < T::length(); ++axis)
            if (!fromJson(json[static_cast<std::size_t>(axis)], value[axis])) return false;
        return true;
    } else {
        return fromJson(json, value);
    }
}

/// False, with no call made, unless the arguments are exactly what the receiver takes.
template <class Target, class Class, class... Parameters>
bool deliverTo(Target& target, void (Class::*receiver)(Parameters...), const Json& arguments) {
    // The exact count keeps the indexing below in range. A receiver without parameters needs an
    // empty array, which is what SendRemoteMessage() sends when it has no arguments.
    if (!arguments.is_array() || arguments.size() != sizeof...(Parameters)) return false;
    const auto call = [&](auto... values) {
        [[maybe_unused]] std::size_t next = 0;
        // The fold runs from left to right and stops at the first failure, so each value is read
        // from its own position. For OnSendTime, [0.5, true] puts 0.5 into time01 and then true
        // into timerSoundCanPlay. With no parameters the fold is true and `next` goes unused.
        if (!(decode(arguments[next++], values) && ...)) return false;
        (target.*receiver)(values...);
        return true;
    };
    // Makes one default value for each parameter, without const or reference, so that decode() can
    // write into it: a `const QString&` parameter gets a QString of its own.
    return call(std::remove_cvref_t<Parameters>{}...);
}

using Table = OctaroPoolNetworkMessenger;
using Receiver = bool (*)(PunNetwork&, Table&, const Json&);
using enum MessageMoment;

// Taking the method as a template argument leaves a plain function of one common signature, so a
// single map can hold methods of the link and of the table.
template <auto receiver>
bool ofLink(PunNetwork& link, Table&, const Json& arguments) {
    return deliverTo(link, receiver, arguments);
}
template <auto receiver>
bool ofTable(PunNetwork&, Table& table, const Json& arguments) {
    return deliverTo(table, receiver, arguments);
}

struct Entry {
    Receiver receiver;
    MessageMoment moment = any;
};

// The keys are the names on the wire and have to match what the other device passes to
// SendRemoteMessage(). A message without an entry is dropped, and an entry without a moment uses
// `any`.
const std::map<QString, Entry> receivers{
    {"OnOpponenReadToPlay", {ofLink<&PunNetwork::OnOpponenReadToPlay>}},
    {"OnOpponenStartToPlay", {ofLink<&PunNetwork::OnOpponenStartToPlay>}},
    {"OnRequestRematch", {ofLink<&PunNetwork::OnRequestRematch>, matchOver}},
    {"OnOpponenInGameScene", {ofLink<&PunNetwork::OnOpponenInGameScene>}},
    {"OnOpponenWaitingForYourTurn", {ofLink<&PunNetwork::OnOpponenWaitingForYourTurn>}},
    {"OnOpponentForceGoHome", {ofLink<&PunNetwork::OnOpponentForceGoHome>}},
    {"OnSendTime", {ofLink<&PunNetwork::OnSendTime>, aim}},
    {"OnSendCueControl", {ofLink<&PunNetwork::OnSendCueControl>, aim}},
    {"StartSimulate", {ofLink<&PunNetwork::StartSimulate>, aim}},
    {"EndSimulate", {ofLink<&PunNetwork::EndSimulate>}},
    {"OnForceSendCueControl", {ofTable<&Table::OnForceSendCueControl>, aim}},
    {"OnMoveBall", {ofTable<&Table::OnMoveBall>, ballInHand}},
    {"SelectBallPosition", {ofTable<&Table::SelectBallPosition>, ballInHand}},
    {"SetBallPosition", {ofTable<&Table::SetBallPosition>, putDown}},
    {"SetMechanicalStatesFromNetwork", {ofTable<&Table::SetMechanicalStatesFromNetwork>, shot}},
    {"WaitAndStopMoveFromNetwork", {ofTable<&Table::WaitAndStopMoveFromNetwork>, shot}},
    {"SendOpponentCueURL", {ofTable<&Table::SendOpponentCueURL>}},
    {"SendOpponentTableURLs", {ofTable<&Table::SendOpponentTableURLs>}},
    {"SendMessageToOpponent", {ofTable<&Table::SendMessageToOpponent>}},
};

} // namespace

void PunNetwork::SendRemoteMessage(const QString& message, const RemoteArguments& args) {
    // Without an opponent the message is dropped, not queued for later.
    if (!opponentPlayer) return;
    Json arguments = Json::array();
    for (const RemoteArgument& argument : args)
        arguments.push_back(std::visit([](const auto& value) { return encode(value); }, argument));
    platform::roomService().call(*opponentPlayer, message, arguments);
}

void PunNetwork::receive(const platform::RoomPlayer& sender, const QString& message, const Json& arguments) {
    // Messages from anyone but the seated opponent are ignored before their name is even looked
    // up. The name, the moment and the arguments are then checked in that order, and the receiver
    // runs only if all of them pass.
    if (!opponentPlayer || sender.number != opponentPlayer->number) return;
    const auto entry = receivers.find(message);
    if (entry == receivers.end()) return Log::warning("Dropped a malformed match message");
    const auto [receiver, moment] = entry->second;
    if (!messenger->isMoment(moment)) return Log::warning("Dropped a match message out of its moment: " + message);
    if (!receiver(*this, *messenger, arguments)) Log::warning("Dropped a malformed match message");
}

void PunNetwork::OnSendCueControl(float yaw, float pitch, Vec2 tipOffset, float pullBackZ, float force) {
    messenger->OnSendCueControl(yaw, pitch, tipOffset, pullBackZ, force);
}

} // namespace korvi
