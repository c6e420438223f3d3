#pragma once

#include "pagegen/page_context.h"
#include "platform/portal_file.h"
#include "xml/tag_data.h"

#include <QString>
#include <functional>
#include <optional>

namespace morvek::pagegen {

// The state of one page conversion.
struct CPageConverter {
    explicit CPageConverter(PageContext& owner) : document(owner) {}

    // ResolvePath with the document's variables; an empty base leaves relative paths relative.
    QString Resolve(const QString& value, const QString& base = {}) const;
    // Resolves the value of a record that names a file and reports it to the context's
    // watcher, when there is one.
    QString ResolveFile(ReferenceKind kind, const xml::CTagData& record,
                        const QString& base = {}) const;

    PageContext& document;
    QString pageFolder; // drive and folder of pagePath, with trailing separator
    QString pagePath;
    xml::CTagDataArray tags;
    // Takes over the page's text written so far, so that a large page is not held whole;
    // unset, the text stays in the output.
    std::function<void(QString& pageText)> takeText;
    // The page's output while GeneratePageHtml runs; handlers may write parts elsewhere first.
    QString* pageText = nullptr;
};

// Hands the page's text written so far to takeText, when `output` is the page's output.
void PassOnPageText(const CPageConverter& converter, QString& output);

// Makes the page the one the converter works on; ZORV_Page names the page's folder from now on.
void EnterPage(CPageConverter& converter, const platform::PortalFile& page);

// Converts a page file into an HTML file in the temporary folder. The target is the file's
// path, or pagePath itself for a web or file address; nothing when the conversion failed
// (the cause has been shown).
std::optional<QString> ConvertPage(PageContext& document, const QString& pagePath);

// The HTML text of the page whose records the converter holds; false when its program table
// is malformed.
bool GeneratePageHtml(CPageConverter& converter, QString& output);

// An opening IF or IFNOT record at index: the index after it when its section is used, else
// the index after the section.
qsizetype EnterCondition(const CPageConverter& converter, qsizetype index);

} // namespace morvek::pagegen
