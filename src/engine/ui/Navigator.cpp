#include "engine/ui/Navigator.h"

#include "engine/ui/Registry.h"

namespace korvi::ui {

Navigator::Navigator(std::vector<Route> routes, QStringList rootScreens)
    : routes_(std::move(routes)), rootScreens_(std::move(rootScreens)) {
    for (const Route& route : routes_) {
        if (route.to != Route::back) screens_.try_emplace(route.to, route.to);
        if (route.trigger.contains('.')) buttons_.emplace_back(route.trigger);
    }
    replaceInstance(); // now, because other components navigate while they are created
}

void Navigator::onCreate() { listen(registry().onClicked, &Navigator::send); }

void Navigator::send(const QString& trigger) {
    const auto route = std::ranges::find_if(routes_, [&](const Route& candidate) {
        return candidate.trigger == trigger && (candidate.from == Route::anywhere || candidate.from == currentScreen());
    });
    if (route == routes_.end()) return;
    if (route->to != Route::back)
        goTo(route->to);
    else if (stack_.size() > 1)
        goTo(QString(stack_[stack_.size() - 2]));
}

void Navigator::goTo(const QString& screen) {
    const QString previous = currentScreen();
    if (screen == previous) return;
    if (rootScreens_.contains(screen)) stack_.clear();
    if (const qsizetype depth = stack_.indexOf(screen); depth >= 0) stack_.resize(depth);
    stack_.append(screen);
    if (!previous.isEmpty()) screens_.at(previous).hide();
    if (currentScreen() == screen) screens_.at(screen).show(); // hiding may have led elsewhere
}

void Navigator::pressBackKey() {
    const QStringList& overlays = registry().openOverlays;
    if (overlays.isEmpty()) {
        if (WidgetState* state = registry().findClaimed(currentScreen() + ".back"))
            state->click();
        else
            onBackAtRoot.raise();
        return;
    }
    // A question is answered "no"; a notice with only its "OK" stays until it is read and pressed.
    for (const char* button : {".close", ".cancel"}) {
        WidgetState* state = registry().findClaimed(overlays.last() + button);
        if (state && state->visible) return state->click();
    }
    onBackOverOverlay.raise(QString(overlays.last())); // a copy: a handler may close the overlay
}

void navigate(const QString& event) {
    if (const auto navigator = Navigator::Instance()) navigator->send(event);
}

} // namespace korvi::ui
