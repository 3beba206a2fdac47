/*
 * Turns Markdown into the plain text a reader would see, by running md4c's callback parser over
 * the bytes. All callbacks that matter write into one Collector, which md4c passes back as
 * userdata. Block callbacks only set line ends, the span callback drops inline markup, and the
 * text callback appends the characters. Each callback returns 0, as any other value would make
 * md_parse stop early.
 */
#include "qtmarkdowntext.h"

#include "qthelpdocument.h"

#include <md4c.h>

namespace ui {

namespace {

struct Collector {
    QByteArray text;

    // Ends a line only where one is open, so blocks that close together leave one '\n' and the
    // text never starts with one.
    void endLine() {
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
};

// Needed besides leaveBlock: a list item "a" that holds a nested item "b" is still open when the
// inner list starts, and would otherwise give "ab".
int enterBlock(MD_BLOCKTYPE, void*, void* userdata) {
    static_cast<Collector*>(userdata)->endLine();
    return 0;
}

int leaveBlock(MD_BLOCKTYPE, void*, void* userdata) {
    static_cast<Collector*>(userdata)->endLine();
    return 0;
}

int span(MD_SPANTYPE, void*, void*) {
    return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* userdata) {
    Collector& collector = *static_cast<Collector*>(userdata);
    switch (type) {
    case MD_TEXT_NULLCHAR:
        collector.text += "\xEF\xBF\xBD";
        break;
    case MD_TEXT_BR:
        collector.text += '\n';
        break;
    case MD_TEXT_SOFTBR:
        collector.text += ' ';
        break;
    default:
        collector.text.append(chars, static_cast<qsizetype>(size));
        break;
    }
    return 0;
}

} // namespace

QString shownTextOf(const QByteArray& markdownUtf8) {
    Collector collector;
    collector.text.reserve(markdownUtf8.size());
    MD_PARSER parser{};
    parser.abi_version = 0;
    // The flags of Qt's importer are md4c's own, so the search sees what the viewer shows.
    parser.flags = static_cast<unsigned>(kHelpMarkdown.toInt());
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = span;
    parser.leave_span = span;
    parser.text = text;
    md_parse(markdownUtf8.constData(), static_cast<MD_SIZE>(markdownUtf8.size()), &parser,
             &collector);
    if (collector.text.endsWith('\n'))
        collector.text.chop(1);
    return QString::fromUtf8(collector.text);
}

} // namespace ui
