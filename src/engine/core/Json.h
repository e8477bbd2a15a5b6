#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

/// Lists a record's JSON fields, in order, inside its struct. Inherited fields are listed too.
#define KORVI_FIELDS(...)                                                                                              \
    template <class Self, class Visitor>                                                                               \
    static void forEachField(Self& self, const Visitor& visit) {                                                       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KORVI_VISIT_FIELD, __VA_ARGS__))                                      \
    }
#define KORVI_VISIT_FIELD(field) visit(#field, self.field);

namespace korvi {

using Json = nlohmann::ordered_json;

/// Null when the text is not JSON, or is nested absurdly deep.
Json parseJson(const QString& text);
QString jsonText(const Json& json);

template <class T>
concept OptionalValue = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept ListValue = requires(T list, typename T::value_type item) {
    list.push_back(item);
};

/// Numbers, enumerations, texts, lists and records. An empty optional field is left out.
template <class T>
Json toJson(const T& value) {
    if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return Json(value);
    } else if constexpr (std::is_convertible_v<T, QString>) {
        return QString(value).toStdString();
    } else if constexpr (OptionalValue<T>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (ListValue<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(toJson(item));
        return list;
    } else {
        Json object = Json::object();
        T::forEachField(value, [&](const char* name, const auto& field) {
            if (Json json = toJson(field); !json.is_null()) object[name] = std::move(json);
        });
        return object;
    }
}

/// Never throws. A value of the wrong type or out of range gives false and leaves `value` alone; inside a
/// record such a field keeps its default, and inside a list such an item is dropped.
template <class T>
bool fromJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        if (!fromJson(json, number)) return false;
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) return false;
        if (json.is_number_unsigned() ? !std::in_range<T>(json.get<std::uint64_t>())
                                      : !std::in_range<T>(json.get<std::int64_t>()))
            return false;
        value = json.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return false;
        value = json.get<T>();
    } else if constexpr (std::same_as<T, QString>) {
        if (!json.is_string()) return false;
        value = QString::fromStdString(json.get_ref<const std::string&>());
    } else if constexpr (OptionalValue<T>) {
        typename T::value_type inner{};
        if (!fromJson(json, inner)) return false;
        value = std::move(inner);
    } else if constexpr (ListValue<T>) {
        if (!json.is_array()) return false;
        value.clear();
        for (const Json& element : json)
            if (typename T::value_type item{}; fromJson(element, item)) value.push_back(std::move(item));
    } else {
        if (!json.is_object()) return false;
        T::forEachField(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end()) fromJson(*found, field);
        });
    }
    return true;
}

/// One member of a JSON object, or the fallback when it is absent or unfit.
template <class T>
T jsonField(const Json& object, const char* name, T fallback = {}) {
    if (const auto found = object.find(name); found != object.end()) fromJson(*found, fallback);
    return fallback;
}

template <class T>
QString recordText(const T& record) {
    return jsonText(toJson(record));
}

/// Empty when the text is not a JSON value of the record's kind.
template <class T>
std::optional<T> parseRecord(const QString& text) {
    std::optional<T> record;
    fromJson(parseJson(text), record);
    return record;
}

} // namespace korvi
