#include "ui/qt/peers/qtformpeer.h"

#include "ui/events.h"
#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/placement.h"
#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtmenubar.h"
#include "ui/qt/peers/qtrenderer.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"
#include "ui/qt/qtviewsizestyle.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <functional>

namespace ui {

namespace {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

    std::function<void()> onCloseBox;
    std::function<void()> onMoved;
    std::function<void()> onResized;
    // Esc that no widget of the window took.
    std::function<void()> onEscape;
    // Whether the window system has put the window somewhere yet.
    bool placedBySystem() const { return placedBySystem_; }
    // In full screen a plain dark ground keeps the eye on the content, on a projector too. Only
    // the window's own ground: its children keep their colours.
    void setPlainGround(bool plain) {
        plainGround_ = plain;
        update();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window's reaction decides what closing means; the window stays as it is.
        event->ignore();
        if (auto close = onCloseBox)
            close();
    }
    void paintEvent(QPaintEvent* event) override {
        if (!plainGround_) {
            QWidget::paintEvent(event);
            return;
        }
        QPainter(this).fillRect(rect(), Qt::black);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && onEscape) {
            onEscape();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (auto resized = onResized)
            resized();
    }
    void moveEvent(QMoveEvent* event) override {
        if (event->spontaneous())
            placedBySystem_ = true;
        QWidget::moveEvent(event);
        if (auto moved = onMoved)
            moved();
    }

private:
    bool placedBySystem_ = false;
    bool plainGround_ = false;
};

Qt::WindowFlags flagsOf(const Form& form) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (form.controlBox())
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minButton())
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton())
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QIcon iconOf(const Icon& icon) {
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() < static_cast<std::size_t>(icon.width) * icon.height)
        return {};
    QImage image(icon.width, icon.height, QImage::Format_RGB32);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const Color c = icon.pixels[static_cast<std::size_t>(y) * icon.width + x];
            image.setPixel(x, y, qRgb(redOf(c), greenOf(c), blueOf(c)));
        }
    return QIcon(QPixmap::fromImage(image));
}

// An entry asks for the bar while its own peer is still being made, so a window with a single
// menu would otherwise never show its bar.
bool hasMenuBar(const Form& form) {
    return std::any_of(form.menuBar().begin(), form.menuBar().end(),
                       [](const MenuEntry* entry) { return entry->visible(); });
}

} // namespace

QtFormPeer::QtFormPeer(Form& form, const QtRenderer& renderer)
    : form_(form), renderer_(renderer), scale_(renderer.scale()) {
    scale_.factor = form.viewPercent() / 100.0;
    auto* window = new FormWindow(flagsOf(form));
    window_ = window;
    setWindowViewFactor(*window, scale_.factor);
    window->setWindowTitle(toQString(form.caption()));
    window->onCloseBox = [&form] { deliverLearnerEvent([&form] { form.learnerClose(); }); };
    window->onMoved = [this] { followTheWindow(); };
    window->onResized = [this] {
        if (form_.fullScreen())
            layOut();
    };
    window->onEscape = [&form] { deliverLearnerEvent([&form] { form.learnerEscape(); }); };
    // F1 anywhere in the window, whichever control has the keyboard.
    auto* helpKey =
        new QShortcut(QKeySequence(Qt::Key_F1), window, nullptr, nullptr, Qt::WindowShortcut);
    QObject::connect(helpKey, &QShortcut::activated, window,
                     [&form] { deliverLearnerEvent([&form] { form.learnerHelpKey(); }); });
    menuBar_ = new QtMenuBar(window);
    // The bar belongs to the window, whatever the desktop does with menus.
    menuBar_->setNativeMenuBar(false);
    menuBar_->hide();
    client_ = new Surface(window, form, scale_);
    showIcon();
    layOut();
    if (form.visible())
        update(Property::Visible);
}

QtFormPeer::~QtFormPeer() {
    if (client_)
        client_->forgetContent();
    if (!window_)
        return;
    static_cast<FormWindow*>(window_.data())->onCloseBox = nullptr;
    static_cast<FormWindow*>(window_.data())->onMoved = nullptr;
    static_cast<FormWindow*>(window_.data())->onResized = nullptr;
    static_cast<FormWindow*>(window_.data())->onEscape = nullptr;
    window_->hide();
    window_->deleteLater();
}

Surface* QtFormPeer::surface() const {
    return client_;
}

QWidget* QtFormPeer::window() const {
    return window_;
}

