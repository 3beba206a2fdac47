/*
 * Rewrites a text in one pass over its characters: each is dropped, turned into a comma or a
 * blank, or copied, and what was written last decides whether another blank or comma may follow.
 */
#include "ui/qt/access/qtspeakable.h"

namespace ui {

namespace {

bool dropped(QChar c) {
    static const QString signs =
        QStringLiteral("()[]{}<>\"_`~|\\\u201E\u201C\u201D\u201A\u2018\u00AB\u00BB");
    return signs.contains(c);
}

bool pause(QChar c) {
    return c == u':' || c == u';' || c == u'\u2013' || c == u'\u2014';
}

} // namespace

QString speakable(const QString& text) {
    QString said;
    said.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (dropped(c))
            continue;
        if (pause(c)) {
            // Blanks before the sign go first, so that the comma joins the word: "a : b" gives "a,
            // b", the blank after the sign being skipped since one stands there already.
            while (said.endsWith(u' '))
                said.chop(1);
            if (!said.isEmpty() && !said.endsWith(u','))
                said += u',';
            said += u' ';
            continue;
        }
        if (c == u'-' && i > 0 && i + 1 < text.size() && text.at(i - 1).isLetter() &&
            text.at(i + 1).isLetter()) {
            said += u' ';
            continue;
        }
        if (c.isSpace()) {
            if (!said.isEmpty() && !said.endsWith(u' '))
                said += u' ';
            continue;
        }
        // No blank before a comma or a full stop.
        if ((c == u',' || c == u'.') && said.endsWith(u' '))
            said.chop(1);
        if (c == u',' && said.endsWith(u','))
            continue;
        said += c;
    }
    // A closing sign leaves a comma and a blank behind: "Name:" ends as "Name".
    while (said.endsWith(u' ') || said.endsWith(u','))
        said.chop(1);
    return said;
}

} // namespace ui
