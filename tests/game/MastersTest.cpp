// The Masters list window and its file: loading and rewriting the file's shapes, the
// titles by score, the name panel, erasing, the two ways in, and the file's faults.

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "game/frmMasters.h"
#include "tests/common/Unprivileged.h"
#include "tests/game/GameFixture.h"

namespace {

namespace fs = std::filesystem;

class MastersTest : public fixtures::GameTest {
protected:
    void SetUp() override { start(); }

    game::frmMasters& masters() { return host.app().form<game::frmMasters>(); }
    std::string listPath() const { return host.path("Masters.txt"); }
    std::vector<std::string> entries() { return masters().List1->items(); }
    // The game's opening after a bonus hit with this score, a name typed, then Enter.
    void enterName(const std::string& score, const std::string& name) {
        k.Label17->setCaption(score);
        masters().OpenForName();
        ASSERT_TRUE(masters().Picture1->visible());
        masters().Text1->setText(name);
        masters().Text1->userKeyPress(13);
    }
    std::string gong() const { return shared.AppPath + "gong.wav"; }
};

// Each shape is read entry by entry and written back with CR LF after every entry, at
// the next Enter (here one that adds nothing).
TEST_F(MastersTest, FileShapesLoadAndRewrite) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> entries;
        std::string rewritten;
    } cases[] = {
        {"0 bytes", "", {}, ""},
        {"CR LF", "Ann - Master of Korvane\r\nBo - Grand Master of Korvane\r\n",
         {"Ann - Master of Korvane", "Bo - Grand Master of Korvane"},
         "Ann - Master of Korvane\r\nBo - Grand Master of Korvane\r\n"},
        {"lone CR", "Ann\rBo\r", {"Ann", "Bo"}, "Ann\r\nBo\r\n"},
        {"last line without end", "Ann\r\nBo", {"Ann", "Bo"}, "Ann\r\nBo\r\n"},
        {"empty lines", "\r\nAnn\r\n\r\r\n", {"", "Ann", "", ""}, "\r\nAnn\r\n\r\n\r\n"},
        {"a lone LF stays in its entry", "Ann\nBo\r\n", {"Ann\nBo"}, "Ann\nBo\r\n"},
        {"Windows-1252 bytes", "Zo\xEB \x80\x8A\r\n", {"Zo\u00EB \u20AC\u0160"}, "Zo\xEB \x80\x8A\r\n"},
    };
    for (const Case& c : cases) {
        writeFile(listPath(), c.bytes);
        k.mnuMasters_Click();
        EXPECT_EQ(entries(), c.entries) << c.what;
        enterName("0", "nobody");
        EXPECT_EQ(readFile(listPath()), c.rewritten) << c.what;
        masters().cmdCancel->userClick();
        ASSERT_FALSE(masters().isLoaded());
    }
}

TEST_F(MastersTest, TitleDependsOnTheScoreAtEnter) {
    struct Case {
        const char* score;
        const char* entry;  // null: none added
    } cases[] = {
        {"34", nullptr},
        {"35", "Ann Lee - Master of Korvane"},
        {"44", "Ann Lee - Master of Korvane"},
        {"45", "Ann Lee - Grand Master of Korvane"},
        {"50", "Ann Lee - Grand Master of Korvane"},
    };
    for (const Case& c : cases) {
        writeFile(listPath(), "Old\r\n");
        host.sounds.clear();
        enterName(c.score, "Ann Lee");
        const std::vector<std::string> expected =
            c.entry ? std::vector<std::string>{"Old", c.entry} : std::vector<std::string>{"Old"};
        EXPECT_EQ(entries(), expected) << c.score;
        // Whatever the score: panel hidden, file rewritten, the gong.
        EXPECT_FALSE(masters().Picture1->visible()) << c.score;
        EXPECT_EQ(readFile(listPath()), c.entry ? "Old\r\n" + std::string(c.entry) + "\r\n" : "Old\r\n") << c.score;
        EXPECT_EQ(host.sounds, std::vector<std::string>{gong()}) << c.score;
        masters().cmdCancel_Click();
    }
}

// The panel was shown for a qualifying hit; then the game was reset before Enter.
TEST_F(MastersTest, ScoreIsReadWhenEnterIsPressed) {
    k.Label17->setCaption("45");
    masters().OpenForName();
    masters().Text1->setText("Late");
    k.Label17->setCaption("0");
    masters().Text1->userKeyPress(13);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(fs::exists(listPath()));  // created, empty
    EXPECT_EQ(readFile(listPath()), "");
    EXPECT_EQ(masters().Text1->text(), "Late");
}

