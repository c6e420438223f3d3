/*
 * Writes a plain-text report of an already opened portal: the start context as aligned fields,
 * then the applied sections, variables, file extensions and rights as indented lists, then every
 * area with its item tree. WritePortalReport fixes the order of the sections. All data comes from
 * the document's portal, so the document must have been opened first. WriteAreas loads each area's
 * tree on the way and walks the in-memory tree window depth-first.
 */
#include "app/portal_report.h"

#include "app/morvek_doc.h"
#include "config/global_file.h"
#include "config/memory_tree.h"
#include "config/tree_file.h"

namespace morvek::app {
namespace {

// Labels are padded to 21 columns, so "Server:" is followed by 14 blanks and all values start in
// one column.
constexpr int kLabelWidth = 21;

void WriteField(QTextStream& out, const QString& label, const QString& value) {
    // The field width is reset to 0 after the label, so the value and the line break are written
    // unpadded.
    out << qSetFieldWidth(kLabelWidth) << Qt::left << label + u':' << qSetFieldWidth(0) << value
        << '\n';
}

void WriteStartContext(const CMorvekDoc& document, const QString& statisticsFile,
                       QTextStream& out) {
    const config::CStartContext& context = document.Context();
    WriteField(out, QStringLiteral("Startdatei"), document.StartFile());
    WriteField(out, QStringLiteral("Server"), context.serverName);
    WriteField(out, QStringLiteral("Benutzer"), context.userName);
    WriteField(out, QStringLiteral("Startlaufwerk"), context.startDrive);
    WriteField(out, QStringLiteral("Laufwerkstyp"), context.driveTypeName);
    WriteField(out, QStringLiteral("Laufwerkszuordnung"), context.driveMapping);
    WriteField(out, QStringLiteral("Umgebungsauswahl"), config::EnvironmentSelector(context));
    WriteField(out, QStringLiteral("Globale Datei"), document.Portal().globalFile);
    WriteField(out, QStringLiteral("Statistikdatei"), statisticsFile);
    WriteField(out, QStringLiteral("Erste Seite"), document.CurrentPageFile());
}

void WriteList(QTextStream& out, const QString& title, const QStringList& lines) {
    out << '\n' << title << ":\n";
    for (const QString& line : lines) {
        out << "  " << line << '\n';
    }
}

QStringList VariableLines(const config::CVariableStore& variables) {
    QStringList lines;
    // Local variables come first, then system ones. "Lokal" is padded to the width of "System " so
    // the names line up.
    for (const bool isSystem : {false, true}) {
        QStringList names;
        QStringList values;
        variables.EnumerateVariables(isSystem, names, values);
        const QString kind = isSystem ? QStringLiteral("System ") : QStringLiteral("Lokal  ");
        // Values are read at the names' index, so EnumerateVariables must fill both lists to the
        // same length.
        for (qsizetype i = 0; i < names.size(); ++i) {
            lines.append(kind + names[i] + u" = " + values[i]);
        }
    }
    return lines;
}

QStringList RightLines(const config::CRightsTable& rights) {
    QStringList lines;
    for (const QString& name : rights.Names()) {
        const bool held = rights.HasRight(name);
        lines.append(name +
                     (held ? QStringLiteral("  gehalten") : QStringLiteral("  nicht gehalten")));
    }
    return lines;
}

QString IconText(int image, int selectedImage) {
    return QStringLiteral("[Icon %1/%2]").arg(image).arg(selectedImage);
}

void WriteItems(const config::MemoryTreeWindow& window, config::TreeItemHandle parent, int depth,
                const config::CMyTreeCtrl& area, QTextStream& out) {
    // Depth-first walk. Each level indents two more blanks: top items get 4, their children 6.
    for (const config::TreeItemHandle handle : window.ChildItems(parent)) {
        const config::MemoryTreeWindow::Item& item = *window.Find(handle);
        // The item's data is its index into the area's items. Any index not below items.size()
        // prints the item without a page arrow.
        const auto index = static_cast<size_t>(item.data);
        const QString page = index < area.items.size() ? area.items[index]->pageFile : QString();
        out << QString(4 + 2 * depth, u' ') << item.text << "  "
            << IconText(item.image, item.selectedImage);
        if (!page.isEmpty()) {
            out << "  -> " << page;
        }
        out << '\n';
        WriteItems(window, handle, depth + 1, area, out);
    }
}

void WriteAreas(CMorvekDoc& document, QTextStream& out) {
    config::CAreaCollection& areas = document.Portal().areas;
    out << "\nBereiche:\n";
    for (size_t i = 0; i < areas.trees.size(); ++i) {
        // LoadTree addresses an area by its tab number, which is the area's position shifted by
        // tabOffset.
        const int tab = areas.tabOffset + static_cast<int>(i);
        const config::CMyTreeCtrl& area = *areas.trees[i];
        out << "  " << area.areaName << "  [Icon " << area.areaIcon << "]  " << area.treeFile
            << '\n';
        // A tree also counts as loaded when the area already holds items from an earlier load,
        // even if LoadTree returns false.
        const bool loaded = config::LoadTree(document.Portal(), tab) || !area.items.empty();
        // Only an in-memory tree window can be walked here. Any other window, or none, reports
        // "kein Baum geladen".
        const auto* window = dynamic_cast<const config::MemoryTreeWindow*>(area.window.get());
        if (!loaded || !window) {
            out << "    (kein Baum geladen)\n";
            continue;
        }
        // kNoTreeItem as the parent yields the top-level items.
        WriteItems(*window, config::kNoTreeItem, 0, area, out);
    }
}

} // namespace

void WritePortalReport(CMorvekDoc& document, const QString& statisticsFile, QTextStream& out) {
    WriteStartContext(document, statisticsFile, out);
    WriteList(out, QStringLiteral("Angewandte Abschnitte"),
              document.Portal().variables.appliedSections);
    WriteList(out, QStringLiteral("Variablen"), VariableLines(document.Portal().variables));
    WriteList(out, QStringLiteral("Dateiendungen"), document.Portal().areas.extensions);
    WriteList(out, QStringLiteral("Rechte"), RightLines(document.Portal().rights));
    WriteAreas(document, out);
}

} // namespace morvek::app
