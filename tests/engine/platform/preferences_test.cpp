#include "engine/platform/preferences.h"

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/lifetime.h"
#include "engine/platform/preference_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferencesTest : public support::EngineTest {
protected:
    /// Three entries over several pages of the file, saved one by one inside one batch.
    static void SaveGeneration(int generation) {
        const Preferences::Batch batch;
        Preferences::SetInt("first", generation);
        Preferences::Save();
        Preferences::SetString("bulk", Bulk(generation));
        Preferences::Save();
        Preferences::SetInt("last", generation);
        Preferences::Save();
    }

    /// The generation that the store holds, which must be whole.
    static int Generation() {
        const int generation = Preferences::GetInt("first");
        EXPECT_EQ(Preferences::GetInt("last"), generation);
        EXPECT_TRUE(Preferences::GetString("bulk") == Bulk(generation));
        return generation;
    }

    static std::string Bulk(int generation) {
        return std::string(generation == 0 ? 0 : 20000, char('a' + generation % 26));
    }

    /// Runs the game in a process of its own, which ends without quitting.
    pid_t InChild(const std::function<bool()>& play) {
        Stop();
        const pid_t child = fork();
        if (child == 0) _exit(Guarded([&] { _exit(play() ? 0 : 1); }) ? 0 : 2);
        return child;
    }

    static bool Succeeded(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    static void LimitFileSize(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    fs::path file = settings.saveFolder / "preferences.db";
};

TEST_F(PreferencesTest, AnyTextComesBackAsItWasStored) {
    const std::string texts[] = {"",
                                 "'; DROP TABLE preferences; --",
                                 "\"?\"",
                                 "Охота 狩り 🦌",
                                 std::string("a\0b", 3),
                                 "007",
                                 "1e3"};
    for (const std::string& text : texts) Preferences::SetString(text, text);
    Preferences::SetInt("count", -2147483647);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Restart();

    for (const std::string& text : texts) EXPECT_EQ(Preferences::GetString(text, "lost"), text);
    EXPECT_EQ(Preferences::GetInt("count"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);

    Preferences::DeleteAll();
    Preferences::SetInt("count", 1);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("tenth"));
    EXPECT_TRUE(Preferences::HasKey("count"));
}

TEST_F(PreferencesTest, GoingToTheBackgroundCommitsWhatIsUnsaved) {
    ASSERT_TRUE(Succeeded(InChild([this] {
        Start();
        Preferences::SetInt("before", 1);
        Lifetime::SetPaused(true);
        Preferences::SetInt("after", 1);
        return true;
    })));
    Start();
    EXPECT_TRUE(Preferences::HasKey("before"));
    EXPECT_FALSE(Preferences::HasKey("after"));
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesACommittedState) {
    RandomStream chance(7);
    int reached = 0;
    for (int round = 0; round < 60; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = InChild([&] {
            Start();
            for (int generation = reached + 1;; ++generation) {
                SaveGeneration(generation);
                if (write(progress[1], &generation, sizeof generation) < 0) return false;
            }
        });
        close(progress[1]);
        int committed = 0;
        ASSERT_GT(read(progress[0], &committed, sizeof committed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 4000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &committed, sizeof committed) > 0) continue;
        close(progress[0]);

        Start();
        reached = Generation();
        ASSERT_THAT(reached, testing::AnyOf(committed, committed + 1));
    }
}

TEST_F(PreferencesTest, WhereverTheDiskRunsOutTheStoreIsWhollyOldOrWhollyNew) {
    int failures = 0;
    for (rlim_t room = 0; room <= 80000; room += 2000) {
        SCOPED_TRACE(room);
        SaveGeneration(1);
        const bool saidSo = Succeeded(InChild([&] {
            Start();
            LimitFileSize(room);
            SaveGeneration(2);
            return Logged("The game cannot be saved") == 1;
        }));
        Start();
        EXPECT_EQ(Generation(), saidSo ? 1 : 2);
        failures += saidSo;
    }
    EXPECT_THAT(failures, testing::AllOf(testing::Gt(5), testing::Lt(40)));
}

TEST_F(PreferencesTest, AFailedWriteIsTriedAgainWithTheNext) {
    ASSERT_TRUE(Succeeded(InChild([this] {
        Start();
        LimitFileSize(0);
        SaveGeneration(1);
        const bool wasFailing = Preferences::IsFailing();
        LimitFileSize(RLIM_INFINITY);
        Preferences::SetInt("later", 1);
        Preferences::Save();
        return Logged("The game cannot be saved") == 1 && wasFailing && !Preferences::IsFailing();
    })));
    Start();
    EXPECT_EQ(Generation(), 1);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsPlayedFromAndReported) {
    SaveGeneration(1);
    fs::permissions(folder.Path(), fs::perms(0755));
    fs::permissions(settings.saveFolder, fs::perms(0555));
    fs::permissions(file, fs::perms(0444));
    EXPECT_TRUE(Succeeded(InChild([this] {
        constexpr uid_t nobody = 65534;  // Nothing is read-only to root.
        if (geteuid() == 0 && seteuid(nobody) != 0) return false;
        Start();
        const bool couldRead = Generation() == 1;
        SaveGeneration(2);
        return couldRead && Generation() == 2 && Logged("The game cannot be saved") == 1;
    })));
    fs::permissions(settings.saveFolder, fs::perms(0755));
    Start();
    EXPECT_EQ(Generation(), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
    SaveGeneration(1);
    std::string unwritable = ReadFile(file);
    unwritable[18] = 9;  // The header's format for writing, which no SQLite knows.
    const std::string damaged[] = {std::string(5000, 'x'), ReadFile(file).substr(0, 14000),
                                   unwritable};
    for (int i = 0; i < 3; ++i) {
        Stop();
        folder.Write(file, damaged[i]);
        Start();
        EXPECT_EQ(Generation(), 0);
        EXPECT_EQ(Preferences::DamagedSaveKeptAs(),
                  fmt::format("{}.damaged-{}", file.string(), i + 1));
        SaveGeneration(5);
    }
    Restart();
    ExpectError("The save is damaged");
    EXPECT_EQ(Generation(), 5);
    EXPECT_EQ(Preferences::DamagedSaveKeptAs(), "") << "This run found a sound save";
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged[0]);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-2") == damaged[1]);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-3") == damaged[2]);
}

TEST_F(PreferencesTest, EverySaveThatTheFuzzerKeepsStartsTheGameAndTakesASave) {
    for (const auto& seed : fs::directory_iterator(SPOOR_SAVE_SEEDS)) {
        SCOPED_TRACE(seed.path().filename().string());
        Stop();
        fs::remove_all(settings.saveFolder);
        const std::string bytes = ReadFile(seed.path());
        folder.Write(file, bytes);
        Start();
        const fs::path aside = file.string() + ".damaged-1";
        if (fs::exists(aside)) {
            ExpectError("The save is damaged");
            EXPECT_TRUE(ReadFile(aside) == bytes);
        }
        Preferences::SetString("taken", "yes");
        Preferences::Save();
        Restart();
        EXPECT_EQ(Preferences::GetString("taken"), "yes");
    }
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameIsRefused) {
    EXPECT_THAT([&] { PreferenceFile second(settings.saveFolder); },
                testing::ThrowsMessage<SaveFolderTaken>(HasSubstr("Another copy of the game")));
}

}  // namespace
}  // namespace engine
