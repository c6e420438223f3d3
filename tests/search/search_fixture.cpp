/*
 * Builds the search sources for a portal folder and runs a full build on the calling thread for
 * the tests.
 */
#include "search_fixture.h"

#include "support/fixtures.h"

#include <QDir>

namespace morvek::test {

search::SearchSources PortalSources(const QString& folder) {
    search::SearchSources sources;
    // cleanPath drops a trailing slash, so each join below gives one separator. The start file
    // gets '/', the global file a backslash, and ZORV_Root the cleaned folder.
    const QString root = QDir::cleanPath(folder);
    sources.startFile = root + QStringLiteral("/Start.xml");
    sources.globalFile = root + QStringLiteral("\\Global.xml");
    sources.variables.SetVariable(QStringLiteral("ZORV_Root"), root, false);
    return sources;
}

QString SearchRoot() {
    return QDir::cleanPath(FixturePath("search"));
}

search::SearchSources FixtureSources() {
    return PortalSources(SearchRoot());
}

search::CSuchenDataArray BuildOnThisThread(const search::SearchSources& sources) {
    search::CSuchenDataArray cache;
    RecordingProgress progress;
    // The return value and the progress are dropped, so a failed or cancelled build hands back
    // whatever the cache holds by then.
    search::BuildSearchCache(sources, cache, progress);
    return cache;
}

} // namespace morvek::test
