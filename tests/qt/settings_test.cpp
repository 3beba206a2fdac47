// The remembered settings: kept in the file QSettings kept them in, read as QSettings read
// them, and never a reason to wait, to read what is no file, or to replace what is none.
#include "ui/qt/platform/qtsettings.h"
#include "ui/qt/platform/qtsettingsfile.h"
#include "ui/qt/platform/qtsettingstext.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Checks ui::QtSettings on real files in a temporary configuration folder, with QSettings as the
// yardstick for where the file lies and how it is read and written. The SettingsFolder fixture
// points $XDG_CONFIG_HOME into that folder, so a QtSettings made from kPlace works on the file
// that file() names. The usual course is to lay something at that place, construct a QtSettings,
// write a setting, and construct a second one to see what reached the disk. Two parameterised
// suites vary the kind of file and the text in it; a test with random texts compares the parser
// directly with QSettings.
const ui::SettingsPlace kPlace{"zrprobe", "ansicht"};
constexpr const char* kSize = "Ansicht/Groesse";
constexpr const char* kColours = "Ansicht/Farben";
// The size 175 differs from the 150 that the tests write, so a read tells the old file from the
// changed one. The colours are there to show whether a change of one setting keeps the others.
const QByteArray kKeptBefore = "[Ansicht]\nFarben=kraeftig\nGroesse=175\n";

