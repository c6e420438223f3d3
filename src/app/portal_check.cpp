/*
 * Checks a whole portal, starting from its start file. CheckPortal installs a host that sends
 * messages to the check state. PortalWalk then reads the start file and its global files and loads
 * each area as the loader would. It checks area icons and tree files, and for each tree item its
 * level, text, icons and page reference, and it queues the pages. CheckPages follows those pages
 * and what they link. Last, every XML file under the start file's folder that the walk never read
 * is reported as unreached.
 */
#include "app/portal_check.h"

#include "app/check_state.h"
#include "base/template_text.h"
#include "base/trim.h"
#include "config/global_file.h"
#include "config/icon_numbers.h"
#include "config/path_resolution.h"
#include "config/portal.h"
#include "config/record_walk.h"
#include "config/start_file.h"
#include "config/tree_file.h"
#include "database/database_reference.h"
#include "platform/host.h"
#include "platform/portal_file.h"
#include "xml/tag_id.h"

#include <QDirIterator>
#include <QFileInfo>

namespace morvek::app {
namespace {

// A portal folder holds a few hundred files; the listing of unreached pages stops here.
constexpr int kMaxListedFiles = 100000;

// The last opening record of tagId between from and to with a value, as the loaders take it.
const xml::CTagData* LastValueOf(const xml::CTagDataArray& records, qsizetype from, qsizetype to,
                                 int tagId) {
    // Later matches overwrite earlier ones, so the last one in [from, to) wins. With two icon
    // records in an area, the second is returned.
    const xml::CTagData* found = nullptr;
    for (qsizetype i = from; i < to; ++i) {
        if (config::IsOpening(records[i], tagId) && !records[i].value.isEmpty()) {
            found = &records[i];
        }
    }
    return found;
}

bool IsTreeIcon(int icon) {
    // Valid tree icons run from -1 to kTreeIconCount - 1.
    return icon >= -1 && icon < config::kTreeIconCount;
}

// The start file, its global files and the trees of its areas; the pages go to the queue.
class PortalWalk final {
public:
    explicit PortalWalk(CheckState& checkState)
        : state(checkState), areas(checkState.portal.context) {
        // Areas load into a separate CPortal with the check state's variables, so the document's
        // own portal is not changed.
        areas.variables = state.variables;
    }

    void Run(const QString& startFile) {
        // Noted before reading, so the start file is never listed as unreached even when it cannot
        // be read.
        state.NoteRead(startFile);
        xml::CTagDataArray records;
        if (!ReadCheckedFile(state.messages, state.report, startFile, xml::StartFileTags,
                             {startFile, 0}, records)) {
            return;
        }
        // Without conditions, the global files and areas of every branch are checked.
        const xml::CTagDataArray start = state.WithoutConditions(startFile, records);
        ReadGlobalFiles(startFile, start);
        ReadAreas(startFile, start);
    }

private:
    void ReadGlobalFiles(const QString& startFile, const xml::CTagDataArray& start) {
        for (qsizetype i = 0; i < start.size(); ++i) {
            if (!config::IsOpening(start[i], xml::TAG_GLOBAL)) {
                continue;
            }
            const CheckPlace place{startFile, start[i].lineNumber};
            state.CheckVariables(place, start[i].value.toString());
            const QString path =
                config::ResolvePath(start[i].value.toString(), {}, state.variables);
            xml::CTagDataArray records;
            // An empty path, a file NoteRead refuses or a failed read adds no variable names.
            if (!path.isEmpty() && state.NoteRead(path) &&
                ReadCheckedFile(state.messages, state.report, path, xml::GlobalFileTags, place,
                                records)) {
                // Collects the variable names the global file's sections define into
                // globalVariableNames.
                state.globalVariableNames.unite(config::SectionVariableNames(records));
            }
        }
    }

    void ReadAreas(const QString& startFile, const xml::CTagDataArray& start) {
        for (qsizetype i = 0; i < start.size();) {
            if (!config::IsOpening(start[i], xml::TAG_BEREICH)) {
                ++i;
                continue;
            }
            const size_t before = areas.areas.trees.size();
            // Returns the index after the area's records. The check below covers [i, next) only
            // when LoadArea added a tree.
            const qsizetype next = config::LoadArea(areas, start, i + 1);
            if (areas.areas.trees.size() > before) {
                CheckArea(startFile, start, i, next, *areas.areas.trees.back());
            }
            i = next;
        }
    }

    void CheckArea(const QString& startFile, const xml::CTagDataArray& start, qsizetype from,
                   qsizetype to, const config::CMyTreeCtrl& area) {
        if (const xml::CTagData* icon = LastValueOf(start, from, to, xml::TAG_ICON);
            icon && area.areaIcon >= config::kAreaIconCount) {
            state.report.Error({startFile, icon->lineNumber},
                               base::FillTemplate(u"Bereichssymbol %d gibt es nicht (0 bis %d)",
                                                  {area.areaIcon, config::kAreaIconCount - 1}));
        }
        const xml::CTagData* tree = LastValueOf(start, from, to, xml::TAG_TREE);
        if (!tree) {
            return;
        }
        const CheckPlace place{startFile, tree->lineNumber};
        state.CheckVariables(place, tree->value.toString());
        // Checks the tree file the loader resolved into area.treeFile, at the place of the tree
        // record.
        CheckTree(area.treeFile, place);
    }

