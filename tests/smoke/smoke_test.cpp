// Starts the real program on an X display (a private Xvfb unless one is set), answers the
// count prompt with the keyboard, waits for the sorting window and closes it.
// clang-format off
// Xlib's macros (None, Bool, Status) must come after every C++ header.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <algorithm>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
// clang-format on

extern char** environ;

namespace {

using namespace std::chrono_literals;

class Prozess {
public:
    Prozess() = default;
    Prozess(const Prozess&) = delete;
    Prozess& operator=(const Prozess&) = delete;
    ~Prozess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool starte(const std::vector<std::string>& argumente, const std::vector<std::string>& umgebung,
                posix_spawn_file_actions_t* dateien = nullptr) {
        std::vector<char*> argv, envp;
        for (const auto& a : argumente)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : umgebung)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        return posix_spawnp(&pid_, argv[0], dateien, nullptr, argv.data(), envp.data()) == 0;
    }

    // The exit status, if the process ended within the time.
    std::optional<int> warteAufEnde(std::chrono::milliseconds frist) {
        const auto ende = std::chrono::steady_clock::now() + frist;
        while (std::chrono::steady_clock::now() < ende) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
};

std::vector<std::string> umgebungOhne(std::initializer_list<std::string> namen) {
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e) {
        std::string eintrag = *e;
        bool weg = false;
        for (const auto& name : namen)
            weg = weg || eintrag.rfind(name + "=", 0) == 0;
        if (!weg)
            umgebung.push_back(eintrag);
    }
    return umgebung;
}

bool aufDemPfad(const std::string& programm) {
    const char* pfad = std::getenv("PATH");
    std::string rest = pfad ? pfad : "/usr/bin:/bin";
    for (std::size_t von = 0; von <= rest.size();) {
        std::size_t bis = rest.find(':', von);
        if (bis == std::string::npos)
            bis = rest.size();
        if (access((rest.substr(von, bis - von) + "/" + programm).c_str(), X_OK) == 0)
            return true;
        von = bis + 1;
    }
    return false;
}

