#pragma once

#include "social/FriendInfoUI.h"

namespace korvi {

/// The rows of one list, in display order, kept in step with the list widget.
class FriendList : public Owner {
public:
    explicit FriendList(const QString& name);

    const std::vector<std::unique_ptr<FriendInfoUI>>& rows() const { return rows_; }
    /// Null when that player has no row.
    FriendInfoUI* find(const QString& playerId) const;
    void append(FriendUiState state, const FriendData& data, FriendUiManager& manager);
    void removeIf(const std::function<bool(const QString& playerId)>& condition);
    void remove(const QString& playerId);
    void clear();
    /// Shows only the rows whose names contain the text; all of them for the empty text.
    void setFilter(const QString& text);

private:
    int shownIndex(const FriendInfoUI& row) const;
    void showIfWanted(FriendInfoUI& row);

    ui::Rows widget_;
    std::vector<std::unique_ptr<FriendInfoUI>> rows_;
    std::vector<FriendInfoUI*> shown_;
    QString filter_;
};

} // namespace korvi
