/*
 * Provides the find bar of the page. Typing, Enter or the forward button searches forward;
 * Shift+Enter or the backward button searches backward. The page's findTextFinished signal then
 * fills the result label. Searching for an empty string removes the highlights, which Close does
 * and Find does when the field is empty. The bar starts hidden, and Open shows it.
 */
#include "ui/browser/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>

namespace morvek::ui {
namespace {

using namespace Qt::Literals::StringLiterals;

// A flat tool button with a text and a tooltip, owned by the parent widget.
QToolButton* Button(const QString& text, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

FindBar::FindBar(QWebEngineView& browserView, QWidget* parent)
    : QWidget(parent), view(browserView), edit(new QLineEdit(this)), result(new QLabel(this)) {
    setObjectName(u"FindBar"_s);
    edit->setPlaceholderText(u"Text auf dieser Seite"_s);
    edit->setClearButtonEnabled(true);
    edit->setMaximumWidth(260);
    auto* next = Button(u"Weiter"_s, u"Nächster Treffer (Eingabe)"_s, this);
    auto* previous = Button(u"Zurück"_s, u"Vorheriger Treffer (Umschalt+Eingabe)"_s, this);
    auto* close = Button(u"✕"_s, u"Suche schließen (Esc)"_s, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(u"Suchen:"_s, this));
    layout->addWidget(edit);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(result);
    layout->addStretch();
    layout->addWidget(close);

    // Each change of the text restarts the search forward, so the highlights follow the typing.
    connect(edit, &QLineEdit::textChanged, this, [this] { Find(false); });
    connect(next, &QToolButton::clicked, this, [this] { Find(false); });
    connect(previous, &QToolButton::clicked, this, [this] { Find(true); });
    connect(close, &QToolButton::clicked, this, &FindBar::Close);
    // Results arrive from the page after findText returns, so the label is filled here rather than
    // in Find.
    connect(view.page(), &QWebEnginePage::findTextFinished, this, &FindBar::ShowResult);
    hide();
}

void FindBar::Open() {
    show();
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
    // When the bar reopens with text left from before, that text is searched again, so the count
    // shows at once.
    if (!edit->text().isEmpty()) {
        Find(false);
    }
}

void FindBar::Close() {
    hide();
    result->clear();
    view.page()->findText(QString());
    view.setFocus(Qt::OtherFocusReason);
}

QString FindBar::ResultText() const {
    return result->text();
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and the keypad's Enter both search; holding Shift turns the search backward.
        Find(event->modifiers().testFlag(Qt::ShiftModifier));
    } else {
        QWidget::keyPressEvent(event);
    }
}

void FindBar::Find(bool backward) {
    if (edit->text().isEmpty()) {
        result->clear();
        view.page()->findText(QString());
        return;
    }
    view.page()->findText(edit->text(),
                          backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void FindBar::ShowResult(const QWebEngineFindTextResult& found) {
    // A result can arrive after the field was emptied; an empty field then shows nothing instead
    // of an old count.
    if (edit->text().isEmpty()) {
        result->clear();
    } else if (found.numberOfMatches() == 0) {
        result->setText(u"Nicht gefunden"_s);
    } else {
        result->setText(u"%1 von %2"_s.arg(found.activeMatch()).arg(found.numberOfMatches()));
    }
}

} // namespace morvek::ui
