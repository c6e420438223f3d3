/*
 * Builds the environment for the page tests: the constructor ties the variables, rights, program
 * table, page counter and temporary folder into one PageContext and gives the user ADMIN. Convert
 * writes a page and reads back the generated file, ReadGenerated decodes it, and Body cuts off the
 * frame lines.
 */
#include "page_test_bed.h"

#include "pagegen/page_converter.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace morvek::pagegen::test {

PageTestBed::PageTestBed()
    : context{variables,    rights, programTable, pageCounter, files.Path(QStringLiteral("tmp/")),
              std::nullopt, {}} {
    // The folder must exist, or the first generated file cannot be created.
    QDir().mkpath(context.tempFolder);
    startContext.userName = QStringLiteral("TESTER");
    startContext.serverName = QStringLiteral("C:");
    // The right is granted to "tester" while the user is "TESTER", and the tests expect it to be
    // held.
    rights.AddRight(QStringLiteral("ADMIN"), QStringLiteral("tester"));
    rights.AddRight(QStringLiteral("GAST"), QStringLiteral("nobody"));
}

QString PageTestBed::WritePage(const QString& name, const QByteArray& text) const {
    return files.Write(QStringLiteral("pages/") + name, text);
}

QString PageTestBed::Convert(const QByteArray& text) {
    const std::optional<QString> target =
        ConvertPage(context, WritePage(QStringLiteral("page.xml"), text));
    if (!target) {
        ADD_FAILURE() << "conversion failed";
        return {};
    }
    return ReadGenerated(*target);
}

QString PageTestBed::ReadGenerated(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no generated file " << path.toStdString();
        return {};
    }
    // The generated files carry no byte order mark, so the encoding is fixed here rather than
    // detected.
    QStringDecoder decoder(QStringConverter::Utf16LE);
    return decoder.decode(file.readAll());
}

void PageTestBed::ChooseLookColour(bool chosen) {
    context.pageColour = chosen ? std::optional(kLookColour) : std::nullopt;
}

QString Body(PageTestBed& bed, const QByteArray& page) {
    const QString html = bed.Convert(page);
    // The opening "<html>\r\n" is 8 characters and the closing "</body></html>\r\n" is 16, so both
    // are dropped.
    return html.mid(8, html.size() - 8 - 16);
}

} // namespace morvek::pagegen::test
