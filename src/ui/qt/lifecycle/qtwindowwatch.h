#pragma once

#include <QAbstractNativeEventFilter>

namespace ui {

// Ends the program as its own end does when the window system destroys one of its windows from
// outside (xdotool windowclose, a window manager's kill): without it the program would live
// on with no window and no way out. Made after the QApplication.
class QtWindowWatch : public QAbstractNativeEventFilter {
public:
    QtWindowWatch();
    QtWindowWatch(const QtWindowWatch&) = delete;
    QtWindowWatch& operator=(const QtWindowWatch&) = delete;
    ~QtWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
};

} // namespace ui
