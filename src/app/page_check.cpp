/*
 * Checks the pages a portal reaches: CheckPages takes pending pages from the front of the queue
 * until it is empty. Each page is read once and run through the page converter with its conditions
 * removed and a ReferenceCheck attached. That check receives each reference the converter meets,
 * checks its variables and whether its target exists, and queues linked pages, so the walk ends
 * only when no new page is found. The generated HTML is thrown away.
 */
#include "app/check_state.h"
#include "base/ascii.h"
#include "base/template_text.h"
#include "config/portal.h"
#include "pagegen/link_target.h"
#include "pagegen/page_converter.h"
#include "platform/file_search.h"
#include "xml/tag_table.h"

#include <QFileInfo>

namespace morvek::app {
namespace {

using pagegen::ReferenceKind;

QStringView MissingText(ReferenceKind kind) {
    switch (kind) {
    case ReferenceKind::Background:
        return u"Hintergrundbild nicht gefunden: %s";
    case ReferenceKind::StyleSheet:
        return u"Stildatei nicht gefunden: %s";
    case ReferenceKind::Image:
        return u"Bild nicht gefunden: %s";
    case ReferenceKind::Film:
        return u"Film nicht gefunden: %s";
    case ReferenceKind::Link:
        return u"Verweisziel nicht gefunden: %s";
    case ReferenceKind::Program:
        return u"Programm nicht gefunden: %s";
    }
    // Reached only for a kind outside the cases above.
    return u"%s";
}

// Follows what one page refers to while the converter walks it.
class ReferenceCheck final : public pagegen::PageReferences {
public:
    ReferenceCheck(CheckState& checkState, const QString& page)
        : state(checkState), pagePath(page) {}

    void Referenced(ReferenceKind kind, const xml::CTagData& record,
                    const QString& target) override {
        const CheckPlace place{pagePath, record.lineNumber};
        // Variables are checked even when the reference resolved to an empty target, which is then
        // not followed.
        state.CheckVariables(place, record.value.toString());
        if (target.isEmpty()) {
            return;
        }
        if (kind == ReferenceKind::Link) {
            CheckLink(place, target);
        } else if (kind == ReferenceKind::Program) {
            CheckProgram(place, target);
        } else {
            CheckFile(place, kind, target);
        }
    }

private:
    void CheckFile(const CheckPlace& place, ReferenceKind kind, const QString& target) {
        // A reference is reported missing only when ListAddress returns false and NamesFile finds
        // no file.
        if (!state.ListAddress(place, target) && !NamesFile(target)) {
            state.report.Error(place, base::FillTemplate(MissingText(kind), {target}));
        }
    }

    // Anchors on the page and the viewer's own "app:" and "prog:" actions name no file; a
    // linked page is checked in turn.
    void CheckLink(const CheckPlace& place, const QString& target) {
        if (target.startsWith(u'#') || base::StartsWithNoCase(target, u"app:") ||
            base::StartsWithNoCase(target, u"prog:")) {
            return;
        }
        // A target that LinkedPage turns into a page is queued with this place as its origin. Any
        // other target must name an existing file.
        if (const std::optional<QString> page = pagegen::LinkedPage(target)) {
            state.AddPage(*page, place);
            return;
        }
        CheckFile(place, ReferenceKind::Link, target);
    }

    void CheckProgram(const CheckPlace& place, const QString& target) {
        const QString program = platform::ProgramHostPath(target);
        // A folder or an unresolvable name counts as a missing program.
        if (program.isEmpty() || !QFileInfo(program).isFile()) {
            state.report.Error(place,
                               base::FillTemplate(MissingText(ReferenceKind::Program), {target}));
        }
    }

    CheckState& state;
    QString pagePath;
};

// Walks the page as the converter does, every branch of its conditions included, and checks
// what it refers to; a page that cannot be read has been reported at the place that names it.
void CheckPage(CheckState& state, const PendingPage& pending) {
    // A page ListAddress accepts or NoteRead refuses is not read.
    if (state.ListAddress(pending.origin, pending.path) || !state.NoteRead(pending.path)) {
        return;
    }
    xml::CTagDataArray records;
    if (!ReadCheckedFile(state.messages, state.report, pending.path, xml::PageFileTags,
                         pending.origin, records)) {
        return;
    }
    ReferenceCheck references(state, pending.path);
    pagegen::ProgramTable programs;
    pagegen::PageCounter counter;
    // Fresh programs and counter, no temp folder and no colour mean checking touches none of the
    // document's tables. Every reference goes to references.
    pagegen::PageContext context{
        state.variables, state.portal.rights, programs, counter, {}, std::nullopt, {}, 0,
        &references};
    pagegen::CPageConverter converter(context);
    pagegen::EnterPage(converter, platform::MapPortalFile(pending.path));
    // Replaces the tags after EnterPage, so the converter walks every branch of the page's
    // conditions.
    converter.tags = state.WithoutConditions(pending.path, records);
    state.messages.current = {pending.path, 0};
    QString html;
    // The HTML is discarded; only the reference callbacks matter.
    pagegen::GeneratePageHtml(converter, html);
}

} // namespace

// The loop ends only when checking a page queues no further pages.
void CheckPages(CheckState& state) {
    while (!state.pages.empty()) {
        const PendingPage pending = state.pages.front();
        state.pages.pop_front();
        CheckPage(state, pending);
    }
}

} // namespace morvek::app
