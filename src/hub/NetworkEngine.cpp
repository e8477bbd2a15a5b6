/*
 * Keeps the match connection up from two sides that meet in `state`. A routine calls `Connect`
 * again while the state counts as down, and a reachability subscription turns the loss of the
 * internet into such a state.
 */
#include "hub/NetworkEngine.h"

#include "backend/InternetReachability.h"

namespace korvi {
namespace {

constexpr double reconnectInterval = 3; // seconds

bool isDown(NetworkState state) {
    return state == NetworkState::Disconnected || state == NetworkState::FiledToConnect ||
           state == NetworkState::LostConnection;
}

} // namespace

void NetworkEngine::CallNetworkState(NetworkState newState) {
    // Set before the event, so that handlers who read `state` see the new value.
    state = newState;
    OnNetwork.raise(newState);
}

bool NetworkEngine::reachable() { return InternetReachability::IsConnected(); }

void NetworkEngine::TryConnect(bool connect) {
    // Stopping the old routine first means that repeated calls leave one retry loop, not several.
    reconnection_.stop();
    if (!connect) return;
    hasTriedToConnect_ = true;
    reconnection_ = start(keepConnected());
}

Routine NetworkEngine::keepConnected() {
    if (reachable()) Connect(cloudRegion);
    while (true) {
        co_await seconds(reconnectInterval);
        if (isDown(state) && reachable()) Connect(cloudRegion);
    }
}

// Also at the start, because the engine can be made before the reachability service.
void NetworkEngine::watchReachability() {
    // Enabling and starting both lead here; without the cancel a loss could be reported twice.
    reachability_.cancel();
    if (const auto service = InternetReachability::Instance())
        reachability_ = listen(service->OnConnectionStatusUpdate, &NetworkEngine::OnInternetStateChange);
}

void NetworkEngine::OnInternetStateChange() {
    if (!reachable()) CallNetworkState(NetworkState::LostConnection);
}

} // namespace korvi
