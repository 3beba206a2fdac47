#include "ui/qt/help/qthelptextdocument.h"

#include "ui/qt/help/qthelpdocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <vector>

namespace ui {

QVariant HelpTextDocument::loadResource(int, const QUrl&) {
    return {};
}

void HelpTextDocument::setHelpMarkdown(const QString& markdown) {
    setUndoRedoEnabled(false);
    // One edit for all: outside of one, Qt lays the paragraph out anew at every piece the
    // importer adds to it, and finds every frame anew at each cell of a table.
    QTextCursor edit(this);
    edit.beginEditBlock();
    setMarkdown(markdown, kHelpMarkdown);
    struct Image {
        int position;
        int length;
        QString alt;
        QTextCharFormat format;
    };
    std::vector<Image> images;
    for (QTextBlock block = begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                continue;
            const QString alt = format.stringProperty(QTextFormat::ImageAltText);
            format.clearProperty(QTextFormat::ObjectType);
            format.clearProperty(QTextFormat::ImageName);
            format.clearProperty(QTextFormat::ImageAltText);
            format.clearProperty(QTextFormat::ImageTitle);
            format.clearProperty(QTextFormat::ImageWidth);
            format.clearProperty(QTextFormat::ImageHeight);
            format.clearProperty(QTextFormat::ImageQuality);
            images.push_back({fragment.position(), fragment.length(), alt, format});
        }
    // From the end, so the positions before stay as they are.
    QTextCursor cursor(this);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        cursor.insertText(it->alt, it->format);
    }
    edit.endEditBlock();
}

} // namespace ui