    void CheckTree(const QString& path, const CheckPlace& origin) {
        xml::CTagDataArray records;
        if (path.isEmpty() || !state.NoteRead(path) ||
            !ReadCheckedFile(state.messages, state.report, path, xml::TreeFileTags, origin,
                             records)) {
            return;
        }
        const xml::CTagDataArray items = state.WithoutConditions(path, records);
        config::TreeLevels levels;
        // Each item gets the next handle up from kNoTreeItem, as it would while loading.
        config::TreeItemHandle handle = config::kNoTreeItem;
        bool placing = true;
        config::ReadTreeItems(areas, items, [&](const config::TreeItemFields& item) {
            // Loading ends at the first item that cannot be placed; the levels after it are
            // never used, so they are not reported as well.
            if (placing) {
                placing = PlaceItem(path, item, levels, ++handle);
            }
            CheckItem(path, item);
            // True keeps reading, so CheckItem sees every item even after placing has stopped.
            return true;
        });
    }

    bool PlaceItem(const QString& path, const config::TreeItemFields& item,
                   config::TreeLevels& levels, config::TreeItemHandle handle) {
        // Without a parent the message tells apart a level between kNoTreeLevel and kMaxTreeLevel
        // that has no parent from a level outside that range. In both cases the tree ends there.
        const std::optional<config::TreeItemHandle> parent = levels.ParentFor(item.level);
        if (parent) {
            levels.Placed(item.level, *parent, handle);
            return true;
        }
        const bool inRange =
            item.level >= config::kNoTreeLevel && item.level <= config::kMaxTreeLevel;
        const QStringView text =
            inRange ? u"Ebene %d hat keinen übergeordneten Eintrag: der Baum endet hier"
                    : u"Ebene %d liegt außerhalb von -1 bis %d: der Baum endet hier";
        state.report.Error({path, item.levelLine},
                           base::FillTemplate(text, {item.level, config::kMaxTreeLevel}));
        return false;
    }

    void CheckItem(const QString& path, const config::TreeItemFields& item) {
        if (base::Trim(item.text).isEmpty()) {
            state.report.Warning({path, item.line}, QStringLiteral("Baumeintrag ohne Text"));
        }
        // Stops at the first bad icon: with image 99 and selectedImage 99 one error is reported,
        // not two.
        for (const int icon : {item.image, item.selectedImage}) {
            if (!IsTreeIcon(icon)) {
                state.report.Error({path, item.iconLine},
                                   base::FillTemplate(u"Baumsymbol %d gibt es nicht (-1 bis %d)",
                                                      {icon, config::kTreeIconCount - 1}));
                break;
            }
        }
        if (item.pageRecord && !item.pageFile.isEmpty()) {
            CheckItemPage({path, item.pageRecord->lineNumber}, item);
        }
    }

    void CheckItemPage(const CheckPlace& place, const config::TreeItemFields& item) {
        state.CheckVariables(place, item.pageRecord->value.toString());
        // Only plain page files are queued. A database reference is checked only for a non-blank
        // connection and query.
        if (!database::IsDatabaseReference(item.pageFile)) {
            state.AddPage(item.pageFile, place);
            return;
        }
        const database::DatabaseReference reference =
            database::SplitDatabaseReference(item.pageFile);
        if (base::Trim(reference.connection).isEmpty() || base::Trim(reference.query).isEmpty()) {
            state.report.Error(place,
                               QStringLiteral("Datenbankverweis ohne Verbindung oder Abfrage"));
        }
    }

    CheckState& state;
    // The areas as the start file's loader reads them, every branch included.
    config::CPortal areas;
};

void ListUnreachedFiles(CheckState& state, const QString& startFile) {
    const QString host = platform::MapPortalFile(startFile).host;
    // Without a host path there is no folder to list.
    if (host.isEmpty()) {
        return;
    }
    QStringList unreached;
    QDirIterator files(QFileInfo(host).absolutePath(), {QStringLiteral("*.xml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // The limit counts every file visited, not only unreached ones.
    for (int listed = 0; listed < kMaxListedFiles && files.hasNext(); ++listed) {
        const QString path = files.next();
        // Compared by FileIdentity of the mapped path, so another spelling of a file that was read
        // still matches.
        if (!state.readFiles.contains(platform::FileIdentity(platform::MapPortalFile(path)))) {
            unreached.append(path);
        }
    }
    // Sorted so the warnings do not depend on the order in which folders are listed.
    unreached.sort();
    for (const QString& path : unreached) {
        state.report.Warning({path, 0},
                             QStringLiteral("Seite wird von keinem Baumeintrag und keinem Link "
                                            "erreicht"));
    }
}

} // namespace

void CheckPortal(const config::CPortal& portal, const QString& startFile, CheckReport& report) {
    CheckState state(portal, report);
    platform::Host host;
    host.messages = &state.messages;
    // For the check's duration, messages from platform calls go to state.messages.
    const platform::ScopedHost installed(host);
    PortalWalk(state).Run(startFile);
    CheckPages(state);
    // Must run last, because it relies on every file the walk and the page check have read.
    ListUnreachedFiles(state, startFile);
}

} // namespace morvek::app
