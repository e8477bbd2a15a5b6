#pragma once

#include "core/Request.h"

#include <QUrl>

/// The fields that several account requests share, as they are stored.
namespace korvi::server::field {

inline constexpr int shortestPassword = 6;
inline constexpr int longestPassword = 1024;

inline QString email(const Request& request) { return request.text("email").trimmed().toLower(); }

/// Control characters, and those that turn the direction of the text after them: other players' screens show names
/// beside their own texts, so a name may not hide, reverse or reorder what follows it.
inline bool isHiddenControl(QChar character) {
    const char16_t code = character.unicode();
    return character.category() == QChar::Other_Control || code == u'\u061C' || code == u'\u200E' ||
           code == u'\u200F' || (code >= u'\u202A' && code <= u'\u202E') || (code >= u'\u2066' && code <= u'\u2069');
}

/// May be empty. One line without hidden controls, cut to a length that the screens can show.
inline QString name(const Request& request) {
    constexpr int longestSent = 10'000;
    constexpr int longestKept = 60;
    QString name = request.optionalText("name", longestSent).simplified(); // a line break or tab is a space
    name.removeIf(isHiddenControl);
    name = name.simplified().left(longestKept);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    return name;
}

/// Empty unless it is a web address, since other players' games will fetch it.
inline QString imageUrl(const Request& request) {
    constexpr int longest = 2048;
    const QString address = request.optionalText("imageUrl", longest);
    const QString scheme = QUrl(address).scheme();
    return scheme == "http" || scheme == "https" ? address : QString();
}

} // namespace korvi::server::field
