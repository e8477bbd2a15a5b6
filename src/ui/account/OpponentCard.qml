import QtQuick
import Korvi

// The face of an OpponentViewInfoUI.
ProfileCard {
    id: card

    Button {
        name: card.name + ".addFriend"
        textKey: "profile.addFriend"
        icon: "plus"
        width: 260
    }

    Button {
        name: card.name + ".removeFriend"
        textKey: "profile.removeFriend"
        icon: "minus"
        tint: Theme.red
        width: 260
    }
}
