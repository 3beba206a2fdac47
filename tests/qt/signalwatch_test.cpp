// The signals that end the program from outside, read in the process: however many of a burst
// wait together in the pipe, the line names the one that came first.
#include "qttestsupport.h"
#include "ui/qt/lifecycle/qtsignalwatch.h"

#include <array>
#include <csignal>
#include <string>

namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

// The watch leaves the signals ignored on its way out, as the ending program wants; the test
// gives the process back the dispositions it had. It starts from the defaults, as a program
// started from a desktop does: a signal ignored from the start (nohup ignores SIGHUP) stays
// ignored by design.
class SignalWatch : public zrtest::QtTest {
protected:
    void SetUp() override {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            sigaction(kEndingSignals[i], &standard, &before[i]);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            sigaction(kEndingSignals[i], &before[i], nullptr);
        zrtest::QtTest::TearDown();
    }

    std::array<struct sigaction, kEndingSignals.size()> before{};
};

TEST_F(SignalWatch, AMixedBurstWaitingTogetherIsNamedByItsFirstSignal) {
    std::string said;
    {
        ui::QtSignalWatch watch;
        // A raised signal is handled before raise() returns: all three wait in the pipe, in
        // this order, when the watch first reads it.
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        ::testing::internal::CaptureStderr();
        watch.listen();
        said = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(platform.ended());
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    EXPECT_NE(said.find("SIGHUP"), std::string::npos) << said;
    EXPECT_EQ(said.find("SIGTERM"), std::string::npos) << said;
    EXPECT_EQ(said.find("SIGINT"), std::string::npos) << said;
}

} // namespace
