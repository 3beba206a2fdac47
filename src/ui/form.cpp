/*
 * Carries a window from construction through loading, showing, focus and hiding, and turns the
 * learner's keys into moves of the focus. Each window enters a shared registry when made and
 * leaves it when destroyed. The setters store a value and then report it through changed. load
 * makes the peers before it runs the load reaction, and show loads the window before making it
 * visible. First showing, Tab and the arrow keys all move the focus through learnerFocus, which
 * refuses a control that cannot take it.
 */
#include "form.h"

#include "contextmenu.h"
#include "menuentry.h"
#include "optionbutton.h"
#include "platform.h"
#include "renderer.h"

#include <algorithm>
#include <cstddef>

namespace ui {

namespace {
// Built on first use, so a window constructed during the static initialisation of another source
// file still finds the list ready.
std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}
} // namespace

const std::vector<Form*>& Form::all() {
    return registry();
}

// Ending the program hides every window. The platform below knows no windows, so the first
// window made asks it to, once for all of them.
Form::Form(std::string name) : Component(std::move(name)) {
    // A static local is initialised once, so only the first window made registers the handler. The
    // handler walks the registry when it runs, so windows made later are hidden too and destroyed
    // ones are no longer met.
    static const bool hiddenOnEnding = [] {
        Platform::whenEnding([] {
            for (Form* form : registry())
                form->hide();
        });
        return true;
    }();
    (void)hiddenOnEnding;
    registry().push_back(this);
}

Form::~Form() {
    auto& forms = registry();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void Form::setCaption(std::string caption) {
    caption_ = std::move(caption);
    changed(Property::Caption);
}

void Form::setLeft(float left) {
    left_ = left;
    // Set even when the value is the old one, 0 for instance: from here on the place counts as
    // chosen by code. followMove leaves this flag alone.
    leftSetByCode_ = true;
    changed(Property::Left);
}

void Form::setTop(float top) {
    top_ = top;
    topSetByCode_ = true;
    changed(Property::Top);
}

float Form::borderTwipsX() const {
    // Both sides together: at 15 twips per pixel this is 2 * 3 * 15 = 90, so a client area of 3000
    // twips gives a width of 3090.
    return 2 * kBorderPixels * platform().twipsPerPixelX();
}

float Form::width() const {
    return clientWidth_ + borderTwipsX();
}

void Form::setWidth(float width) {
    // Only the client width is kept. With a border of 90 twips in all, 3090 stores 3000, while 50
    // stores 0 and width() then answers 90, not 50.
    clientWidth_ = std::max(0.0f, width - borderTwipsX());
    changed(Property::Width);
}

float Form::height() const {
    return clientHeight_ + 2 * kBorderPixels * platform().twipsPerPixelY();
}

void Form::setClientSize(float width, float height) {
    // Both measures are stored before either is reported, so whoever reacts to the first report
    // already reads the final size.
    clientWidth_ = width;
    clientHeight_ = height;
    changed(Property::Width);
    changed(Property::Height);
}

void Form::setIcon(Icon icon) {
    icon_ = std::move(icon);
    changed(Property::Icon);
}

int Form::viewPercent() const {
    return ownViewPercent_ > 0 ? ownViewPercent_ : platform().viewPercent();
}

void Form::setViewPercent(int percent) {
    // A negative size becomes 0, which puts the window back on the platform's size. Clamping
    // before the comparison means that -5 on a window without its own size changes nothing.
    percent = std::max(0, percent);
    if (percent == ownViewPercent_)
        return;
    ownViewPercent_ = percent;
    changed(Property::ViewSize);
}

void Form::setFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_)
        return;
    fullScreen_ = fullScreen;
    changed(Property::FullScreen);
}

void Form::showFullScreen(bool fullScreen, const WindowMeasure& content, int percentAfter) {
    // When the window already is in the state asked for, its size stays as well and percentAfter
    // is ignored.
    if (fullScreen == fullScreen_)
        return;
    if (fullScreen) {
        setFullScreen(true);
        setViewPercent(platform().fullScreenPercent(content));
    } else {
        setViewPercent(percentAfter);
        setFullScreen(false);
    }
}

void Form::learnerEscape() {
    if (visible_ && fullScreen_)
        run(fullScreenEscape_);
}

void Form::load() {
    if (loaded_)
        return;
    // Set before anything else: realize does nothing for an unloaded window, and a load reaction
    // that calls load or show must not start the loading again.
    loaded_ = true;
    // Without a renderer no peers are made, but the load reaction below still runs.
    if (platform().renderer()) {
        realize(*this);
        realizeTree(*this);
        realizeMenus(menuBar_);
        // After the controls: a context menu opens on its control's widget.
        for (ContextMenu* menu : contextMenus_) {
            realize(*menu);
            realizeMenus(menu->entries());
        }
    }
    loading_ = true;
    // Clears loading_ even when an exception leaves the reaction, as when the program ends in it.
    // Otherwise show would hold back the first focus for good.
    struct Loaded {
        bool& loading;
        ~Loaded() { loading = false; }
    } loaded{loading_};
    run(load_);
}

void Form::show() {
    // The load reaction may call show itself. That inner call makes the window visible but gives
    // no focus, because loading_ is set; this outer call then finds the window visible and gives
    // the focus.
    load();
    if (!visible_) {
        visible_ = true;
        changed(Property::Visible);
    }
    // A load reaction that shows its window is still laying it out.
    if (!loading_ && visible_ && !focusGiven_)
        giveFirstFocus();
}

