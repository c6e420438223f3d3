/*
 * Builds benchmark input pages in memory as raw bytes. LargePage concatenates a header, 11,000
 * table rows and 11,000 text areas. It adds a comment block after some rows and conditional
 * sections after some areas. StyleSheetPage appends numbered style rules inside a CDATA section
 * until they reach the asked size.
 */
#include "large_pages.h"

#include <QStringBuilder>

namespace morvek::bench {
namespace {

constexpr int kRows = 11000;
constexpr int kTextAreas = 11000;

// Each row repeats its number four times, so no two rows match, and mixes a %Root% variable, a ..
// step and inline markup.
QByteArray TableRow(int row) {
    const QByteArray n = QByteArray::number(row);
    return QByteArray("  <TABELLENZEILE>\n    <LINKTEXT>Dokument ") + n +
           ".pdf</LINKTEXT>\n    <LINKAKTION>%Root%\\docs\\..\\Dokumente\\d" + n +
           ".pdf</LINKAKTION>\n    <LINKTOOLTIP>Tipp <i>" + n +
           "</i></LINKTOOLTIP>\n    <BESCHREIBUNG>Beschreibung <b>" + n +
           "</b> mit &euro; und &lt; <br/> <u>x</u></BESCHREIBUNG>\n  </TABELLENZEILE>\n";
}

QByteArray TextArea(int area) {
    // area % 7 cycles the class name through t0 to t6.
    return QByteArray("<TEXTBEREICH class=\"t") + QByteArray::number(area % 7) +
           "\">\n  <KEIN_ZEILENUMBRUCH>\n  <TEXT>Absatz " + QByteArray::number(area) +
           " mit einem Text, der \xfc"
           "ber\n  zwei Zeilen geht <b>fett</b></TEXT>\n  </KEIN_ZEILENUMBRUCH>\n"
           "  <FARBE>#336699</FARBE><GROESSE>-1</GROESSE><SCHRIFT>Arial, 12</SCHRIFT>\n"
           "  <LINKAKTION>prog:Editor</LINKAKTION>\n</TEXTBEREICH>\n";
}

} // namespace

QByteArray LargePage() {
    QByteArray page = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<XML>\n"
                      "<SEITE>\n  <TEXT>Gro\xdf"
                      "e Seite</TEXT>\n  <CSS>%Root%\\main.css</CSS>\n"
                      "</SEITE>\n<TABELLE>\n  <SPALTENBREITE>25%</SPALTENBREITE>\n";
    for (int row = 0; row < kRows; ++row) {
        page += TableRow(row);
        // Rows 0, 1000, …, 10000 get the extra block: 11 in all.
        if (row % 1000 == 0) {
            page += "  <!-- ein Kommentar\n \xfc"
                    "ber Zeilen --> <TABELLENZEILE><LINKTEXT>x</LINKTEXT></TABELLENZEILE>\n"
                    "; eine Zeile f\xfcr Autoren\n";
        }
    }
    page += "</TABELLE>\n";
    for (int area = 0; area < kTextAreas; ++area) {
        page += TextArea(area);
        // Areas 0, 997, …, 10967 get conditional sections: 12 in all.
        if (area % 997 == 0) {
            page += QByteArray("<IF RECHT=\"A|B\"><ABSATZ><ABSTAND>3</ABSTAND></ABSATZ></IF>\n"
                               "<IFNOT RECHT=\"X\"><ANKER>a") +
                    QByteArray::number(area) + "</ANKER></IFNOT>\n";
        }
    }
    return page + "</XML>\n";
}

QByteArray StyleSheetPage(int bytes, bool withPercent) {
    const QByteArray sign = withPercent ? "%" : "p";
    QByteArray page = "<XML>\n<SEITE><TEXT>Stil</TEXT></SEITE>\n<![CDATA[\n<style>\n";
    const qsizetype start = page.size();
    // Stops once the rules after the header reach `bytes`, so the last rule may overrun it; rule
    // 10 gets class .c10 and color #a.
    for (int rule = 0; page.size() - start < bytes; ++rule) {
        page += QByteArray(".c") + QByteArray::number(rule) + " { width: 50" + sign +
                "; height: 20" + sign + "; margin: %Root%; color: #" +
                QByteArray::number(rule % 0xFFFFFF, 16) + "; }\n";
    }
    return page + "</style>\n]]>\n</XML>\n";
}

} // namespace morvek::bench