TEST_F(MastersTest, EmptyNameAndCharactersOutsideTheCodePage) {
    enterName("40", "");
    enterName("45", "\u0141ucja Zo\u00EB");
    EXPECT_EQ(entries(), (std::vector<std::string>{" - Master of Korvane", "?ucja Zo\u00EB - Grand Master of Korvane"}));
    EXPECT_EQ(readFile(listPath()), " - Master of Korvane\r\n?ucja Zo\xEB - Grand Master of Korvane\r\n");
}

TEST_F(MastersTest, SoundOffSilencesTheGong) {
    shared.SoundOff = 1;
    enterName("40", "Quiet");
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(readFile(listPath()), "Quiet - Master of Korvane\r\n");
}

// Each showing of the panel lets the player add one entry; a second showing finds the
// window where it stands, with the text left from before and the focus in the box.
TEST_F(MastersTest, OneEntryPerShowingOfThePanel) {
    k.Label17->setCaption("40");
    masters().OpenForName();
    EXPECT_EQ(host.focused, &*masters().Text1);
    EXPECT_FLOAT_EQ(masters().left(), (19200 - masters().width()) / 2);
    masters().Text1->userKeyPress('A');
    masters().Text1->userKeyPress(13);
    EXPECT_FALSE(masters().Picture1->visible());
    EXPECT_EQ(entries().size(), 1u);

    masters().move(100, 200);
    host.focused = nullptr;
    masters().OpenForName();
    EXPECT_TRUE(masters().Picture1->visible());
    EXPECT_EQ(host.focused, &*masters().Text1);
    EXPECT_EQ(masters().left(), 100);
    EXPECT_EQ(masters().Text1->text(), "A");
    masters().Text1->userKeyPress(13);
    EXPECT_EQ(entries(), (std::vector<std::string>{"A - Master of Korvane", "A - Master of Korvane"}));
}

TEST_F(MastersTest, EraseAfterTheQuestion) {
    writeFile(listPath(), "Ann\r\nBo\r\n");
    k.Label17->setCaption("40");
    masters().OpenForName();

    host.scriptAnswer(ui::mb::No);
    masters().cmdRemove->userClick();
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].prompt, "Are you sure you want to erase all names from the Korvane Master list?");
    EXPECT_EQ(host.messageBoxes[0].title, "Removing names");
    EXPECT_EQ(host.messageBoxes[0].buttons, ui::mb::YesNo + ui::mb::Exclamation);
    EXPECT_EQ(shared.MsgAnswer, "7");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_EQ(readFile(listPath()), "Ann\r\nBo\r\n");
    EXPECT_TRUE(masters().Picture1->visible());

    host.scriptAnswer(ui::mb::Yes);
    masters().cmdRemove->userClick();
    EXPECT_EQ(shared.MsgAnswer, "6");
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(fs::exists(listPath()));
    EXPECT_EQ(fs::file_size(listPath()), 0u);
    EXPECT_FALSE(masters().Picture1->visible());
}

// The menu centres the window every time, but reads the file only when it loads.
TEST_F(MastersTest, MenuCentresAnOpenWindowWithoutReReading) {
    writeFile(listPath(), "Ann\r\n");
    host.scriptMenuChoice("mnuMasters");
    k.cmdHelp->userClick();
    ASSERT_TRUE(masters().isLoaded());
    EXPECT_TRUE(masters().visible());
    EXPECT_FALSE(masters().Picture1->visible());
    const float centreLeft = (19200 - masters().width()) / 2, centreTop = (15360 - masters().height()) / 2;
    EXPECT_FLOAT_EQ(masters().left(), centreLeft);
    EXPECT_FLOAT_EQ(masters().top(), centreTop);

    k.Label17->setCaption("40");
    masters().OpenForName();  // the game shows the panel meanwhile
    masters().move(0, 0);
    writeFile(listPath(), "Changed\r\n");
    k.mnuMasters_Click();
    EXPECT_FLOAT_EQ(masters().left(), centreLeft);
    EXPECT_FLOAT_EQ(masters().top(), centreTop);
    EXPECT_EQ(entries(), std::vector<std::string>{"Ann"});
    EXPECT_TRUE(masters().Picture1->visible());

    // A name typed but not confirmed is lost on closing; nothing is written.
    masters().Text1->setText("Unsaved");
    masters().cmdCancel->userClick();
    EXPECT_EQ(readFile(listPath()), "Changed\r\n");
    k.mnuMasters_Click();
    EXPECT_EQ(entries(), std::vector<std::string>{"Changed"});
    EXPECT_FALSE(masters().Picture1->visible());
    EXPECT_EQ(masters().Text1->text(), "");
}

// ---- faults of the file ----

