#pragma once

#include "component.h"

#include <memory>
#include <vector>

namespace ui {

class Control;
class Form;

// A window, frame or picture box: holds controls, listed from back to front.
class Container {
public:
    virtual Form& form() = 0;
    virtual Component& asComponent() = 0;

    const std::vector<Control*>& children() const { return children_; }
    // Labels and lines are drawn on their container itself, so they always lie behind the
    // controls that are windows of their own; within each kind the z-order holds.
    std::vector<Control*> stackingOrder() const;
    // The order a screen reader walks: the controls as the window declares them, the elements
    // of a control array together, by their index, where its first element stands. Unlike the
    // stacking order it does not change as controls are brought to the front.
    std::vector<Control*> readingOrder() const;

protected:
    Container() = default;
    ~Container() = default;

private:
    friend class Control;
    void adopt(Control& child) { children_.push_back(&child); }
    void release(Control& child);
    void toFront(Control& child);
    void toBack(Control& child);

    std::vector<Control*> children_;
};

// The properties every control has, in twips relative to its container.
class Control : public Component {
public:
    ~Control() override;
    Container& parent() const { return *parent_; }
    Form& form() const { return parent_->form(); }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void place(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void zOrder(int position = 0);
    // Gives the control the keyboard, as the learner's own move there would; a control the
    // learner cannot reach does not take it.
    void setFocus();

    // Shown on the screen: visible itself, in visible containers, on a visible window.
    bool isShowing() const;
    // A learner can reach it: showing, and enabled together with all its containers.
    bool isUsable() const;

    // When the control joined its container: the earlier, the further ahead in reading order.
    unsigned long joined() const { return joined_; }

    virtual bool isWindowed() const { return true; }
    virtual bool canTakeFocus() const { return false; }
    // Whether the Tab key stops here, when the control can take the focus at all.
    virtual bool isTabStop() const { return true; }
    // The learner moved the focus here (by the mouse or the Tab key).
    virtual void receiveFocus() {}

protected:
    Control(Container& parent, std::string name);
    // A copy with the same properties, not yet placed in any container: see ControlArray.
    Control(const Control& other);

private:
    template <class T> friend class ControlArray;
    friend void bury(std::unique_ptr<Control> control);
    void joinParent();
    void leaveParent();

    Container* parent_;
    bool inParent_ = false;
    // When the control joined its container, counted over all containers.
    unsigned long joined_ = 0;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
};

} // namespace ui
