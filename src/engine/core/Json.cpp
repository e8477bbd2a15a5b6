/*
 * Converts between text and JSON without throwing on malformed input: unparsable text becomes
 * null, and invalid UTF-8 is replaced on writing.
 */
#include "engine/core/Json.h"

namespace korvi {

Json parseJson(const QString& text) {
    constexpr int maxDepth = 64; // copying and writing recurse once per level
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, const Json&) {
        // The flag is needed besides the return value, which only drops the deep part and would
        // let the rest pass as a whole document.
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    Json json = Json::parse(text.toStdString(), limitDepth, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    return json.is_discarded() || tooDeep ? Json() : json;
}

QString jsonText(const Json& json) {
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace korvi
