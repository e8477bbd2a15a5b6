#include "backend/MessageHandler.h"

#include "backend/WebService.h"
#include "engine/core/Settings.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"

namespace korvi::test {
namespace {

/// A conversation of five messages in pages of two.
class ChatHistory : public EngineFixture {
protected:
    ChatHistory() {
        settings().overlay({{"server", {{"url", toJson(server.url())}}}});
        spawn<WebService>();
        server.script = [](const ScriptedServer::Request& request) {
            const QMap<QString, QByteArray> pages{{"1", R"({"value":"d"},{"value":"e"})"},
                                                  {"2", R"({"value":"b"},{"value":"c"})"},
                                                  {"3", R"({"value":"a"})"}};
            return ScriptedServer::reply(R"({"totalCount":5,"data":[)" + pages[request.path.section('/', -1)] + "]}");
        };
    }

    ScriptedServer server;
    MessageHandler& chat = spawn<MessageHandler>();
};

TEST_F(ChatHistory, PagingStopsAtTheLastPage) {
    std::vector<int> received;
    listen(chat.onPageChatsReceived, [&](bool, const AllMessagesReply*, int page) { received.push_back(page); });
    for (int page = 1; page <= 4; ++page) {
        chat.GetChatPage(page);
        runFrames(3);
    }
    EXPECT_THAT(received, testing::ElementsAre(1, 2, 3));
}

TEST_F(ChatHistory, TheWholeOfItComesOldestFirst) {
    QString texts;
    listen(chat.onAllChatsReceived, [&](const AllMessagesReply& history) {
        for (const ChatMessageClass& message : *history.data) texts += message.value;
    });
    chat.GetAllChats();
    runFrames(10);
    EXPECT_EQ(texts, "abcde");
}

} // namespace
} // namespace korvi::test
