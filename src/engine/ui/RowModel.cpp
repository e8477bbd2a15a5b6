/*
 * Serves list rows to QML either from a complete list (`setRows`) or from a source that fills each
 * row on first access through `at`. Both replace the whole list as a model reset, while the other
 * changes are announced row by row.
 */
#include "engine/ui/RowModel.h"

#include "engine/Engine.h"
#include "engine/core/Texture.h"

namespace korvi::ui {

const Row& RowModel::at(int row) const {
    static const Row none;
    if (row < 0 || row >= count()) return none;
    // An empty map marks a row not yet filled.
    if (rows_[row].isEmpty()) contain([&] { source_(row, rows_[row]); });
    return rows_[row];
}

void RowModel::setRows(const QList<Row>& rows) {
    beginResetModel();
    rows_ = rows;
    source_ = {};
    endResetModel();
    emit countChanged();
}

void RowModel::setSource(int count, Source source) {
    beginResetModel();
    rows_ = QList<Row>(count);
    source_ = std::move(source);
    endResetModel();
    emit countChanged();
}

void RowModel::insert(int row, const Row& values) {
    // With 3 rows, 9 becomes 3 and appends, and -2 becomes 0.
    row = std::clamp(row, 0, count());
    beginInsertRows({}, row, row);
    rows_.insert(row, values);
    endInsertRows();
    emit countChanged();
}

void RowModel::update(int row, const Row& values) {
    if (row < 0 || row >= count()) return;
    // `at` fills the row first; merging into an unfilled one would make it non-empty, and the
    // source would never supply the rest.
    Row merged = at(row);
    merged.insert(values);
    rows_[row] = merged;
    emit dataChanged(index(row), index(row));
}

void RowModel::remove(int row) {
    if (row < 0 || row >= count()) return;
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

QVariant RowModel::data(const QModelIndex& index, int) const {
    // Works on a copy, so the stored row keeps its `Texture`.
    Row shown = at(index.row());
    for (QVariant& value : shown)
        if (value.metaType() == QMetaType::fromType<Texture>()) value = value.value<Texture>().url();
    return shown;
}

} // namespace korvi::ui
