#pragma once

#include "ui/controls/basis_dialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace morvek::app {
class CMorvekDoc;
}

namespace morvek::search {
class SearchCacheBuild;
struct SearchHit;
} // namespace morvek::search

namespace morvek::ui {

class CMyListeSuch;

// Shows the page of a hit in a page file, as a click on its tree item would, with the term
// highlighted; the main frame implements it.
class SearchHitPages {
public:
    virtual ~SearchHitPages() = default;
    virtual void ShowPageHit(const search::SearchHit& hit, const QString& term) = 0;
};

// The search dialog "Suchen": finds a term in the values of every file of the portal and lists
// the hits. The document's search cache is built on a worker thread, so the window goes on
// answering; "Abbrechen" and the close box stop the reading and destroy the window.
class CDlgSuchen final : public CBasisDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CDlgSuchen)

public:
    // The document and `pages` outlive the window.
    CDlgSuchen(app::CMorvekDoc& document, bool userMode, SearchHitPages& pages, QWidget* parent);
    ~CDlgSuchen() override;

    // "Suchen", also Enter.
    void Search();
    // "Anzeigen": opens the selected hit's file with its associated program.
    void ShowSelectedFile();
    // "Aktualisieren": the next search reads all files again.
    void Refresh();
    // The document was reset: a cache being read belongs to the portal that was.
    void CancelBuild();
    // Whether the cache is being read.
    bool Building() const;

    CMyListeSuch& List() const { return *list; }

    // The dialog's OK action does nothing; Enter reaches "Suchen" as the default button.
    void accept() override {}
    // "Abbrechen", Escape and the close box.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void StartBuild();
    void OnBuildFinished();
    void ShowHits();
    void OnDoubleClicked(int row);
    void OpenWithShell(const QString& file);
    void EndBuild();
    void LayOutControls();

    app::CMorvekDoc& document;
    const bool userMode;
    SearchHitPages& pages;
    QLabel* termLabel;
    QLineEdit* termEdit;
    CMyListeSuch* list;
    QPushButton* searchButton;
    QPushButton* showButton;
    QPushButton* refreshButton;
    QPushButton* cancelButton;
    QProgressBar* progress;
    QPointer<search::SearchCacheBuild> build;
    QString term; // of the search that filled the list
    bool waitCursor = false;
};

} // namespace morvek::ui
