#pragma once

#include "engine/scene/Component.h"
#include "physics/Impulse.h"

#include <QStringList>

#include <optional>

namespace korvi {

/// The game's storage, and the text forms of what it stores and sends. All of it is static; the component only
/// sees to it that the file store is saved.
class DataManager : public SingleComponent<DataManager> {
public:
    struct Data {
        enum Type { Int = 1, Float = 2, String = 3 };
        int typeId = String;
        QString value;
        bool operator==(const Data&) const = default;
    };
    using Table = std::map<QString, Data>;

    // The file store: in memory until `SaveGameData` or the end of the run. A key that is absent, or holds
    // another type, reads as 0 or "".
    static void SetIntData(const QString& key, int value);
    static int GetIntData(const QString& key);
    static void SetFloatData(const QString& key, float value);
    static float GetFloatData(const QString& key);
    static void SetStringData(const QString& key, const QString& value);
    static QString GetStringData(const QString& key);
    static void SetColorData(const QString& key, Color color);
    static std::optional<Color> GetColorData(const QString& key);
    static void DeleteKeyData(const QString& key);
    /// Writes nothing when nothing has changed. A save that fails leaves the previous store whole.
    static void SaveGameData();

    // The settings store: written through to the preferences. A text that holds one of [ ] ; { } is refused.
    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);
    static int GetInt(const QString& key);
    static float GetFloat(const QString& key);
    static QString GetString(const QString& key);
    static void DeleteKey(const QString& key);
    /// With the text of all the settings that this run has written.
    static inline Event<QString> OngameStateChanged;

    // Text forms, the same in every locale. Numbers keep 7 significant digits.
    static QString FloatToString(float number);
    static QString Vector3ToString(Vec3 vector);
    static QString ImpulseToString(const Impulse& impulse);
    static QString ColorToString(Color color);
    /// These three read what is unreadable or missing as 0.
    static Vec3 Vector3FromString(const QString& text);
    static Impulse ImpulseFromString(const QString& text);
    static Color ColorFromString(const QString& text);
    /// For texts from outside: empty unless the whole text is well formed and every number is finite.
    static std::optional<int> TryParseInt(QStringView text);
    static std::optional<float> TryParseFloat(QStringView text);
    static std::optional<Vec3> TryVector3FromString(const QString& text);
    static std::optional<Impulse> TryImpulseFromString(const QString& text);
    static std::optional<Color> TryColorFromString(const QString& text);
    /// "[a;b;c]" gives a, b and c.
    static QStringList ConvertDataToStringArray(const QString& text);
    /// "[a;b][c]" gives "[a;b]" and "[c]".
    static QStringList ConvertArrayDataToStringArray(const QString& text);

private:
    void onCreate() override;
    void onQuit() override { SaveGameData(); }
    void onDisable() override;
    void onDestroy() override { onDisable(); }
};

} // namespace korvi
