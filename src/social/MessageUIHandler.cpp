/*
 * Keeps the support chat's messages, its unread badge and the state of the player's own texts.
 * Messages that arrive while the screen is closed wait in `tempList`, oldest first; opening it
 * moves them into `allMessages`, newest first. Rows of the scroll view have the same indices as
 * `allMessages`, so insertMessage adds to both together. A message counts as read when it arrives
 * on the open screen, or a short delay after a batch has been shown.
 */
#include "social/MessageUIHandler.h"

#include "backend/GameManager.h"
#include "backend/MessageHandler.h"
#include "backend/Player.h"
#include "backend/SocketManager.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

constexpr double markReadDelay = 1.5;     // seconds
constexpr float seeMoreThreshold = 0.95f; // of the way to the oldest message
constexpr int largestBadgeNumber = 99;

// A message without an id matches nothing, so the player's own echoes, which are created without
// one, are not taken for duplicates of each other.
bool holds(const QList<ChatMessageClass>& messages, const ChatMessageClass& message) {
    return !message._id.isEmpty() && std::ranges::find(messages, message._id, &ChatMessageClass::_id) != messages.end();
}

} // namespace

void MessageUIHandler::onCreate() {
    replaceInstance();
    refreshPanels();
    listen(messagingUIView.onVisibleChanged, [this](bool visible) {
        if (visible) FetchMesseges();
    });
    listen(sendButton.onClick, &MessageUIHandler::SendMyMessage);
    listen(chatInput.onSubmit, &MessageUIHandler::SendMyMessage);
    seeMoreButton.AddListenerToButton(bind(&MessageUIHandler::LoadNextPage));
    listen(loopScrollView.onAction, [this](int row, const QString& action) {
        // Echo number 0 belongs to messages not written here, so the resend action works just for
        // the player's own texts. The range test covers a row that has gone since the press.
        if (action == "resend" && row >= 0 && row < allMessages.size() && allMessages.at(row).echo != 0)
            send(allMessages.at(row));
    });
    listen(loopScrollView.onReport, [this] { OnScroolbarValueChanged(loopScrollView.reported("scroll").toFloat()); });
}

void MessageUIHandler::onEnable() {
    listen(messageHandler->onPageChatsReceived, &MessageUIHandler::OnPageChatsReceived);
    listen(SocketManager::Instance()->onMessageReceived, &MessageUIHandler::OnMessageReceived);
    listen(SocketManager::Instance()->onReceivedUnreadCount, &MessageUIHandler::OnReceivedUnreadCount);
}

void MessageUIHandler::ClearChatsData() {
    tempList.clear();
    allMessages.clear();
    loopScrollView.clear();
    chatInput.setText({});
    // Otherwise a pending timer could still run markRead on the conversation that follows.
    // `lastEcho` is not reset, so a late delivery report cannot match a new text by its number.
    markReadRoutine.stop();
    markerIndex = currentPage = maxPagesCount = 0;
    OnReceivedUnreadCount(0);
    messageHandler->ResetPages();
    setLoadingPage(false);
    refreshPanels();
}

void MessageUIHandler::FetchMesseges() {
    // The old marker is taken off before the rows move, while `markerIndex` still points at its
    // row.
    placeMarker(0);
    PopulateAllMessages(std::exchange(tempList, {}), 0);
    // With 3 unread messages, rows 0 to 2 are unread and the marker goes on row 3.
    placeMarker(unreadMessages);
    GotoLastMessage();
    if (currentPage == 0 && WebService::usetoken) messageHandler->GetChatPage(1); // the sign-in's request failed
}

void MessageUIHandler::SendMyMessage() {
    QString text = chatInput.text();
    for (const char blank : {'\n', '\r', '\t'}) text.replace(blank, ' ');
    if (text.isEmpty()) return;
    chatInput.setText({});
    const ChatMessageClass echo{.type = 1,
                                .isRead = true,
                                .canRead = true,
                                .to = SocketManager::Instance()->AdminSocketID,
                                .from = Player::PlayerData().playerServerId,
                                .value = text,
                                .echo = ++lastEcho};
    insertNewest(echo);
    send(echo);
}

void MessageUIHandler::send(const ChatMessageClass& echo) {
    // Set before the socket is called, so that a result reported during the call is not
    // overwritten by it.
    showDelivery(echo.echo, "sending");
    // A first send creates an empty entry here; a resend finds the earlier delivery and hands it
    // back to the socket.
    std::shared_ptr<ChatDelivery>& delivery = deliveries[echo.echo];
    delivery = SocketManager::Instance()->SendSocketMessage(
        echo.value,
        bind([this, number = echo.echo](bool delivered) { showDelivery(number, delivered ? QString() : "unsent"); }),
        delivery);
}

void MessageUIHandler::showDelivery(int echo, const QString& delivery) {
    // The row is looked up by echo number because its index grows with every newer message put in
    // at 0.
    const auto shown = std::ranges::find(allMessages, echo, &ChatMessageClass::echo);
    if (shown != allMessages.end())
        loopScrollView.update(static_cast<int>(shown - allMessages.begin()), {{"delivery", delivery}});
}

