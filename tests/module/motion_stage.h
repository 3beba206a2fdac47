#pragma once

#include "module/modzahlenreigen.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/scripted/scriptedplatform.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

// Two cells of the design size on a screen of 15 twips per pixel, shown so that every write of
// Left and Top is recorded together with the sleeps and yields that came before it.
class MotionStage : public ::testing::Test {
protected:
    struct Write {
        const ui::Component* label;
        ui::Property property;
        float value;
        std::size_t sleepsBefore;
        long yieldsBefore;
    };

    MotionStage() {
        platform.setTwipsPerPixel(15, 15);
        first.place(60, 480, 1215, 360);
        second.place(1305, 480, 1215, 360);
        form.show();
        einstellungen.SchrittX = 1245;
        einstellungen.SchrittY = 390;
        einstellungen.Winkelschritt = 3;
        einstellungen.Verzoegerung = 4;
        einstellungen.Pi = 4 * std::atan(1.0);
        platform.onWrite([this](const ui::Component& component, ui::Property property) {
            const auto* control = dynamic_cast<const ui::Control*>(&component);
            const float value = !control                         ? 0.0f
                                : property == ui::Property::Left ? control->left()
                                : property == ui::Property::Top  ? control->top()
                                                                 : 0.0f;
            written.push_back(
                {&component, property, value, platform.sleeps().size(), platform.yields()});
        });
    }

    ~MotionStage() override { platform.onWrite(nullptr); }

    // The values written into one property of one label, in order.
    std::vector<float> valuesOf(const ui::Component& label, ui::Property property) const {
        std::vector<float> result;
        for (const Write& s : written)
            if (s.label == &label && s.property == property)
                result.push_back(s.value);
        return result;
    }

protected:
    modZahlenreigen::Einstellungen einstellungen;
    ui::ScriptedPlatform platform;
    ui::Form form{"frmZahlenreigen"};
    ui::Label first{form, "lblErstes"};
    ui::Label second{form, "lblZweites"};
    std::vector<Write> written;
};
