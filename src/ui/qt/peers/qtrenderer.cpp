/*
 * Chooses the peer that shows each component and keeps the application's font and style at the
 * current view factor. createPeer makes windows, menus and lines itself and hands other kinds to
 * createControlPeer, which needs the container's peer to be there first, since the new widget is
 * parented to its surface. setViewFactor changes scale, style and font before it tells the windows
 * to follow, and the destructor puts style and font back.
 */
#include "ui/qt/peers/qtrenderer.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/contextmenu.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/qt/access/qtaccessible.h"
#include "ui/qt/peers/qtcheckboxpeer.h"
#include "ui/qt/peers/qtcommandbuttonpeer.h"
#include "ui/qt/peers/qtcontextmenupeer.h"
#include "ui/qt/peers/qtformpeer.h"
#include "ui/qt/peers/qtframepeer.h"
#include "ui/qt/peers/qtlabelpeer.h"
#include "ui/qt/peers/qtlinepeer.h"
#include "ui/qt/peers/qtmenuentrypeer.h"
#include "ui/qt/peers/qtoptionbuttonpeer.h"
#include "ui/qt/peers/qtpictureboxpeer.h"
#include "ui/qt/peers/qttablepeer.h"
#include "ui/qt/peers/qttextboxpeer.h"
#include "ui/qt/qtviewsizestyle.h"
#include "ui/table.h"
#include "ui/textbox.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// For a control whose container has no widget to hold it: shows nothing.
class InertPeer : public ComponentPeer {
public:
    void update(Property) override {}
};

} // namespace

// The font is taken before this renderer sets one, so later sizes are worked out from the normal
// font and repeated changes don't multiply.
QtRenderer::QtRenderer(TwipsScale scale) : scale_(scale), normalFont_(QApplication::font()) {
    installAccessibleInterfaces();
}

QtRenderer::~QtRenderer() {
    // At factor 1 there is nothing to undo: a return to 1 through setViewFactor has already
    // restored both.
    if (scale_.factor == 1)
        return;
    if (QtViewSizeStyle* style = programsStyle())
        style->setFactor(1);
    QApplication::setFont(normalFont_);
}

QFont QtRenderer::applicationFontAt(double factor) const {
    QFont font = normalFont_;
    if (factor == 1)
        return font;
    // A QFont has its size in points or in pixels, and the getter of the other unit returns -1. At
    // factor 1.5, 9 points become 13.5, while 11 pixels become 16.5 and round to 17; pixel sizes
    // are whole and must stay above 0.
    if (normalFont_.pointSizeF() > 0)
        font.setPointSizeF(normalFont_.pointSizeF() * factor);
    else if (normalFont_.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(normalFont_.pixelSize() * factor))));
    return font;
}

void QtRenderer::setViewFactor(double factor) {
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0) || factor == scale_.factor)
        return;
    scale_.factor = factor;
    if (QtViewSizeStyle* style = programsStyle())
        style->setFactor(factor);
    QApplication::setFont(applicationFontAt(factor));
    // Qt only posts the new font to the widgets; the menu bars must have it before the windows
    // are laid out anew, or their entries would not fit the bars' height.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    for (Form* form : Form::all())
        if (auto* window = dynamic_cast<QtFormPeer*>(form->peer()))
            window->followViewSize();
}

std::unique_ptr<ComponentPeer> QtRenderer::createPeer(Component& component) {
    switch (component.kind()) {
    case Kind::Form:
        return std::make_unique<QtFormPeer>(static_cast<Form&>(component), *this);
    case Kind::MenuEntry:
        return std::make_unique<QtMenuEntryPeer>(static_cast<MenuEntry&>(component));
    case Kind::ContextMenu:
        return std::make_unique<QtContextMenuPeer>(static_cast<ContextMenu&>(component));
    case Kind::Line:
        return std::make_unique<QtLinePeer>(static_cast<Line&>(component), scaleOf(component));
    default:
        return createControlPeer(component);
    }
}

// The component must be a control or a line, as the cast is unchecked. The result refers into the
// window's peer or this renderer, so whoever keeps the reference sees later changes of the factor
// and must not outlive its owner.
const TwipsScale& QtRenderer::scaleOf(const Component& component) const {
    // A window's own peer is made before those of its controls.
    const auto& control = static_cast<const Control&>(component);
    if (const auto* window = dynamic_cast<const QtFormPeer*>(control.form().peer()))
        return window->scale();
    return scale_;
}

std::unique_ptr<ComponentPeer> QtRenderer::createControlPeer(Component& component) {
    auto& control = static_cast<Control&>(component);
    QtContainerPeer* container = containerPeerOf(control.parent());
    // Without a surface the widget would have no parent, and Qt would treat it as a window of its
    // own.
    if (!container || !container->surface())
        return std::make_unique<InertPeer>();
    const TwipsScale& scale = scaleOf(component);

    std::unique_ptr<QtControlPeer> peer;
    switch (component.kind()) {
    case Kind::Label:
        peer = std::make_unique<QtLabelPeer>(static_cast<Label&>(control), *container, scale);
        break;
    case Kind::TextBox:
        peer = std::make_unique<QtTextBoxPeer>(static_cast<TextBox&>(control), *container, scale);
        break;
    case Kind::CommandButton:
        peer = std::make_unique<QtCommandButtonPeer>(static_cast<CommandButton&>(control),
                                                     *container, scale);
        break;
    case Kind::OptionButton:
        peer = std::make_unique<QtOptionButtonPeer>(static_cast<OptionButton&>(control), *container,
                                                    scale);
        break;
    case Kind::CheckBox:
        peer = std::make_unique<QtCheckBoxPeer>(static_cast<CheckBox&>(control), *container, scale);
        break;
    case Kind::Frame:
        peer = std::make_unique<QtFramePeer>(static_cast<Frame&>(control), *container, scale);
        break;
    case Kind::PictureBox:
        peer = std::make_unique<QtPictureBoxPeer>(static_cast<PictureBox&>(control), *container,
                                                  scale);
        break;
    case Kind::Table:
        peer = std::make_unique<QtTablePeer>(static_cast<Table&>(control), *container, scale);
        break;
    default:
        // Returns at once, because the steps below need a control peer with a widget.
        return std::make_unique<InertPeer>();
    }

    // The new widget came up in front of its siblings; the container decides where it goes.
    const Newcomer newcomer{&control, peer->widget()};
    // The component can't yet lead to this peer, which is handed over only on return; the newcomer
    // pairs the control with its widget so that stacking and focus order can include it.
    container->restack(control.parent(), newcomer);
    if (control.canTakeFocus())
        if (auto* form = dynamic_cast<QtFormPeer*>(control.form().peer()))
            form->applyFocusOrder(newcomer);
    return peer;
}

} // namespace ui
