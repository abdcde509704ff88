// Saves under pressure: a second copy of the game, two writers at once, a write that fails, a
// damaged save that cannot be set aside, a save file that is not a file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "persistence_fixture.h"
#include "game/persistence/SaveData.h"
#include "game/persistence/SaveFiles.h"

namespace gametest {
namespace {

using engine::ObjRef;

class PersistenceFaults : public PersistenceFixture {
protected:
    ObjRef point;
    void BuildMore() override {
        point = MakeSprite("SavePoint", {}, {0, 300, 0}, true);
        w.Get(point)->AddComponent<game::SaveData>()->nowPosition = "Sink";
    }
    void ClickSave() {
        gm->nowPosition = "Sink";
        Click(point);
    }
    bool HasLog(const std::string& part) const {
        for (auto& l : engine::LogLines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PersistenceFaults, AFailedSaveSaysWhyAndKeepsTheOldSave) {
    Build();
    // save1 a folder with something in it: the rename over it fails, whoever runs the test
    std::filesystem::create_directories(File("save1/keep"));
    engine::ClearLog();
    ClickSave();
    EXPECT_EQ(Line(text), game::kNotSavedEnglish[int(game::SaveFailure::Other)]);
    EXPECT_TRUE(HasLog(std::strerror(EISDIR)));  // the system's words go to the log
    EXPECT_TRUE(std::filesystem::is_directory(File("save1/keep")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"save1"}));  // no temporary left behind

    std::filesystem::remove_all(File("save1"));
    ClickSave();
    EXPECT_EQ(Line(text), TextOf(0, 3));
    EXPECT_TRUE(Exists("save1"));
}

TEST_F(PersistenceFaults, ASecondCopyOfTheGameDoesNotWrite) {
    Build();
    WriteFile("save1", "the first copy's save");
    // the first copy holds the folder (a lock of another open file counts as another process)
    int first = ::open(File("porcelain.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    std::string why;
    EXPECT_FALSE(engine::TryLockDataDir(why));
    EXPECT_NE(why.find("another copy"), std::string::npos) << why;
    ClickSave();
    EXPECT_EQ(Line(text), game::kNotSavedEnglish[int(game::SaveFailure::Busy)]);
    // in the player's language where the scene gives it
    dm->notSavedBusy = {"", "another copy (language 1)"};
    gm->languageNumber = 1;
    ClickSave();
    EXPECT_EQ(Line(text), "another copy (language 1)");
    gm->languageNumber = 0;
    EXPECT_FALSE(dm->SaveOptionData());
    EXPECT_EQ(ReadFile("save1"), "the first copy's save");
    EXPECT_FALSE(Exists("save0"));
    ::close(first);
    engine::SetDataDir(dataDir + "/..");  // let go of the busy state of this folder
    engine::SetDataDir(dataDir);
}

TEST_F(PersistenceFaults, TwoWritersNeverTearTheFile) {
    Build();
    const std::string big(100000, 'a'), small = "b";
    const std::string file = File("save1");
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        kids[k] = ::fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            int failed = 0;
            for (int i = 0; i < 80; ++i) failed += !engine::WriteAllTextAtomic(file, k == 0 ? big : small);
            ::_exit(failed > 0);  // each writer's every save succeeds
        }
    }
    int torn = 0;
    for (int i = 0; i < 400; ++i) {
        std::string t;
        if (engine::ReadAllText(file, t) && t != big && t != small && !t.empty()) ++torn;
    }
    for (pid_t k : kids) {
        int status = -1;
        ::waitpid(k, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
    }
    std::string t;
    ASSERT_TRUE(engine::ReadAllText(file, t));
    EXPECT_TRUE(t == big || t == small) << t.size() << " bytes";
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Files(), (std::vector<std::string>{"save1"}));
}

TEST_F(PersistenceFaults, AGameKilledWhileSavingLeavesTheOldOrTheNewSave) {
    Build();
    ObjRef camera = w.mainCamera();
    // a bigger record, so a kill often lands inside a write
    for (size_t i = 0; i < gm->inventory.haveItemNames.size(); ++i)
        for (int s = 0; s < game::kInventorySlots; ++s) gm->inventory.haveItemNames[i][s] = std::string(200, 'n');
    std::mt19937 rng(7);
    int lastSeen = -1, saves = 0;
    for (int round = 0; round < 25; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // saving again and again, each save with its own number as the camera height
            for (int n = lastSeen + 1;; ++n) {
                camera->setLocalPosition({0, float(n), -10});
                dm->SaveData(game::kGameSlot);
            }
        }
        ::usleep(std::uniform_int_distribution<int>(500, 20000)(rng));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!Exists("save1")) continue;  // killed before its first save
        // the file is a whole record, the last one written or the one before (never a piece)
        game::GameData d;
        ASSERT_EQ(game::ReadGameFile(File("save1"), d), game::SaveFileState::Ok) << "round " << round;
        ASSERT_EQ(d.haveItemNames.size(), gm->inventory.haveItemNames.size() * game::kInventorySlots);
        EXPECT_EQ(d.haveItemNames[0], std::string(200, 'n'));
        int n = int(d.cameraPositionY);
        EXPECT_GE(n, lastSeen) << "an older save came back";
        lastSeen = n;
        ++saves;
    }
    EXPECT_GT(saves, 0);
    // what a kill left half-written is a temporary of its own, cleared when the folder is taken
    std::string why;
    engine::SetDataDir(dataDir + "/..");
    engine::SetDataDir(dataDir);
    ASSERT_TRUE(engine::TryLockDataDir(why)) << why;
    EXPECT_EQ(Files(), (std::vector<std::string>{"porcelain.lock", "save1"}));
}

TEST_F(PersistenceFaults, ADamagedSavePassesOverTakenNamesAndIsNeverOverwritten) {
    Build();
    // a folder where the first set-aside name would go: the next name is used
    WriteFile("save1", "{damaged");
    std::filesystem::create_directories(File("save1.bad-1"));
    EXPECT_FALSE(dm->GameFileUsable(game::kGameSlot));
    EXPECT_EQ(ReadFile("save1.bad-2"), "{damaged");
    EXPECT_FALSE(Exists("save1"));

    // every name taken: the damaged file stays where it is and no save writes over it
    WriteFile("save1", "{damaged again");
    for (int n = 3; n < 1000; ++n) WriteFile("save1.bad-" + std::to_string(n), "");
    EXPECT_FALSE(dm->GameFileUsable(game::kGameSlot));
    ClickSave();
    EXPECT_EQ(ReadFile("save1"), "{damaged again");
    EXPECT_EQ(Line(text), game::kNotSavedEnglish[int(game::SaveFailure::Other)]);
}

TEST(SaveFailureOf, NamesWhatThePlayerCanActOn) {
    const std::pair<int, game::SaveFailure> cases[] = {
        {ENOSPC, game::SaveFailure::Full},   {EDQUOT, game::SaveFailure::Full},
        {EACCES, game::SaveFailure::Denied}, {EPERM, game::SaveFailure::Denied},
        {EROFS, game::SaveFailure::Denied},  {EISDIR, game::SaveFailure::Other},
        {EIO, game::SaveFailure::Other},     {0, game::SaveFailure::Other},
    };
    for (auto [error, failure] : cases) EXPECT_EQ(game::SaveFailureOf(error), failure) << std::strerror(error);
}

TEST_F(PersistenceFaults, ASaveThatIsNotAFileIsLoggedAndNotRead) {
    Build();
    ASSERT_EQ(::mkfifo(File("save1").c_str(), 0644), 0);  // reading it would never end
    engine::ClearLog();
    EXPECT_FALSE(dm->GameFileUsable(game::kGameSlot));
    EXPECT_TRUE(HasLog("is not a regular file"));
}

}  // namespace
}  // namespace gametest
