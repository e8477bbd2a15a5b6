#pragma once

#include "backend/ChatRecords.h"
#include "engine/scene/Component.h"

namespace korvi {

/// Fetches the support chat's history page by page, and with it the administrator's id.
class MessageHandler : public Component {
public:
    static inline bool isAdminDetailsReady = false;

    int currentPage = 0; // pages received since the last reset
    int maxPages = -1;   // -1 while unknown

    /// True, the page and its number; or false, null and -1.
    Event<bool, const AllMessagesReply*, int> onPageChatsReceived;
    /// The whole history, oldest message first.
    Event<AllMessagesReply> onAllChatsReceived;

    /// Pages count from 1, the newest first. Does nothing once all have been received.
    void GetChatPage(int index);
    /// Fetches every page, apart from the paging above. Raises nothing when one fails.
    void GetAllChats() { collectFrom(1, {}); }
    /// Back to before the first page. A page still under way is dropped.
    void ResetPages();

private:
    void OnChatPage(bool ok, const QString& text);
    void collectFrom(int index, const std::vector<ChatMessageClass>& newer);
    static void GetAdminDetail();

    RoutineHandle pageRequest;
};

} // namespace korvi
