#include "ui/qt/lifecycle/qtsessionbus.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace ui {

namespace {

// The session's bus where the D-Bus library looks without an address: in the user's runtime
// folder.
bool runtimeFolderHoldsABus() {
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    if (!folder || !*folder)
        return false;
    struct stat status {};
    return stat((std::string(folder) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

void launchNoSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address && *address) || runtimeFolderHoldsABus())
        return;
    // An address of no transport: the library fails at once instead of launching a bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace ui
