// The real program with something other than a settings file in the file's place: a FIFO, a
// device node, a dangling link, a file far too large. The count prompt comes up as ever (the
// limit only guards against a start that waits for good), a larger size chosen with the menu
// stays with the run, and the place holds what it held before.
#include "desktop/desktop.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Place {
    const char* name;
    // Makes the place; the reason for a skip where it cannot.
    std::function<std::string(const std::string& folder, const std::string& file)> make;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

// The kind of what lies there, and of what a link leads to, with the size of a file.
std::string describe(const std::string& path) {
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0)
        return "nothing";
    std::string kind;
    if (S_ISLNK(entry.st_mode)) {
        kind = "link to ";
        if (stat(path.c_str(), &entry) != 0)
            return kind + "nothing";
    }
    if (S_ISFIFO(entry.st_mode))
        return kind + "fifo";
    if (S_ISCHR(entry.st_mode))
        return kind + "char device";
    if (S_ISREG(entry.st_mode))
        return kind + "file of " + std::to_string(entry.st_size) + " bytes";
    return kind + "other";
}

std::string linkTo(const std::string& target, const std::string& file) {
    return symlink(target.c_str(), file.c_str()) == 0 ? std::string() : "no link";
}

class ProgramWithItsSettingsFileAs : public ::testing::TestWithParam<Place> {
protected:
    void SetUp() override {
        char name[] = "/tmp/zr-settings-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        std::filesystem::create_directory(folder + "/zahlenreigen");
    }
    void TearDown() override {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }

    std::string file() const { return folder + "/zahlenreigen/zahlenreigen.conf"; }

    desktop::Screen screen;
    desktop::Process program;
    std::string folder;
};

TEST_P(ProgramWithItsSettingsFileAs, StartsAsEverAndLeavesThePlaceAsItWas) {
    if (std::string why = GetParam().make(folder, file()); !why.empty())
        GTEST_SKIP() << why;
    if (std::string why = screen.open(); !why.empty()) {
        if (why.find("not installed") != std::string::npos)
            GTEST_SKIP() << why;
        FAIL() << why;
    }
    const std::string before = describe(file());
    std::vector<std::string> environment = desktop::environmentOn(screen);
    std::erase_if(environment,
                  [](const std::string& entry) { return entry.rfind("XDG_CONFIG_HOME=", 0) == 0; });
    environment.push_back("XDG_CONFIG_HOME=" + folder);
    ASSERT_TRUE(program.start({ZR_PROGRAM}, environment));

    const unsigned long prompt = screen.waitForWindow("Festlegung", 20s);
    ASSERT_NE(prompt, 0u) << "the count prompt did not come up";
    screen.focus(prompt);
    screen.press("Return");
    const unsigned long window = screen.waitForWindow("Bubblesort (Demo)");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(screen.waitForKeyboard(window));
    const int width = screen.width(window);
    // "Ansicht", "Größer".
    screen.press("a", true);
    screen.press("g");
    for (int tries = 0; tries < 100 && screen.width(window) == width; ++tries)
        std::this_thread::sleep_for(50ms);
    EXPECT_GT(screen.width(window), width) << "the larger size for the run";
    screen.close(window);
    const auto status = program.waitForExit(10s);
    ASSERT_TRUE(status) << "the program did not end after its window was closed";
    EXPECT_EQ(*status, 0);

    if (before == "nothing")
        EXPECT_EQ(describe(file()).rfind("file of ", 0), 0u) << "a file for the next run";
    else
        EXPECT_EQ(describe(file()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ProgramWithItsSettingsFileAs,
    ::testing::Values(
        // That the menu's keys change the size and a change is written at all.
        Place{"Nothing", [](const std::string&, const std::string&) { return std::string(); }},
        Place{"Fifo",
              [](const std::string&, const std::string& file) {
                  return mkfifo(file.c_str(), 0600) == 0 ? std::string() : "no fifo";
              }},
        Place{"DeviceThroughALink",
              [](const std::string& folder, const std::string& file) {
                  const std::string node = folder + "/zero";
                  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                      return std::string("no device node may be made here");
                  return linkTo(node, file);
              }},
        Place{"DanglingLink",
              [](const std::string& folder, const std::string& file) {
                  return linkTo(folder + "/nirgends.conf", file);
              }},
        Place{"FiftyMegabytesInOneLine",
              [](const std::string&, const std::string& file) {
                  const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                  const bool made = out >= 0 && ftruncate(out, 50L << 20) == 0;
                  if (out >= 0)
                      close(out);
                  return made ? std::string() : "no large file";
              }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