void QtFormPeer::update(Property property) {
    if (!window_)
        return;
    switch (property) {
    case Property::Caption:
        window_->setWindowTitle(toQString(form_.caption()));
        break;
    case Property::Left:
    case Property::Top:
        place();
        break;
    case Property::Width:
    case Property::Height:
        layOut();
        // A window that belongs beside another and takes a new size while shown takes its
        // place beside it anew, so that it neither covers it nor leaves the screen; one the
        // learner has moved since stays where the learner put it, on the screen.
        if (window_->isVisible() && form_.placedBeside() && !form_.fullScreen() &&
            !form_.leftSetByCode() && !form_.topSetByCode()) {
            if (window_->pos() == placedBesideAt_)
                placeBeside();
            else
                keepOnScreen();
        }
        break;
    case Property::Icon:
        showIcon();
        break;
    case Property::Visible:
        if (form_.visible()) {
            // A window that belongs beside another comes up beside it at each showing.
            if (shownOnce_ && !form_.placedBeside()) {
                returnToThePlace();
            } else {
                place();
                shownOnce_ = true;
            }
            if (form_.fullScreen())
                showFullScreen();
            else
                window_->show();
            if (keepOnScreenWhenShown_) {
                keepOnScreenWhenShown_ = false;
                keepOnScreen();
            }
            // A window shown takes the keyboard, as on the classic desktop: also where no
            // window manager hands it over, and when it comes back from the other window.
            window_->activateWindow();
        } else {
            followTheWindow();
            window_->hide();
        }
        break;
    case Property::FocusOrder:
        applyFocusOrder();
        break;
    case Property::ViewSize:
        followViewSize();
        break;
    case Property::FullScreen:
        if (!form_.visible())
            break;
        if (form_.fullScreen())
            showFullScreen();
        else
            showNormal();
        break;
    case Property::Focus:
        showFocus();
        break;
    case Property::ZOrder:
        if (form_.visible()) {
            window_->raise();
            window_->activateWindow();
        }
        break;
    default:
        break;
    }
}

void QtFormPeer::menuBarChanged() {
    layOut();
}

void QtFormPeer::followViewSize() {
    if (!window_)
        return;
    scale_.factor = form_.viewPercent() / 100.0;
    setWindowViewFactor(*window_, scale_.factor);
    layOut();
    showChildrenAtViewSize(form_);
    if (form_.fullScreen())
        return;
    if (window_->isVisible())
        keepOnScreen();
    else
        keepOnScreenWhenShown_ = true;
}

void QtFormPeer::keepOnScreen() {
    QScreen* screen = window_->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    // Off any edge, also the left or the top where the learner pushed it; one larger than
    // the screen keeps its left and top edges, with the title bar, on the screen.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y())
        window_->move(x, y);
}

void QtFormPeer::layOut() {
    if (!window_ || !menuBar_ || !client_)
        return;
    const int width = std::max(0, scale_.toPixelsX(form_.clientWidth()));
    const int height = std::max(0, scale_.toPixelsY(form_.clientHeight()));
    // The bar of a window with a size of its own grows with the window, not the application.
    menuBar_->setFont(renderer_.applicationFontAt(scale_.factor));
    const int menuHeight = hasMenuBar(form_) ? menuBar_->sizeHint().height() : 0;
    QPoint at;
    if (form_.fullScreen()) {
        // Until the window system has given the window the screen, the screen says its size.
        QSize area = window_->size();
        if (const QScreen* screen = window_->screen(); screen && !window_->isFullScreen())
            area = screen->geometry().size();
        at = QPoint(std::max(0, (area.width() - width) / 2),
                    std::max(0, (area.height() - menuHeight - height) / 2));
    } else {
        window_->setFixedSize(width, menuHeight + height);
    }
    if (menuHeight > 0) {
        menuBar_->setGeometry(at.x(), at.y(), width, menuHeight);
        menuBar_->show();
    } else {
        menuBar_->hide();
    }
    client_->setGeometry(at.x(), at.y() + menuHeight, width, height);
}

void QtFormPeer::showFullScreen() {
    if (window_->isVisible() && !window_->isFullScreen())
        frameOffset_ = window_->geometry().topLeft() - window_->frameGeometry().topLeft();
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    static_cast<FormWindow*>(window_.data())->setPlainGround(true);
    window_->showFullScreen();
    // Where no window manager gives it the screen, it takes the screen itself, in front of
    // the program's other windows, the protocol among them: the class sees this one alone.
    if (const QScreen* screen = window_->screen())
        window_->setGeometry(screen->geometry());
    window_->raise();
    window_->activateWindow();
    layOut();
    window_->activateWindow();
}

