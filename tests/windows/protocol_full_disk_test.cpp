// The protocol saved as CSV or text and printed into a PDF file over an old file on a small disk:
// with no room or too little for the new file, a message and the old file byte for byte, and
// nothing of the attempt beside it; with room, the new file whole.
#include "programtexts.h"
#include "protocolwindow/frmprotokoll.h"
#include "ui/events.h"
#include "ui/qt/platform/qtplatform.h"
#include "windows/printdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <utility>
#include <vector>

namespace {

// The real platform, but for the save dialog, the question and the message, which a test
// answers and reads without their windows.
class AnsweringPlatform : public ui::QtPlatform {
public:
    AnsweringPlatform() : ui::QtPlatform(programTexts::qtPlatform()) {}

    std::optional<ui::SaveChoice> chooseFileToSave(const std::string&, const std::string&,
                                                   const std::vector<ui::FileType>&) override {
        // A prepared choice serves one dialog only; a further one gets nullopt until the test sets
        // a new choice.
        return std::exchange(choice, std::nullopt);
    }
    bool askYesNo(const std::string& text, const std::string&) override {
        // The answer is yes each time, so that saving over the old file goes on to the write
        // itself.
        questions.push_back(text);
        return true;
    }
    void showMessage(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }

    std::optional<ui::SaveChoice> choice;
    std::vector<std::string> questions, messages;
};

enum class Kind { Csv, Text, Pdf };

// One case of the test: what is written, how large the disk is and whether the new file has room
// on it.
struct Room {
    const char* name;
    Kind kind;
    // Goes unchanged into the size option of the tmpfs mount, so it takes that option's suffixes,
    // such as "12k" for 12288 bytes.
    const char* diskSize;
    // Bytes that fill the disk beside the old file.
    std::size_t filler;
    bool fits;
};

// 100 lines of 40 bytes.
std::string oldFile() {
    std::string bytes;
    for (int line = 0; line < 100; ++line)
        bytes += "alte Zeile;0123456789012345678901234\r\n";
    return bytes;
}

// Serves both the name of the target and the texts expected in the question and the message, so
// the two agree.
const char* extensionOf(Kind kind) {
    switch (kind) {
    case Kind::Csv:
        return "csv";
    case Kind::Text:
        return "txt";
    default:
        return "pdf";
    }
}

class ProtocolOnASmallDisk : public ::testing::TestWithParam<Room> {
protected:
    // Mounts the small disk over the temporary folder first, since the files written after that
    // must land on it, then fills the protocol and shows its window.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const std::string options = std::string("size=") + GetParam().diskSize;
        // The skip returns from SetUp and the test body does not run, but TearDown still does;
        // mounted is then false and nothing is unmounted.
        if (mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) !=
            0)
            GTEST_SKIP() << "a small disk needs a tmpfs mounted, which needs root: "
                         << std::strerror(errno);
        // Set before the next assertion, which may leave SetUp early, so that TearDown unmounts
        // the disk in that case too.
        mounted = true;
        target = folder.path() + "/alt." + extensionOf(GetParam().kind);
        ASSERT_TRUE(put(target, QByteArray::fromStdString(oldFile())));
        // The filler comes after the old file, which needs its own room first. On 12k with pages
        // of 4 KB, the old file takes one page and a filler of 8192 bytes the other two, which
        // leaves nothing.
        if (GetParam().filler > 0) {
            ASSERT_TRUE(put(folder.path() + "/Fuellung",
                            QByteArray(static_cast<qsizetype>(GetParam().filler), 'f')));
        }
        // The names in the folder before the attempt, hidden ones included, so that a temporary
        // file left behind shows up in the later comparison.
        before =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        ui::deliverLearnerEvent([this] { nachbar.show(); });
        // 65 lines of some 140 bytes: more than 8 KB, as CSV and as text.
        for (int line = 1; line <= 65; ++line)
            record.Eintragen({"Durchlauf " + std::to_string(line),
                              "50000 42000 34000 26000 18000 10000 51000 43000 35000 27000 "
                              "19000 11000 52000 44000 36000 28000 20000 12000 53000 45000",
                              line, line / 2});
        ui::deliverLearnerEvent([this] { record.show(); });
    }
    // Runs before the members are destroyed, so the disk is gone from the folder when
    // QTemporaryDir removes it. MNT_DETACH takes it out of the tree at once, even if something
    // still has a file open there.
    void TearDown() override {
        if (mounted)
            umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
        // An ended program stays ended; a loop of the application's own clears the quit.
        if (platform.ended()) {
            // Queued before exec(), which would otherwise have nothing to end it.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }

    static bool put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // A file that cannot be opened reads as empty, which fails the comparisons made with the
    // content.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Counts the blocks open to ordinary users, in units of f_frsize, the unit in which statvfs
    // gives its block counts.
    unsigned long freeBytes() const {
        struct statvfs disk {};
        statvfs(folder.path().toLocal8Bit().constData(), &disk);
        return disk.f_bavail * disk.f_frsize;
    }

    // Starts the attempt by the button a learner would click. The answer has to be ready before
    // the click: the print dialog runs its own event loop inside it, where the queued answer finds
    // the dialog, and the save dialog takes its answer from platform.choice.
    void saveOrPrint() {
        if (GetParam().kind == Kind::Pdf) {
            zrtest::whenPrintDialogIsUp(target);
            ui::deliverLearnerEvent([this] { record.cmdDrucken.learnerClick(); });
            return;
        }
        // The number beside the path selects the format: 1 for text, 0 for CSV.
        platform.choice =
            ui::SaveChoice{target.toStdString(), GetParam().kind == Kind::Text ? 1u : 0u};
        ui::deliverLearnerEvent([this] { record.cmdSpeichern.learnerClick(); });
    }

    // Declared before the windows, so it exists when they are built and outlives them.
    AnsweringPlatform platform;
    ui::Form nachbar{"frmNachbar"};
    // Takes nachbar by name in its initializer, so nachbar must be declared above it.
    frmProtokoll record{nachbar};
    QTemporaryDir folder;
    bool mounted = false;
    QString target;
    QStringList before;
};

} // namespace