// A configuration folder of the test's own, where $XDG_CONFIG_HOME points while it runs.
class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder() {
        // An unset variable and an empty one give the same qgetenv() result, so the question comes
        // first; before_ stays without a value for an unset one, and the destructor then unsets it
        // again.
        if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
            before_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    }
    // The body runs before the member folder is destroyed, so the variable is back at its old
    // value before the folder it pointed to is removed.
    ~SettingsFolder() override {
        if (before_)
            qputenv("XDG_CONFIG_HOME", *before_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString path(const QString& inside) const { return folder.filePath(inside); }
    QString file() const { return path("zrprobe/ansicht.conf"); }
    // Needed before put(), because QFile makes no missing folders. A failed ASSERT here leaves
    // only this helper: the failure is recorded, but the calling test runs on.
    void makeTheFolder() const { ASSERT_TRUE(QDir().mkpath(path("zrprobe"))); }
    void put(const QString& where, const QByteArray& text) const {
        QFile out(where);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(text), text.size());
    }
    // Only of a regular file: a FIFO would wait for a writer.
    static QByteArray contentOf(const QString& where) {
        // isFile() looks through links, so a link to a regular file gives the content of its
        // target. Absent files, folders, pipes and devices give an empty array, while a regular
        // file that cannot be opened gives a text of its own and is not mistaken for an empty one.
        if (!QFileInfo(where).isFile())
            return {};
        QFile in(where);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir folder;

private:
    std::optional<QByteArray> before_;
};

TEST_F(SettingsFolder, ASettingOutlivesTheRunWhereTheProgramNamesAPlace) {
    {
        // Neither the file nor its folder zrprobe exists yet: the read has to give the empty
        // string, and the write has to make both. The inner scope ends this object before the disk
        // is looked at.
        ui::QtSettings first(kPlace);
        EXPECT_EQ(first.read(kSize), "");
        first.write(kSize, "175");
    }
    EXPECT_TRUE(QFileInfo(file()).isFile());
    EXPECT_EQ(ui::QtSettings(kPlace).read(kSize), "175");
}

TEST_F(SettingsFolder, ASettingStaysWithTheRunWithoutAPlace) {
    ui::QtSettings withoutAPlace({});
    withoutAPlace.write(kSize, "150");
    EXPECT_EQ(withoutAPlace.read(kSize), "150");
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing written to the disk";
    // A second object without a place starts empty, so the 150 belonged to the first object alone
    // and is not shared within the process.
    EXPECT_EQ(ui::QtSettings({}).read(kSize), "");
}

TEST_F(SettingsFolder, TheFileLiesWhereQSettingsKeptIt) {
    EXPECT_EQ(ui::settingsFileOf(kPlace), file().toStdString());
    EXPECT_EQ(ui::settingsFileOf({"zahlenreigen", "zahlenreigen"}),
              path("zahlenreigen/zahlenreigen.conf").toStdString());
    const QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    // Without $XDG_CONFIG_HOME the place falls back to .config under $HOME, here a second
    // temporary folder. HOME is put back before the result is compared; $XDG_CONFIG_HOME is left
    // to the fixture's destructor.
    qunsetenv("XDG_CONFIG_HOME");
    const std::string withoutXdg = ui::settingsFileOf(kPlace);
    qputenv("HOME", homeBefore);
    EXPECT_EQ(withoutXdg, (home.path() + "/.config/zrprobe/ansicht.conf").toStdString());
}

// What lies at the file's place, as the test made it.
std::string kindAt(const QString& where) {
    struct stat entry {};
    // lstat() sees a link itself, where stat() would already report its target.
    if (lstat(where.toLocal8Bit().constData(), &entry) != 0)
        return "nothing";
    std::string kind;
    if (S_ISLNK(entry.st_mode)) {
        kind = "link to ";
        // The second call overwrites entry with what the link finally leads to, so the checks
        // below name the target: a link to a regular file becomes "link to file", one whose target
        // is missing "link to nothing".
        if (stat(where.toLocal8Bit().constData(), &entry) != 0)
            return kind + "nothing";
    }
    if (S_ISREG(entry.st_mode))
        return kind + "file";
    if (S_ISFIFO(entry.st_mode))
        return kind + "fifo";
    if (S_ISCHR(entry.st_mode))
        return kind + "char device";
    if (S_ISDIR(entry.st_mode))
        return kind + "folder";
    return kind + "other";
}

// One case of the table below. make() lays the thing at the file's place, kind confirms that it
// really lies there, and the other fields say what reading and changing it must give. The folder
// is handed over as well, so that link targets can lie outside zrprobe.
struct FileKind {
    const char* name;
    // Makes the place in the test's folder; the reason for a skip where it cannot.
    std::function<std::string(const QString& folder, const QString& file)> make;
    // What lies at the place before a change, and after it.
    const char* kind;
    // Differs from kind only for the absent file, which a change creates. A link to a regular file
    // must still be a link afterwards, with the new text in its target.
    const char* kindAfter;
    // The size as the start reads it.
    const char* size;
    // Whether a change replaces what is there; else the place stays as it was.
    bool replaced;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileKind; without it a failing case would be printed as raw bytes.
void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Whether anything opened what lies at a place, the end of a link included, since the watch
// began. Watching opens nothing.
class OpenWatch {
public:
    // The watch follows links, as no IN_DONT_FOLLOW is given, and so sits on the target. Where
    // nothing lies at the place, no watch is added and opened() stays false. IN_NONBLOCK lets the
    // later read() return at once when there is no event.
    explicit OpenWatch(const QString& where) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(watch_, where.toLocal8Bit().constData(), IN_OPEN);
    }
    ~OpenWatch() { close(watch_); }
    // The object owns the descriptor; a copy would close it a second time.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool opened() const {
        // The kernel fills the buffer with inotify_event records, hence the alignment. Reading
        // takes the events out of the queue, so a second call tells only of openings since the
        // first.
        alignas(inotify_event) char events[4096];
        return read(watch_, events, sizeof events) > 0;
    }

private:
    int watch_;
};

class TheSettingsFileAs : public SettingsFolder, public ::testing::WithParamInterface<FileKind> {};

// An empty string means success, and any other text is the reason for a skip, as FileKind::make
// promises.
std::string regularFile(const QString& file, const QByteArray& text) {
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() ? std::string()
                                                                            : "no file";
}

// symlink() takes the target first and does not ask whether it exists, which the dangling link
// relies on.
std::string linkTo(const QString& target, const QString& file) {
    return symlink(target.toLocal8Bit().constData(), file.toLocal8Bit().constData()) == 0
               ? std::string()
               : "no link";
}

