#pragma once

#include "engine/core/Event.h"
#include "engine/core/Texture.h"
#include "engine/ui/RowModel.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>

namespace korvi::ui {

/// What one named widget shows. QML binds to it; the game reaches it through the models of `Widgets.h`.
class WidgetState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool visible MEMBER visible NOTIFY visibleChanged)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool checked MEMBER checked NOTIFY checkedChanged)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(double value MEMBER value NOTIFY valueChanged)
    Q_PROPERTY(QString source READ source NOTIFY textureChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    // Untyped for QML: each widget has its own keys.
    Q_PROPERTY(QVariant extras READ extrasValue NOTIFY extrasChanged)
    Q_PROPERTY(korvi::ui::RowModel* rows READ rowModel CONSTANT)

public:
    explicit WidgetState(QString widgetName) : name(std::move(widgetName)) {}

    template <class T>
    bool assign(T& field, const T& newValue, void (WidgetState::*changed)()) {
        if (field == newValue) return false;
        field = newValue;
        (this->*changed)();
        return true;
    }
    void reset();
    QString source() const { return texture.url(); }
    QVariant extrasValue() const { return extras; }
    RowModel* rowModel() { return &rows; }

    // The player's actions. The game hears of them at the start of the next frame.
    Q_INVOKABLE void click();
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void slide(double newValue);
    Q_INVOKABLE void edit(const QString& newText);
    Q_INVOKABLE void act(int row, const QString& action);
    /// Tells the game of layout that it computes with, such as a size or a scroll position.
    Q_INVOKABLE void report(const QString& key, const QVariant& layout);

    const QString name;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    QString text;
    double value = 0;
    Texture texture;
    QColor color = Qt::white;
    QVariantMap extras;
    QVariantMap reports;
    RowModel rows{this};

    int modelCount = 0;
    bool hasControl = false;
    /// An `Overlay` model holds it: it is listed among the open overlays while it is visible.
    bool isOverlay = false;

signals:
    void visibleChanged();
    void enabledChanged();
    void checkedChanged();
    void textChanged();
    void valueChanged();
    void textureChanged();
    void colorChanged();
    void extrasChanged();
    void scrollRequested(int row);

private:
    // Only the models reach the events, and they hand them out to owners only: a subscription made here would
    // outlive every scene.
    friend class Widget;
    friend class Button;
    friend class Toggle;
    friend class Slider;
    friend class Field;
    friend class Rows;

    void deliver(std::function<void()> action);

    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    Event<bool> onVisibleChanged;
    Event<bool> onToggled;
    Event<float> onValueChanged;
    Event<QString> onEdited;
    Event<int, QString> onAction;
    Event<QString> onReport;

    /// Replaced by `reset`, so that a tap on one scene never reaches the next.
    std::shared_ptr<const void> generation_ = std::make_shared<char>();
};

} // namespace korvi::ui
