#include "xml/tag_reader.h"

#include "base/trim.h"
#include "platform/file_access.h"
#include "platform/portal_path.h"
#include "xml/line_filter.h"
#include "xml/line_source.h"
#include "xml/reader_messages.h"
#include "xml/tag_attributes.h"

#include <limits>
#include <optional>
#include <utility>

namespace morvek::xml {
namespace {

constexpr QStringView kCdataStart = u"<![CDATA[";
constexpr QStringView kCdataEnd = u"]]>";
constexpr QStringView kXmlDeclaration = u"<?xml";

// A tag cut out of a line: its trimmed text (without the "/" of a closing tag), a view into
// the line it stands on. A CDATA block carries its text and the place of its start line.
struct FoundTag {
    QStringView text;
    bool closing = false;
    QString cdataText;
    std::optional<LinePlace> cdataPlace;
};

enum class Outcome { Found, End, Failed };

// One read of one file, one pass over each line: `rest` is the unread part of the current
// line's content and only ever moves forward.
class TagReader final {
public:
    TagReader(QIODevice& source, CTagReadState& readState, TagTable tagTable, CTagDataArray& output)
        : lines(source), state(readState), table(tagTable), records(output) {}

    bool Read() {
        for (;;) {
            FoundTag tag;
            const Outcome outcome = FindTag(tag);
            if (outcome != Outcome::Found) {
                return outcome == Outcome::End;
            }
            CTagData& record = records.Append(TAG_UNKNOWN, false);
            record.lineNumber = tag.cdataPlace ? tag.cdataPlace->lineNumber : state.lineNumber;
            if (!Identify(tag, record)) {
                return false;
            }
            if (!record.isOpen) {
                continue;
            }
            if (record.tagId == TAG_CDATA) {
                records.SetValue(record, tag.cdataText);
                continue;
            }
            if (!ReadValue(record)) {
                // A value that the file's end cuts off counts as none.
                return true;
            }
        }
    }

private:
    LinePlace Here() const { return {state.fileName, state.lineNumber, state.line}; }

    // `rest` views the line it replaces, so it is emptied first.
    bool NextLine() {
        rest = {};
        QByteArrayView bytes;
        if (!lines.Next(bytes)) {
            state.atEnd = true;
            return false;
        }
        DecodeLine(bytes);
        // Past the largest count, messages keep naming the last countable line.
        if (state.lineNumber < std::numeric_limits<int>::max()) {
            ++state.lineNumber;
        }
        return true;
    }

    // Decodes ISO 8859-1 into the line's own characters, which keep their room from line to
    // line.
    void DecodeLine(QByteArrayView bytes) {
        state.line.resize(bytes.size());
        char16_t* characters = reinterpret_cast<char16_t*>(state.line.data());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            characters[i] = static_cast<unsigned char>(bytes[i]);
        }
    }

    // Makes the current line's content the text that tags and values are read from; it stays
    // empty for a line to skip (comment, blank or a ";" line of the portal's own).
    void TakeContentOfLine() {
        rest = base::TrimmedView(RemoveComments(state.line, state.inComment, withoutComments));
        if (rest.startsWith(u';')) {
            rest = {};
        }
    }

    Outcome FindTag(FoundTag& tag) {
        if (IsMarkerLine(rest, kCdataStart)) {
            return ReadCdata(tag);
        }
        if (const qsizetype open = FindTagStart(rest, 0); open >= 0) {
            return CutTag(open, tag);
        }
        while (NextLine()) {
            // Inside a comment a block start is comment like the rest of the block.
            if (!state.inComment && IsMarkerLine(state.line, kCdataStart)) {
                return ReadCdata(tag);
            }
            if (FindMarker(state.line, kXmlDeclaration) >= 0) {
                // Skipped, but a comment may open or close on it.
                RemoveComments(state.line, state.inComment, withoutComments);
                continue;
            }
            TakeContentOfLine();
            if (const qsizetype open = FindTagStart(rest, 0); open >= 0) {
                return CutTag(open, tag);
            }
        }
        return Outcome::End;
    }

