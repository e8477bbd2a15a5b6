#include "backend/CoinBook.h"

#include "backend/Player.h"
#include "backend/User.h"

#include <QRandomGenerator>

namespace korvi {
namespace {

QString newName() { return QString::number(QRandomGenerator::system()->generate64(), 16); }

} // namespace

void CoinBook::keepForThePlayer() {
    const QString& player = Player::PlayerData().playerServerId;
    if (player.isEmpty() || player == owner_) return;
    // Another account signed in: what the one before earned is its own, and so is that book on the server.
    if (!owner_.isEmpty()) {
        name_ = newName();
        changes_ = 0;
    }
    owner_ = player;
}

const QString& CoinBook::name() {
    if (name_.isEmpty()) name_ = newName();
    keepForThePlayer();
    return name_;
}

void CoinBook::add(std::int64_t coins) {
    keepForThePlayer();
    changes_ += coins;
    Player::PlayerData().currentGold += coins;
}

std::int64_t CoinBook::changes() {
    keepForThePlayer();
    return changes_;
}

std::int64_t CoinBook::coinsOf(const User& record) {
    if (record.coinBook != name()) return record.currentGold;
    return record.currentGold + changes_ - record.coinsApplied; // what is still on its way there
}

} // namespace korvi
