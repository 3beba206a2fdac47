/*
 * Gives each heading block of a text widget's document an accessible object and registers it with
 * Qt, keeping only the ids. Changes of the text merely set a flag; the next query for the count, a
 * heading or an index finds it set, deletes the old objects and walks the document again. So a
 * heading's words, level and place are those of the last walk, while its visibility, description
 * and rectangle are worked out at each call.
 */
#include "ui/qt/access/qttextheadings.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

namespace ui {

namespace {

const char* const kLevelPattern = "zrHeadingLevelPattern";

class HeadingAccessible : public QAccessibleInterface {
public:
    HeadingAccessible(QAccessibleInterface* text, QTextEdit* edit, const QTextBlock& block,
                      int index)
        : text_(text), edit_(edit), position_(block.position()), words_(block.text().trimmed()),
          level_(block.blockFormat().headingLevel()), index_(index) {}

    // Its place among the headings.
    int index() const { return index_; }

    bool isValid() const override { return !edit_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return text_->window(); }
    QAccessibleInterface* parent() const override { return text_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Heading; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = edit_.isNull() || !edit_->isVisible();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return words_;
        if (kind == QAccessible::Description && edit_) {
            const QString pattern = edit_->property(kLevelPattern).toString();
            if (!pattern.isEmpty())
                return pattern.arg(level_);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The layout's box is in document coordinates: at 500 with the view scrolled by 450, it lies
    // 50 below the viewport's top before it is mapped to the screen.
    QRect rect() const override {
        if (!edit_)
            return {};
        const QTextBlock block = edit_->document()->findBlock(position_);
        const QRectF box = edit_->document()->documentLayout()->blockBoundingRect(block);
        const QPoint scrolled(edit_->horizontalScrollBar()->value(),
                              edit_->verticalScrollBar()->value());
        const QRect local = box.toAlignedRect().translated(-scrolled);
        return {edit_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }

private:
    // Not owned; it must outlive the heading, which calls it for its window.
    QAccessibleInterface* text_;
    QPointer<QTextEdit> edit_;
    int position_;
    QString words_;
    int level_;
    int index_;
};

} // namespace

void describeHeadingLevels(QWidget* text, const QString& pattern) {
    if (text)
        text->setProperty(kLevelPattern, pattern);
}

// Starts stale, so the first query does the first walk. `edit` must not be null here, as its
// document is connected at once.
TextHeadings::TextHeadings(QAccessibleInterface* text, QTextEdit* edit)
    : text_(text), edit_(edit), stale_(std::make_shared<bool>(true)) {
    // The text is set anew for each topic, and the document itself may be replaced.
    const std::weak_ptr<bool> stale = stale_;
    // The connections last as long as the widget, which may outlive this object; the weak pointer
    // then makes a late signal do nothing.
    const auto markStale = [stale] {
        if (const auto flag = stale.lock())
            *flag = true;
    };
    QObject::connect(edit, &QTextEdit::textChanged, edit, markStale);
    QObject::connect(edit->document(), &QTextDocument::contentsChanged, edit, markStale);
}

TextHeadings::~TextHeadings() {
    forget();
}

// Deletes the objects along with their ids, so a pointer got from `at` is good only until the next
// walk.
void TextHeadings::forget() const {
    for (const QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
}

void TextHeadings::refresh() const {
    if (!*stale_)
        return;
    *stale_ = false;
    forget();
    if (!edit_)
        return;
    // Plain blocks have level 0. The size before the append is the heading's own place in `ids_`.
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            ids_.push_back(QAccessible::registerAccessibleInterface(
                new HeadingAccessible(text_, edit_, block, static_cast<int>(ids_.size()))));
}

int TextHeadings::count() const {
    refresh();
    return static_cast<int>(ids_.size());
}

QAccessibleInterface* TextHeadings::at(int index) const {
    refresh();
    if (index < 0 || index >= static_cast<int>(ids_.size()))
        return nullptr;
    return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]);
}

int TextHeadings::indexOf(const QAccessibleInterface* child) const {
    refresh();
    // A reader asks this of every child it meets: found by the heading's own place.
    const auto* heading = dynamic_cast<const HeadingAccessible*>(child);
    // The place alone proves nothing, as a heading of another text may have the same one; the
    // object registered there must be this very child.
    if (!heading || heading->index() >= static_cast<int>(ids_.size()) ||
        QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(heading->index())]) != child)
        return -1;
    return heading->index();
}

} // namespace ui