void QtFormPeer::showNormal() {
    static_cast<FormWindow*>(window_.data())->setPlainGround(false);
    window_->showNormal();
    layOut();
    // The window system gives the frame back in its own time: the client area goes where it
    // stood inside the frame before.
    const QPoint place(scale_.toScreenPixelsX(form_.left()), scale_.toScreenPixelsY(form_.top()));
    frameAwaited_ = !frameOffset_.isNull();
    window_->setGeometry(QRect(place + frameOffset_, window_->size()));
    window_->activateWindow();
}

void QtFormPeer::place() {
    if (!form_.leftSetByCode() && !form_.topSetByCode()) {
        placeBeside();
        return;
    }
    // An edge the code never set stays where the window system put it; before it has put the
    // window anywhere, the window comes up in the middle of the screen along that edge.
    auto* window = static_cast<FormWindow*>(window_.data());
    const QRect frame = window->frameGeometry();
    QRect screen(0, 0, frame.width(), frame.height());
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();
    const bool known = window->placedBySystem() || followedTheWindow_;
    const int x = form_.leftSetByCode() ? scale_.toScreenPixelsX(form_.left())
                  : known               ? frame.x()
                                        : screen.x() + (screen.width() - frame.width()) / 2;
    const int y = form_.topSetByCode() ? scale_.toScreenPixelsY(form_.top())
                  : known              ? frame.y()
                                       : screen.y() + (screen.height() - frame.height()) / 2;
    window->move(x, y);
}

void QtFormPeer::placeBeside() {
    const Form* other = form_.placedBeside();
    const auto* peer = other ? dynamic_cast<const QtFormPeer*>(other->peer()) : nullptr;
    const QWidget* neighbour = peer ? peer->window() : nullptr;
    if (!neighbour || !neighbour->isVisible())
        return;
    const QRect theirs = neighbour->frameGeometry();
    // The window system frames this window as it frames the neighbour.
    const QSize mine = window_->size() + (theirs.size() - neighbour->size());
    QRect screen(theirs.topLeft(), theirs.size() + mine);
    if (QScreen* shown = neighbour->screen())
        screen = shown->availableGeometry();
    const ScreenRect at = ui::placeBeside({screen.x(), screen.y(), screen.width(), screen.height()},
                                          {theirs.x(), theirs.y(), theirs.width(), theirs.height()},
                                          mine.width(), mine.height(), kBesideGap);
    window_->move(at.left, at.top);
    placedBesideAt_ = window_->pos();
}

void QtFormPeer::returnToThePlace() {
    window_->move(scale_.toScreenPixelsX(form_.left()), scale_.toScreenPixelsY(form_.top()));
}

void QtFormPeer::followTheWindow() {
    // In full screen the window stands where the screen is, not where it returns to.
    if (!window_ || !shownOnce_ || form_.fullScreen())
        return;
    // Until the frame is back, the window's place says where its client area is.
    if (frameAwaited_) {
        if (window_->geometry().topLeft() - window_->frameGeometry().topLeft() != frameOffset_)
            return;
        frameAwaited_ = false;
    }
    // An edge that stands where the model says keeps the model's exact twips.
    const QPoint at = window_->pos();
    const float left = at.x() == scale_.toScreenPixelsX(form_.left())
                           ? form_.left()
                           : static_cast<float>(at.x()) * scale_.x;
    const float top = at.y() == scale_.toScreenPixelsY(form_.top())
                          ? form_.top()
                          : static_cast<float>(at.y()) * scale_.y;
    if (left != form_.left() || top != form_.top())
        followedTheWindow_ = true;
    form_.followMove(left, top);
}

void QtFormPeer::showIcon() {
    window_->setWindowIcon(iconOf(form_.icon()));
}

void QtFormPeer::applyFocusOrder() {
    applyFocusOrder({});
}

void QtFormPeer::applyFocusOrder(const Newcomer& newcomer) {
    QWidget* previous = nullptr;
    for (const Control* control : form_.focusOrder()) {
        QWidget* widget = widgetOf(*control, newcomer);
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void QtFormPeer::showFocus() {
    const Control* active = form_.activeControl();
    QWidget* widget = active ? widgetOf(*active) : nullptr;
    if (widget && !widget->hasFocus())
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
