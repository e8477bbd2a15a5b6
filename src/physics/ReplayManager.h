#pragma once

#include "physics/Impulse.h"

#include <QString>

#include <optional>

namespace korvi {

/// The shots of the last game, numbered from 0, in the file store: each one's impulse and every ball's record.
class ReplayManager {
public:
    int GetReplayDataCount() const;
    /// Closes the current shot: what is saved from now on belongs to the next.
    void AddReplayDataCount();

    void SaveImpulse(const Impulse& impulse);
    /// Empty when the entry is missing or damaged.
    std::optional<Impulse> GetImpulse(int number) const;

    void SaveReplay(int ballId, const QString& date);
    QString GetReplay(int ballId, int number) const;

    void DeleteReplayData();
};

} // namespace korvi
