/*
 * Keeps the page visits of a document as owned entries with one current index, capped at
 * kMaxEntries by dropping the oldest. Each visit records its area tab, tree and tree item so that
 * stepping back or forward, or choosing from the frame's history list, restores them before the
 * page is requested again. The list mirrors the entries with one item per distinct text, and
 * CHistory maps list items back to entries by pointer. Destroying an entry removes its page file
 * from the temporary folder; the owner document must outlive the history.
 */
#include "app/history.h"

#include "app/document_frame.h"
#include "app/morvek_doc.h"
#include "base/ascii.h"
#include "base/template_text.h"
#include "config/area_bar.h"
#include "config/navigation.h"
#include "config/tree_file.h"
#include "platform/host.h"
#include "platform/portal_path.h"

#include <QFile>

namespace morvek::app {
namespace {

// A second choice of the same list item within this many milliseconds of the previous choice is
// ignored.
constexpr quint32 kDoubleChoiceMs = 499;

int ListIndexOf(const HistoryList& list, const CHistoryData* entry) {
    for (int i = 0; i < list.Count(); ++i) {
        if (list.ItemData(i) == entry) {
            return i;
        }
    }
    return -1;
}

// The file of an address in the temporary folder: an anchor jump names the same file. Other
// addresses are kept whole.
QString PageFileOf(const QString& address, const QString& tempFolder) {
    // "/tmp/m/p1.html#top" in folder "/tmp/m/" gives "/tmp/m/p1.html"; without "#", indexOf yields
    // -1 and left returns the whole address.
    if (tempFolder.isEmpty() || !base::StartsWithNoCase(address, tempFolder)) {
        return address;
    }
    return address.left(address.indexOf(u'#', tempFolder.size()));
}

} // namespace

CHistory::CHistory(CMorvekDoc& document) : owner(document) {}

CHistory::~CHistory() {
    Clear();
}

void CHistory::AddVisit(std::unique_ptr<CHistoryData> entry) {
    // The leaving page's scroll position is stored before the new entry becomes current.
    NoteScrollPosition();
    // The reference is taken before the pointer is moved into entries.
    CHistoryData& added = *entry;
    entries.push_back(std::move(entry));
    // Dropping the oldest entry shifts all indices, so current is set afterwards from the new
    // count.
    if (Count() > kMaxEntries) {
        DestroyEntry(*entries.front());
        entries.erase(entries.begin());
    }
    current = Count() - 1;
    NoteAreaPosition(added);
}

void CHistory::NoteAreaPosition(CHistoryData& entry) const {
    const config::AreaBar& areaBar = owner.Frame().GetAreaBar();
    entry.tabIndex = areaBar.ActiveTab();
    entry.tabLabel = areaBar.TabLabel(entry.tabIndex);
    entry.visitTree = config::LoadTree(owner.Portal(), entry.tabIndex);
    if (!entry.visitTree) {
        return;
    }
    entry.treeItem = entry.visitTree->window->SelectedItem();
    // The item text is read only when an item is selected.
    if (entry.treeItem != config::kNoTreeItem) {
        entry.treeItemText = entry.visitTree->window->ItemText(entry.treeItem);
    }
}

void CHistory::FillHistoryList() {
    HistoryList* list = owner.Frame().GetHistoryList();
    if (!list) {
        return;
    }
    list->Clear();
    for (const auto& entry : entries) {
        const QString text = EntryText(*entry);
        // An earlier item with the same text, compared without case, is removed, so each text
        // appears once and belongs to its latest entry.
        for (int i = 0; i < list->Count(); ++i) {
            if (base::EqualsNoCase(list->ItemText(i), text)) {
                list->RemoveItem(i);
                break;
            }
        }
        list->AddItem(text, entry.get());
    }
    if (list->Count() > 0) {
        list->SelectItem(list->Count() - 1);
    }
}

void CHistory::GoBack() {
    if (CanGoBack()) {
        StepTo(current - 1);
    }
}

void CHistory::GoForward() {
    if (CanGoForward()) {
        StepTo(current + 1);
    }
}

// The list follows only when it still holds an item of the entry; a newer visit of the
// same text may have taken it over.
void CHistory::StepTo(int index) {
    // Stored on the entry being left, before current changes.
    NoteScrollPosition();
    current = index;
    const CHistoryData& entry = *entries[static_cast<size_t>(index)];
    if (HistoryList* list = owner.Frame().GetHistoryList()) {
        const int item = ListIndexOf(*list, &entry);
        if (item != -1) {
            list->SelectItem(item);
            RestoreHistoryPosition(entry);
        }
    }
    ShowEntryPage(entry);
}

void CHistory::GoToHistoryEntry() {
    // Read first so the interval covers only the time between two choices; unsigned subtraction
    // still gives the right interval when the tick count wraps.
    const quint32 now = platform::CurrentHost().system->TickCount();
    const HistoryList* list = owner.Frame().GetHistoryList();
    if (!list) {
        return;
    }
    const CHistoryData* chosen = list->SelectedData();
    // Choices at ticks 1000 and 1400 are 400 apart, so the second is ignored; since lastChosenTick
    // is updated even then, a third at 1600 is ignored too.
    const bool repeated = chosen == lastChosen && now - lastChosenTick <= kDoubleChoiceMs;
    lastChosen = chosen;
    lastChosenTick = now;
    const int index = IndexOf(chosen);
    // A list item whose entry is gone names nothing to show.
    if (repeated || index == -1) {
        return;
    }
    NoteScrollPosition();
    current = index;
    RestoreHistoryPosition(*chosen);
    ShowEntryPage(*chosen);
}

void CHistory::NoteScrollPosition() {
    if (current != -1) {
        entries[static_cast<size_t>(current)]->scrollPosition = owner.Frame().ShownScrollPosition();
    }
}

const CHistoryData* CHistory::CurrentEntry() const {
    return current == -1 ? nullptr : entries[static_cast<size_t>(current)].get();
}

int CHistory::IndexOf(const CHistoryData* entry) const {
    for (int i = 0; i < Count(); ++i) {
        if (entries[static_cast<size_t>(i)].get() == entry) {
            return i;
        }
    }
    return -1;
}

void CHistory::RestoreHistoryPosition(const CHistoryData& entry) {
    // A tab index of -1 marks an entry whose areas were forgotten.
    if (entry.tabIndex != -1) {
        owner.Frame().GetAreaBar().SetActiveTab(entry.tabIndex);
    }
    if (entry.visitTree) {
        config::MarkItem(*entry.visitTree, entry.treeItem);
        owner.SetCurrentTreeFile(entry.visitTree->treeFile);
    }
}

void CHistory::ShowEntryPage(const CHistoryData& entry) {
    // Such an entry's tree no longer exists, so the shown address, stripped of its anchor, is
    // requested instead of the visited page.
    if (entry.ofEarlierStartFile) {
        owner.RequestHistoryPage(PageFileOf(entry.shownAddress, owner.Context().tempFolder), true);
    } else {
        owner.RequestHistoryPage(entry.visitedPage, false);
    }
}

void CHistory::Clear() {
    for (const auto& entry : entries) {
        DestroyEntry(*entry);
    }
    entries.clear();
    current = -1;
    // The list is emptied too, since its items point at the destroyed entries.
    if (HistoryList* list = owner.Frame().GetHistoryList()) {
        list->Clear();
    }
}

void CHistory::ForgetAreaPositions() {
    for (const auto& entry : entries) {
        entry->tabIndex = -1;
        entry->visitTree = nullptr;
        entry->treeItem = config::kNoTreeItem;
        // Marks every entry so that ShowEntryPage asks for its shown address.
        entry->ofEarlierStartFile = true;
    }
}

void CHistory::DestroyEntry(const CHistoryData& entry) {
    const QString& folder = owner.Context().tempFolder;
    // A later entry allocated at the same address must not count as a repeated choice.
    if (&entry == lastChosen) {
        lastChosen = nullptr;
    }
    // Only files inside the temporary folder are removed; other addresses are left alone.
    if (!folder.isEmpty() && base::StartsWithNoCase(entry.shownAddress, folder)) {
        QFile::remove(PageFileOf(entry.shownAddress, folder));
    }
}

QString CHistory::EntryText(const CHistoryData& entry) {
    // Tab label "Start", title "Home" and page ".../Seite1.xml" give "[Start] - Seite1.xml
    // (Home)".
    const QString tab =
        entry.tabLabel.isEmpty() ? QString() : base::FillTemplate(u"[%s] - ", {entry.tabLabel});
    const QString title =
        entry.title.isEmpty() ? QString() : QStringLiteral("  (") + entry.title + u')';
    return base::FillTemplate(u"%s%s%s", {tab, platform::FileNameOfPath(entry.visitedPage), title});
}

} // namespace morvek::app
