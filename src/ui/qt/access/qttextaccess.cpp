/*
 * Gives labels, entry boxes and text browsers accessibility interfaces that answer a reader's
 * questions about their text: pieces, caret, selection and places on the screen. textInterfaceFor
 * picks the class by name; the object it makes then reads the widget afresh at each call and holds
 * no copy of the text. Pieces are cut by TextBoundaries, which gets the text and, for labels and
 * browsers, the offsets at which the shown lines begin. Offsets count in the text a class reports,
 * so its length and its pieces must come from the same string.
 */
#include "ui/qt/access/qttextaccess.h"

#include "ui/qt/access/qtspeakable.h"
#include "ui/qt/access/qttextboundaries.h"
#include "ui/qt/access/qttextheadings.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace ui {

namespace {

// The characters from start to end of a text, as a reader asks for them: an end of -1 is the
// text's end, and offsets beyond the text are its ends.
QString piece(const QString& all, int startOffset, int endOffset) {
    // The start is settled first, since it is the lower bound for the end. From "Hallo", 1 and -1
    // give "allo", 3 and 99 give "lo", and 4 and 2 give an empty piece, the end being raised to 4.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = endOffset < 0 ? static_cast<int>(all.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

// What a label with an Alt letter shows: "&Suchen:" as "Suchen:".
QString withoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after the sign is copied without being looked at, so a doubled sign leaves
        // one: "A && B" becomes "A & B". A sign at the very end has nothing to mark and stays.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown += text.at(i);
    }
    return shown;
}

// A text interface without selection or caret, as the labels have; the editable ones add them.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    // The interface demands these methods, but a label has no selection or caret to change, so the
    // requests are dropped.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    // One run without attributes: a reader that splits a line at attribute changes reads it
    // whole.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// How a label lays its text out: the lines QLabel draws, and where each character stands.
class LabelLayout {
public:
    // Lays the text out again on its own, from the label's font, alignment, wrapping and margins.
    // The label is held by reference, so a layout must not outlive it; the callers here use one
    // within a single expression.
    LabelLayout(const QLabel& label, const QString& text) : label_(label) {
        QString shown = text;
        // QTextLayout breaks a line at the line separator, not at a newline. One character
        // replaces one, so offsets into the layout are still offsets into the label's text.
        shown.replace(u'\n', QChar::LineSeparator);
        layout_.setText(shown);
        layout_.setFont(label.font());
        QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
        // Without word wrap, lines end only at the separators put in above, however narrow the
        // label is.
        option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout_.setTextOption(option);
        const int margin = label.margin();
        area_ = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        qreal height = 0;
        layout_.beginLayout();
        // Each line needs its width before its height is known, and the heights add up to the
        // place of the next: two lines of 16 stand at 0 and 16 and leave a height of 32.
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(area_.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout_.endLayout();
        // Lines are placed from 0 down, and top_ moves them as a block. With an area from 4 that
        // is 52 high and lines of 32 in all, centred text starts at 4 + 20 / 2 = 14 and text at
        // the bottom at 4 + 20 = 24; otherwise it stays at 4.
        top_ = area_.top();
        if (label.alignment() & Qt::AlignVCenter)
            top_ += (area_.height() - height) / 2;
        else if (label.alignment() & Qt::AlignBottom)
            top_ += area_.height() - height;
    }

    // The offset at which each drawn line begins, wrapped lines included: "ab" and "cd" with a
    // newline between them give 0 and 3.
    QList<int> lineStarts() const {
        QList<int> starts;
        for (int i = 0; i < layout_.lineCount(); ++i)
            starts.append(layout_.lineAt(i).textStart());
        return starts;
    }

    // In screen coordinates, as Qt's accessibility gives them.
    QRect characterRect(int offset) const {
        const int length = static_cast<int>(layout_.text().size());
        // An offset equal to the length is a place for a caret but not a character, so it has no
        // rectangle.
        if (offset < 0 || offset >= length)
            return {};
        const QTextLine line = layout_.lineForTextPosition(offset);
        if (!line.isValid())
            return {};
        const qreal left = line.cursorToX(offset);
        qreal right = line.cursorToX(offset + 1);
        // The place after a line's last character belongs to the next line or to none, so its x
        // gives no width. In a line that starts at 0 and has 6 characters, offset 5 takes the
        // character's own advance instead; so does a character whose right edge is not beyond its
        // left.
        if (right <= left || offset + 1 >= line.textStart() + line.textLength())
            right =
                left + QFontMetricsF(label_.font()).horizontalAdvance(layout_.text().at(offset));
        // Both parts of the origin come in here: area_ gives the left edge, top_ the vertical
        // shift. offsetAt must take off the same two.
        const QRectF local(area_.left() + left, top_ + line.y(), right - left, line.height());
        const QRect shown = local.toAlignedRect();
        return {label_.mapToGlobal(shown.topLeft()), shown.size()};
    }

    int offsetAt(const QPoint& global) const {
        const QPointF point = QPointF(label_.mapFromGlobal(global)) - QPointF(area_.left(), top_);
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            // The lower edge is left out, so a point where two lines meet belongs to the second.
            // Above the first line and below the last the answer is -1.
            if (point.y() >= line.y() && point.y() < line.y() + line.height())
                return line.xToCursor(point.x());
        }
        return -1;
    }

private:
    const QLabel& label_;
    QTextLayout layout_;
    QRect area_;
    qreal top_ = 0;
};

