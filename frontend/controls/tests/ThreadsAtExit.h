#pragma once
// Qt spreads the drawing of large images over the threads of its shared
// pool, and stops them when the application object goes. A pooled thread
// lets go of its thread data only on its way out, after the application has
// stopped waiting for it; the sanitizer build's leak check, run as the
// process exits, then finds that data unowned when the thread is slow to
// leave (a loaded machine), and fails a test that passed. The test mains
// therefore run the tests through RunTestsInApplication, which returns only
// once the pool's threads have left. It also fails a test in which an item
// view is handed an editor it does not own (ForeignEditorWarnings.h).

#include <dirent.h>
#include <unistd.h>

#include "ForeignEditorWarnings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

namespace zavik {

// The threads of this process that Qt's shared pool started and that have not
// ended yet (Qt names them so; the kernel keeps 15 letters of a name).
inline int PooledThreadsLeft() {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return 0;
  int count = 0;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with("Thread (pooled")) ++count;
  }
  closedir(tasks);
  return count;
}

// Waits, for a few seconds at most, until every pooled thread has ended.
// Call it after the application object is gone. Threads of other libraries
// (the numerical library's workers) live until the process ends and are not
// waited for.
inline void WaitForPooledThreadsToEnd() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (PooledThreadsLeft() > 0 && std::chrono::steady_clock::now() < deadline) usleep(1000);
}

// Runs every test with an application of the given class, and returns their
// result once the application is gone and its pooled threads have left.
template <class TApplication>
int RunTestsInApplication(int& Argc, char** Argv) {
  FailTestsOnForeignEditors();
  int result = 1;
  {
    TApplication app(Argc, Argv);
    result = RUN_ALL_TESTS();
  }
  WaitForPooledThreadsToEnd();
  return result;
}

}  // namespace zavik
