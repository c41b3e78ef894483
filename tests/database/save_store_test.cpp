/*
 * Checks that a save is all or nothing, on an in-memory disk whose operations can be made to fail
 * by number. The disk starts with kOld; a test saves over it and compares its texts, or what
 * NextStart reads from it. The backlog carries unfinished work from one store to the next within a
 * process, so an empty one stands for a new process.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/memory_files.h"

namespace spelltide {
namespace {

const FileTexts kOld{{"/a", "old a"}, {"/b", "old b"}, {"/same", "same"}};
const FileTexts kNew{{"/a", "new a"}, {"/b", "new b"}, {"/c", "new c"}, {"/same", "same"}};

class SaveStoreTest : public ::testing::Test {
 protected:
  SaveStoreTest() {
    files.texts = kOld;
    RedirectLog([](std::string_view) {});
  }
  ~SaveStoreTest() override { RedirectLog({}); }

  // What a new process reads on that disk.
  static FileTexts NextStart(MemoryFiles& disk) {
    // Sweep comes before Read, as it settles what an interrupted save left. It may change the
    // disk, so a caller that still needs the old state passes a copy.
    SaveBacklog none;
    SaveStore store(disk, none);
    FileTexts found;
    for (const auto& [name, unused] : kNew) {
      store.Sweep(name);
      if (const auto text = store.Read(name)) found[name] = *text;
    }
    return found;
  }

  MemoryFiles files;
  SaveBacklog backlog;
};

TEST_F(SaveStoreTest, APowerCutAtAnyOperationLeavesTheOldSaveOrTheNew) {
  std::vector<FileTexts> moments;
  // The hook is asked before an operation takes effect, so each moment is the disk as a power cut
  // there would leave it.
  files.fails = [&](int) {
    moments.push_back(files.texts);
    return false;
  };
  ASSERT_TRUE(SaveStore(files, backlog).Save(kNew));
  EXPECT_EQ(files.texts, kNew);

  std::set<FileTexts> outcomes;
  for (const FileTexts& moment : moments) {
    // The recovery may be cut short in its turn.
    for (int working = 0; working < 10; ++working) {
      MemoryFiles disk;
      disk.texts = moment;
      disk.fails = [=](int operation) { return operation >= working; };
      const FileTexts found = NextStart(disk);
      disk.fails = [](int) { return false; };
      EXPECT_EQ(NextStart(disk), found);
      EXPECT_EQ(disk.texts, found) << "nothing else is left lying about";
      outcomes.insert(found);
    }
  }
  EXPECT_EQ(outcomes, (std::set{kOld, kNew}));
}

TEST_F(SaveStoreTest, AFailedOperationIsReportedTrulyAndMadeGoodByTheNextSave) {
  for (int failing = 0; failing < 14; ++failing) {
    files = {};
    files.texts = kOld;
    files.fails = [=](int operation) { return operation == failing; };
    SaveStore store(files, backlog);
    const bool saved = store.Save(kNew);
    MemoryFiles copy = files;
    EXPECT_EQ(NextStart(copy), saved ? kNew : kOld) << failing;
    EXPECT_EQ(store.Read("/b"), "new b") << "this process goes on from what it saved";

    // Even an empty save writes what the backlog holds, so kNew arrives where the first Save
    // returned false.
    EXPECT_TRUE(SaveStore(files, backlog).Save({}));
    EXPECT_EQ(files.texts, kNew) << failing;
  }
}

TEST_F(SaveStoreTest, UnchangedFilesAreNotWritten) {
  EXPECT_TRUE(SaveStore(files, backlog).Save(kOld));
  EXPECT_EQ(files.operations, 0);
}

TEST_F(SaveStoreTest, ADamagedFileIsNeverOverwritten) {
  files.texts["/a.damaged"] = "from last year";
  // With operations 0 and 1 failing, /a cannot be moved aside and Save must refuse. The store
  // remembers that, and the next Save moves it first.
  files.fails = [](int operation) { return operation < 2; };
  SaveStore store(files, backlog);
  store.SetAside("/a");
  EXPECT_FALSE(store.Save(kNew));
  EXPECT_EQ(files.texts["/a"], "old a");

  EXPECT_TRUE(store.Save(kNew));
  EXPECT_EQ(files.texts["/a"], "new a");
  EXPECT_EQ(files.texts["/a.damaged"], "old a");
  EXPECT_EQ(files.texts["/a.damaged1"], "from last year");
}

}  // namespace
}  // namespace spelltide
