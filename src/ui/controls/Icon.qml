import QtQuick
import Korvi

Picture {
    property string icon
    property int size: 30

    art: icon !== "" ? "icons/" + icon : ""
    width: size
    height: size
}
