#pragma once

#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The modes of the sorting window and its speeds, as a test chooses them.
enum class Mode { Normal, Rekursiv, Optimiert };
enum class Speed { Schnell, Langsam };

// The sorting window on the scripted platform, started as the program starts it.
class SortingWindow : public ::testing::Test {
protected:
    // Starts the program with this answer to the count prompt.
    void start(const std::string& answer = "6") {
        platform.answerInputBox(answer);
        form = std::make_unique<frmZahlenreigen>();
        ui::deliverLearnerEvent([&] { form->show(); });
    }

    void click(ui::CommandButton& button) {
        ui::deliverLearnerEvent([&] { button.learnerClick(); });
    }
    void click(ui::OptionButton& option) {
        ui::deliverLearnerEvent([&] { option.learnerClick(); });
    }
    void click(ui::CheckBox& box) {
        ui::deliverLearnerEvent([&] { box.learnerClick(); });
    }
    void click(ui::MenuEntry& entry) {
        ui::deliverLearnerEvent([&] { entry.learnerClick(); });
    }
    // The mode and the speed, chosen by their controls as a learner chooses them.
    void choose(Mode mode, Speed speed = Speed::Schnell) {
        if (mode == Mode::Rekursiv)
            click(form->chkRekursiv);
        if (mode == Mode::Optimiert)
            click(form->optOptimiert);
        if (speed == Speed::Langsam)
            click(form->optlangsam);
    }
    // "&Neue Daten" with this answer to the count prompt.
    void pressNeueDaten(const std::string& answer) {
        platform.answerInputBox(answer);
        click(form->cmdNeu);
    }
    void typeInto(int index, const std::string& text) {
        ui::deliverLearnerEvent(
            [&] { form->txtEl(index).learnerEdit(text, static_cast<int>(text.size())); });
    }

    std::vector<std::string> captions() const;
    std::vector<float> cellLefts() const;

    ui::ScriptedPlatform platform;
    std::unique_ptr<frmZahlenreigen> form;
};