TEST_P(TheSettingsFileAs, IsReadAndReplacedOnlyWhereItIsARegularFile) {
    makeTheFolder();
    if (const std::string why = GetParam().make(folder.path(), file()); !why.empty())
        GTEST_SKIP() << why;
    // Guards the case itself: had make() laid down something else, the expectations below would be
    // checked against the wrong kind.
    ASSERT_EQ(kindAt(file()), GetParam().kind);
    const QByteArray before = contentOf(file());
    // A pipe or a device is never even opened: opening a pipe wakes a writer waiting at it, and
    // opening a device may do what the device does.
    const std::string kind = GetParam().kind;
    const bool neverOpened =
        kind.find("fifo") != std::string::npos || kind.find("device") != std::string::npos;
    // Begins after contentOf(), which may open the file itself, and is asked before the second
    // QtSettings is made. Between the two, only the settings object could open the place, as
    // kindAt() merely asks for its status.
    const OpenWatch watch(file());

    ui::QtSettings settings(kPlace);
    EXPECT_EQ(settings.read(kSize), GetParam().size);
    settings.write(kSize, "150");
    EXPECT_EQ(settings.read(kSize), "150") << "for the run, at least";

    EXPECT_EQ(kindAt(file()), GetParam().kindAfter);
    if (neverOpened) {
        EXPECT_FALSE(watch.opened());
    }
    // A new object knows only what is on the disk, whereas the read above could be answered from
    // memory.
    const ui::QtSettings next(kPlace);
    if (GetParam().replaced) {
        EXPECT_EQ(next.read(kSize), "150");
        // Holds for the cases that start with both settings in the file; the absent file and the
        // garbage have no colours to keep.
        if (before.contains("Farben=kraeftig")) {
            EXPECT_EQ(next.read(kColours), "kraeftig") << "the other settings stay";
        }
    } else {
        EXPECT_EQ(next.read(kSize), GetParam().size);
        // Only a regular file directly at the place has content to compare; for pipes, devices,
        // folders and dangling links the kind alone was checked above.
        if (GetParam().kind == std::string("file")) {
            EXPECT_EQ(contentOf(file()), before);
        }
    }
}

// The literal is split after \x7f because a hexadecimal escape takes every hex digit that follows,
// and E is one. The names and the 175 do occur in it, but not as a valid entry, so the size must
// read as empty.
const char kGarbage[] = "\x7f"
                        "ELF\0\0[[=\"\\\n;Groesse\xff\xfe=175 [Ansicht";

