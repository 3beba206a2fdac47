#include "ui/qt/lifecycle/qtaddressspace.h"

#include <malloc.h>
#include <pthread.h>

namespace ui {

namespace {

// Qt's threads read events, the bus and the parts of an image: far less than a mebibyte deep.
constexpr std::size_t kThreadStack = 1024 * 1024;

} // namespace

void spareTheAddressSpace() {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        if (pthread_attr_setstacksize(&attributes, kThreadStack) == 0)
            pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
    // Every thread but the main one works a moment at a time: one arena costs no waiting.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace ui
