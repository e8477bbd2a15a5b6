/*
 * Loads chat history in two independent ways: page by page with a running count, or as a whole by
 * walking through the pages. A page counts as received only if it parses and carries data.
 */
#include "backend/MessageHandler.h"

#include "backend/GameManager.h"
#include "backend/SocketManager.h"

namespace korvi {
namespace {

RoutineHandle get(const QString& path, RequestCallback callback) {
    return WebService::Instance()->SendRequest(KorviPool::Pool::GameManager::MATCH_SERVER_URL() + path, {},
                                               std::move(callback), "GET");
}

QString pagePath(int index) { return "/v1/chat/getChats/" + QString::number(index); }

std::optional<AllMessagesReply> readPage(bool ok, const QString& text) {
    const auto page = ok ? parseRecord<AllMessagesReply>(text) : std::nullopt;
    return page && page->data ? page : std::nullopt;
}

} // namespace

void MessageHandler::GetChatPage(int index) {
    // An unknown count of -1 lets the request through. With maxPages 3, calls return here once
    // three pages have come.
    if (maxPages > 0 && currentPage >= maxPages) return;
    WebService::StopRequest(pageRequest); // pages are counted as they come, so only one may be under way
    pageRequest = get(pagePath(index), bind(&MessageHandler::OnChatPage));
}

void MessageHandler::ResetPages() {
    WebService::StopRequest(pageRequest);
    currentPage = 0;
    maxPages = -1;
}

void MessageHandler::OnChatPage(bool ok, const QString& text) {
    const auto page = readPage(ok, text);
    if (!page) {
        Log::warning("Failed to load chats");
        // The counters stay unchanged, so the same page can be asked for again.
        return onPageChatsReceived.raise(false, nullptr, -1);
    }
    GetAdminDetail();
    if (maxPages < 0) maxPages = page->pageCount();
    // The number raised is the count of pages received, not the index requested. The pointer is to
    // a local, so listeners must not keep it.
    onPageChatsReceived.raise(true, &*page, ++currentPage);
}

void MessageHandler::collectFrom(int index, const std::vector<ChatMessageClass>& newer) {
    get(pagePath(index), bind([=, this](bool ok, const QString& text) {
            auto history = readPage(ok, text);
            if (!history) return;
            auto& messages = *history->data;
            // Noted before the insert, which may fill the list. An empty page ends the walk even
            // if totalCount is never reached.
            const bool wasEmpty = messages.empty();
            // Later pages are older, so what was collected goes behind them. With pages of 20 and
            // a totalCount of 45, the list grows to 20, 40 and 45, then is raised.
            messages.insert(messages.end(), newer.begin(), newer.end());
            if (wasEmpty || std::ssize(messages) >= history->totalCount) return onAllChatsReceived.raise(*history);
            collectFrom(index + 1, messages);
        }));
}

void MessageHandler::GetAdminDetail() {
    get("/v1/chat/getAdminDetail", unowned([](bool ok, const QString& text) {
            const auto admin = replyData<AdminData>(ok, text);
            if (!admin || admin->_id.isEmpty()) return;
            SocketManager::Instance()->AdminSocketID = admin->_id;
            isAdminDetailsReady = true;
        }));
}

} // namespace korvi
