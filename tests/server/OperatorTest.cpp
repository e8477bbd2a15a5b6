#include "support/LocalServer.h"

namespace korvi::test {
namespace {

using testing::HasSubstr;

// An operator who is told that a command failed may give it again, so a command that the server was too stopped to
// begin must stay undone when the server goes on.
TEST(Operator, ACommandGivenUpOnIsNeverCarriedOutLater) {
    LocalServer server;
    server.signIn("Ann");
    server.freeze();
    try {
        server.operate({"coins", "Ann", "4321"}, {"--request-timeout", "1"});
        ADD_FAILURE() << "a stopped server answered";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("will not carry it out"));
    }
    server.thaw();
    // The given-up command waits for the server ahead of this one.
    EXPECT_EQ(server.user("Ann")["currentGold"], 10'000);
    EXPECT_EQ(server.operate({"coins", "Ann", "1234"}, {"--request-timeout", "1"}), "");
    EXPECT_EQ(server.user("Ann")["currentGold"], 1234);
}

} // namespace
} // namespace korvi::test
