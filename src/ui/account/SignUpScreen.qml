import QtQuick
import Korvi

Item {
    WelcomePanel {
        anchors.fill: parent
        titleKey: "signUp.title"

        Field { name: "signUp.name"; hintKey: "form.name"; icon: "user"; maximumLength: 32 }
        Field { name: "signUp.email"; hintKey: "form.email"; icon: "mail"; maximumLength: 254 }
        Field { name: "signUp.password"; hintKey: "form.password"; icon: "lock"; secret: true; maximumLength: 128 }
        Field { name: "signUp.confirmPassword"; hintKey: "form.confirmPassword"; icon: "lock"; secret: true; maximumLength: 128 }
        Button { name: "signUp.submit"; textKey: "signUp.submit"; width: parent.width }
    }

    ScreenHeader { screen: "signUp" }
}
