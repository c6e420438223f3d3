#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace morvek::database::test {

// A SQLite database in a temporary folder, created through the SQLite ODBC driver.
class SqliteDatabase final {
public:
    // Creates the file and runs the statements on it, one by one.
    explicit SqliteDatabase(const QStringList& statements);

    QString Path() const { return dir.filePath(QStringLiteral("test.db")); }
    // The attributes that open the file and never create one.
    QString Connection() const;

private:
    QTemporaryDir dir;
};

// The attributes for a database file that must exist.
QString SqliteConnection(const QString& path);

} // namespace morvek::database::test
