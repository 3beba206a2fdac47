#pragma once

#include "ui/scripted/scriptedplatform.h"

// A generator that gives the fraction the test wants.
class FixedRandom : public ui::ScriptedPlatform {
public:
    double r = 0;
    int draws = 0;
    double nextRandom() override {
        ++draws;
        return r;
    }
};
