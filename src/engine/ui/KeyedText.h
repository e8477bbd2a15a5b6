#pragma once

#include "engine/core/Owner.h"

#include <QObject>

namespace korvi::ui {

/// The text, font and direction of one fixed label. The label sets `key`; the `TextProvider` fills in the rest.
class KeyedText : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily NOTIFY changed)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft NOTIFY changed)

public:
    const QString& key() const { return key_; }
    void setKey(const QString& key);

    QString text;
    QString fontFamily; // empty for the application's font
    bool rightToLeft = false;

signals:
    void changed();

private:
    QString key_;
    std::shared_ptr<void> link_;
};

/// The engine service that knows the game's languages.
class TextProvider {
public:
    virtual ~TextProvider() = default;
    /// Fills in the label and emits `changed`, now and whenever the language changes, while the result is held.
    virtual std::shared_ptr<void> attach(KeyedText& label) = 0;
};

} // namespace korvi::ui
