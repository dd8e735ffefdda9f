// Sounds on the real host: the sound module is loaded on the first sound that has a file
// to play; without a usable module sounds are silent and quick; a missing file gives the
// default sound either way.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <string>

#include "qtview/QtHost.h"

namespace viewtest {
namespace {

using Module = qtview::QtHost::SoundModule;

// A short silent WAV: 8-bit mono, 8000 Hz, 800 samples.
QString silentWav(const QTemporaryDir& dir) {
    QByteArray wav;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    u32(36 + 800);
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav.append("data");
    u32(800);
    wav.append(QByteArray(800, char(128)));
    const QString path = dir.filePath("gong.wav");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) return {};
    return path;
}

// Whether a library whose file name contains `name` is mapped into this process.
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

TEST(SoundModuleTest, UnusableModuleMeansSilenceNotAnErrorOrAStall) {
    QTemporaryDir dir;
    const QString wav = silentWav(dir);
    ASSERT_FALSE(wav.isEmpty());
    const QString text = dir.filePath("notes.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    }
    const QString folder = dir.filePath("folder/libkorvane_sound.so");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString junk = dir.filePath("libjunk.so");
    ASSERT_TRUE(QFile::copy(text, junk));

    const QString modules[] = {
        dir.filePath("libkorvane_sound.so"),  // not there
        folder,                               // a folder in its place
        text + "/libkorvane_sound.so",        // a path through a regular file
        junk,                                 // a file that is no library
    };
    for (const QString& module : modules) {
        qtview::QtHost host;
        host.setSoundModule(module.toStdString());
        QElapsedTimer t;
        t.start();
        host.playSound(wav.toStdString());
        host.playSound(wav.toStdString());
        EXPECT_LT(t.elapsed(), 500) << module.toStdString();
        EXPECT_EQ(host.soundModule(), Module::Unavailable) << module.toStdString();
        EXPECT_EQ(host.beeps(), 0u) << module.toStdString();
        // A missing sound file still gives the default sound.
        host.playSound(dir.filePath("bombex~2.wav").toStdString());
        EXPECT_EQ(host.beeps(), 1u) << module.toStdString();
    }
}

TEST(SoundModuleTest, MissingFileGivesTheDefaultSoundWithoutLoadingTheModule) {
    QTemporaryDir dir;
    qtview::QtHost host;
    host.setSoundModule(dir.filePath("libkorvane_sound.so").toStdString());
    host.playSound(dir.filePath("bombex~2.wav").toStdString());
    host.playSound(dir.path().toStdString());  // a folder is no sound file either
    EXPECT_EQ(host.beeps(), 2u);
    EXPECT_EQ(host.soundModule(), Module::NotLoaded);
}

#ifdef KORVANE_SOUND_MODULE
// Run in a process of its own (see tests/CMakeLists.txt), where no sound has played yet.
TEST(SoundOnFirstUse, MultimediaIsLoadedWithTheFirstSound) {
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(mapped("libkorvane_sound"));
    QTemporaryDir dir;
    const QString wav = silentWav(dir);
    ASSERT_FALSE(wav.isEmpty());
    qtview::QtHost host;
    host.setSoundModule(KORVANE_SOUND_MODULE);
    EXPECT_EQ(host.soundModule(), Module::NotLoaded);

    QElapsedTimer t;
    t.start();
    host.playSound(wav.toStdString());
    host.playSound(wav.toStdString());  // replaces the one playing
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(host.soundModule(), Module::Loaded);
    EXPECT_TRUE(mapped("libkorvane_sound"));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    QEventLoop loop;  // lets the player report a fault, were there one
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(host.beeps(), 0u);  // a playable file, played or silent, is no fault
}
#endif

}  // namespace
}  // namespace viewtest
