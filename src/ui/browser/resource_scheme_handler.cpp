/*
 * Serves the viewer's built-in pages from compiled Qt resources under the "res" scheme.
 * ResourceUrl forms addresses such as res:/324. requestStarted takes the last segment of the
 * requested path, looks it up without regard to case in a fixed table, and replies with the
 * resource file and its content type or fails the job as not found.
 */
#include "ui/browser/resource_scheme_handler.h"

#include "base/ascii.h"
#include "ui/browser/logging.h"
#include "ui/browser/url_schemes.h"

#include <QFile>
#include <QWebEngineUrlRequestJob>
#include <algorithm>
#include <iterator>

// The pages are compiled into this static library, which registers them itself.
static void RegisterHtmlResources() {
    // Qt requires this macro to be called outside any namespace, hence the free static function.
    Q_INIT_RESOURCE(morvek_html);
}

namespace morvek::ui {
namespace {

struct HtmlResource {
    QStringView name;
    QStringView file;
    QByteArrayView contentType;
};

constexpr HtmlResource kResources[] = {
    {u"324", u":/morvek/html/tag_description.htm", "text/html;charset=utf-8"},
    {u"FORMAT.CSS", u":/morvek/html/format.css", "text/css;charset=utf-8"},
};

const HtmlResource* FindResource(QStringView name) {
    const auto* found =
        std::find_if(std::begin(kResources), std::end(kResources),
                     [name](const HtmlResource& r) { return base::EqualsNoCase(r.name, name); });
    return found == std::end(kResources) ? nullptr : found;
}

} // namespace

QUrl ResourceUrl(int resource) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kResourceScheme));
    url.setPath(u'/' + QString::number(resource));
    return url;
}

ResourceSchemeHandler::ResourceSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {
    RegisterHtmlResources();
}

void ResourceSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    // Only the text after the last slash counts, so the relative link res:/Format.css matches
    // "FORMAT.CSS".
    const HtmlResource* resource = FindResource(QStringView(path).mid(path.lastIndexOf(u'/') + 1));
    if (resource == nullptr) {
        qCWarning(lcBrowser) << "no HTML resource for" << job->requestUrl();
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Parented to the job, so the file stays open while the engine reads it and is deleted with
    // the job.
    auto* file = new QFile(resource->file.toString(), job);
    if (!file->open(QIODevice::ReadOnly)) {
        qCWarning(lcBrowser) << "cannot read the HTML resource" << resource->file;
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(resource->contentType.toByteArray(), file);
}

} // namespace morvek::ui