void Form::giveFirstFocus() {
    // Set before the search, so the first showing is the only try: a window with no reachable
    // control then is not searched again at a later showing. A control made active earlier, by the
    // load reaction for instance, keeps the focus.
    focusGiven_ = true;
    if (active_)
        return;
    for (Control* control : focusOrder_)
        if (control->canTakeFocus() && control->isTabStop() && control->isUsable()) {
            learnerFocus(*control);
            return;
        }
}

void Form::bringToFront() const {
    if (visible_)
        changed(Property::ZOrder);
}

void Form::hide() {
    if (visible_) {
        visible_ = false;
        changed(Property::Visible);
    }
}

void Form::learnerClose() {
    if (visible_)
        run(controlBox_ ? closeBox_ : closeRequest_);
}

void Form::realize(Component& component) {
    // Nothing is lost by returning here: load walks the controls and menus and makes the peers of
    // those added earlier.
    if (!loaded_)
        return;
    if (Renderer* renderer = platform().renderer())
        component.attachPeer(renderer->createPeer(component));
}

void Form::realizeTree(Container& container) {
    for (Control* child : container.children()) {
        realize(*child);
        // A child that is itself a container, such as a frame, gets its own peer first and then
        // those of its children.
        if (auto* inner = dynamic_cast<Container*>(child))
            realizeTree(*inner);
    }
}

void Form::realizeMenus(const std::vector<MenuEntry*>& entries) {
    for (MenuEntry* entry : entries) {
        realize(*entry);
        realizeMenus(entry->entries());
    }
}

void Form::releaseContextMenu(ContextMenu& menu) {
    contextMenus_.erase(std::remove(contextMenus_.begin(), contextMenus_.end(), &menu),
                        contextMenus_.end());
}

void Form::setFocusOrder(std::vector<Control*> order) {
    focusOrder_ = std::move(order);
    changed(Property::FocusOrder);
}

void Form::insertIntoFocusOrderAfter(const Control& after, Control& control) {
    auto at = std::find(focusOrder_.begin(), focusOrder_.end(), &after);
    // With A, B, C and after = B the order becomes A, B, control, C. If after is not in the order
    // the control goes last, because stepping past end() is not allowed.
    focusOrder_.insert(at == focusOrder_.end() ? at : at + 1, &control);
    changed(Property::FocusOrder);
}

void Form::forget(Control& control) {
    focusOrder_.erase(std::remove(focusOrder_.begin(), focusOrder_.end(), &control),
                      focusOrder_.end());
    // Without this, the next Tab or arrow key would work from a pointer to a control that is gone.
    if (active_ == &control)
        active_ = nullptr;
}

void Form::learnerFocus(Control& control) {
    // Focusing the active control again is no change, so receiveFocus does not run a second time
    // for it.
    if (!control.canTakeFocus() || !control.isUsable() || active_ == &control)
        return;
    // Stored before receiveFocus, so that anything run from there already sees the new active
    // control.
    active_ = &control;
    changed(Property::Focus);
    control.receiveFocus();
}

void Form::learnerTab() {
    tabBy(1);
}

void Form::learnerBackTab() {
    tabBy(-1);
}

void Form::tabBy(int step) {
    if (focusOrder_.empty())
        return;
    // Signed, because the position computed below can go under zero.
    const auto count = static_cast<std::ptrdiff_t>(focusOrder_.size());
    auto at = std::find(focusOrder_.begin(), focusOrder_.end(), active_);
    // From no control, Tab begins at the first and Shift+Tab at the last.
    std::ptrdiff_t start =
        at == focusOrder_.end() ? (step > 0 ? count - 1 : 0) : at - focusOrder_.begin();
    // Adding count mends the negative remainder: with 4 controls, from position 0 and step -1, -1
    // % 4 is -1, and (-1 + 4) % 4 is 3. The last round comes back to the start, so if no other
    // control is reachable an active control simply keeps the focus.
    for (std::ptrdiff_t taken = 1; taken <= count; ++taken) {
        Control* next =
            focusOrder_[static_cast<std::size_t>(((start + step * taken) % count + count) % count)];
        if (next->canTakeFocus() && next->isTabStop() && next->isUsable()) {
            learnerFocus(*next);
            return;
        }
    }
}

void Form::learnerKey(const KeyPress& press) {
    if (!visible_ || !active_ || !reachesTheWindows(press, platform().screenReaderActive()))
        return;
    int step = 0;
    switch (press.key) {
    case Key::Left:
        step = -1;
        break;
    case Key::Up:
        // An option group walks back with Up; a button goes on, as with Down.
        step = active_->kind() == Kind::OptionButton ? -1 : 1;
        break;
    case Key::Right:
    case Key::Down:
        step = 1;
        break;
    default:
        return;
    }
    // An option button passes the arrow to its group. On a control that is neither an option, a
    // button nor a check box the arrow does nothing here.
    if (auto* option = dynamic_cast<OptionButton*>(active_))
        option->learnerArrow(step);
    else if (active_->kind() == Kind::CommandButton || active_->kind() == Kind::CheckBox)
        tabBy(step);
}

void Form::learnerHelpKey() {
    if (visible_)
        run(helpKey_);
}

} // namespace ui