// A label offers its text, so that a change of it reaches a screen reader, and flat review
// finds every character at its place.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The cast to the text interface must come before the pointer turns into a void pointer: with
    // several base classes that part of the object may lie at another address than the object
    // itself.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // A name that Qt finds wins. Failing that, the label's own text serves, put into speakable
        // form: "Dauer (s):" is named "Dauer s". The value keeps its signs, since it has to agree
        // with the text that offsets count in.
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = speakable(shown());
        else if (kind == QAccessible::Value)
            text = shown();
        return text;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // What Qt reports stays in the list, and the buddy is added to it. The match is a set of
        // flags, so it is tested by bit and not for equality.
        auto found = QAccessibleWidget::relations(match);
        // The label of a box says which box it names.
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        return found;
    }

    QString text(int startOffset, int endOffset) const override {
        // Cut from shown() and not from the raw text: with a buddy the two differ by the mnemonic
        // sign, and each offset after it would be off by one.
        return piece(shown(), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return boundaries().at(offset, type, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return boundaries().before(offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return boundaries().after(offset, type, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override {
        // Laid out anew for each question, so the answer follows a change of text, font or size
        // without anything to invalidate.
        return LabelLayout(*label(), shown()).characterRect(offset);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return LabelLayout(*label(), shown()).offsetAt(point);
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString shown() const {
        // QLabel takes the sign for a mnemonic only where there is a buddy to jump to; without one
        // the sign is drawn and must stay in the text.
        return label()->buddy() ? withoutMnemonic(label()->text()) : label()->text();
    }
    TextBoundaries boundaries() const {
        // The line starts are offsets into this very string, so text and layout are made from one
        // copy of it.
        const QString all = shown();
        return TextBoundaries(all, LabelLayout(*label(), all).lineStarts());
    }
};

// An entry box: its text, caret and selection, and its characters where they stand.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        // Qt reports the objects connected to these signals as controlled by the box.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        // With any echo mode but the normal one the value is empty, and shown() follows the same
        // rule, so the text and its length do not give the entry away.
        if (kind == QAccessible::Value)
            return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
        QString text = QAccessibleWidget::text(kind);
        // The sign goes before the text is made speakable: "&Suchen:" becomes "Suchen:" and then
        // "Suchen".
        if (kind == QAccessible::Name)
            text = speakable(withoutMnemonic(text));
        return text;
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        // QLineEdit's read-only mode stops the user but not setText, so the check has to be made
        // here, as in replaceText.
        if (!edit()->isReadOnly())
            edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The box has at most one selection, number 0. For another number, or with nothing
        // selected, both ends stay at the 0 set above.
        if (index != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        startOffset = std::clamp(startOffset, 0, characterCount());
        endOffset = std::clamp(endOffset, 0, characterCount());
        // The ends are clamped one by one and may come in reverse order; the length is then
        // negative, which QLineEdit takes as a selection to the left. From 5 to 2 gives a length
        // of -3 and selects characters 2 to 4.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return piece(shown(), startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        // An offset of -2 stands for the caret. It is replaced before the lookup, because
        // TextBoundaries gets a text and an offset and has no caret to ask. The box has a single
        // line, so no line starts are passed.
        if (offset == -2)
            offset = cursorPosition();
        return TextBoundaries(shown()).at(offset, type, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (offset == -2)
            offset = cursorPosition();
        return TextBoundaries(shown()).before(offset, type, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (offset == -2)
            offset = cursorPosition();
        return TextBoundaries(shown()).after(offset, type, startOffset, endOffset);
    }
    // The caret's place is the one Qt tells an input method; the characters stand at their
    // advances from it.
    QRect characterRect(int offset) const override {
        const QString all = edit()->displayText();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretOffset = std::min(edit()->cursorPosition(), static_cast<int>(all.size()));
        // Measured as a distance from the caret, so that the box's margins and its scrolling are
        // already in the result. At 8 pixels a character, with the caret at offset 5 and x 40,
        // offset 2 lies at 40 + 16 - 40 = 16.
        const int left = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                         metrics.horizontalAdvance(all.left(caretOffset));
        const QRect local(left, caret.y(), metrics.horizontalAdvance(all.at(offset)),
                          caret.height());
        return {edit()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Tries the characters one after the other, each measured anew. A point beside the text,
        // or any point while shown() is empty, gives -1.
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    // QLineEdit scrolls to keep its caret in view, so the caret is moved to the start of the
    // piece.
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    // An insertion is a replacement of nothing: with equal ends no character is taken out.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        // In "abcdef", replacing 2 to 4 by "X" gives "abXef". An end before the start is raised to
        // the start, so a negative one does not mean the text's end as it does in piece(). The
        // whole text is set anew, which leaves the caret at its end and clears the undo history.
        QString all = edit()->text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        edit()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    QString shown() const {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }
};

// The help text: a read-only document with a caret, read line by line, by Say All, and link
// by link with Tab. Its pieces are looked up within the paragraph, so a long manual answers
// as fast as a short one.
class TextBrowserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextBrowserAccessible(QTextEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText), headings_(this, edit) {}

    // Its own parts first, then the headings of the text shown.
    int childCount() const override { return QAccessibleWidget::childCount() + headings_.count(); }
    QAccessibleInterface* child(int index) const override {
        // Headings are numbered after Qt's own children: with 2 of those, index 3 is heading 1.
        // indexOfChild adds the same count, and the two must stay each other's inverse.
        const int own = QAccessibleWidget::childCount();
        return index < own ? QAccessibleWidget::child(index) : headings_.at(index - own);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The headings are asked first; an interface that is not one of them is left to Qt's own
        // search.
        const int heading = headings_.indexOf(child);
        return heading >= 0 ? QAccessibleWidget::childCount() + heading
                            : QAccessibleWidget::indexOfChild(child);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return edit()->toPlainText();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (index != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        // textCursor() returns a copy, so a change to it takes effect only when it is set back,
        // here and in the methods below.
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = edit()->textCursor();
        // The first position drops the old selection and sets the anchor, the second moves the
        // caret alone. With the start behind the end, the caret so stands at the front of the
        // selection.
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(position));
        edit()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        // The same clamping as in piece(), but the text is fetched through a cursor, so a short
        // piece does not cost a copy of the whole document.
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = endOffset < 0 ? length : std::clamp(endOffset, startOffset, length);
        QTextCursor cursor(edit()->document());
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        // A cursor gives a paragraph's end as a paragraph separator; as a newline it agrees with
        // what inBlock adds. One character replaces one, so offsets hold.
        return cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    int characterCount() const override {
        // The document counts the separator that ends its last paragraph, which is no part of the
        // text: an empty document counts 1 and has 0 characters here.
        return std::max(0, edit()->document()->characterCount() - 1);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        // The whole text spans paragraphs, so it cannot come from a lookup within one. For the
        // same reason nothing stands before or after it.
        if (type == QAccessible::NoBoundary)
            return whole(startOffset, endOffset);
        const QTextBlock block = blockAt(offset);
        return inBlock(block, &TextBoundaries::at, offset, type, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        if (type == QAccessible::NoBoundary)
            return nothing(offset, startOffset, endOffset);
        offset = clamped(offset);
        QTextBlock block = blockAt(offset);
        QString found =
            inBlock(block, &TextBoundaries::before, offset, type, startOffset, endOffset);
        // At the start of a paragraph, the piece before is the last of the one before.
        if (found.isEmpty() && block.previous().isValid()) {
            block = block.previous();
            // The length of a block includes its paragraph break, so this is the offset of the
            // break: a paragraph "Hallo" at 0 has length 6 and is asked at 5. The piece there is
            // wanted itself, hence at and not before.
            found = inBlock(block, &TextBoundaries::at, block.position() + block.length() - 1, type,
                            startOffset, endOffset);
        }
        return found;
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        if (type == QAccessible::NoBoundary)
            return nothing(offset, startOffset, endOffset);
        offset = clamped(offset);
        int start = 0, end = 0;
        // The piece after is the one that starts where the present one ends. This passes from one
        // paragraph to the next by itself: if the piece at 5 ends at 6 and a paragraph begins at
        // 6, the second lookup falls into that one.
        textAtOffset(offset, type, &start, &end);
        // No piece here, or one that reaches the end of the text, leaves nothing to follow. The
        // first test also keeps the second lookup from finding the same piece again.
        if (end <= offset || end >= characterCount())
            return nothing(std::min(offset, characterCount()), startOffset, endOffset);
        return textAtOffset(end, type, startOffset, endOffset);
    }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(edit()->document());
        cursor.setPosition(offset);
        const QRect left = edit()->cursorRect(cursor);
        // The width is the way from this caret place to the next, which exists even for the last
        // character, as the text's end is a caret place too.
        cursor.setPosition(offset + 1);
        const QRect right = edit()->cursorRect(cursor);
        int width = right.x() - left.x();
        // Where the next place is on another line, as at a line's end, or not further right, the
        // distance says nothing and an average width stands in.
        if (right.y() != left.y() || width <= 0)
            width = QFontMetrics(edit()->font()).averageCharWidth();
        const QRect local(left.x(), left.y(), width, left.height());
        return {edit()->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->viewport()->mapFromGlobal(point);
        // cursorForPosition gives the nearest place for a point outside as well, so such a point
        // has to be turned away first.
        if (!edit()->viewport()->rect().contains(local))
            return -1;
        return edit()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(startIndex));
        cursor.setPosition(clamped(endIndex), QTextCursor::KeepAnchor);
        // The view follows the caret, so the range is made the selection, replacing the one there
        // was, and the caret at its end is brought into view.
        edit()->setTextCursor(cursor);
        edit()->ensureCursorVisible();
    }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    using Lookup = QString (TextBoundaries::*)(int, QAccessible::TextBoundaryType, int*,
                                               int*) const;

    QTextEdit* edit() const { return static_cast<QTextEdit*>(widget()); }
    TextHeadings headings_;
    // The text's length itself is allowed: it is the caret's place after the last character.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QTextBlock blockAt(int offset) const {
        QTextBlock block = edit()->document()->findBlock(clamped(offset));
        return block.isValid() ? block : edit()->document()->lastBlock();
    }
    QString whole(int* startOffset, int* endOffset) const {
        *startOffset = 0;
        *endOffset = characterCount();
        return text(0, -1);
    }
    static QString nothing(int offset, int* startOffset, int* endOffset) {
        *startOffset = *endOffset = offset;
        // An empty piece still sets both ends, since callers such as textAfterOffset read them.
        return {};
    }
    // The paragraph with its line break, and the lines it is shown in.
    QString inBlock(const QTextBlock& block, Lookup lookup, int offset,
                    QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) const {
        QString paragraph = block.text();
        // The last paragraph gets no newline, just as characterCount leaves its separator out.
        if (block.next().isValid())
            paragraph += u'\n';
        QList<int> lineStarts;
        // The layout's line starts count from the paragraph's beginning, as the lookup does.
        if (const QTextLayout* layout = block.layout())
            for (int i = 0; i < layout->lineCount(); ++i)
                lineStarts.append(layout->lineAt(i).textStart());
        const int base = block.position();
        const TextBoundaries pieces(paragraph, lineStarts);
        // The lookup works within the paragraph, and its ends are moved back into the document: in
        // a paragraph at 100, offset 107 is asked as 7, and a piece from 5 to 9 is reported as 105
        // to 109.
        const QString found = (pieces.*lookup)(offset - base, type, startOffset, endOffset);
        *startOffset += base;
        *endOffset += base;
        return found;
    }
};

} // namespace

// Makes a new interface at each call and keeps no hold of it; it is the caller's. Another class
// name, or an object that is not of the class named, gives null.
QAccessibleInterface* textInterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel")) {
        // A tool tip is a window of its own and keeps Qt's interface.
        auto* label = qobject_cast<QLabel*>(object);
        if (label && !label->isWindow())
            return new LabelAccessible(label);
    } else if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object))
            return new LineEditAccessible(edit);
    } else if (className == QLatin1String("QTextBrowser")) {
        if (auto* browser = qobject_cast<QTextBrowser*>(object))
            return new TextBrowserAccessible(browser);
    }
    return nullptr;
}

} // namespace ui