TEST_F(MastersTest, MissingFileIsAnEmptyListCreatedAtTheFirstWrite) {
    ASSERT_FALSE(fs::exists(listPath()));
    k.mnuMasters_Click();
    ASSERT_TRUE(masters().isLoaded());
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(fs::exists(listPath()));
    EXPECT_TRUE(host.messageBoxes.empty());
    enterName("35", "First");
    EXPECT_EQ(readFile(listPath()), "First - Master of Korvane\r\n");
}

// A folder in the file's place: the player is told, the window stays closed on both
// ways in, and nothing is written.
TEST_F(MastersTest, UnreadableFileKeepsTheWindowClosed) {
    fs::create_directory(listPath());
    const std::function<void()> ways[] = {[this] { k.mnuMasters_Click(); }, [this] { masters().OpenForName(); }};
    for (const auto& open : ways) {
        host.messageBoxes.clear();
        host.focused = nullptr;
        open();
        EXPECT_FALSE(masters().isLoaded());
        EXPECT_FALSE(masters().visible());
        EXPECT_EQ(host.focused, nullptr);
        ASSERT_EQ(host.messageBoxes.size(), 1u);
        EXPECT_NE(host.messageBoxes[0].prompt.find(listPath()), std::string::npos) << host.messageBoxes[0].prompt;
        EXPECT_NE(host.messageBoxes[0].prompt.find("Is a directory"), std::string::npos)
            << host.messageBoxes[0].prompt;
    }
    EXPECT_TRUE(fs::is_directory(listPath()));
    EXPECT_TRUE(fs::is_empty(listPath()));
}

// A save that fails (here a folder with contents took the file's place after loading)
// leaves the folder untouched, tells the player, and shows the panel again with the
// name; the next Enter, once the folder is gone, saves the name, once.
TEST_F(MastersTest, AFailedSaveKeepsTheNameForTheNextEnter) {
    writeFile(listPath(), "Ann\r\n");
    enterName("0", "");  // loads the list
    fs::remove(listPath());
    fs::create_directory(listPath());
    writeFile(listPath() + "/inside", "keep");
    host.messageBoxes.clear();
    host.sounds.clear();
    host.focused = nullptr;

    enterName("40", "Bo");
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].prompt.find(listPath()), std::string::npos) << host.messageBoxes[0].prompt;
    EXPECT_NE(host.messageBoxes[0].prompt.find("press Enter to try again"), std::string::npos);
    EXPECT_TRUE(masters().Picture1->visible());
    EXPECT_TRUE(masters().Text1->visible());
    EXPECT_EQ(host.focused, &*masters().Text1);
    EXPECT_EQ(masters().Text1->text(), "Bo");
    EXPECT_EQ(entries(), std::vector<std::string>{"Ann"});
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(fs::is_directory(listPath()));
    EXPECT_EQ(readFile(listPath() + "/inside"), "keep");

    // An erase fails the same way, and the names stay.
    host.scriptAnswer(ui::mb::Yes);
    masters().cmdRemove_Click();
    EXPECT_EQ(entries(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(host.messageBoxes.size(), 3u);  // the question, then the fault

    masters().OpenForName();
    masters().Text1->userKeyPress(13);  // still in the folder's way
    EXPECT_EQ(host.messageBoxes.size(), 4u);
    fs::remove_all(listPath());
    masters().Text1->userKeyPress(13);
    EXPECT_EQ(host.messageBoxes.size(), 4u);
    EXPECT_EQ(readFile(listPath()), "Ann\r\nBo - Master of Korvane\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Ann", "Bo - Master of Korvane"}));
    EXPECT_FALSE(masters().Picture1->visible());
    EXPECT_EQ(host.sounds, std::vector<std::string>{gong()});
    for (const auto& e : fs::directory_iterator(host.folder()))
        EXPECT_EQ(e.path().filename().string().rfind("Masters.txt.", 0), std::string::npos) << e.path();
}

// A name never carries a line break into the file, where it would split the entry: each
// break, whatever its kind, becomes one blank.
TEST_F(MastersTest, LineBreaksInTheNameBecomeBlanks) {
    const struct {
        const char* name;
        const char* entry;
    } cases[] = {
        {"Ann\rLee", "Ann Lee - Master of Korvane"},
        {"Ann\r\nLee", "Ann Lee - Master of Korvane"},
        {"Ann\nLee", "Ann Lee - Master of Korvane"},
        {"\r\n\n\rAnn\r", "   Ann  - Master of Korvane"},
    };
    for (const auto& c : cases) {
        writeFile(listPath(), "");
        enterName("40", c.name);
        EXPECT_EQ(entries(), std::vector<std::string>{c.entry}) << c.name;
        EXPECT_EQ(readFile(listPath()), std::string(c.entry) + "\r\n") << c.name;
        EXPECT_EQ(masters().Text1->text(), c.name);  // the box keeps what was typed
        masters().cmdCancel_Click();
        k.mnuMasters_Click();
        EXPECT_EQ(entries(), std::vector<std::string>{c.entry}) << c.name;
        masters().cmdCancel_Click();
    }
}

