#pragma once

#include "module/modzahlenreigen.h"
#include "sortierfenster.h"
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
class Protokoll {
public:
    explicit Protokoll(ui::ScriptedPlatform& platform) : platform_(platform) {
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            // What a screen reader is told has tests of its own; the record is what is drawn.
            if (property == ui::Property::AccessibleName ||
                property == ui::Property::AccessibleDescription ||
                property == ui::Property::Announcement)
                return;
            eintraege.push_back(schreiben(component, property));
        });
        platform.onYield([this] { yield(); });
    }
    ~Protokoll() {
        platform_.onWrite(nullptr);
        platform_.onYield(nullptr);
    }
    Protokoll(const Protokoll&) = delete;
    Protokoll& operator=(const Protokoll&) = delete;

    // The entries that begin with one of these prefixes, such as "lblTausch." or "sleep".
    std::vector<std::string> nur(const std::vector<std::string>& praefixe) const {
        std::vector<std::string> auswahl;
        for (const std::string& eintrag : eintraege)
            for (const std::string& praefix : praefixe)
                if (eintrag.rfind(praefix, 0) == 0) {
                    auswahl.push_back(eintrag);
                    break;
                }
        return auswahl;
    }

    // The entries, with every slide and every turn of labels in one line: a slide of a single
    // property as "lblVergleich.Top 480..870 (27 steps)", from the first value written to the
    // last; a turn of two labels as "turn lblEl(1)+lblEl(2) (61 steps)". A step is a wait of
    // one millisecond.
    std::vector<std::string> bewegungenZusammengefasst() const {
        return zusammengefasst(eintraege);
    }
    static std::vector<std::string> zusammengefasst(const std::vector<std::string>& eintraege) {
        std::vector<std::string> kurz;
        for (std::size_t i = 0; i < eintraege.size();) {
            std::size_t ende = i;
            int schritte = 0;
            while (ende < eintraege.size() &&
                   (istLage(eintraege[ende]) || eintraege[ende] == "sleep 1" ||
                    (ende > i && eintraege[ende] == "yield"))) {
                schritte += eintraege[ende] == "sleep 1";
                ++ende;
            }
            if (!istLage(eintraege[i]) || schritte == 0) {
                kurz.push_back(eintraege[i]);
                ++i;
                continue;
            }
            std::set<std::string> eigenschaften, labels;
            std::string erster, letzter;
            for (std::size_t j = i; j < ende; ++j) {
                if (!istLage(eintraege[j]))
                    continue;
                const std::size_t gleich = eintraege[j].find('=');
                eigenschaften.insert(eintraege[j].substr(0, gleich));
                labels.insert(eintraege[j].substr(0, eintraege[j].rfind('.', gleich)));
                (erster.empty() ? erster : letzter) = eintraege[j].substr(gleich + 1);
            }
            const std::string anzahl = " (" + std::to_string(schritte) + " steps)";
            if (eigenschaften.size() == 1) {
                kurz.push_back(*eigenschaften.begin() + " " + erster + ".." + letzter + anzahl);
            } else {
                std::string namen;
                for (const std::string& label : labels)
                    namen += (namen.empty() ? "" : "+") + label;
                kurz.push_back("turn " + namen + anzahl);
            }
            i = ende;
        }
        return kurz;
    }

    std::vector<std::string> eintraege;

private:
    static bool istLage(const std::string& eintrag) {
        return eintrag.find(".Left=") != std::string::npos ||
               eintrag.find(".Top=") != std::string::npos;
    }

    void yield() {
        const auto& sleeps = platform_.sleeps();
        const bool nachSchlaf = sleeps.size() > gesehen_;
        for (; gesehen_ < sleeps.size(); ++gesehen_)
            eintraege.push_back("sleep " + std::to_string(sleeps[gesehen_]));
        if (platform_.blockingYields() > blockierend_) {
            blockierend_ = platform_.blockingYields();
            eintraege.push_back("wait for event");
        } else if (!nachSchlaf) {
            eintraege.push_back("yield");
        }
    }

public:
    // One property write as an entry.
    static std::string schreiben(const ui::Component& component, ui::Property property) {
        std::ostringstream text;
        text << component.displayName() << '.';
        const auto* control = dynamic_cast<const ui::Control*>(&component);
        const auto* label = dynamic_cast<const ui::Label*>(&component);
        const auto* eintrag = dynamic_cast<const ui::MenuEntry*>(&component);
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
            else if (const auto* fenster = dynamic_cast<const ui::Form*>(&component))
                text << '=' << fenster->caption();
            break;
        case ui::Property::BackColor:
            text << "BackColor";
            if (label)
                text << '=' << std::hex << std::uppercase << std::setw(6) << std::setfill('0')
                     << label->backColor();
            break;
        case ui::Property::Visible:
            text << "Visible=" << (eintrag ? eintrag->visible() : control && control->visible());
            break;
        case ui::Property::Enabled:
            text << "Enabled=" << (eintrag ? eintrag->enabled() : control && control->enabled());
            break;
        case ui::Property::Checked:
            text << "Checked=" << (eintrag && eintrag->checked());
            break;
        case ui::Property::Value:
            text << "Value=";
            if (const auto* kasten = dynamic_cast<const ui::CheckBox*>(&component))
                text << kasten->value();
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
    std::size_t gesehen_ = 0;
    long blockierend_ = 0;
};

// The row of a started window with these captions, one per cell from cell 1 on.
inline void setzeZeile(frmZahlenreigen& form, const std::vector<std::string>& zeile) {
    for (std::size_t i = 0; i < zeile.size(); ++i)
        form.lblEl(static_cast<int>(i) + 1).setCaption(zeile[i]);
}

// The left edge of place i on the grid of a 15-twips-per-pixel screen.
inline float platz(int i) {
    return 30.0f + static_cast<float>(i - 1) * 1245.0f;
}