    // The tag is what lies between the "<" at `open` and the first ">" of `rest`.
    Outcome CutTag(qsizetype open, FoundTag& tag) {
        const qsizetype close = FindTagEnd(rest, 0);
        if (close < 0) {
            ShowMissingTagEnd(Here());
            return Outcome::Failed;
        }
        // A ">" in front of the "<" leaves an empty tag.
        const QStringView text = base::TrimmedView(
            close > open ? rest.sliced(open + 1, close - open - 1) : QStringView());
        tag.closing = text.startsWith(u'/');
        tag.text = tag.closing ? text.sliced(1) : text;
        rest = rest.sliced(close + 1);
        return Outcome::Found;
    }

    Outcome ReadCdata(FoundTag& tag) {
        tag.text = kCdataStart;
        tag.cdataPlace = Here();
        while (NextLine()) {
            if (IsMarkerLine(state.line, kCdataEnd)) {
                return Outcome::Found;
            }
            tag.cdataText += state.line;
            tag.cdataText += u"\r\n";
        }
        ShowCdataEndMissing(state.fileName);
        return Outcome::Failed;
    }

    bool Identify(const FoundTag& tag, CTagData& record) {
        QStringView name = tag.text;
        if (!tag.closing && !ParseOpeningTag(tag.text, name, record.attributes)) {
            ShowAttributeError(PlaceOf(tag));
        }
        record.tagId = LookUpTag(table, name);
        record.isOpen = !tag.closing;
        if (record.tagId == TAG_UNKNOWN) {
            ShowTagNotAllowed(PlaceOf(tag), tag.closing, name.toString());
            return false;
        }
        return true;
    }

    LinePlace PlaceOf(const FoundTag& tag) const { return tag.cdataPlace.value_or(Here()); }

    // The text after an opening tag up to the next "<", over as many lines as it takes; lines
    // after the first are joined with one blank each. False when the file ends first.
    bool ReadValue(CTagData& record) {
        // Most values stand on the tag's line and go to the record straight from it.
        if (const std::optional<QStringView> text = TakeTextUpToTag()) {
            records.SetValue(record, *text);
            return true;
        }
        joinedValue.resize(0);
        joinedValue += rest;
        while (NextLine()) {
            TakeContentOfLine();
            if (rest.isEmpty()) {
                continue;
            }
            if (const std::optional<QStringView> text = TakeTextUpToTag()) {
                joinedValue += *text;
                records.SetValue(record, joinedValue);
                return true;
            }
            joinedValue += rest;
            joinedValue += u' ';
        }
        return false;
    }

    // The text of `rest` before its first "<", which `rest` then begins with; nothing, and
    // `rest` as it was, when there is no "<".
    std::optional<QStringView> TakeTextUpToTag() {
        const qsizetype open = FindTagStart(rest, 0);
        if (open < 0) {
            return std::nullopt;
        }
        const QStringView text = rest.left(open);
        rest = rest.sliced(open);
        return text;
    }

    LineSource lines;
    CTagReadState& state;
    TagTable table;
    CTagDataArray& records;
    QString withoutComments; // the current line without its comments, where it had any
    QString joinedValue;     // a value over several lines
    QStringView rest;
};

} // namespace

bool ReadTagDevice(QIODevice& device, CTagReadState& state, TagTable tagTable,
                   CTagDataArray& records) {
    state.lineNumber = 0;
    state.atEnd = false;
    state.line.clear();
    state.inComment = false;
    return TagReader(device, state, tagTable, records).Read();
}

bool ReadTagFile(const QString& fileName, CTagReadState& state, TagTable tagTable,
                 CTagDataArray& records, bool reportOpenError) {
    return ReadTagFile(platform::MapPortalFile(fileName), state, tagTable, records,
                       reportOpenError);
}

bool ReadTagFile(const platform::PortalFile& portalFile, CTagReadState& state, TagTable tagTable,
                 CTagDataArray& records, bool reportOpenError) {
    state.fileName = portalFile.path;
    state.folder = portalFile.folder;
    QFile file;
    if (const int error = platform::OpenPortalFile(portalFile, QIODevice::ReadOnly, file);
        error != 0) {
        if (reportOpenError) {
            platform::ReportFileError(error, portalFile.path);
        }
        return false;
    }
    return ReadTagDevice(file, state, tagTable, records);
}

} // namespace morvek::xml
