#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>

class QObject;

namespace ui {

// The questions a screen reader asks over the accessibility bus. Qt's bus thread hands each
// of them to the program's thread and waits there until it is answered, so a program that
// sleeps between the steps of a motion keeps the reader, and every key the reader is to see,
// waiting for the rest of the tick. Between the slices of a sleep these calls are answered,
// and nothing else is delivered: no input, no timer, no repaint.
class QtScreenReaderCalls {
public:
    // Whether a screen reader is connected, so that a sleep is worth cutting into slices.
    bool listening();
    // Answers every call that has come in since.
    void answer();

private:
    bool find();

    QList<QPointer<QObject>> receivers_;
    // Where no bridge is connected, it is looked for again only now and then.
    QElapsedTimer sinceSearch_;
};

} // namespace ui
