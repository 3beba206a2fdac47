#pragma once

#include "renderer.h"
#include "types.h"

#include <memory>
#include <string>

namespace ui {

enum class Kind {
    Form,
    MenuEntry,
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    CheckBox,
    Frame,
    PictureBox,
    Line,
    Table,
    ContextMenu,
};

// Anything a window shows: it has a name, perhaps an index in a control array, and a peer
// that a renderer attaches to draw it.
class Component {
public:
    virtual ~Component();
    virtual Kind kind() const = 0;

    const std::string& name() const { return name_; }
    // The index in a control array, or -1 for a control of its own.
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    // "lblEl(3)" for an element of an array, otherwise the plain name.
    std::string displayName() const;

    // What a screen reader says for the component: its name (empty: the caption, as the
    // learner reads it) and a description of what it shows now.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name) {
        accessibleName_ = std::move(name);
        changed(Property::AccessibleName);
    }
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(std::string description) {
        accessibleDescription_ = std::move(description);
        changed(Property::AccessibleDescription);
    }
    // The caption the learner reads on the component, or nothing for one that shows none: a
    // screen reader speaks it where the window gave no name.
    virtual const std::string* shownCaption() const { return nullptr; }
    // Whether an "&" in that caption marks an Alt letter, or stands as it is.
    virtual bool captionMarksAltLetter() const { return true; }
    // Has a screen reader say a line at once, whatever has the keyboard: what the window would
    // have a listener hear of what it shows now, in as few words as its meaning allows. Each
    // call is said, also the same line again.
    const std::string& announcement() const { return announcement_; }
    void announce(std::string line) {
        announcement_ = std::move(line);
        untilHeard_ = false;
        changed(Property::Announcement);
    }
    // Has a screen reader say a line the learner must not miss, once: at once where the window
    // is the one the learner works in with no menu open, else when the learner is back in it.
    // A later line of the window takes its place, and so does a new caption of the component:
    // the window has gone on to something else.
    void announceUntilHeard(std::string line) {
        announcement_ = std::move(line);
        untilHeard_ = true;
        changed(Property::Announcement);
    }
    // Whether the last line is one to be kept until it is heard.
    bool announcedUntilHeard() const { return untilHeard_; }

    ComponentPeer* peer() const { return peer_.get(); }
    void attachPeer(std::unique_ptr<ComponentPeer> peer) { peer_ = std::move(peer); }
    void detachPeer() { peer_.reset(); }

protected:
    explicit Component(std::string name) : name_(std::move(name)) {}
    // A copy keeps the name and the properties, never the peer.
    Component(const Component& other)
        : name_(other.name_), index_(other.index_), accessibleName_(other.accessibleName_),
          accessibleDescription_(other.accessibleDescription_) {}
    Component& operator=(const Component&) = delete;

    void changed(Property property) const {
        if (peer_ && !(windowsHoldingTheirDrawing_ > 0 && keptBack(property)))
            peer_->update(property);
    }

private:
    friend class DrawingHold;
    // How many windows hold their drawing (see DrawingHold); while none does, every change
    // goes to the peer at once.
    static inline int windowsHoldingTheirDrawing_ = 0;
    bool keptBack(Property property) const;

    std::string name_;
    int index_ = -1;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::string announcement_;
    bool untilHeard_ = false;
    std::unique_ptr<ComponentPeer> peer_;
};

} // namespace ui
