#pragma once

#include "module/modzahlenreigen.h"
#include "sorting_window.h"
#include "ui/label.h"
#include "ui/menuentry.h"

#include <cstddef>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// What the window does, in order: every property write of a loaded window as
// "lblVergleich.Left=1275", every wait as "sleep 8", every plain yield as "yield" and every
// blocking yield as "wait for event". A yield that follows a sleep belongs to the wait and is
// not listed of its own.
class Record {
public:
    explicit Record(ui::ScriptedPlatform& platform) : platform_(platform) {
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            // What a screen reader is told has tests of its own; the record is what is drawn.
            if (property == ui::Property::AccessibleName ||
                property == ui::Property::AccessibleDescription ||
                property == ui::Property::Announcement)
                return;
            entries.push_back(entryFor(component, property));
        });
        platform.onYield([this] { yield(); });
    }
    ~Record() {
        platform_.onWrite(nullptr);
        platform_.onYield(nullptr);
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // The entries that begin with one of these prefixes, such as "lblTausch." or "sleep".
    std::vector<std::string> only(const std::vector<std::string>& prefixes) const {
        std::vector<std::string> chosen;
        for (const std::string& entry : entries)
            for (const std::string& prefix : prefixes)
                if (entry.rfind(prefix, 0) == 0) {
                    chosen.push_back(entry);
                    break;
                }
        return chosen;
    }

    // The entries, with every slide and every turn of labels in one line: a slide of a single
    // property as "lblVergleich.Top 480..870 (27 steps)", from the first value written to the
    // last; a turn of two labels as "turn lblEl(1)+lblEl(2) (61 steps)". A step is a wait of
    // one millisecond.
    std::vector<std::string> motionsJoined() const { return joined(entries); }
    static std::vector<std::string> joined(const std::vector<std::string>& entries) {
        std::vector<std::string> result;
        for (std::size_t i = 0; i < entries.size();) {
            std::size_t stop = i;
            int steps = 0;
            while (stop < entries.size() &&
                   (isPlacement(entries[stop]) || entries[stop] == "sleep 1" ||
                    (stop > i && entries[stop] == "yield"))) {
                steps += entries[stop] == "sleep 1";
                ++stop;
            }
            if (!isPlacement(entries[i]) || steps == 0) {
                result.push_back(entries[i]);
                ++i;
                continue;
            }
            std::set<std::string> properties, labels;
            std::string first, last;
            for (std::size_t j = i; j < stop; ++j) {
                if (!isPlacement(entries[j]))
                    continue;
                const std::size_t equalsAt = entries[j].find('=');
                properties.insert(entries[j].substr(0, equalsAt));
                labels.insert(entries[j].substr(0, entries[j].rfind('.', equalsAt)));
                (first.empty() ? first : last) = entries[j].substr(equalsAt + 1);
            }
            const std::string count = " (" + std::to_string(steps) + " steps)";
            if (properties.size() == 1) {
                result.push_back(*properties.begin() + " " + first + ".." + last + count);
            } else {
                std::string names;
                for (const std::string& label : labels)
                    names += (names.empty() ? "" : "+") + label;
                result.push_back("turn " + names + count);
            }
            i = stop;
        }
        return result;
    }

    std::vector<std::string> entries;

private:
    static bool isPlacement(const std::string& entry) {
        return entry.find(".Left=") != std::string::npos ||
               entry.find(".Top=") != std::string::npos;
    }

    void yield() {
        const auto& sleeps = platform_.sleeps();
        const bool afterSleep = sleeps.size() > seen_;
        for (; seen_ < sleeps.size(); ++seen_)
            entries.push_back("sleep " + std::to_string(sleeps[seen_]));
        if (platform_.blockingYields() > blocking_) {
            blocking_ = platform_.blockingYields();
            entries.push_back("wait for event");
        } else if (!afterSleep) {
            entries.push_back("yield");
        }
    }

public:
    // One property write as an entry.
    static std::string entryFor(const ui::Component& component, ui::Property property) {
        std::ostringstream text;
        text << component.displayName() << '.';
        const auto* control = dynamic_cast<const ui::Control*>(&component);
        const auto* label = dynamic_cast<const ui::Label*>(&component);
        const auto* entry = dynamic_cast<const ui::MenuEntry*>(&component);
        switch (property) {
        case ui::Property::Left:
            text << "Left=" << (control ? control->left() : 0.0f);
            break;
        case ui::Property::Top:
            text << "Top=" << (control ? control->top() : 0.0f);
            break;
        case ui::Property::Width:
            text << "Width=" << (control ? control->width() : 0.0f);
            break;
        case ui::Property::Caption:
            text << "Caption";
            if (label)
                text << '=' << label->caption();
            else if (const auto* button = dynamic_cast<const ui::CommandButton*>(&component))
                text << '=' << button->caption();
            else if (const auto* window = dynamic_cast<const ui::Form*>(&component))
                text << '=' << window->caption();
            break;
        case ui::Property::BackColor:
            text << "BackColor";
            if (label)
                text << '=' << std::hex << std::uppercase << std::setw(6) << std::setfill('0')
                     << label->backColor();
            break;
        case ui::Property::Visible:
            text << "Visible=" << (entry ? entry->visible() : control && control->visible());
            break;
        case ui::Property::Enabled:
            text << "Enabled=" << (entry ? entry->enabled() : control && control->enabled());
            break;
        case ui::Property::Checked:
            text << "Checked=" << (entry && entry->checked());
            break;
        case ui::Property::Value:
            text << "Value=";
            if (const auto* box = dynamic_cast<const ui::CheckBox*>(&component))
                text << box->value();
            else if (const auto* option = dynamic_cast<const ui::OptionButton*>(&component))
                text << option->value();
            break;
        case ui::Property::ZOrder:
            // 1 at the back of its siblings, 0 in front of them.
            text << "ZOrder";
            if (control && control->parent().children().front() == control)
                text << "=1";
            else if (control && control->parent().children().back() == control)
                text << "=0";
            break;
        default:
            text << "other";
            break;
        }
        return text.str();
    }

private:
    ui::ScriptedPlatform& platform_;
    std::size_t seen_ = 0;
    long blocking_ = 0;
};

// The row of a started window with these captions, one per cell from cell 1 on.
inline void setRow(frmZahlenreigen& form, const std::vector<std::string>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        form.lblEl(static_cast<int>(i) + 1).setCaption(row[i]);
}

// The left edge of place i on the grid of a 15-twips-per-pixel screen.
inline float placeLeft(int i) {
    return 30.0f + static_cast<float>(i - 1) * 1245.0f;
}
