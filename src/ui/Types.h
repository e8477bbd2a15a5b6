#pragma once

#include "engine/render/CameraView.h"
#include "engine/ui/KeyedText.h"
#include "engine/ui/Registry.h"

#include <QQmlEngine>

// The engine's classes as QML knows them.
namespace korvi::ui::qml {

struct WidgetsType {
    Q_GADGET
    QML_FOREIGN(korvi::ui::Registry)
    QML_NAMED_ELEMENT(Widgets)
    QML_SINGLETON

public:
    static Registry* create(QQmlEngine*, QJSEngine*) {
        QQmlEngine::setObjectOwnership(&registry(), QQmlEngine::CppOwnership);
        return &registry();
    }
};

struct WidgetType {
    Q_GADGET
    QML_FOREIGN(korvi::ui::WidgetState)
    QML_NAMED_ELEMENT(Widget)
    QML_UNCREATABLE("Ask Widgets.get for it")
};

struct RowModelType {
    Q_GADGET
    QML_FOREIGN(korvi::ui::RowModel)
    QML_ANONYMOUS
};

struct KeyedTextType {
    Q_GADGET
    QML_FOREIGN(korvi::ui::KeyedText)
    QML_NAMED_ELEMENT(KeyedText)
};

struct CameraViewType {
    Q_GADGET
    QML_FOREIGN(korvi::CameraView)
    QML_NAMED_ELEMENT(CameraView)
};

} // namespace korvi::ui::qml
