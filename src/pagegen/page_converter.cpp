/*
 * Converts a page file into a numbered HTML file in the temporary folder. ConvertPage reads the
 * page's records into a CPageConverter, with EnterPage first setting its path, folder and
 * ZORV_Page. GeneratePageHtml then builds the text while a PageSpool takes over large parts, and
 * WritePageFile joins the spool and the rest into the file. The shared PageContext holds the chain
 * of pages in progress and a count of linked conversions; together they stop link cycles and limit
 * how many pages one shown page can convert.
 */
#include "pagegen/page_converter.h"

#include "base/template_text.h"
#include "config/path_resolution.h"
#include "config/rights_table.h"
#include "config/variable_store.h"
#include "pagegen/page_file.h"
#include "platform/path_mapping.h"
#include "platform/portal_file.h"
#include "platform/portal_path.h"
#include "xml/tag_id.h"
#include "xml/tag_reader.h"

namespace morvek::pagegen {
namespace {

// Marks a page as being converted for as long as the object lives.
class ChainEntry final {
public:
    ChainEntry(QStringList& pages, const QString& page) : chain(pages) { chain.append(page); }
    // Removing on destruction keeps the chain right on every return of ConvertPage, failures
    // included, so a failed linked page does not stay marked as in progress.
    ~ChainEntry() { chain.removeLast(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;

private:
    QStringList& chain;
};

// Reads the page's records into the converter.
bool ReadPage(CPageConverter& converter, const platform::PortalFile& page) {
    EnterPage(converter, page);
    xml::CTagReadState state;
    return xml::ReadTagFile(page, state, xml::PageFileTags, converter.tags, true);
}

} // namespace

QString CPageConverter::Resolve(const QString& value, const QString& base) const {
    return config::ResolvePath(value, base, document.variables);
}

QString CPageConverter::ResolveFile(ReferenceKind kind, const xml::CTagData& record,
                                    const QString& base) const {
    const QString path = Resolve(record.value.toString(), base);
    if (document.references) {
        document.references->Referenced(kind, record, path);
    }
    return path;
}

void EnterPage(CPageConverter& converter, const platform::PortalFile& page) {
    converter.pagePath = page.path;
    converter.pageFolder = page.folder;
    converter.document.variables.SetVariable(
        QStringLiteral("ZORV_Page"), platform::WithoutTrailingSeparators(converter.pageFolder),
        false);
}

qsizetype EnterCondition(const CPageConverter& converter, qsizetype index) {
    const config::CRightsTable& rights = converter.document.rights;
    // The rights table is given the index of the first record inside the section, not the opening
    // record itself.
    return converter.tags[index].tagId == xml::TAG_IF
               ? rights.EnterIf(converter.tags, index + 1)
               : rights.EnterIfNot(converter.tags, index + 1);
}

std::optional<QString> ConvertPage(PageContext& document, const QString& pagePath) {
    if (config::IsWebOrFileAddress(pagePath)) {
        return pagePath;
    }
    // A page that links to itself, directly or through other pages, keeps that link as it
    // stands instead of being converted without end.
    const platform::PortalFile page = platform::MapPortalFile(pagePath);
    const QString identity = platform::FileIdentity(page);
    if (document.pagesInProgress.contains(identity)) {
        return std::nullopt;
    }
    // An empty chain means this is the outermost page, so the count restarts. Every nested
    // conversion counts after the test: with a limit of 500, linked pages 1 to 500 are converted
    // and the 501st returns nothing.
    if (document.pagesInProgress.isEmpty()) {
        document.linkedConversions = 0;
    } else if (document.linkedConversions++ >= kMaxLinkedConversions) {
        return std::nullopt;
    }
    const ChainEntry chainEntry(document.pagesInProgress, identity);
    CPageConverter converter(document);
    if (!ReadPage(converter, page)) {
        return std::nullopt;
    }
    PageSpool spool(platform::HostPath(document.tempFolder));
    // The lambda holds the spool by reference, which holds because the converter and the spool
    // both end with this function.
    converter.takeText = [&spool](QString& text) { spool.Take(text); };
    QString html;
    if (!GeneratePageHtml(converter, html)) {
        return std::nullopt;
    }
    // The number is taken only after the HTML was generated, so failed pages use none; with
    // counter 3 the name is the temporary folder followed by Datei3.htm.
    const QString fileName =
        base::FillTemplate(u"%sDatei%d.htm", {document.tempFolder, document.pageCounter.Take()});
    if (!WritePageFile(platform::MapPortalFile(fileName), spool, html)) {
        return std::nullopt;
    }
    return fileName;
}

} // namespace morvek::pagegen
