#pragma once

#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace ui {

// A text document of the help viewer: it loads no resource, of any scheme or kind. Qt's own
// document would read a file or decode a data: address itself when the loader gives nothing.
class HelpTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;
    QVariant loadResource(int type, const QUrl& name) override;

    // The manual's Markdown, with every image turned into its alt text before anything lays
    // the text out: the layout loads an image straight from its path, past loadResource.
    void setHelpMarkdown(const QString& markdown);
};

} // namespace ui
