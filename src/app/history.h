#pragma once

#include "config/tree_window.h"

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace morvek::config {
struct CMyTreeCtrl;
}

namespace morvek::app {

class CMorvekDoc;

// One completed visit of a page, with where in the area bar and tree it was chosen.
struct CHistoryData {
    QString shownAddress; // the address the browser completed
    QString visitedPage;  // the document's currentPageFile at that time
    QString title;
    int tabIndex = -1;
    QString tabLabel;
    // The tree of that tab; none for the calendar, and none once the start file it belonged
    // to has been replaced.
    config::CMyTreeCtrl* visitTree = nullptr;
    config::TreeItemHandle treeItem = config::kNoTreeItem;
    QString treeItemText;
    // Made before another start file was opened: its page file would be converted with
    // that portal's variables, so its generated page is shown as it is.
    bool ofEarlierStartFile = false;
    // How far the page was scrolled when it was left, so that going back returns there.
    QPointF scrollPosition;
};

// The list of visited pages that the ribbon offers (command 3153); the history fills it and
// moves its selection.
class HistoryList {
public:
    virtual ~HistoryList() = default;
    virtual void Clear() = 0;
    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;
    // The entry an item stands for; not owned.
    virtual const CHistoryData* ItemData(int index) const = 0;
    virtual void RemoveItem(int index) = 0;
    virtual void AddItem(const QString& text, const CHistoryData* entry) = 0;
    virtual void SelectItem(int index) = 0;
    // The entry of the selected item; nullptr when none is selected.
    virtual const CHistoryData* SelectedData() const = 0;
};

// The last ten pages shown, oldest first, and the position of the one shown now.
class CHistory final {
public:
    using CHistoryArray = std::vector<std::unique_ptr<CHistoryData>>;
    static constexpr int kMaxEntries = 10;

    explicit CHistory(CMorvekDoc& owner);
    // Deletes the generated files of the entries.
    ~CHistory();
    CHistory(const CHistory&) = delete;
    CHistory& operator=(const CHistory&) = delete;

    // Appends a visit as the newest entry and current position, noting the active area tab
    // and its tree's selected item.
    void AddVisit(std::unique_ptr<CHistoryData> entry);
    // Rebuilds the ribbon's list: one item per text, at its newest visit.
    void FillHistoryList();
    void GoBack();
    void GoForward();
    // Shows the entry chosen in the ribbon's list; the same choice again within half a
    // second is ignored.
    void GoToHistoryEntry();
    void RestoreHistoryPosition(const CHistoryData& entry);
    // Destroys every entry with its generated file and empties the ribbon's list.
    void Clear();
    // The trees of the previous start file are gone: entries keep their generated pages but
    // no longer point into the area bar.
    void ForgetAreaPositions();

    // The entry whose page is shown; nullptr when the history is empty.
    const CHistoryData* CurrentEntry() const;
    bool CanGoBack() const { return current > 0; }
    bool CanGoForward() const { return current != -1 && current + 1 < Count(); }
    int Count() const { return static_cast<int>(entries.size()); }
    int Current() const { return current; }
    const CHistoryArray& Entries() const { return entries; }

    // The list text of an entry: "[tab] - " where it has a tab label, the page's file name,
    // and "  (title)" where it has a title.
    static QString EntryText(const CHistoryData& entry);

private:
    void NoteAreaPosition(CHistoryData& entry) const;
    // The entry shown until now is left: it keeps how far its page was scrolled.
    void NoteScrollPosition();
    void StepTo(int index);
    void ShowEntryPage(const CHistoryData& entry);
    int IndexOf(const CHistoryData* entry) const;
    void DestroyEntry(const CHistoryData& entry);

    CMorvekDoc& owner;
    CHistoryArray entries;
    int current = -1;
    // The previous choice in the ribbon's list and its time, against double choices.
    const CHistoryData* lastChosen = nullptr;
    quint32 lastChosenTick = 0;
};

} // namespace morvek::app
