#pragma once

namespace modZahlenreigen {

// How time passes for an animation. The motions and the pass take it as it is handed to them,
// so that a sort can be drawn again without time while everything else keeps the learner's.
class Takt {
public:
    virtual ~Takt() = default;
    // Sleeps the rounded number of milliseconds, then lets the event loop deliver what is
    // pending.
    virtual void warten(double millisekunden) = 0;
    // The yield of an animation: the event loop delivers what is pending.
    virtual void zulassen() = 0;
};

// The learner's time: Warten and EreignisseZulassen.
Takt& Echtzeit();

// No time at all, for a sort drawn again up to an earlier pause point. Only one yield in so
// many reaches the event loop, so that "&Ende", a signal or a key still act at once; what the
// event loop starts meanwhile (a sort of the graph window) runs in the learner's time.
class Stillstand final : public Takt {
public:
    void warten(double millisekunden) override;
    void zulassen() override;

private:
    long yields_ = 0;
};

} // namespace modZahlenreigen
