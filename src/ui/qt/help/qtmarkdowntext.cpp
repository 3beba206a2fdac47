/*
 * Turns Markdown into plain text by letting md4c parse it and gathering what its callbacks report.
 * One Collector on the stack travels through the parse as the userdata pointer: block callbacks
 * separate blocks with line breaks, and the text callback appends the words. Markup such as
 * emphasis leaves no trace, as the span callback adds nothing.
 */
#include "ui/qt/help/qtmarkdowntext.h"

#include "ui/qt/help/qthelpdocument.h"

#include <QChar>
#include <md4c.h>
#include <utility>

namespace ui {

namespace {

struct Collector {
    QByteArray text;

    void endLine() {
        // Nested blocks open and close back to back, so this check keeps them from piling up blank
        // lines, or putting one at the start.
        if (!text.isEmpty() && !text.endsWith('\n'))
            text += '\n';
    }
};

// "&#228;", "&#xE4;" and the names a German text uses; another entity stays as written.
QByteArray decodedEntity(const MD_CHAR* chars, MD_SIZE size) {
    const QByteArray entity(chars, static_cast<qsizetype>(size));
    // Cuts off the "&" and the ";", so "&#228;" becomes "#228".
    const QByteArray name = entity.mid(1, entity.size() - 2);
    char32_t code = 0;
    bool isNumber = false;
    if (name.startsWith("#x") || name.startsWith("#X"))
        code = name.mid(2).toUInt(&isNumber, 16);
    else if (name.startsWith('#'))
        code = name.mid(1).toUInt(&isNumber, 10);
    // Digits that fail to parse or overflow leave isNumber false and fall through to be returned
    // as written; zero, surrogates and values above 0x10FFFF become U+FFFD.
    if (isNumber)
        return code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code)
                   ? QString::fromUcs4(&code, 1).toUtf8()
                   : QByteArray("\xEF\xBF\xBD");
    static const std::pair<const char*, const char*> kNames[] = {
        {"amp", "&"},         {"lt", "<"},          {"gt", ">"},          {"quot", "\""},
        {"apos", "'"},        {"nbsp", "\xC2\xA0"}, {"auml", "\xC3\xA4"}, {"ouml", "\xC3\xB6"},
        {"uuml", "\xC3\xBC"}, {"Auml", "\xC3\x84"}, {"Ouml", "\xC3\x96"}, {"Uuml", "\xC3\x9C"},
        {"szlig", "\xC3\x9F"}};
    for (const auto& [known, text] : kNames)
        if (name == known)
            return text;
    return entity;
}

int enterBlock(MD_BLOCKTYPE, void*, void* userdata) {
    static_cast<Collector*>(userdata)->endLine();
    return 0;
}

int leaveBlock(MD_BLOCKTYPE, void*, void* userdata) {
    static_cast<Collector*>(userdata)->endLine();
    return 0;
}

// md4c calls this without a null check, so it must be set; a nonzero result would abort the parse.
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
    // A paragraph wrapped in the source stays one line, so a phrase across the wrap is still
    // found.
    case MD_TEXT_SOFTBR:
        collector.text += ' ';
        break;
    case MD_TEXT_ENTITY:
        collector.text += decodedEntity(chars, size);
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
    // Drops the break that closing the last block left behind.
    if (collector.text.endsWith('\n'))
        collector.text.chop(1);
    return QString::fromUtf8(collector.text);
}

} // namespace ui
