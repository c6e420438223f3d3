#pragma once

#include "database/database_error.h"

#include <QString>

namespace morvek::database {

// What a person types when a connection lacks its data source or its login.
struct LoginDetails {
    QString dataSource;
    QString user;
    QString password;
};

// True when the driver manager or the driver refused the connection for a missing data
// source (IM002), a failed login (28000) or an unreachable server (08001): details the user
// can supply.
bool MissesConnectionDetails(const DatabaseError& error);

// The data source (DSN) and user (UID) that the connection attributes name; never the
// password, so that nothing shows it again.
LoginDetails LoginOf(QStringView connection);

// The connection attributes with the data source, user and password that were typed in place
// of those named. A data source goes first, so that it wins over a DRIVER attribute, as the
// driver manager takes whichever of the two comes first. An empty data source or password
// keeps the one named; an empty user leaves the user out.
QString WithLogin(QStringView connection, const LoginDetails& login);

} // namespace morvek::database
