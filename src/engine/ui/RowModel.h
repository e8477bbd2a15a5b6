#pragma once

#include "engine/core/Callback.h"

#include <QAbstractListModel>

namespace korvi::ui {

/// One row of a list: named values, among them `QVariant::fromValue(Texture)`, which QML sees as an address.
using Row = QVariantMap;

/// The rows of a list, each handed to its delegate as the role `row`.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Source = Callback<int, Row&>;
    using QAbstractListModel::QAbstractListModel;

    int count() const { return static_cast<int>(rows_.size()); }
    const Row& at(int row) const;

    void setRows(const QList<Row>& rows);
    /// Rows are filled by `source` when they are first looked at.
    void setSource(int count, Source source);
    void insert(int row, const Row& values);
    void update(int row, const Row& values);
    void remove(int row);

    int rowCount(const QModelIndex&) const override { return count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void countChanged();

private:
    mutable QList<Row> rows_;
    Source source_;
};

} // namespace korvi::ui
