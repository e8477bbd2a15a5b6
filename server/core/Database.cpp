/*
 * Wraps one SQLite connection and turns a statement that fails to prepare or run into an
 * exception. Queries and commands alike go through execute; the public methods differ in what they
 * take from its result. Transactions send their savepoints the same way, so a failing statement
 * inside the work unwinds through the rollback.
 */
#include "core/Database.h"

#include "core/Files.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace korvi::server {
namespace {

[[noreturn]] void fail(const QSqlError& error) { throw std::runtime_error("database: " + error.text().toStdString()); }

} // namespace

// Takes Qt's default connection name, so a second instance in the process would replace this one's
// connection.
Database::Database(const QString& path) : connection_(QSqlDatabase::addDatabase("QSQLITE")) {
    // A file made by an older server may be readable by all, and its journals take its permissions.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (QFile::exists(path + suffix)) QFile::setPermissions(path + suffix, ownerOnly);
    connection_.setDatabaseName(path);
    if (!connection_.open()) fail(connection_.lastError());
    run("PRAGMA journal_mode = WAL");
    // In WAL mode a lower setting could lose the latest commits in a power cut.
    run("PRAGMA synchronous = FULL");
}

Database::~Database() { connection_.close(); }

QSqlQuery Database::execute(const QString& sql, const QVariantList& arguments) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) fail(query.lastError());
    for (const QVariant& argument : arguments) { // Qt would bind a default-made text as NULL
        const bool isNullText = argument.typeId() == QMetaType::QString && argument.toString().isNull();
        query.addBindValue(isNullText ? QVariant("") : argument);
    }
    if (!query.exec()) fail(query.lastError());
    return query;
}

int Database::run(const QString& sql, const QVariantList& arguments) {
    return execute(sql, arguments).numRowsAffected();
}

QList<Row> Database::rows(const QString& sql, const QVariantList& arguments) {
    QList<Row> result;
    for (QSqlQuery query = execute(sql, arguments); query.next();) {
        const QSqlRecord record = query.record();
        Row& row = result.emplace_back();
        for (int column = 0; column < record.count(); ++column) row[record.fieldName(column)] = record.value(column);
    }
    return result;
}

std::optional<Row> Database::row(const QString& sql, const QVariantList& arguments) {
    const QList<Row> found = rows(sql, arguments);
    // Reads every row before keeping the first, so a query that matches many should limit itself.
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QVariant Database::value(const QString& sql, const QVariantList& arguments) {
    QSqlQuery query = execute(sql, arguments);
    return query.next() ? query.value(0) : QVariant();
}

void Database::transaction(const std::function<void()>& work) {
    // Savepoints nest where BEGIN would fail, and a repeated name means the innermost. Only the
    // outermost release commits to disk.
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        run("ROLLBACK TO work");
        // Rolling back to a savepoint leaves it open; without this release the transaction would
        // never end.
        run("RELEASE work");
        throw;
    }
}

} // namespace korvi::server
