/*
 * Builds SQLite ODBC attribute strings: the constructor opens its temporary file without NoCreat
 * so the driver creates it, while later connections add NoCreat=1.
 */
#include "sqlite_database.h"

#include "test_queries.h"

namespace morvek::database::test {

QString SqliteConnection(const QString& path) {
    return QStringLiteral("DRIVER=SQLite3;Database=") + path + QStringLiteral(";NoCreat=1");
}

SqliteDatabase::SqliteDatabase(const QStringList& statements) {
    // Without NoCreat the driver creates the file.
    ExecuteStatements(QStringLiteral("DRIVER=SQLite3;Database=") + Path(), statements);
}

QString SqliteDatabase::Connection() const {
    return SqliteConnection(Path());
}

} // namespace morvek::database::test
