/*
 * Builds the "Umgebungsvariablen" dialog: a header that lists the applied sections, and below it a
 * three-column list with "Typ", "Name" and "Wert". The list is filled first from the process
 * environment block, then from the store's system variables and then its local variables, and is
 * finally sorted by its first column. The constructor fills the header and list only when a
 * document is given, and exec() refuses to open without one. Each resize lays the controls out
 * again: header on top, list stretched below it, and the close button under the list.
 */
#include "ui/dialogs/dlg_env.h"

#include "app/morvek_doc.h"
#include "base/trim.h"
#include "ui/controls/my_titel.h"
#include "ui/dialogs/dialog_control.h"
#include "ui/dialogs/dialog_units.h"
#include "ui/dialogs/my_liste.h"

#include <QPushButton>
#include <array>
#include <utility>

namespace morvek::ui {
namespace {

constexpr int kMargin = 5;
constexpr int kHeaderHeight = 70;
constexpr int kListBelowHeader = 5;
constexpr int kListAboveBottom = 30;
constexpr int kButtonAboveBottom = 20;
constexpr QSize kButtonSize(75, 23);
constexpr int kMinimumListHeight = 40;

// The name is the first run of characters without "=", the value the next one: the drive
// entries of the environment ("=C:=C:\Daten") lose their leading "=", and a value ends at its
// own first "=".
std::pair<QString, QString> SplitEntry(QStringView entry) {
    // Takes at most the first two non-empty runs. An entry without "=" leaves parts[1]
    // default-constructed, so its value comes back empty. For "PATH=a=b" the name is "PATH" and
    // the value is "a".
    std::array<QStringView, 2> parts;
    auto part = parts.begin();
    for (const QStringView run : entry.tokenize(u'=', Qt::SkipEmptyParts)) {
        *part = run;
        // Stops after the second run, so anything past a value's first "=" is dropped.
        if (++part == parts.end()) {
            break;
        }
    }
    return {base::Trim(parts[0]), base::Trim(parts[1])};
}

QString HeaderText(const QStringList& appliedSections) {
    QString text;
    for (const QString& section : appliedSections) {
        // Every section, including the last, ends with a CRLF line break; an empty list gives an
        // empty header.
        text += section + u"\r\n";
    }
    return text;
}

} // namespace

CDlgEnv::CDlgEnv(const app::CMorvekDoc* doc, QWidget* parent, const QStringList& environmentBlock)
    : CBasisDialog(parent), document(doc), header(CreateControl<CMyTitel>(1004, this)),
      list(CreateControl<CMyListe>(1003, this)),
      closeButton(CreateControl<QPushButton>(2, QStringLiteral("Schließen"), this)) {
    setObjectName(QStringLiteral("316"));
    setWindowTitle(QStringLiteral("Umgebungsvariablen"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    closeButton->setDefault(true);
    // The width is at least 75 or whatever the button text needs, whichever is larger; the height
    // stays 23.
    closeButton->resize(kButtonSize.expandedTo(QSize(closeButton->sizeHint().width(), 0)));
    connect(closeButton, &QPushButton::clicked, this, &CDlgEnv::reject);

    list->SetColumns({QStringLiteral("Typ"), QStringLiteral("Name"), QStringLiteral("Wert")});
    // Without a document the header stays empty and the list keeps only its headings.
    if (document != nullptr) {
        header->SetText(HeaderText(document->Portal().variables.appliedSections));
        FillList(environmentBlock);
    }

    // The minimum height is 70 + 5 + 40 + 30 + 2·5 = 155, enough for the header, a 40-pixel list
    // and the button row.
    setMinimumSize(closeButton->width() + 2 * kMargin, kHeaderHeight + kListBelowHeader +
                                                           kMinimumListHeight + kListAboveBottom +
                                                           2 * kMargin);
    // 483×271 dialog units are converted with the current font, then grown to the minimum size if
    // they fall short.
    resize(DialogUnits(fontMetrics(), 483, 271).expandedTo(minimumSize()));
}

CDlgEnv::~CDlgEnv() = default;

int CDlgEnv::exec() {
    if (document == nullptr) {
        return Rejected;
    }
    return CBasisDialog::exec();
}

void CDlgEnv::resizeEvent(QResizeEvent* event) {
    CBasisDialog::resizeEvent(event);
    LayOutControls();
}

void CDlgEnv::FillList(const QStringList& environmentBlock) {
    for (const QString& entry : environmentBlock) {
        const auto [name, value] = SplitEntry(entry);
        list->AddVariable(kKindWindows, name, value);
    }
    const config::CVariableStore& variables = document->Portal().variables;
    // System variables are added before local ones. The sort at the end groups the entries by
    // their Typ column whatever their order here.
    for (const bool isSystem : {true, false}) {
        QStringList names;
        QStringList values;
        variables.EnumerateVariables(isSystem, names, values);
        // Reads values[i] for each name, so EnumerateVariables must fill `values` at least as long
        // as `names`.
        for (qsizetype i = 0; i < names.size(); ++i) {
            list->AddVariable(isSystem ? kKindSystem : kKindLocal, names[i], values[i]);
        }
    }
    list->sortByColumn(0, Qt::AscendingOrder);
}

void CDlgEnv::LayOutControls() {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // QRect::bottom() is inclusive, so one is added to get the first row below the area. For a
    // height of 300, area.bottom() is 294 and `bottom` is 295.
    const int bottom = area.bottom() + 1;
    header->setGeometry(area.left(), area.top(), area.width(), kHeaderHeight);
    const int listTop = area.top() + kHeaderHeight + kListBelowHeader;
    list->setGeometry(area.left(), listTop, area.width(),
                      qMax(0, bottom - kListAboveBottom - listTop));
    closeButton->move(area.left(), bottom - kButtonAboveBottom);
}

} // namespace morvek::ui
