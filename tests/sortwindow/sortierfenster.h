#pragma once

#include "sortwindow/frmzahlenreigen.h"
#include "ui/events.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The modes of the sorting window and its speeds, as a test chooses them.
enum class Modus { Normal, Rekursiv, Optimiert };
enum class Tempo { Schnell, Langsam };

// The sorting window on the scripted platform, started as the program starts it.
class Sortierfenster : public ::testing::Test {
protected:
    // Starts the program with this answer to the count prompt.
    void starte(const std::string& antwort = "6") {
        platform.answerInputBox(antwort);
        form = std::make_unique<frmZahlenreigen>();
        ui::deliverLearnerEvent([&] { form->show(); });
    }

    void klicke(ui::CommandButton& button) {
        ui::deliverLearnerEvent([&] { button.learnerClick(); });
    }
    void klicke(ui::OptionButton& option) {
        ui::deliverLearnerEvent([&] { option.learnerClick(); });
    }
    void klicke(ui::CheckBox& box) {
        ui::deliverLearnerEvent([&] { box.learnerClick(); });
    }
    void klicke(ui::MenuEntry& entry) {
        ui::deliverLearnerEvent([&] { entry.learnerClick(); });
    }
    // The mode and the speed, chosen by their controls as a learner chooses them.
    void richteEin(Modus modus, Tempo tempo = Tempo::Schnell) {
        if (modus == Modus::Rekursiv)
            klicke(form->chkRekursiv);
        if (modus == Modus::Optimiert)
            klicke(form->optOptimiert);
        if (tempo == Tempo::Langsam)
            klicke(form->optlangsam);
    }
    // "&Neue Daten" with this answer to the count prompt.
    void neueDaten(const std::string& antwort) {
        platform.answerInputBox(antwort);
        klicke(form->cmdNeu);
    }
    void tippe(int index, const std::string& text) {
        ui::deliverLearnerEvent(
            [&] { form->txtEl(index).learnerEdit(text, static_cast<int>(text.size())); });
    }

    std::vector<std::string> beschriftungen() const;
    std::vector<float> zellenLinks() const;

    ui::ScriptedPlatform platform;
    std::unique_ptr<frmZahlenreigen> form;
};
