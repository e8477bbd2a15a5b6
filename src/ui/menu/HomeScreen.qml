import QtQuick
import Korvi

Item {
    Wordmark {
        anchors.centerIn: parent
    }
}
