#pragma once

#include "backend/ApiReply.h"

#include <vector>

namespace korvi {

struct ChatMessageClass {
    int type = 0;
    bool isRead = false;
    bool canRead = false;
    QString _id; // empty for the echo of a text just sent
    QString to;
    QString from;
    QString value;
    int echo = 0; // this device's number for a text that the player sent in this run; never on the wire
    KORVI_FIELDS(type, isRead, canRead, _id, to, from, value)
};

struct SocketRecievedMessage : ChatMessageClass {
    bool isDelivered = false;
    QString user;
    QString createdAt;
    QString updatedAt;
    KORVI_FIELDS(type, isRead, isDelivered, canRead, _id, to, from, value, user, createdAt, updatedAt)
};

/// One page of the history, oldest message first.
struct AllMessagesReply : ApiReply<std::vector<ChatMessageClass>> {
    int totalCount = 0; // of the whole conversation
    KORVI_FIELDS(statusCode, message, status, type, data, totalCount)

    /// How many pages of this length the conversation fills; 0 when this one is empty.
    int pageCount() const {
        if (!data || data->empty() || totalCount <= 0) return 0;
        return (totalCount - 1) / static_cast<int>(data->size()) + 1;
    }
};

struct AdminData {
    QString _id;
    QString email;
    KORVI_FIELDS(_id, email)
};

using GetAdminDetailReply = ApiReply<AdminData>;

} // namespace korvi