// Starts Xvfb on a free display and gives its name.
std::optional<std::string> starteXvfb(Prozess& xvfb) {
    int rohr[2];
    if (pipe(rohr) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t dateien;
    posix_spawn_file_actions_init(&dateien);
    posix_spawn_file_actions_addclose(&dateien, rohr[0]);
    const bool gestartet = xvfb.starte({"Xvfb", "-displayfd", std::to_string(rohr[1]), "-screen",
                                        "0", "1280x1024x24", "-nolisten", "tcp", "-dpi", "96"},
                                       umgebungOhne({}), &dateien);
    posix_spawn_file_actions_destroy(&dateien);
    close(rohr[1]);
    std::string nummer;
    pollfd warte{rohr[0], POLLIN, 0};
    while (gestartet && poll(&warte, 1, 10000) > 0) {
        char zeichen;
        if (read(rohr[0], &zeichen, 1) != 1 || zeichen == '\n')
            break;
        nummer += zeichen;
    }
    close(rohr[0]);
    if (nummer.empty())
        return std::nullopt;
    return ":" + nummer;
}

std::string titelVon(Display* anzeige, Window fenster) {
    Atom utf8 = XInternAtom(anzeige, "UTF8_STRING", False);
    Atom netName = XInternAtom(anzeige, "_NET_WM_NAME", False);
    Atom typ;
    int format;
    unsigned long anzahl, rest;
    unsigned char* daten = nullptr;
    std::string titel;
    if (XGetWindowProperty(anzeige, fenster, netName, 0, 1024, False, utf8, &typ, &format, &anzahl,
                           &rest, &daten) == Success &&
        daten) {
        titel.assign(reinterpret_cast<char*>(daten), anzahl);
        XFree(daten);
    }
    return titel;
}

Window sucheFenster(Display* anzeige, Window wurzel, const std::string& titel) {
    if (titelVon(anzeige, wurzel) == titel) {
        XWindowAttributes merkmale;
        if (XGetWindowAttributes(anzeige, wurzel, &merkmale) && merkmale.map_state == IsViewable)
            return wurzel;
    }
    Window root, eltern, *kinder = nullptr;
    unsigned int anzahl = 0;
    Window gefunden = 0;
    if (XQueryTree(anzeige, wurzel, &root, &eltern, &kinder, &anzahl)) {
        for (unsigned int i = 0; i < anzahl && !gefunden; ++i)
            gefunden = sucheFenster(anzeige, kinder[i], titel);
        if (kinder)
            XFree(kinder);
    }
    return gefunden;
}

Window warteAufFenster(Display* anzeige, const std::string& titel) {
    const auto ende = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < ende) {
        if (Window fenster = sucheFenster(anzeige, DefaultRootWindow(anzeige), titel))
            return fenster;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

void drueckeTaste(Display* anzeige, KeySym taste) {
    KeyCode code = XKeysymToKeycode(anzeige, taste);
    XTestFakeKeyEvent(anzeige, code, True, CurrentTime);
    XTestFakeKeyEvent(anzeige, code, False, CurrentTime);
    XFlush(anzeige);
}

void schliesse(Display* anzeige, Window fenster) {
    XEvent nachricht{};
    nachricht.xclient.type = ClientMessage;
    nachricht.xclient.window = fenster;
    nachricht.xclient.message_type = XInternAtom(anzeige, "WM_PROTOCOLS", False);
    nachricht.xclient.format = 32;
    nachricht.xclient.data.l[0] =
        static_cast<long>(XInternAtom(anzeige, "WM_DELETE_WINDOW", False));
    nachricht.xclient.data.l[1] = CurrentTime;
    XSendEvent(anzeige, fenster, False, NoEventMask, &nachricht);
    XFlush(anzeige);
}

} // namespace

TEST(Smoke, TheProgramAsksForTheCountShowsItsWindowAndEndsWhenClosed) {
    Prozess xvfb;
    std::string anzeigeName;
    if (const char* gesetzt = std::getenv("DISPLAY"); gesetzt && *gesetzt) {
        anzeigeName = gesetzt;
    } else {
        if (!aufDemPfad("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed, so the program cannot be started headless";
        auto name = starteXvfb(xvfb);
        ASSERT_TRUE(name) << "Xvfb did not start";
        anzeigeName = *name;
    }
    Display* anzeige = XOpenDisplay(anzeigeName.c_str());
    ASSERT_NE(anzeige, nullptr) << "cannot open display " << anzeigeName;

    auto umgebung = umgebungOhne({"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"});
    umgebung.push_back("DISPLAY=" + anzeigeName);
    Prozess programm;
    ASSERT_TRUE(programm.starte({ZR_PROGRAM}, umgebung));

    const Window frage = warteAufFenster(anzeige, "Festlegung");
    ASSERT_NE(frage, 0u) << "the count prompt did not come up";
    EXPECT_EQ(sucheFenster(anzeige, DefaultRootWindow(anzeige), "Bubblesort (Demo)"), 0u)
        << "the sorting window must be hidden while the prompt is open";

    // Take the default answer, 12 cells.
    XSetInputFocus(anzeige, frage, RevertToParent, CurrentTime);
    std::this_thread::sleep_for(200ms);
    drueckeTaste(anzeige, XK_Return);

    const Window fenster = warteAufFenster(anzeige, "Bubblesort (Demo)");
    ASSERT_NE(fenster, 0u) << "the sorting window did not show";
    XWindowAttributes merkmale;
    ASSERT_TRUE(XGetWindowAttributes(anzeige, fenster, &merkmale));
    // Twelve cells: Width 15060 twips, a client area of 14970 twips, 998 pixels at 96 dpi.
    EXPECT_EQ(merkmale.width, 998);

    schliesse(anzeige, fenster);
    const auto status = programm.warteAufEnde(10s);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    EXPECT_EQ(*status, 0);
    XCloseDisplay(anzeige);
}

TEST(Smoke, WithoutADisplayTheProgramSaysSoInOneLine) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    posix_spawn_file_actions_t dateien;
    posix_spawn_file_actions_init(&dateien);
    posix_spawn_file_actions_adddup2(&dateien, rohr[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&dateien, rohr[0]);
    Prozess programm;
    ASSERT_TRUE(programm.starte(
        {ZR_PROGRAM}, umgebungOhne({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}), &dateien));
    posix_spawn_file_actions_destroy(&dateien);
    close(rohr[1]);
    std::string meldung;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        meldung.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);

    const auto status = programm.warteAufEnde(10s);
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_NE(meldung.find("xvfb-run"), std::string::npos) << meldung;
    EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 1) << meldung;
}
