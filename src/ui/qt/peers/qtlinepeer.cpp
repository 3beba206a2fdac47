#include "ui/qt/peers/qtlinepeer.h"

#include "ui/line.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtlines.h"

namespace ui {

QtLinePeer::QtLinePeer(const Line& line, const TwipsScale& scale) : line_(line), scale_(scale) {
    repaint();
}

QtLinePeer::~QtLinePeer() {
    if (QtContainerPeer* container = containerPeerOf(line_.parent()))
        container->repaint(covered_);
}

void QtLinePeer::update(Property) {
    repaint();
}

void QtLinePeer::repaint() {
    QtContainerPeer* container = containerPeerOf(line_.parent());
    if (!container)
        return;
    // Where it was and where it is now: a bar of the chart costs a strip, not the whole box.
    const QRect now = lineBounds(line_, scale_, container->origin());
    container->repaint(covered_.united(now));
    covered_ = now;
}

} // namespace ui
