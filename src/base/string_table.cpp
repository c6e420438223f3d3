/*
 * Maps string ids to the program's fixed texts through one constant array sorted by id; LoadString
 * finds an id by binary search and copies its text into a new QString, so the table needs no setup
 * and holds no run-time state. Rows hold plain labels, printf-style templates with %s and %d, and
 * texts in two parts joined by a line feed, such as a description followed by a short label, or a
 * label followed by a single letter.
 */
#include "base/string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace morvek::base {
namespace {

// One row of the table; rows are plain values, so the array can be constexpr and checked at
// compile time.
struct Entry {
    // Key of the binary search; rows must stay in ascending order of this value, which need not
    // follow the order in which StringId declares its names: IDS_OLE_INIT_FAILED is 100 and so
    // comes first, although the enum lists it after names with 258 and below.
    int id;
    // Points at a null-terminated UTF-16 string literal, which lives for the whole run; a text may
    // contain line feeds, a carriage return or quotes, and these are copied as they stand.
    const char16_t* text;
};

// Sorted by id.
constexpr std::array kStrings{
    Entry{IDS_OLE_INIT_FAILED, u"OLE-Initialisierungsfehler. Stellen Sie sicher, dass die "
                               u"OLE-Bibliotheken in der richtigen Version vorliegen."},
    Entry{IDS_STATUS_LINK_PANE, u"Bereich 1"},
    Entry{IDS_STATUS_TITLE_PANE, u"Bereich 2"},
    Entry{IDS_DOCUMENT, u"Morvek\n\nMorvek\n\n\nMorvek.Document\nMorvek.Document"},
    Entry{IDS_OWN_CALENDARS, u"Eigene Kalender"},
    Entry{IDS_CALENDAR, u"Kalender"},
    Entry{IDS_AREA_BAR_CAPTION, u"Verknüpfungen"},
    Entry{IDS_AREA_BAR_PANE, u"Outlook-Leiste"},
    Entry{IDS_FILE_CATEGORY, u"Datei"},
    Entry{IDS_NEW_LABEL, u"&Neu"},
    Entry{IDS_OPEN_LABEL, u"Öff&nen..."},
    Entry{IDS_SAVE_AS_LABEL, u"Speichern &unter..."},
    Entry{IDS_PRINT_LABEL, u"Drucken"},
    Entry{IDS_PRINT_MENU_HEADING, u"Dokument in der Vorschau anzeigen und drucken"},
    Entry{IDS_PRINT_PREVIEW_LABEL, u"&Seitenansicht"},
    Entry{IDS_PRINT_SETUP_LABEL, u"Dr&uckeinrichtung"},
    Entry{IDS_CLOSE_LABEL, u"&Schließen"},
    Entry{IDS_RECENT_DOCUMENTS, u"Zuletzt verwendete Dokumente"},
    Entry{IDS_EXIT_LABEL, u"&Beenden"},
    Entry{IDS_HOME_CATEGORY, u"Startseite"},
    Entry{IDS_CLIPBOARD_PANEL, u"Zwischenablage\nd"},
    Entry{IDS_PASTE_LABEL, u"Einfügen\nv"},
    Entry{IDS_CUT_LABEL, u"Ausschneiden\nx"},
    Entry{IDS_COPY_LABEL, u"Kopieren\nc"},
    Entry{IDS_SELECT_ALL_LABEL, u"Alle auswählen\na"},
    Entry{IDS_STYLE_MENU, u"Stil"},
    Entry{IDS_STYLE_MENU_TIP, u"Visuellen Stil ändern"},
    Entry{IDS_STYLE_MENU_DESCRIPTION, u"Eines der Office 2007-Designs auswählen"},
    Entry{IDS_STATUS_BAR_LABEL, u"Statusleiste"},
    Entry{IDS_VIEW_PANEL, u"Ansicht"},
    Entry{IDS_NAVIGATION_PANEL, u"Navigation"},
    Entry{IDS_SYNTAX_ERROR, u"Syntaxfehler in Datei: %s\nin Zeile: (%d)  %s\n%s"},
    Entry{IDS_TAG_NOT_ALLOWED, u"Tag nicht erlaubt in Datei: %s\nin Zeile: (%d)  %s\n%s"},
    Entry{IDS_ATTRIBUTE_ERROR, u"Tag-Attributfehler in Datei: %s\nin Zeile: (%d)  %s\n%s"},
    Entry{IDS_PROGRAM_SECTION_INCOMPLETE,
          u"Tag-Fehler in Datei: %s\nEs fehlen die Tags  <PROGRAMME> oder </PROGRAMME>.\nBeide "
          u"müssen vorhanden sein oder keiner."},
    Entry{IDS_NAV_FONT_SIZE_LABEL, u"Schriftgröße"},
    Entry{IDS_EXTRAS_PANEL, u"Extras"},
    Entry{IDS_CUSTOMIZE_LABEL, u"Anpassen"},
    Entry{IDS_ENVIRONMENT_LABEL, u"Umgebungsvariablen"},
    Entry{IDS_TEXT_ZOOM_LABEL, u"Schriftgröße"},
    Entry{IDS_LOG_WINDOW_LABEL, u"Protokollfenster"},
    Entry{IDS_OPTICAL_ZOOM_LABEL, u"Optischer Zoom"},
    Entry{IDS_ZOOM_DEFAULT_LABEL, u"Standard"},
    Entry{IDS_ICON_GALLERY_LABEL, u"Icon Anzeige"},
    Entry{IDS_TAG_DESCRIPTION_TITLE, u"Kurzbeschreibung"},
    Entry{IDS_XML_DISPLAY_LABEL, u"XML Anzeige"},
    Entry{IDS_NO_XML_FILE, u"Keine anzuzeigende XML-Datei:\n%s"},
    Entry{IDS_GO_BACK_LABEL, u"Eine Seite zurück"},
    Entry{IDS_GO_FORWARD_LABEL, u"Eine Seite vor"},
    Entry{IDS_ADMINISTRATION_PANEL, u"Administration"},
    Entry{IDS_SEARCH_LABEL, u"Suchen"},
    Entry{IDS_SEARCH_TERM_EMPTY, u"Feld Suchbegriff darf nicht leer sein"},
    Entry{IDS_SELECT_ONE_ENTRY, u"Kein Eintrag oder zuviele Einträge markiert.\nEs darf nur ein "
                                u"Eintrag markiert werden."},
    Entry{IDS_CDATA_END_MISSING, u"CDATA - Endezeichen fehlt in Datei = %s\n"},
    Entry{IDS_UPDATE_LABEL, u"Softwareupdate"},
    Entry{IDS_STATISTICS_LABEL, u"Statistik"},
    Entry{IDS_NO_STATISTICS_FILE, u"Kein Statistikdatei oder Lesefehler."},
    Entry{IDS_NO_SAVE_FILE, u"Keine Speicherdatei angegeben"},
    Entry{IDS_TABLE_ROW_COUNT, u"Anzahl der Tabelleneinträge: %d"},
    Entry{IDS_DATABASE, u"Datenbank"},
    Entry{IDS_ROWS_READ_SO_FAR, u"Bereits eingelesen: %d"},
    Entry{IDS_NAV_FONT_SIZE_COMMAND,
          u"Ändert die Schriftgröße im Navigationsbaum\nSchriftgröße ändern"},
    Entry{IDS_CUSTOMIZE_COMMAND, u"Dialog zum Anpassen des Programms\nAnpassen"},
    Entry{IDS_ENVIRONMENT_COMMAND,
          u"Dialog, um alle aktuellen Umgebungsvariablen anzuzeigen\nUmgebungsvariablen anzeigen"},
    Entry{IDS_TEXT_ZOOM_COMMAND,
          u"Ändert die Schriftgröße für die rechte Seite\nSchriftgröße ändern"},
    Entry{IDS_ZOOM_DEFAULT_COMMAND, u"Es wird der Standard für optischen Zoom von 100%  "
                                    u"eingestellt.\nStandardeinstellung für optischen Zoom"},
    Entry{IDS_ICON_GALLERY_COMMAND, u"Anzeige der möglichen Icons (Symbole) für den Outlook- und "
                                    u"Treebereich\nMögliche Icon (Symbole)"},
    Entry{IDS_TAG_DESCRIPTION_COMMAND,
          u"Kurze Beschreibung der Tags für Entwickler\nKurzbeschreibung"},
    Entry{IDS_XML_DISPLAY_COMMAND, u"Anzeigen der zur Zeit aktiven XML-Dateien mit dem verknüpften "
                                   u"Anzeigeprogramm\nAnzeigen der XML-Dateien"},
    Entry{IDS_HISTORY_COMMAND, u"Hier stehen die zuletzt besuchte Seiten. Die ältesten Seiten "
                               u"stehen am Anfang der Liste.\nZuletzt besuchte Seiten"},
    Entry{IDS_SEARCH_COMMAND, u"Suchen nach bestimmten Einträgen in allen XML-Dateien\nSuchen"},
    Entry{IDS_UPDATE_COMMAND,
          u"Es wird nach einer neueren Version des Programms Morvek im Internet gesucht. "
          u"\rACHTUNG: Ein Softwareupdate wird verhindert, wenn im \"Microsoft Internet Explorer\" "
          u"Offlinebetrieb eingestellt ist!! \nSoftwareupdate"},
    Entry{IDS_STATISTICS_COMMAND,
          u"Auslesen und Anzeigen der Statistikdatei\nStatistikdatei anzeigen"},
    Entry{IDS_APP_TITLE, u"Morvek"},
    Entry{IDS_NEW_COMMAND, u"Erstellt ein neues Dokument.\nNeu"},
    Entry{IDS_OPEN_COMMAND, u"Öffnet ein vorhandenes Dokument.\nÖffnen"},
    Entry{IDS_CLOSE_COMMAND, u"Schließt das aktive Dokument.\nSchließen"},
    Entry{IDS_SAVE_AS_COMMAND,
          u"Speichert das aktive Dokument unter einem neuem Namen.\nSpeichern unter"},
    Entry{IDS_PRINT_SETUP_COMMAND,
          u"Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"},
    Entry{IDS_PRINT_COMMAND, u"Druckt das aktive Dokument.\nDrucken"},
    Entry{IDS_PRINT_PREVIEW_COMMAND, u"Zeigt ganze Seiten an.\nSeitenansicht"},
    Entry{IDS_COPY_COMMAND, u"Kopiert die Auswahl in die Zwischenablage.\nKopieren"},
    Entry{IDS_CUT_COMMAND, u"Überträgt die Auswahl in die Zwischenablage.\nAusschneiden"},
    Entry{IDS_PASTE_COMMAND, u"Fügt den Inhalt der Zwischenablage ein.\nEinfügen"},
    Entry{IDS_SELECT_ALL_COMMAND, u"Markiert das gesamte Dokument.\nAlles auswählen"},
    Entry{IDS_ABOUT_COMMAND, u"Zeigt Programm-, Versions- und Copyrightinformationen an.\nInfo"},
    Entry{IDS_EXIT_COMMAND,
          u"Beendet die Anwendung und fordert zum Speichern der Dokumente auf.\nBeenden"},
    Entry{IDS_STATUS_BAR_COMMAND,
          u"Blendet die Statusleiste ein oder aus.\nStatusleiste ein- oder ausblenden"},
};

// Checked at compile time, so a row added out of order fails the build instead of making lookups
// miss. The check only asks for non-decreasing ids, so a repeated id still compiles; lower_bound
// then returns the first of the equal rows and a later one can never be loaded.
static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

} // namespace

// Returns a fresh QString on each call, so a caller that edits the result leaves the table
// unchanged.
QString LoadString(int id) {
    // lower_bound yields the first row whose id is not below the key. Example: LoadString(500)
    // lands on IDS_SYNTAX_ERROR and returns its template; LoadString(124) lands on IDS_DOCUMENT
    // (128), since no row lies between 123 and 128.
    const auto it = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                                     [](const Entry& e, int key) { return e.id < key; });
    // The id check tells a hit from the next larger row, and a key above every id gives end().
    // Both misses yield the empty string, which no row holds, so an empty result always means an
    // unknown id.
    if (it == kStrings.end() || it->id != id) {
        return {};
    }
    // Reads up to the terminating null of the literal, so a text's own line feeds and carriage
    // return are kept.
    return QString::fromUtf16(it->text);
}

} // namespace morvek::base
