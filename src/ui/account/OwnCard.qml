import QtQuick
import Korvi

ProfileCard {
    name: "profile"

    Button {
        name: "profile.changePhoto"
        textKey: "profile.changePhoto"
        icon: "camera"
        tint: Theme.blue
        width: 260
    }
}
