#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <memory>
#include <vector>

class QWidget;

namespace ui {

// How the text's headings describe their level to a screen reader: "%1" stands for the level,
// 1 for a topic's own heading. Set by whoever shows the text; without it a heading says its
// words alone.
void describeHeadingLevels(QWidget* text, const QString& pattern);

// The headings of a document shown in a text widget, each an accessible object of its own with
// the role of a heading, its words as name and its level: a screen reader lists them and goes
// from one to the next. They are looked for once after each change of the text.
class TextHeadings {
public:
    TextHeadings(QAccessibleInterface* text, QTextEdit* edit);
    TextHeadings(const TextHeadings&) = delete;
    TextHeadings& operator=(const TextHeadings&) = delete;
    ~TextHeadings();

    int count() const;
    QAccessibleInterface* at(int index) const;
    // -1 for an object that is not one of them.
    int indexOf(const QAccessibleInterface* child) const;

private:
    void refresh() const;
    void forget() const;

    QAccessibleInterface* text_;
    QPointer<QTextEdit> edit_;
    std::shared_ptr<bool> stale_;
    mutable std::vector<QAccessible::Id> ids_;
};

} // namespace ui
