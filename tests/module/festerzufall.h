#pragma once

#include "ui/scripted/scriptedplatform.h"

// A generator that gives the fraction the test wants.
class FesterZufall : public ui::ScriptedPlatform {
public:
    double r = 0;
    int gezogen = 0;
    double nextRandom() override {
        ++gezogen;
        return r;
    }
};
