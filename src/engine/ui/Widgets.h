#pragma once

#include "engine/math/Math.h"
#include "engine/ui/WidgetEvent.h"
#include "engine/ui/WidgetState.h"

/// The models that a controller holds by value: `ui::Button play{"themes.play"};`. The QML control with the
/// same `name` shows it. Models that share a name share their state and events.
namespace korvi::ui {

class Widget {
public:
    explicit Widget(const QString& name);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    ~Widget();

    const QString& name() const { return state_.name; }
    bool visible() const { return state_.visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return state_.enabled; }
    void setEnabled(bool enabled);

    /// For what no model below has a member for; QML reads `widget.extras.key`.
    void setExtra(const QString& key, const QVariant& value);
    /// What the control last said through `widget.report(key, value)`.
    QVariant reported(const QString& key) const { return state_.reports.value(key); }

protected:
    WidgetState& state_;
    /// Those made through this model's events; they end with it.
    std::vector<Subscription> subscriptions_;

public:
    WidgetEvent<bool> onVisibleChanged{state_.onVisibleChanged, subscriptions_};
    WidgetEvent<QString> onReport{state_.onReport, subscriptions_};
};

class Label : public Widget {
public:
    using Widget::Widget;
    const QString& text() const { return state_.text; }
    void setText(const QString& text);
};

class Picture : public Widget {
public:
    using Widget::Widget;
    const Texture& texture() const { return state_.texture; }
    void setTexture(const Texture& texture);
    void setColor(Color color);
    /// How much of a bar or ring is drawn; clamped to 0..1.
    float fill() const { return static_cast<float>(state_.value); }
    void setFill(float fill);
};

/// Its text, when set, replaces the control's keyed one.
class Button : public Label {
public:
    using Label::Label;
    WidgetEvent<> onClick{state_.onClick, subscriptions_};
    WidgetEvent<> onPress{state_.onPress, subscriptions_};
    WidgetEvent<> onRelease{state_.onRelease, subscriptions_};
};

class Toggle : public Widget {
public:
    using Widget::Widget;
    bool isOn() const { return state_.checked; }
    void setOn(bool on);
    /// Raised by the player only, never by `setOn`.
    WidgetEvent<bool> onToggled{state_.onToggled, subscriptions_};
};

/// From 0 to 1; also the page of a carousel or the entry of a picker.
class Slider : public Widget {
public:
    using Widget::Widget;
    float value() const { return static_cast<float>(state_.value); }
    void setValue(float value);
    /// Raised by the player only, never by `setValue`.
    WidgetEvent<float> onValueChanged{state_.onValueChanged, subscriptions_};
    WidgetEvent<> onPress{state_.onPress, subscriptions_};
    WidgetEvent<> onRelease{state_.onRelease, subscriptions_};
};

class Field : public Label {
public:
    using Label::Label;
    WidgetEvent<QString> onEdited{state_.onEdited, subscriptions_};
    WidgetEvent<> onSubmit{state_.onClick, subscriptions_};
};

/// A screen or a panel. Starts hidden.
class View : public Widget {
public:
    explicit View(const QString& name);
};

/// A view that covers the screen. While it is the last one shown, the back key presses "<name>.close" or else
/// "<name>.cancel" if there is such a button on view, and otherwise does nothing.
class Overlay : public View {
public:
    explicit Overlay(const QString& name);
};

class Rows : public Widget {
public:
    using Widget::Widget;
    int count() const { return state_.rows.count(); }
    const Row& at(int row) const { return state_.rows.at(row); }
    void setRows(const QList<Row>& rows) { state_.rows.setRows(rows); }
    /// For long lists: `source(index, row)` fills a row when it first comes into view.
    void setSource(int count, RowModel::Source source) { state_.rows.setSource(count, std::move(source)); }
    void append(const Row& values) { insert(count(), values); }
    void insert(int row, const Row& values) { state_.rows.insert(row, values); }
    /// Changes the given values of a row and keeps its others.
    void update(int row, const Row& values) { state_.rows.update(row, values); }
    void remove(int row) { state_.rows.remove(row); }
    void clear() { setRows({}); }
    void scrollTo(int row) { emit state_.scrollRequested(row); }
    /// A control inside a row was tapped: the row, and the control's `action`.
    WidgetEvent<int, QString> onAction{state_.onAction, subscriptions_};
};

} // namespace korvi::ui
