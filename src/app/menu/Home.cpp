#include "app/menu/Menu.h"

namespace korvi {

void addHome(Menu& menu) { menu.addRoutes({{ui::Route::anywhere, "ShowHomeScreen", "home"}}); }

} // namespace korvi