// A list above 1 MiB is no list of names: the window stays closed and the file is left
// as it is.
TEST_F(MastersTest, AListAboveOneMebibyteIsRefused) {
    const std::size_t limit = std::size_t(1) << 20;
    writeFile(listPath(), std::string(limit - 2, 'x') + "\r\ny");
    k.mnuMasters_Click();
    EXPECT_FALSE(masters().isLoaded());
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_NE(host.messageBoxes[0].prompt.find(listPath()), std::string::npos) << host.messageBoxes[0].prompt;
    EXPECT_NE(host.messageBoxes[0].prompt.find("too large: more than 1 MiB"), std::string::npos)
        << host.messageBoxes[0].prompt;
    EXPECT_EQ(fs::file_size(listPath()), limit + 1);
}

// Nor does the window write one: a name the list has no room for is refused, once and
// for good (the panel stays closed), and nothing is written or sounded. A list that
// reaches the limit exactly is saved as ever.
TEST_F(MastersTest, AFullListRefusesTheName) {
    const std::size_t limit = std::size_t(1) << 20;
    const std::string entry = "Zed - Master of Korvane";  // 25 bytes with its CR LF
    const auto listOf = [](std::size_t bytes) { return std::string(bytes - 2, 'x') + "\r\n"; };
    const struct {
        const char* what;
        std::string list;
        std::string name;
    } full[] = {
        {"one byte over", listOf(limit - 24), "Zed"},
        {"a 1 MiB name", "Ann\r\n", std::string(limit, 'n')},
    };
    for (const auto& c : full) {
        SCOPED_TRACE(c.what);
        writeFile(listPath(), c.list);
        k.mnuMasters_Click();
        const std::vector<std::string> before = entries();
        host.messageBoxes.clear();
        host.sounds.clear();
        enterName("40", c.name);
        ASSERT_EQ(host.messageBoxes.size(), 1u);
        EXPECT_EQ(host.messageBoxes[0].prompt,
                  "The Masters list is full: it holds at most 1 MiB.\r\nThis name cannot be added.");
        EXPECT_EQ(host.messageBoxes[0].title, "Korvane");
        EXPECT_EQ(host.messageBoxes[0].buttons, ui::mb::OKOnly + ui::mb::Exclamation);
        EXPECT_FALSE(masters().Picture1->visible());
        EXPECT_EQ(entries(), before);
        EXPECT_TRUE(readFile(listPath()) == c.list);  // not EXPECT_EQ: a megabyte in a failure
        EXPECT_TRUE(host.sounds.empty());
        masters().cmdCancel_Click();
    }

    writeFile(listPath(), listOf(limit - 25));
    host.messageBoxes.clear();
    host.sounds.clear();
    enterName("40", "Zed");
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(fs::file_size(listPath()), limit);
    EXPECT_EQ(entries().back(), entry);
    EXPECT_EQ(host.sounds, std::vector<std::string>{gong()});
}

// A file of lone CRs grows by a byte an entry when rewritten; with no name to add, one at
// the limit is left as it is, as it already holds the whole list.
TEST_F(MastersTest, AListThatOnlyOutgrowsTheLimitByItsLineEndsIsLeftAsItIs) {
    const std::size_t limit = std::size_t(1) << 20;
    const std::string list = std::string(limit - 3, 'x') + "\ry\r";
    writeFile(listPath(), list);
    enterName("0", "Low");
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_FALSE(masters().Picture1->visible());
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_TRUE(readFile(listPath()) == list);
    EXPECT_EQ(host.sounds, std::vector<std::string>{gong()});
}

// An ordinary user may not write a read-only list: told so, with the name kept, and the
// file left as it was.
TEST_F(MastersTest, AReadOnlyListIsReportedAndLeftAsItIs) {
    writeFile(listPath(), "Ann\r\n");
    ASSERT_EQ(::chmod(listPath().c_str(), 0444), 0);
    ASSERT_EQ(::chmod(host.folder().c_str(), 0777), 0);
    fixtures::expectAsOrdinaryUser([this]() -> std::string {
        enterName("40", "Bo");
        if (host.messageBoxes.size() != 1) return "no message";
        const std::string& prompt = host.messageBoxes[0].prompt;
        if (prompt.find(listPath()) == std::string::npos || prompt.find("Permission denied") == std::string::npos)
            return "the message names no file or fault: " + prompt;
        if (!masters().Picture1->visible() || masters().Text1->text() != "Bo") return "the name is gone";
        return "";
    });
    EXPECT_EQ(readFile(listPath()), "Ann\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(listPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

}  // namespace
