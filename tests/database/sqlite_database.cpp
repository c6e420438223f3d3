#include "sqlite_database.h"

#include "database/database_session.h"

#include <gtest/gtest.h>

namespace morvek::database::test {

QString SqliteConnection(const QString& path) {
    return QStringLiteral("DRIVER=SQLite3;Database=") + path + QStringLiteral(";NoCreat=1");
}

SqliteDatabase::SqliteDatabase(const QStringList& statements) {
    DatabaseSession session;
    const bool connected = session.Connect(QStringLiteral("DRIVER=SQLite3;Database=") + Path());
    EXPECT_TRUE(connected) << session.Error().Text().toStdString();
    for (const QString& statement : statements) {
        EXPECT_TRUE(session.Execute(statement))
            << statement.toStdString() << ": " << session.Error().Text().toStdString();
    }
}

QString SqliteDatabase::Connection() const {
    return SqliteConnection(Path());
}

} // namespace morvek::database::test
