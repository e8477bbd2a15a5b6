#pragma once

#include "engine/core/Handle.h"
#include "screens/UIFxManager.h"

// The widget groups of the theme carousel and of the two search screens.
namespace korvi {

class PlayerProfileUI;

struct ThemeSelectionUI {
    /// Its value is the page in view.
    ui::Slider scrollSnap{"themes.page"};
    ui::Button previous{"themes.previous"};
    ui::Button next{"themes.next"};
    /// One row a theme: `prizeText`, `feeText`, and the pictures `title` and `preview`.
    ui::Rows themeDetails{"themes.list"};
};

/// What both search screens have.
struct SearchScreen {
    explicit SearchScreen(const QString& name)
        : view(name), waitingOpponent(name + ".status"), vs_gameObject(name + ".versus"), backButton(name + ".back") {}

    void showStatus(const QString& text) {
        waitingOpponent.setText(text);
        waitingOpponent.setExtra("alpha", 1);
        waitingOpponent.show();
    }

    ui::View view;
    Handle<PlayerProfileUI> mainPlayerUI;
    Handle<PlayerProfileUI> opponentUI;
    /// Its extra `alpha` fades each new text in.
    ui::Label waitingOpponent;
    ui::View vs_gameObject;
    ui::Button backButton;
};

struct SearchOpponentScreen : SearchScreen {
    SearchOpponentScreen() : SearchScreen("search") {}

    /// The slot machine's pictures; all but the first also serve as computer players' faces.
    std::vector<Texture> opponentsAvatars;
    /// The pot.
    ui::View coin_gameObject{"search.pot"};
    ui::Label prizeText{"search.pot.amount"};
    ui::Picture themeTitleImage{"search.themeTitle"};
    std::vector<UITransformAnimationData> coinAnimationDatas;
};

struct TournamentSearchOpponentScreen : SearchScreen {
    TournamentSearchOpponentScreen() : SearchScreen("tournamentSearch") {}
};

} // namespace korvi
