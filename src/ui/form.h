#pragma once

#include "control.h"
#include "icon.h"
#include "keys.h"
#include "reaction.h"

#include <vector>

namespace ui {

struct WindowMeasure;

class ContextMenu;
class MenuEntry;

// A top-level window with a fixed dialog border. Left, Top and Width are the outer measures
// in twips, as code sets them; the client area is narrower by the border on each side.
// A window is loaded, and its load reaction run, when it is first shown.
class Form : public Component, public Container {
public:
    // The fixed dialog border on each side, in pixels.
    static constexpr int kBorderPixels = 3;

    explicit Form(std::string name);
    ~Form() override;
    Kind kind() const override { return Kind::Form; }
    Form& form() override { return *this; }
    Component& asComponent() override { return *this; }
    const std::string* shownCaption() const override { return &caption_; }
    // A window's title has no Alt letter.
    bool captionMarksAltLetter() const override { return false; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    float left() const { return left_; }
    void setLeft(float left);
    float top() const { return top_; }
    void setTop(float top);
    // Until code places the window, the window system puts it where it puts new windows, or,
    // at each showing, beside the window named here (see placeBeside in placement.h).
    bool leftSetByCode() const { return leftSetByCode_; }
    bool topSetByCode() const { return topSetByCode_; }
    const Form* placedBeside() const { return placedBeside_; }
    void setPlacedBeside(const Form* other) { placedBeside_ = other; }
    // The learner or the window system moved the window: Left and Top say where it stands
    // now. Nothing moves and no reaction runs.
    void followMove(float left, float top) {
        left_ = left;
        top_ = top;
    }
    float width() const;
    void setWidth(float width);
    float height() const;
    float clientWidth() const { return clientWidth_; }
    float clientHeight() const { return clientHeight_; }
    void setClientSize(float width, float height);

    bool controlBox() const { return controlBox_; }
    void setControlBox(bool shown) { controlBox_ = shown; }
    bool minButton() const { return minButton_; }
    void setMinButton(bool shown) { minButton_ = shown; }
    bool maxButton() const { return maxButton_; }
    void setMaxButton(bool shown) { maxButton_ = shown; }
    const Icon& icon() const { return icon_; }
    void setIcon(Icon icon);

    // The size this window is shown at, in per cent of its normal size. A window without a
    // size of its own (0, as it starts) shows at the platform's.
    int ownViewPercent() const { return ownViewPercent_; }
    int viewPercent() const;
    void setViewPercent(int percent);

    // The window covers the whole screen, its content centred on a plain background at the
    // size it is shown at. Left and Top keep the place it comes back to.
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);
    // Into full screen at the largest size at which `content` fits the screen, or back at
    // `percentAfter`. The window takes the screen before it grows and shrinks before it gives
    // it back, so that it never stands larger than the screen where it stood.
    void showFullScreen(bool fullScreen, const WindowMeasure& content, int percentAfter);
    // Esc in full screen: the window stays as it is unless the reaction acts.
    void onFullScreenEscape(Reaction reaction) { fullScreenEscape_ = std::move(reaction); }
    // The learner pressed Esc where nothing else of the window takes it.
    void learnerEscape();

    bool visible() const { return visible_; }
    bool enabled() const { return true; }
    bool loaded() const { return loaded_; }
    // Loads the window on its first showing, then shows it without waiting for it. Once the
    // load reaction has run, the first showing gives the focus to the first control of the
    // focus order that a learner can reach; later showings keep the focus where it was.
    void show();
    // A shown window comes in front of the others and takes the keyboard.
    void bringToFront() const;
    void hide();
    void load();
    void onLoad(Reaction reaction) { load_ = std::move(reaction); }
    // The close box of the title bar; the window stays as it is unless the reaction acts.
    void onCloseBox(Reaction reaction) { closeBox_ = std::move(reaction); }
    // A window without a close box may still be asked to close by the window system (a
    // keyboard shortcut, the window manager's menu); it stays unless this reaction acts.
    void onCloseRequest(Reaction reaction) { closeRequest_ = std::move(reaction); }
    // The window system asks a shown window to close.
    void learnerClose();

    const std::vector<MenuEntry*>& menuBar() const { return menuBar_; }
    // The menus the window's controls open where the learner asks for them.
    const std::vector<ContextMenu*>& contextMenus() const { return contextMenus_; }

    // The Tab key walks these controls in this order, skipping those a learner cannot reach.
    void setFocusOrder(std::vector<Control*> order);
    const std::vector<Control*>& focusOrder() const { return focusOrder_; }
    void insertIntoFocusOrderAfter(const Control& after, Control& control);
    Control* activeControl() const { return active_; }
    void learnerFocus(Control& control);
    void learnerTab();
    void learnerBackTab();
    // A key pressed in the shown window, beside the ones its controls and menus take for
    // themselves: an arrow key walks an option group, and from a button or check box Left goes
    // to the control before it in the focus order and the other arrows to the one after, as on
    // the desktop. A key that does not reach the windows (reachesTheWindows) does nothing.
    void learnerKey(const KeyPress& press);

    // F1 anywhere in the shown window: the window opens its own topic of the manual.
    void onHelpKey(Reaction reaction) { helpKey_ = std::move(reaction); }
    bool hasHelpKey() const { return static_cast<bool>(helpKey_); }
    void learnerHelpKey();

    // Gives a component made at run time its visible side, once the window is loaded.
    void realize(Component& component);
    void forget(Control& control);

    // Every window of the program, in the order they were made.
    static const std::vector<Form*>& all();

private:
    friend class MenuEntry;
    friend class ContextMenu;
    void adoptContextMenu(ContextMenu& menu) { contextMenus_.push_back(&menu); }
    void releaseContextMenu(ContextMenu& menu);
    void realizeTree(Container& container);
    void realizeMenus(const std::vector<MenuEntry*>& entries);
    float borderTwipsX() const;
    void giveFirstFocus();
    void tabBy(int step);

    std::string caption_;
    float left_ = 0, top_ = 0;
    bool leftSetByCode_ = false, topSetByCode_ = false;
    const Form* placedBeside_ = nullptr;
    float clientWidth_ = 0, clientHeight_ = 0;
    bool controlBox_ = true, minButton_ = false, maxButton_ = false;
    Icon icon_;
    int ownViewPercent_ = 0;
    bool fullScreen_ = false;
    bool visible_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool focusGiven_ = false;
    Reaction load_;
    Reaction closeBox_;
    Reaction closeRequest_;
    Reaction fullScreenEscape_;
    Reaction helpKey_;
    std::vector<MenuEntry*> menuBar_;
    std::vector<ContextMenu*> contextMenus_;
    std::vector<Control*> focusOrder_;
    Control* active_ = nullptr;
};

} // namespace ui
