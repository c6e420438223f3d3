#pragma once

#include <QString>
#include <QStringList>

// A page reference that shows a query's result instead of a page:
// "View1#connection#query#title".
namespace morvek::database {

struct DatabaseReference {
    QString keyword;
    QString connection; // ODBC connection attributes, such as "DSN=Lager"
    QString query;
    QString title;
};

// The fields in order, each the next run of characters without "#": runs of "#" count as one
// separator, missing fields stay empty, and text after the fourth field is ignored.
DatabaseReference SplitDatabaseReference(QStringView reference);

// True when the text before the first "#", trimmed, is "View1" in any letter case.
bool IsDatabaseReference(QStringView reference);

// "ODBC;%s;" with the connection attributes.
QString ConnectionString(QStringView connection);

// What the driver manager is given for a connection string: the attributes without the
// leading "ODBC;" that marks them as ODBC.
QString DriverConnectString(QStringView connectionString);

// The values of the PWD and PASSWORD attributes (keys in any letter case; a value in braces
// may hold ";"), so that they can be kept out of every text a person or a log sees.
QStringList ConnectionPasswords(QStringView connectionString);

} // namespace morvek::database
