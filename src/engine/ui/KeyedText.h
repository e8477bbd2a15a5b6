#pragma once

#include <QObject>

#include <memory>

namespace korvi::ui {

/// The text, font and direction of one fixed label. The label sets `key` and `designedAlignment`; the
/// `TextProvider` fills in the rest.
class KeyedText : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY changed)
    Q_PROPERTY(int designedAlignment MEMBER designedAlignment_ WRITE setDesignedAlignment NOTIFY changed)
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily NOTIFY changed)
    Q_PROPERTY(int alignment MEMBER alignment NOTIFY changed)
    Q_PROPERTY(bool marginsSwapped MEMBER marginsSwapped NOTIFY changed)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft NOTIFY changed)

public:
    const QString& key() const { return key_; }
    void setKey(const QString& key);
    void setDesignedAlignment(int designed);

    QString text;
    QString fontFamily;
    bool rightToLeft = false;
    int alignment = Qt::AlignLeft;
    bool marginsSwapped = false;

signals:
    void changed();

private:
    void attach();

    QString key_;
    int designedAlignment_ = Qt::AlignLeft;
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