TEST_P(ProtocolOnASmallDisk, IsWrittenWholeOrGetsAMessageAndLeavesTheOldFile) {
    const Room& room = GetParam();
    if (room.fits) {
        // Checks the disk itself first, so that a wrong setup is not taken for a result of the
        // program. A disk of 12k without filler has 8192 bytes left at most, just under the limit
        // of 8193.
        ASSERT_GT(freeBytes(), 100'000u);
    } else {
        ASSERT_LT(freeBytes(), 8'193u) << "no more room than a part of the new file";
    }
    saveOrPrint();

    if (room.kind != Kind::Pdf) {
        // Comparing the whole list also shows that the question came exactly once.
        EXPECT_EQ(platform.questions, std::vector<std::string>{std::string("Die Datei \u201Ealt.") +
                                                               extensionOf(room.kind) +
                                                               "\u201C gibt es schon. Ersetzen?"});
    }
    // Holds for success and failure alike, since a new file replaces the old one under the same
    // name. entryList sorts by name, so the order of creation plays no part.
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              before)
        << "nothing of the attempt beside the file";
    const QByteArray now = read(target);
    // The protocol in the window keeps its 65 entries whether or not the file was written.
    EXPECT_EQ(record.grdProtokoll.rows().size(), 65u);
    if (!room.fits) {
        EXPECT_EQ(now, QByteArray::fromStdString(oldFile()));
        const std::string message =
            room.kind == Kind::Pdf
                ? "Das Protokoll konnte nicht gedruckt werden. Pr\u00FCfe den Drucker oder den "
                  "Namen der PDF-Datei.\r\n\r\nDas Protokoll bleibt vollst\u00E4ndig erhalten."
                : std::string("Das Protokoll konnte nicht in die Datei \u201Ealt.") +
                      extensionOf(room.kind) +
                      "\u201C gespeichert werden.\r\nDer Datentr\u00E4ger ist voll oder nicht "
                      "erreichbar.\r\n\r\nDas Protokoll bleibt vollst\u00E4ndig erhalten. "
                      "W\u00E4hle einen anderen Ordner oder Namen.";
        // Exactly one message, with the text for its kind; the one for CSV and text also names the
        // file.
        EXPECT_EQ(platform.messages, std::vector<std::string>{message});
        return;
    }
    EXPECT_TRUE(platform.messages.empty());
    // More than the room of the disks above that had too little.
    EXPECT_GT(now.size(), 8192);
    switch (room.kind) {
    case Kind::Csv:
        // The file starts with the three bytes of the UTF-8 byte order mark, followed by the
        // header line.
        EXPECT_TRUE(now.startsWith("\xEF\xBB\xBFVorgang;Werte;Vergleiche;Vertauschungen\r\n"
                                   "Durchlauf 1;50000 42000 "));
        EXPECT_TRUE(now.endsWith(";65;32\r\n"));
        break;
    case Kind::Text:
        EXPECT_TRUE(now.startsWith("Vorgang   "));
        EXPECT_TRUE(now.endsWith("65              32\n")) << now.right(40).toStdString();
        break;
    case Kind::Pdf:
        EXPECT_TRUE(now.startsWith("%PDF-"));
        // Trimmed because a line break may follow the end marker.
        EXPECT_TRUE(now.trimmed().endsWith("%%EOF")) << "a PDF with its trailer";
        break;
    }
}

// Each kind meets three disks: full, with two pages of 4 KB free, and with plenty of room. The
// lambda makes the first field the end of the test's name, so those names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, ProtocolOnASmallDisk,
                         ::testing::Values(Room{"CsvNoRoom", Kind::Csv, "12k", 8192, false},
                                           Room{"CsvTooLittle", Kind::Csv, "12k", 0, false},
                                           Room{"CsvEnough", Kind::Csv, "1m", 0, true},
                                           Room{"TextNoRoom", Kind::Text, "12k", 8192, false},
                                           Room{"TextTooLittle", Kind::Text, "12k", 0, false},
                                           Room{"TextEnough", Kind::Text, "1m", 0, true},
                                           Room{"PdfNoRoom", Kind::Pdf, "12k", 8192, false},
                                           Room{"PdfTooLittle", Kind::Pdf, "12k", 0, false},
                                           Room{"PdfEnough", Kind::Pdf, "1m", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