void MessageUIHandler::LoadNextPage() {
    // `currentPage` moves on when a reply arrives, not here, so a page that failed is asked for
    // again by the next press.
    if (currentPage >= maxPagesCount) return;
    setLoadingPage(true);
    messageHandler->GetChatPage(currentPage + 1);
}

void MessageUIHandler::OnScroolbarValueChanged(float value) {
    scrollValue = value;
    refreshPanels();
}

void MessageUIHandler::OnPageChatsReceived(bool ok, const AllMessagesReply* reply, int page) {
    setLoadingPage(false);
    if (!ok || !reply || !reply->data) return;
    messageIconHomescreen.setEnabled(true);
    currentPage = page;
    const QList<ChatMessageClass> messages(reply->data->begin(), reply->data->end());
    // A message that came live and is also in this page would otherwise be counted as unread
    // twice.
    tempList.removeIf([&](const ChatMessageClass& live) { return holds(messages, live); });
    if (page == 1) {
        maxPagesCount = reply->pageCount();
        const auto unread = std::ranges::count(tempList + messages, false, &ChatMessageClass::isRead);
        // If the socket reported 30 unread and the first page and the waiting messages hold 20,
        // the badge stays at 30.
        OnReceivedUnreadCount(std::max(unreadMessages, static_cast<int>(unread))); // the socket counts all pages
    }
    if (page == 1 && !messagingUIView.visible()) {
        // The page is older than what came in live, so it goes in front; FetchMesseges shows both
        // when the screen opens.
        tempList = messages + tempList;
        return;
    }
    const auto end = static_cast<int>(allMessages.size()); // a page is older than all that is shown
    PopulateAllMessages(messages, end);
    // With 20 messages shown, the new page starts at row 20, and the list goes to that row so that
    // reading continues where it stopped.
    loopScrollView.scrollTo(end);
}

void MessageUIHandler::OnMessageReceived(const SocketRecievedMessage& message) {
    // The badge is left as it is here; its number comes through OnReceivedUnreadCount.
    if (!messagingUIView.visible()) return tempList.append(message);
    insertNewest(message);
    markRead();
}

void MessageUIHandler::OnReceivedUnreadCount(int count) {
    unreadMessages = count;
    badgeGO.setVisible(count > 0);
    unreadMessagesCount.setText(count > largestBadgeNumber ? QString("%1+").arg(largestBadgeNumber)
                                                           : QString::number(count));
}

/// The messages come oldest first; each going in at the same index turns them round.
void MessageUIHandler::PopulateAllMessages(const QList<ChatMessageClass>& messages, int index) {
    for (const ChatMessageClass& message : messages) insertMessage(message, index);
    refreshPanels();
    // A second batch within the delay replaces the timer, so markRead runs once, counted from the
    // latest batch.
    markReadRoutine.stop();
    markReadRoutine = after(markReadDelay, &MessageUIHandler::markRead);
}

void MessageUIHandler::insertMessage(const ChatMessageClass& message, int index) {
    if (message.value.isEmpty() || holds(allMessages, message)) return;
    allMessages.insert(index, message);
    loopScrollView.insert(index, {{"text", message.value},
                                  {"isMine", message.from == Player::PlayerData().playerServerId},
                                  {"hasMarker", false},
                                  {"delivery", QString()}});
}

void MessageUIHandler::insertNewest(const ChatMessageClass& message) {
    unreadMessages = 0;
    // Has to come before the insertion at 0, which moves the marked row down by one and would
    // leave `markerIndex` on the wrong row.
    placeMarker(0);
    insertMessage(message, 0);
    refreshPanels();
    GotoLastMessage();
}

void MessageUIHandler::placeMarker(int index) {
    // Row 0 carries no marker, so clearing it when `markerIndex` is 0 changes nothing that is
    // seen.
    loopScrollView.update(std::exchange(markerIndex, index), {{"hasMarker", false}});
    if (index > 0) loopScrollView.update(index, {{"hasMarker", true}});
}

void MessageUIHandler::refreshPanels() {
    noMessagesGO.setVisible(allMessages.isEmpty());
    inputBar.setVisible(!allMessages.isEmpty());
    seeMoreButton.button.setVisible(scrollValue >= seeMoreThreshold && currentPage < maxPagesCount &&
                                    !allMessages.isEmpty());
}

void MessageUIHandler::setLoadingPage(bool loading) {
    // Toggles on a change alone. The request in FetchMesseges does not set the flag, so its reply
    // leaves a loading display started elsewhere as it is.
    if (std::exchange(isLoadingPage, loading) != loading)
        KorviPool::Pool::GameManager::Instance()->uiManager->ToggleLoading(loading);
}

void MessageUIHandler::markRead() {
    // The player's own echoes have no id to report, so the search goes on to the newest message
    // that has one.
    const auto newest = std::ranges::find_if(allMessages, [](const auto& message) { return !message._id.isEmpty(); });
    if (newest != allMessages.end()) SocketManager::Instance()->SendLastReadMessage(newest->_id);
    OnReceivedUnreadCount(0);
}

} // namespace korvi
