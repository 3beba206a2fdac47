/*
 * Shows a label as a plain-text QLabel that draws its own border. The constructor sends the whole
 * model state to the widget once; after that updateContent passes on just the part that belongs to
 * the changed property. Font and border width also depend on the window's scale, so showViewSize
 * sets these two again when the size changes.
 */
#include "ui/qt/peers/qtlabelpeer.h"

#include "ui/label.h"
#include "ui/qt/access/qtaccessible.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qttext.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

namespace {

// A label with the classic single-line border: one pixel in the text colour of the desktop,
// whatever the label's own text colour.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

    // `width` is the border's at the size the windows are shown at.
    void setBorder(bool shown, int width) {
        const int thickness = shown ? width : 0;
        // An unchanged thickness ends here, without a new layout or repaint.
        if (thickness == border_)
            return;
        border_ = thickness;
        // The margins keep the text clear of the border, which is painted inside the widget's own
        // area.
        setContentsMargins(border_, border_, border_, border_);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (border_ <= 0)
            return;
        QPainter painter(this);
        painter.setPen(toQColor(SystemColor::WindowText));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the extra -1. For a label 100 wide and a border of 2, the rings run from
        // column 0 to 99 and from 1 to 98.
        for (int inset = 0; inset < border_; ++inset)
            painter.drawRect(rect().adjusted(inset, inset, -1 - inset, -1 - inset));
    }

private:
    // In pixels; 0 without a border.
    int border_ = 0;
};

LabelWidget* makeWidget(QtContainerPeer& container) {
    auto* widget = new LabelWidget(container.surface());
    // Markup in a caption, such as <b>, appears as typed; by default QLabel guesses whether a text
    // is rich text.
    widget->setTextFormat(Qt::PlainText);
    widget->setWordWrap(true);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setTextInteractionFlags(Qt::NoTextInteraction);
    widget->setIndent(0);
    return widget;
}

LabelWidget& widgetOf(QWidget* widget) {
    // Valid just for widgets from makeWidget, which the constructor hands to the base class.
    return static_cast<LabelWidget&>(*widget);
}

} // namespace

QtLabelPeer::QtLabelPeer(Label& label, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(label, scale, makeWidget(container)), label_(label) {
    showCaption();
    showColours();
    showBorder();
    showAlignment();
    widget()->setFont(shownFont(label.font()));
}

void QtLabelPeer::updateContent(Property property) {
    switch (property) {
    case Property::Caption:
        showCaption();
        break;
    case Property::BackColor:
    case Property::ForeColor:
    case Property::BackStyle:
        showColours();
        break;
    case Property::BorderStyle:
        showBorder();
        break;
    case Property::Alignment:
        showAlignment();
        break;
    case Property::Font:
        widget()->setFont(shownFont(label_.font()));
        break;
    default:
        break;
    }
}

void QtLabelPeer::showCaption() {
    const QString text = withLineBreaks(label_.caption());
    auto& widget = widgetOf(this->widget());
    // The same text again stops here, so a screen reader is not told of a change that did not
    // happen.
    if (widget.text() == text)
        return;
    const QString before = widget.text();
    widget.setText(text);
    // The explanation and the swap state change as the sort runs: a screen reader hears them.
    reportTextChange(&widget, before, text);
}

void QtLabelPeer::showColours() {
    QWidget* widget = this->widget();
    // Starts from the widget's present palette so that the roles not set here keep their colours.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, toQColor(label_.backColor()));
    colours.setColor(QPalette::WindowText, toQColor(label_.foreColor()));
    widget->setPalette(colours);
    // A transparent label lets its container show through around the letters.
    widget->setAutoFillBackground(label_.backStyle() == BackStyle::Opaque);
}

void QtLabelPeer::showBorder() {
    widgetOf(widget()).setBorder(label_.borderStyle() == BorderStyle::FixedSingle,
                                 scale().widthInPixels(1));
}

void QtLabelPeer::showViewSize() {
    // Caption, colours and alignment do not depend on the scale and stay as they are.
    widget()->setFont(shownFont(label_.font()));
    showBorder();
}

void QtLabelPeer::showAlignment() {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (label_.alignment() == Alignment::Right)
        horizontal = Qt::AlignRight;
    else if (label_.alignment() == Alignment::Center)
        horizontal = Qt::AlignHCenter;
    widgetOf(widget()).setAlignment(Qt::AlignTop | horizontal);
}

} // namespace ui
