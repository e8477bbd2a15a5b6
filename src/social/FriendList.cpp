/*
 * Holds the rows of one list in three places that must agree: the owned rows, the pointers to
 * those that pass the filter, and the widget, whose row numbers are positions among those
 * pointers. Rows enter through append and leave through removeIf, which remove and clear also use.
 * A new filter rebuilds the pointers and the widget but leaves the owned rows alone.
 */
#include "social/FriendList.h"

#include "backend/Extensions.h"

namespace korvi {

FriendList::FriendList(const QString& name) : widget_(name) {
    listen(widget_.onAction, [this](int index, const QString& action) { shown_.at(index)->Press(action); });
}

FriendInfoUI* FriendList::find(const QString& playerId) const {
    const auto found = std::ranges::find_if(rows_, [&](const auto& row) { return row->PlayerID == playerId; });
    return found == rows_.end() ? nullptr : found->get();
}

void FriendList::append(FriendUiState state, const FriendData& data, FriendUiManager& manager) {
    FriendInfoUI& row = *rows_.emplace_back(std::make_unique<FriendInfoUI>());
    row.SetFriendUiState(state, data, manager);
    // The captured reference stays good while rows_ grows, because the vector moves its
    // unique_ptrs and not the rows they own.
    listen(row.onChanged, [this, &row] { widget_.update(shownIndex(row), row.values()); });
    showIfWanted(row);
}

void FriendList::removeIf(const std::function<bool(const QString&)>& condition) {
    const auto isGone = [&](const auto& row) { return condition(row->PlayerID); };
    // Runs backwards so that a removal does not shift the indices still to come: with rows 1 and 2
    // of three gone, 2 is removed first, then 1.
    for (auto index = std::ssize(shown_) - 1; index >= 0; --index)
        if (isGone(shown_[index])) widget_.remove(static_cast<int>(index));
    // Must come before rows_ is purged, since the test reads PlayerID through pointers to rows
    // that rows_ owns.
    std::erase_if(shown_, isGone);
    std::erase_if(rows_, isGone);
}

void FriendList::remove(const QString& playerId) {
    removeIf([&](const QString& id) { return id == playerId; });
}

void FriendList::clear() {
    removeIf([](const QString&) { return true; });
}

void FriendList::setFilter(const QString& text) {
    // std::exchange stores the new text and gives the old one, so an unchanged filter leaves the
    // widget as it is.
    if (std::exchange(filter_, text) == text) return;
    widget_.clear();
    shown_.clear();
    for (const auto& row : rows_) showIfWanted(*row);
}

/// -1 for a row that the filter hides.
int FriendList::shownIndex(const FriendInfoUI& row) const {
    const auto found = std::ranges::find(shown_, &row);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

void FriendList::showIfWanted(FriendInfoUI& row) {
    if (!filter_.isEmpty() && !KorviPool::Extensions::Contains(row.data.name, filter_, Qt::CaseInsensitive)) return;
    shown_.push_back(&row);
    widget_.append(row.values());
}

} // namespace korvi
