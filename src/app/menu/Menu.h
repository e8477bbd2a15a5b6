#pragma once

#include "engine/ui/Navigator.h"

namespace korvi {

class UIManager;
namespace KorviPool::Pool {
class GameManager;
}

/// The menu scene while it is being built. No component's hooks have run yet.
struct Menu {
    KorviPool::Pool::GameManager& core;
    UIManager& ui;
    /// The screen controller's object.
    GameObject& canvas;
    std::vector<ui::Route> routes = {};

    void addRoutes(const std::vector<ui::Route>& more) { routes.insert(routes.end(), more.begin(), more.end()); }
    /// Binds an operation to the button of that name; the binding ends with the scene, whatever the operation's owner.
    void onClick(const QString& button, Callback<> operation);
    /// Makes a widget model that lasts as long as the scene.
    template <class Widget>
    Widget& hold(const QString& name) {
        return canvas.add<Held<Widget>>(name).widget;
    }

private:
    template <class Widget>
    struct Held : Component {
        explicit Held(const QString& name) : widget(name) {}
        Widget widget;
    };
};

/// Before the screen controller, which looks for them when it is created.
void addProducts();

// Each adds one area's objects, values, bindings and routes, from its own file in this folder.
void addHome(Menu& menu);
void addMatchmaking(Menu& menu);

void addAccounts(Menu& menu);

void addStores(Menu& menu);
void addTournaments(Menu& menu);
void addAdvertisements(Menu& menu);

} // namespace korvi
