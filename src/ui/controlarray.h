#pragma once

#include "control.h"
#include "form.h"
#include "graveyard.h"

#include <cassert>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace ui {

// A control array: elements share a name and are told apart by their index. The design-time
// elements exist from the start; more are made at run time as copies of the lowest design
// element as it stands at that moment, hidden, and can be destroyed again.
template <class T> class ControlArray {
public:
    ControlArray(Container& parent, std::string name,
                 std::initializer_list<int> designIndices = {1})
        : parent_(parent), name_(std::move(name)) {
        for (int index : designIndices)
            addDesignElement(index);
    }

    // Adds a design-time element in front of the container's present controls.
    T& addDesignElement(int index) {
        auto element = std::make_unique<T>(parent_, name_);
        element->setIndex(index);
        if (template_ < 0 || index < template_)
            template_ = index;
        design_.insert(index);
        return place(index, std::move(element));
    }

    T& operator()(int index) const {
        auto found = elements_.find(index);
        assert(found != elements_.end() && "no such element");
        return *found->second;
    }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int count() const { return static_cast<int>(elements_.size()); }

    // Makes element `index` as a copy of the template element, hidden, in front of the
    // container's controls and, in the focus order, after the last element of this array.
    T& load(int index) {
        assert(!exists(index) && "element exists already");
        const T& model = (*this)(template_);
        auto element = std::make_unique<T>(model);
        element->setIndex(index);
        element->visible_ = false;
        element->joinParent();
        Form& form = parent_.form();
        if (const Control* last = lastInFocusOrder(form))
            form.insertIntoFocusOrderAfter(*last, *element);
        T& made = place(index, std::move(element));
        form.realize(made);
        return made;
    }

    // Destroys an element made at run time; design-time elements stay.
    void unload(int index) {
        auto found = elements_.find(index);
        if (found == elements_.end() || design_.count(index))
            return;
        std::unique_ptr<T> element = std::move(found->second);
        elements_.erase(found);
        bury(std::move(element));
    }

    // Runs for every element there is and for every element made later, before it is shown: the
    // place to give the elements their reactions, which receive the element's index, and the
    // names that tell them apart.
    void wire(std::function<void(T& element, int index)> wiring) {
        wiring_ = std::move(wiring);
        for (auto& [index, element] : elements_)
            wiring_(*element, index);
    }

private:
    T& place(int index, std::unique_ptr<T> element) {
        T& placed = *element;
        elements_[index] = std::move(element);
        if (wiring_)
            wiring_(placed, index);
        return placed;
    }

    const Control* lastInFocusOrder(const Form& form) const {
        const Control* last = nullptr;
        for (const Control* control : form.focusOrder())
            if (control->name() == name_ && &control->parent() == &parent_)
                last = control;
        return last;
    }

    Container& parent_;
    std::string name_;
    int template_ = -1;
    std::set<int> design_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::function<void(T&, int)> wiring_;
};

} // namespace ui
