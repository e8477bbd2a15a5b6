#include "backend/CoinBook.h"

#include "backend/Player.h"
#include "backend/User.h"

#include <QRandomGenerator>

namespace korvi {

const QString& CoinBook::name() {
    static const QString name = QString::number(QRandomGenerator::system()->generate64(), 16);
    return name;
}

void CoinBook::add(std::int64_t coins) {
    changes_ += coins;
    Player::PlayerData().currentGold += coins;
}

std::int64_t CoinBook::coinsOf(const User& record) {
    if (record.coinBook != name()) return record.currentGold;
    return record.currentGold + changes_ - record.coinsApplied; // what is still on its way there
}

} // namespace korvi
