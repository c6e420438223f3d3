/*
 * Gives the standalone document a page context built over its own members, and turns records into
 * HTML with a converter set to a page's path and folder.
 */
#include "pagegen/standalone_document.h"

#include "pagegen/page_converter.h"
#include "platform/portal_path.h"

namespace morvek::pagegen {

// context is declared last, so every member it refers to is already constructed when it is built.
StandaloneDocument::StandaloneDocument(const QString& tempFolder, std::optional<quint32> pageColour)
    : context{variables, rights, programTable, pageCounter, tempFolder, pageColour, {}} {}

bool GenerateRecordsHtml(PageContext& document, const QString& pagePath, xml::CTagDataArray records,
                         QString& output) {
    CPageConverter converter(document);
    converter.pagePath = pagePath;
    converter.pageFolder = platform::FolderOfPath(pagePath);
    converter.tags = std::move(records);
    return GeneratePageHtml(converter, output);
}

} // namespace morvek::pagegen
