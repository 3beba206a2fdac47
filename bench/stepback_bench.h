#pragma once

class frmZahlenreigen;

namespace bench {

class MeasuredPlatform;

// How long "Schritt &zurück" takes near the end of a sort.
struct StepBackTiming {
    int steps = 0;
    double worstMs = 0;
    double medianMs = 0;
};

// Steps back `steps` times from the end of the sort that `form` has just ended: first into its
// last pause point, then to each one before. Each is timed from the press of Shift+F8 to the
// window standing at the earlier pause point, painted. Then "&Weiter" runs the sort to its end.
StepBackTiming measureStepBack(MeasuredPlatform& platform, frmZahlenreigen& form, int steps);

} // namespace bench