INSTANTIATE_TEST_SUITE_P(
    Kinds, TheSettingsFileAs,
    ::testing::Values(
        FileKind{"Absent", [](const QString&, const QString&) { return std::string(); }, "nothing",
                 "file", "", true},
        FileKind{"Regular",
                 [](const QString&, const QString& file) { return regularFile(file, kKeptBefore); },
                 "file", "file", "175", true},
        FileKind{"RegularThroughALink",
                 [](const QString& folder, const QString& file) {
                     // The target is made first and lies outside zrprobe. If that fails, its
                     // reason is passed on and no link is made.
                     const std::string why = regularFile(folder + "/echt.conf", kKeptBefore);
                     return why.empty() ? linkTo(folder + "/echt.conf", file) : why;
                 },
                 "link to file", "link to file", "175", true},
        FileKind{"Fifo",
                 [](const QString&, const QString& file) {
                     return mkfifo(file.toLocal8Bit().constData(), 0600) == 0 ? std::string()
                                                                              : "no fifo";
                 },
                 "fifo", "fifo", "", false},
        FileKind{"DeviceThroughALink",
                 [](const QString& folder, const QString& file) {
                     // A node of the zero device, which never ends when read.
                     const QString node = folder + "/zero";
                     // Making a device node needs privileges that an ordinary user lacks; the case
                     // is then skipped and does not fail.
                     if (mknod(node.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                         return std::string("no device node may be made here");
                     return linkTo(node, file);
                 },
                 "link to char device", "link to char device", "", false},
        FileKind{"DanglingLink",
                 [](const QString& folder, const QString& file) {
                     // The target is never made, and a change must not make it either: the place
                     // has to remain a "link to nothing".
                     return linkTo(folder + "/nirgends.conf", file);
                 },
                 "link to nothing", "link to nothing", "", false},
        FileKind{"Folder",
                 [](const QString&, const QString& file) {
                     return QDir().mkpath(file) ? std::string() : "no folder";
                 },
                 "folder", "folder", "", false},
        FileKind{"AsLargeAsIsRead",
                 [](const QString&, const QString& file) {
                     // kKeptBefore ends with a line end, so the semicolon opens a comment line and
                     // the filling adds no setting. The 38 bytes and the semicolon make 39, and
                     // kLargestSettingsFile - 39 times x fills the file to exactly the limit,
                     // which must still be read.
                     QByteArray text = kKeptBefore + ';';
                     text += QByteArray(ui::kLargestSettingsFile - text.size(), 'x');
                     return regularFile(file, text);
                 },
                 "file", "file", "175", true},
        FileKind{"LargerThanIsRead",
                 [](const QString&, const QString& file) {
                     QByteArray text = kKeptBefore + ';';
                     // One byte above the limit: the same settings must now read as empty, and the
                     // file must keep its content after a change.
                     text += QByteArray(ui::kLargestSettingsFile + 1 - text.size(), 'x');
                     return regularFile(file, text);
                 },
                 "file", "file", "", false},
        FileKind{"Unreadable",
                 [](const QString&, const QString& file) {
                     regularFile(file, kKeptBefore);
                     chmod(file.toLocal8Bit().constData(), 0);
                     // Root may read a file even without permission bits, and the case would then
                     // show nothing, so it is skipped.
                     return access(file.toLocal8Bit().constData(), R_OK) == 0
                                ? std::string("this user reads every file")
                                : std::string();
                 },
                 "file", "file", "", false},
        FileKind{"Garbage",
                 [](const QString&, const QString& file) {
                     // sizeof counts the closing zero, which is taken off; giving the length keeps
                     // the zeros inside the text, where a plain C string would end.
                     return regularFile(file, QByteArray(kGarbage, sizeof kGarbage - 1));
                 },
                 "file", "file", "", true},
        FileKind{"WrittenByQSettings",
                 [](const QString&, const QString& file) {
                     QSettings qt(file, QSettings::NativeFormat);
                     qt.setValue(kSize, "175");
                     qt.setValue(kColours, "kraeftig");
                     qt.sync();
                     return qt.status() == QSettings::NoError ? std::string() : "QSettings failed";
                 },
                 "file", "file", "175", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Read as a regular file at the start, something else by the time of the change.
TEST_F(SettingsFolder, WhatTakesTheFilesPlaceDuringTheRunIsLeftAlone) {
    makeTheFolder();
    const QByteArray node = path("zero").toLocal8Bit();
    if (mknod(node.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
        GTEST_SKIP() << "no device node may be made here";
    // Each maker returns 0 on success, like the system calls it wraps, and gets the file's place,
    // which must be free.
    const std::function<int(const char*)> makers[] = {
        [](const char* file) { return mkfifo(file, 0600); },
        [&node](const char* file) { return symlink(node.constData(), file); },
        [](const char* file) { return mkdir(file, 0700); }};
    for (const auto& make : makers) {
        put(file(), kKeptBefore);
        // Constructed while the regular file is still there; the exchange comes after it, so the
        // write meets something other than what was read.
        ui::QtSettings settings(kPlace);
        ASSERT_TRUE(QFile::remove(file()));
        ASSERT_EQ(make(file().toLocal8Bit().constData()), 0);
        const std::string other = kindAt(file());

        settings.write(kSize, "150");
        EXPECT_EQ(kindAt(file()), other);
        // For the link this shows that the change did not go through to the node and replace it
        // there.
        EXPECT_EQ(kindAt(path("zero")), "char device");
        // QFile::remove() takes away a pipe or a link, but a folder needs rmdir(). The place has
        // to be free again, as the next round's put() would otherwise open what this one left.
        ASSERT_TRUE(QFile::remove(file()) || QDir().rmdir(file()));
    }
}

TEST_F(SettingsFolder, AStaleLockOfAnotherHostIsNoReasonToWait) {
    makeTheFolder();
    put(file(), kKeptBefore);
    // As QLockFile leaves it: the process, the program, the host.
    const QByteArray lock = "4711\nzahlenreigen\nanderer-rechner\n";
    put(file() + ".lock", lock);
    const QDateTime lockedAt = QFileInfo(file() + ".lock").lastModified();

    ui::QtSettings(kPlace).write(kSize, "150");

    EXPECT_EQ(ui::QtSettings(kPlace).read(kSize), "150");
    // Unchanged content and an unchanged time together show that the lock was neither taken over
    // nor removed and made anew.
    EXPECT_EQ(contentOf(file() + ".lock"), lock);
    EXPECT_EQ(QFileInfo(file() + ".lock").lastModified(), lockedAt);
    // Hidden and System are asked for too, so that a left-over temporary file with a leading dot
    // would be listed.
    EXPECT_EQ(QDir(path("zrprobe")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"ansicht.conf", "ansicht.conf.lock"}))
        << "no file of its own left beside them";
}

// Keys and values that need QSettings's quotes and escapes.
struct Setting {
    const char* key;
    const char* value;
};

// QSettings puts keys without a group under [General], so a group really called General must be
// kept apart from them. Separators must not turn a string into a list, blanks at the ends must
// survive, and text beginning with @ must not come back as a stored type. The 7 after \x01 stands
// in a literal of its own, because \x017 would be a single escape.
const Setting kAwkward[] = {
    {"Ansicht/Groesse", "175"},
    {"Ansicht/Leer", ""},
    {"ohneGruppe", "1"},
    {"General/Gruppe", "heißt wie die ohne"},
    {"Tiefer/Geschachtelt/Schluessel", "drei Ebenen"},
    {"Ansicht/Schlüssel mit Leerzeichen", " Rand vorn und hinten "},
    {"Zeichen/Trenner", "a;b,c=d"},
    {"Zeichen/Komma", "1,5"},
    {"Zeichen/Umlaute", "Zuhören äöüß € 😀"},
    {"Zeichen/Steuer", "Zeile\nzwei\tTab\x01"
                       "7\x7f"},
    {"Zeichen/Zitat", "\"zitiert\" und \\ schräg"},
    {"Zeichen/Klammeraffe", "@Rect(1 2 3 4)"},
};

TEST_F(SettingsFolder, ReadsWhatQSettingsWrote) {
    {
        // The object's end at the closing brace writes the file, which has to happen before
        // QtSettings reads it.
        QSettings qt(ui::settingsFileOf(kPlace).c_str(), QSettings::NativeFormat);
        for (const Setting& setting : kAwkward)
            qt.setValue(setting.key, QString::fromUtf8(setting.value));
    }
    const ui::QtSettings settings(kPlace);
    for (const Setting& setting : kAwkward)
        EXPECT_EQ(settings.read(setting.key), setting.value) << setting.key;
}

TEST_F(SettingsFolder, WritesWhatQSettingsReads) {
    {
        ui::QtSettings settings(kPlace);
        for (const Setting& setting : kAwkward)
            settings.write(setting.key, setting.value);
    }
    const QSettings qt(file(), QSettings::NativeFormat);
    for (const Setting& setting : kAwkward)
        EXPECT_EQ(qt.value(setting.key).toString().toStdString(), setting.value) << setting.key;
    EXPECT_EQ(qt.status(), QSettings::NoError);
}

TEST_F(SettingsFolder, SettingsOfAnotherKindGoBackAsTheyWere) {
    {
        QSettings qt(file(), QSettings::NativeFormat);
        qt.setValue("Fremd/Liste", QStringList({"eins", "zwei"}));
        qt.setValue("Fremd/Rechteck", QRect(1, 2, 3, 4));
        qt.setValue("Fremd/Bytes", QByteArray("\x01\x02", 2));
    }
    ui::QtSettings settings(kPlace);
    EXPECT_EQ(settings.read("Fremd/Liste"), "") << "no string, as QSettings reads it";
    EXPECT_EQ(settings.read("Fremd/Rechteck"), "");
    // Changing one setting writes the file anew, so the three foreign values have to be carried
    // along. Below they are read by type, which a mere copy of their text as a string would not
    // pass.
    settings.write(kSize, "150");

    const QSettings qt(file(), QSettings::NativeFormat);
    EXPECT_EQ(qt.value("Fremd/Liste").toStringList(), QStringList({"eins", "zwei"}));
    EXPECT_EQ(qt.value("Fremd/Rechteck").toRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(qt.value("Fremd/Bytes").toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_EQ(qt.value(kSize).toString(), "150");
}

// Any text made of the pieces that matter to the format: every key QSettings finds in it reads
// as QSettings reads it, and the text written again reads in QSettings as before.
TEST_F(SettingsFolder, ReadsAnyTextAsQSettingsDoes) {
    // The pieces between the bars.
    const QList<QByteArray> pieces =
        QByteArray("[|]|=|\"|\\|;|,| |\t|\n|\r|a|G|7|x|@|%|U|0|ä|/|general|"
                   "Ansicht|@@|\\x|\\0|%2F|%U00E4|)|\n[a]\n|\na=|"
                   "@ByteArray(|@Invalid()|@Rect(1 2 3 4)")
            .split('|');
    // The fixed seed gives the same 3000 texts in every run, so a failure can be repeated; its
    // message shows the text percent-encoded, with control characters visible.
    std::mt19937 random(7);
    int keys = 0;
    for (int n = 0; n < 3000; ++n) {
        QByteArray text;
        // Joins 0 to 24 pieces, so the empty text can occur too.
        for (int length = static_cast<int>(random() % 25); length > 0; --length)
            text += pieces[static_cast<qsizetype>(random() % pieces.size())];
        // Each round has file names of its own, since QSettings objects on the same file within a
        // process share their state.
        const QString written = path(QString("%1.conf").arg(n));
        put(written, text);
        const QSettings qt(written, QSettings::NativeFormat);
        const ui::SettingsLines ours = ui::settingsOfIniText(text);
        put(written + ".again", ui::iniTextOf(ours));
        const QSettings again(written + ".again", QSettings::NativeFormat);
        for (const QString& key : qt.allKeys()) {
            // Keys QSettings itself cannot look up again.
            if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') || key.contains("//"))
                continue;
            ++keys;
            const auto found = ours.find(key);
            // An ASSERT and not an EXPECT, because the next line dereferences found.
            ASSERT_NE(found, ours.end()) << text.toPercentEncoding().toStdString();
            EXPECT_EQ(ui::iniValueText(found->second), qt.value(key).toString())
                << text.toPercentEncoding().toStdString();
            // Compares the QVariant values and not their strings, so a list or a rectangle has to
            // keep its type when written again.
            EXPECT_EQ(again.value(key), qt.value(key)) << text.toPercentEncoding().toStdString();
        }
    }
    // Without enough keys the loop would pass having compared next to nothing; only keys that were
    // really looked up are counted.
    EXPECT_GT(keys, 500) << "texts with keys enough";
}

// Files as a learner or an editor may leave them, and what QSettings read in them.
struct HandWritten {
    const char* name;
    QByteArray text;
    const char* size;
};

void PrintTo(const HandWritten& file, std::ostream* out) {
    *out << file.name;
}

class AHandWrittenFile : public SettingsFolder,
                         public ::testing::WithParamInterface<HandWritten> {};

TEST_P(AHandWrittenFile, IsReadAsQSettingsReadIt) {
    makeTheFolder();
    put(file(), GetParam().text);
    EXPECT_EQ(ui::QtSettings(kPlace).read(kSize), GetParam().size);
}

// Some values traced: in EscapedDigits, \x31 is 1, octal \067 is 7 and octal \65 is 5, which makes
// 175. In Quoted, the quotes and the blank after them fall away, and 17 and 5 join. A comma
// outside quotes makes a list, which is no string and reads as empty. An open quote takes the line
// end into the value. Of two entries for the same key the later one counts, and group names are
// told apart by case.
INSTANTIATE_TEST_SUITE_P(
    Texts, AHandWrittenFile,
    ::testing::Values(
        HandWritten{"WindowsLineEndsAndAMark", "\xEF\xBB\xBF[Ansicht]\r\nGroesse = 175 \r\n",
                    "175"},
        HandWritten{"Comments", "; vorn\n[Ansicht]\n;Groesse=150\nGroesse=175 ; dahinter\n", "175"},
        HandWritten{"OutsideAGroup", "Ansicht\\Groesse=175\n", "175"},
        HandWritten{"GroupSpelledOtherwise", "[ansicht]\nGroesse=175\n", ""},
        HandWritten{"GivenTwice", "[Ansicht]\nGroesse=150\n[Ansicht]\nGroesse=175\n", "175"},
        HandWritten{"Quoted", "[Ansicht]\nGroesse=\"17\" 5\n", "175"},
        HandWritten{"EscapedDigits", "[Ansicht]\nGroesse=\\x31\\067\\65\n", "175"},
        HandWritten{"ContinuedLine", "[Ansicht]\nGroesse=17\\\n5\n", "175"},
        HandWritten{"AList", "[Ansicht]\nGroesse=175, 150\n", ""},
        HandWritten{"QuoteLeftOpen", "[Ansicht]\nGroesse=\"175\n", "175\n"},
        HandWritten{"NoEqualsSign", "[Ansicht]\nGroesse 175\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
