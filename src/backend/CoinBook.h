#pragma once

#include <QString>

#include <cstdint>

namespace korvi {

struct User;

/// The coins that this run of the game moves by itself, which today is the reward of an advertisement. The server moves
/// every other coin (a stake, a pot, a refund, a cue, a prize) from its own record. The book's count goes to the
/// server with each profile update, which adds only what the count has grown by since the update before, so a
/// late, lost or repeated update neither undoes nor doubles a movement; the book's name goes with every request.
class CoinBook {
public:
    /// Random, one for each run of the game and account signed in to it.
    static const QString& name();
    /// Adds the coins to the account, as a change of the device's own.
    static void add(std::int64_t coins);
    /// The device's own changes since the game started.
    static std::int64_t changes();
    /// Grows with each call: the number of the next profile update.
    static std::int64_t nextNumber() { return ++number_; }
    /// The coins to show, from the server's record of them and of how much of this book it holds.
    static std::int64_t coinsOf(const User& record);

private:
    /// Starts a new book when another account has signed in.
    static void keepForThePlayer();

    static inline QString name_;
    static inline QString owner_; // the account that the book counts for
    static inline std::int64_t changes_ = 0;
    static inline std::int64_t number_ = 0;
};

} // namespace korvi
