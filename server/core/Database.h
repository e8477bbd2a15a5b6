#pragma once

#include <QSqlDatabase>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlQuery;

namespace korvi::server {

/// One result row, by column name.
using Row = QVariantMap;

/// The server's SQLite file. Values go in only as `?` arguments. Every failure throws `std::runtime_error`.
class Database {
public:
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// The number of rows changed.
    int run(const QString& sql, const QVariantList& arguments = {});
    QList<Row> rows(const QString& sql, const QVariantList& arguments = {});
    std::optional<Row> row(const QString& sql, const QVariantList& arguments = {});
    /// The first column of the first row; invalid when there is no row.
    QVariant value(const QString& sql, const QVariantList& arguments = {});

    /// All of the work is on the disk when this returns, or none of it if it throws. May be nested.
    /// Route and command handlers already run inside one.
    void transaction(const std::function<void()>& work);

private:
    QSqlQuery execute(const QString& sql, const QVariantList& arguments);

    QSqlDatabase connection_;
};

} // namespace korvi::server
