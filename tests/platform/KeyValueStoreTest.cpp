/*
 * Checks that a key-value store in a database file keeps its entries across reopening, changes
 * several entries together or not at all, and copes with files it cannot use. Each test works on a
 * save file in its own directory, which the fixture makes and removes. A write hook, called with
 * the key during Set, lets a test throw or end the process in the middle of a batch. Tests then
 * read the values back, through a new store where it matters what reached the disk.
 */
#include "platform/KeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// Starts to write both entries and ends the process after the first row, before the commit.
void DieBetweenWrites(const fs::path& file) {
    auto store = plat::KeyValueStore::Open(file);
    store->SetWriteHook([](std::string_view key) {
        // _exit runs no destructors, so the store gets no chance to roll back or close its file,
        // much as in a crash. The code 7 tells the waiting test that the process ended here and
        // not in some other way.
        if (key == "GameInfo") ::_exit(7);
    });
    const plat::KeyValueStore::Entry after[] = {{"GameInfo", "new game"}, {"PlayerInfo", "new player"}};
    store->Set(after);
}

// A fresh directory per test, removed afterwards.
class KeyValueStoreTest : public ::testing::Test {
public:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time apart.
        dir = fs::temp_directory_path() /
              ("kvstore-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an earlier run that was cut short may have left a directory
        // of this name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "save.db";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::unique_ptr<plat::KeyValueStore> Open() {
        std::string error;
        auto store = plat::KeyValueStore::Open(file, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
    fs::path file;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopeningAndAreStoredLiterally) {
    // Keys and values that would change a statement built from text.
    const std::string trickyKey = "Game'Info\"; DROP TABLE kv; --";
    const std::string trickyValue = "{\"a\":\"');DELETE FROM kv;--\",\"zh\":\"钻石\"}";
    {
        // The inner scope destroys this store, so the checks after it read what a new store finds
        // in the file.
        auto store = Open();
        EXPECT_FALSE(store->Has("GameInfo"));
        EXPECT_FALSE(store->Get("GameInfo"));
        const plat::KeyValueStore::Entry entries[] = {{"GameInfo", "{}"}, {trickyKey, trickyValue}};
        ASSERT_TRUE(store->Set(entries));
        ASSERT_TRUE(store->Set("GameInfo", "{\"Day\":3}"));  // replaces
        EXPECT_EQ(store->Get("PlayerInfo"), std::nullopt);
    }
    auto store = Open();
    EXPECT_TRUE(store->Has("GameInfo"));
    EXPECT_EQ(store->Get("GameInfo"), "{\"Day\":3}");
    EXPECT_EQ(store->Get(trickyKey), trickyValue);
    // The key is five characters long and ends in a zero byte, which no stored key matches.
    EXPECT_EQ(store->Get(std::string("Game") + '\0'), std::nullopt);
}

TEST_F(KeyValueStoreTest, AFailedWriteLeavesEveryEntryAsItWas) {
    auto store = Open();
    const plat::KeyValueStore::Entry before[] = {{"GameInfo", "old game"}, {"PlayerInfo", "old player"}};
    ASSERT_TRUE(store->Set(before));
    // The hook throws at the second entry, when GameInfo has already had its turn, so Set has to
    // undo a change it had begun. The exception does not reach the caller: it becomes a false
    // result and part of the error text.
    store->SetWriteHook([](std::string_view key) {
        if (key == "PlayerInfo") throw std::runtime_error("disk full");
    });
    const plat::KeyValueStore::Entry after[] = {{"GameInfo", "new game"}, {"PlayerInfo", "new player"}};
    std::string error;
    EXPECT_FALSE(store->Set(after, &error));
    EXPECT_NE(error.find("disk full"), std::string::npos) << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(store->Get("GameInfo"), "old game");
    EXPECT_EQ(store->Get("PlayerInfo"), "old player");
    // The store keeps working once the fault is gone.
    store->SetWriteHook(nullptr);
    // The same batch now goes through, so the failed one left nothing behind that blocks later
    // writes.
    EXPECT_TRUE(store->Set(after));
    EXPECT_EQ(store->Get("GameInfo"), "new game");
}

TEST_F(KeyValueStoreTest, AProcessThatDiesBetweenWritesLeavesBothOld) {
    {
        // Closed before the child process starts, so no open database is carried into it. The
        // child opens the file for itself.
        auto store = Open();
        const plat::KeyValueStore::Entry before[] = {{"GameInfo", "old game"}, {"PlayerInfo", "old player"}};
        ASSERT_TRUE(store->Set(before));
    }
    EXPECT_EXIT(DieBetweenWrites(file), ::testing::ExitedWithCode(7), "");
    auto store = Open();
    EXPECT_EQ(store->Get("GameInfo"), "old game");
    EXPECT_EQ(store->Get("PlayerInfo"), "old player");
}

TEST_F(KeyValueStoreTest, AFileThatIsNoDatabaseIsMovedAsideAndReplaced) {
    const std::string garbage = "these are not the bytes of a database, but they may matter to someone";
    std::ofstream(file, std::ios::binary) << garbage;
    std::string error;
    fs::path aside;
    auto store = plat::KeyValueStore::Open(file, &error, &aside);
    ASSERT_TRUE(store) << error;
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir);
    // rfind with position 0 tests for a prefix; the rest of the name is left open.
    EXPECT_EQ(aside.filename().string().rfind("save.db.broken-", 0), 0u) << aside;
    EXPECT_EQ(ReadFile(aside), garbage);
    EXPECT_FALSE(store->Has("GameInfo"));
    EXPECT_TRUE(store->Set("GameInfo", "{}"));
    EXPECT_EQ(store->Get("GameInfo"), "{}");

    // A sound file is not touched.
    store.reset();
    fs::path again;
    // The first store has been closed, so this opens the replacement file from disk. An empty path
    // in again means nothing was moved this time.
    store = plat::KeyValueStore::Open(file, &error, &again);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(store->Get("GameInfo"), "{}");
}

TEST_F(KeyValueStoreTest, APlaceWithoutADatabaseIsRefusedNamingIt) {
    // The first path lies in a directory that does not exist and is not created for it; the second
    // is a directory itself.
    for (const fs::path& bad : {dir / "missing" / "save.db", dir}) {
        std::string error;
        EXPECT_FALSE(plat::KeyValueStore::Open(bad, &error));
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
}

TEST_F(KeyValueStoreTest, ValuesKeptAsideStayReadable) {
    auto store = Open();
    ASSERT_TRUE(store->Set("PlayerInfo", "{broken"));
    EXPECT_TRUE(store->SetAside("PlayerInfo", "{broken"));
    EXPECT_TRUE(store->SetAside("PlayerInfo", "[also broken"));
    // Values set aside under one key pile up in the order they came, and the second does not
    // replace the first. The entry itself stays as it was, as the last check shows.
    EXPECT_EQ(store->AsideValues("PlayerInfo"), (std::vector<std::string>{"{broken", "[also broken"}));
    EXPECT_TRUE(store->AsideValues("GameInfo").empty());
    EXPECT_EQ(store->Get("PlayerInfo"), "{broken");
}

}  // namespace
