#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/row_name.h"
#include "tests/scratch.h"

extern char** environ;

namespace zav::testing {
namespace {

namespace fs = std::filesystem;

// The runner's tests make its run folders in a temporary folder of their
// own ("tmp" in the scratch folder), as TMPDIR names it.
class Runner : public ::testing::Test {
 protected:
  Runner() : tmp_((dir.path() / "tmp").string()) {
    fs::create_directory(tmp_);
    if (const char* t = std::getenv("TMPDIR")) old_tmpdir_ = t;
    ::setenv("TMPDIR", tmp_.c_str(), 1);
  }
  ~Runner() override {
    if (old_tmpdir_.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", old_tmpdir_.c_str(), 1);
  }
  // Runs a shell command line from the scratch folder; returns the exit status.
  int run(const std::string& command) {
    int rc = std::system(
        (command + " >" + (dir.path() / "out.txt").string() + " 2>" + (dir.path() / "err.txt").string()).c_str());
    err = file_text((dir.path() / "err.txt").string());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // Copies an example deck and its mass file into `folder` as `stem`.
  static void copy_example(const std::string& example, const std::string& folder, const std::string& stem) {
    fs::create_directories(folder);
    for (const char* ext : {".kqd", ".kqm"}) {
      fs::copy_file(std::string(ZAV_EXAMPLES_DIR "/") + example + ext, folder + "/" + stem + ext,
                    fs::copy_options::overwrite_existing);
    }
  }
  // The run folders in the runner's temporary folder.
  std::vector<std::string> run_folders() const { return folder_entries(tmp_); }

  ScratchDir dir;
  std::string err;

 private:
  std::string tmp_;
  std::string old_tmpdir_;
};

// The engine works in a folder of the run's own, removed after the run: the
// current folder and the deck's folder get nothing but the report (and the
// plot data of a run that has a result).
TEST_F(Runner, RunsTheEngineOnADeckAndExitsWithItsStatus) {
  fs::create_directory("data.v1");
  put_file("data.v1/job", "NOECHO\r\nTITLE=Job\r\nSTOP\r\n");
  EXPECT_EQ(run(std::string(ZAV_RUNNER) + " data.v1/job"), 2) << err;
  EXPECT_EQ(file_lines("data.v1/job.kqo"),
            (std::vector<std::string>{"1", "", "", " *** RUN TERMINATED BY 'STOP' KEYWORD ***"}));
  EXPECT_EQ(folder_entries("data.v1"), (std::vector<std::string>{"job", "job.kqo"}));
  EXPECT_EQ(folder_entries("."), (std::vector<std::string>{"data.v1", "err.txt", "out.txt", "tmp"}));
  EXPECT_TRUE(run_folders().empty());
}

// The report and the plot data are named from the deck without its ".kqd"
// only: two decks whose names differ after a dot never share them.
TEST_F(Runner, NamesTheFilesBesideTheDeckFromItsNameWithoutKqd) {
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases = {
    {"job v1.2.kqd", "job v1.2.kqo"},
    {"job v1.3.KQD", "job v1.3.kqo"},
    {"notes.txt",    "notes.txt.kqo"},
    {".kqd",         ".kqd.kqo"},
  };
  // clang-format on
  for (const auto& [deck, report] : cases) {
    SCOPED_TRACE(deck);
    put_file(deck, "NOECHO\r\nTITLE=Job\r\nSTOP\r\n");
    EXPECT_EQ(run(std::string(ZAV_RUNNER) + " '" + deck + "'"), 2) << err;
    EXPECT_TRUE(file_exists(report));
  }
}

// A report as it is compared between two runs of one deck: without the run's
// date and time, and with the folder it names checked and then left out.
std::string compared(const std::string& report, const std::string& folder) {
  std::string out;
  for (const std::string& line : lines_of(report)) {
    if (line.find("RUN DATE -") != std::string::npos || line.find("TIME     -") != std::string::npos) continue;
    if (line.starts_with("     Path to file locations      : ")) {
      EXPECT_EQ(line, "     Path to file locations      : " + folder + "/");
      continue;
    }
    out += line + "\n";
  }
  return out;
}

// Runs started together in one folder each work in a folder of their own:
// every deck gets its own whole report and plot data, as a run alone gives.
TEST_F(Runner, RunsStartedTogetherInOneFolderEachWriteTheirOwnFiles) {
  std::vector<std::string> stems;
  for (const auto& e : fs::directory_iterator(ZAV_EXAMPLES_DIR)) {
    if (e.path().extension() == ".kqd") stems.push_back(e.path().stem().string());
  }
  ASSERT_GE(stems.size(), 8u);
  for (const std::string& stem : stems) {
    copy_example(stem, "alone", stem);
    copy_example(stem, "together", stem);
  }
  const std::string runner = ZAV_RUNNER;
  EXPECT_EQ(run("cd alone && for d in *.kqd; do " + runner + " $d || exit 1; done"), 0) << err;
  EXPECT_EQ(run("cd together && for d in *.kqd; do (" + runner + " $d; echo $? >../status-$d) & done; wait"), 0);
  const std::string alone = (dir.path() / "alone").string(), together = (dir.path() / "together").string();
  for (const std::string& stem : stems) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(file_text("status-" + stem + ".kqd"), "0\n");
    EXPECT_EQ(compared(file_text("together/" + stem + ".kqo"), together),
              compared(file_text("alone/" + stem + ".kqo"), alone));
    EXPECT_EQ(file_text("together/" + stem + ".kqp"), file_text("alone/" + stem + ".kqp"));
  }
  EXPECT_EQ(folder_entries("together").size(), 4 * stems.size());  // deck, mass, report, plot data
  EXPECT_TRUE(run_folders().empty());
}

// A run folder whose lock nobody holds was left by a killed run: the next
// run removes it. A folder locked by a live run, and whatever else lies in
// the temporary folder, stay.
TEST_F(Runner, RemovesTheFoldersThatKilledRunsLeftAndNoOther) {
  for (const char* stale : {"tmp/zav3-run-AbC123", "tmp/zav3-run-xyz789"}) {
    fs::create_directory(stale);
    put_file(std::string(stale) + "/TAPE7", "FOUNDATION\n");
  }
  fs::create_directory("tmp/zav3-run-live01");
  const int live = ::open("tmp/zav3-run-live01", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
  fs::create_directory("tmp/zavik-run-q1w2e3");
  put_file("tmp/zav3-run-notes", "not a folder\n");
  put_file("job.kqd", "NOECHO\r\nSTOP\r\n");
  EXPECT_EQ(run(std::string(ZAV_RUNNER) + " job.kqd"), 2) << err;
  EXPECT_EQ(run_folders(), (std::vector<std::string>{"zav3-run-live01", "zav3-run-notes", "zavik-run-q1w2e3"}));
  ::close(live);
}

// A long run: the interacting 3 x 3 pile group of the examples made 16 x 16
// and analysed at 500 frequency lines.
std::string long_deck() {
  std::string deck;
  bool piles = false;
  for (std::string line : file_lines(ZAV_EXAMPLES_DIR "/pile-group-interaction.kqd")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("FIXED=")) {
      piles = true;
      deck += "FIXED=256\r\n";
      for (int k = 0; k < 256; ++k) {
        deck += std::to_string(k + 1) + " " + std::to_string((k / 16 - 7.5) * 1.8) + " " +
                std::to_string((k % 16 - 7.5) * 1.8) + "\r\n";
      }
      continue;
    }
    if (piles && line != "CONSTANTS ") continue;  // the example's own piles
    piles = false;
    if (line.starts_with("RECTANGULAR=")) line = "RECTANGULAR=30,30";
    if (line.starts_with("251.2 6.28 6.28")) line = "314 6.28 0.628";
    deck += line + "\r\n";
  }
  EXPECT_NE(deck.find("314 6.28 0.628"), std::string::npos);
  return deck;
}

// Whether a new run in the runner's temporary folder (one not among `old`)
// has read its deck onto the engine's scratch tape.
bool deck_read(const std::string& tmp, const std::vector<std::string>& old) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(tmp, ec)) {
    if (std::find(old.begin(), old.end(), e.path().filename().string()) != old.end()) continue;
    if (fs::file_size(e.path() / "TAPE7", ec) > 0 && !ec) return true;
  }
  return false;
}

// A run killed while the engine works leaves the earlier report and plot data
// as they were and nothing beside them; the folder it could not remove is
// removed by the next run.
TEST_F(Runner, ARunKilledMidRunLeavesTheEarlierFiles) {
  fs::create_directory("data");
  put_file("data/group.kqd", long_deck());
  fs::copy_file(ZAV_EXAMPLES_DIR "/pile-group-interaction.kqm", "data/group.kqm");
  put_file("data/group.kqo", "the earlier report\n");
  put_file("data/group.kqp", " 1\nthe earlier plot data\n");
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::string runner = ZAV_RUNNER, deck = "data/group.kqd";
  char* argv[] = {runner.data(), deck.data(), nullptr};
  const std::string tmp = (dir.path() / "tmp").string();
  int killed = 0;
  for (const int after_ms : {0, 200, 600}) {
    SCOPED_TRACE(after_ms);
    const std::vector<std::string> stale = run_folders();
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, runner.c_str(), &quiet, nullptr, argv, environ), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!deck_read(tmp, stale) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    if (!WIFSIGNALED(status)) continue;  // done before the kill: no kill to look at
    ++killed;
    // Its folder stays behind, and those of the kills before it are gone.
    EXPECT_EQ(run_folders().size(), 1u);
    EXPECT_EQ(file_text("data/group.kqo"), "the earlier report\n");
    EXPECT_EQ(file_text("data/group.kqp"), " 1\nthe earlier plot data\n");
    EXPECT_EQ(folder_entries("data"), (std::vector<std::string>{"group.kqd", "group.kqm", "group.kqo", "group.kqp"}));
  }
  EXPECT_GT(killed, 0);
  posix_spawn_file_actions_destroy(&quiet);
  put_file("stop.kqd", "NOECHO\r\nSTOP\r\n");
  EXPECT_EQ(run(runner + " stop.kqd"), 2) << err;
  EXPECT_TRUE(run_folders().empty());
}

// A file the engine cannot write ends the run with the engine's status 4,
// the failed file and the reason on stderr, and the earlier files as they
// were.
TEST_F(Runner, AReportThatCannotBeWrittenEndsWithStatus4) {
  copy_example("half-space-harmonic", "data", "job");
  put_file("data/job.kqo", "the earlier report\n");
  put_file("data/job.kqp", " 1\nthe earlier plot data\n");
  {
    FileSizeLimit limit(48 * 1024);  // the report is over 100 KiB
    EXPECT_EQ(run(std::string(ZAV_RUNNER) + " data/job.kqd"), 4);
  }
  EXPECT_EQ(err, "the report " + (fs::current_path() / "data/job.kqo").string() +
                     " could not be written: " + std::strerror(EFBIG) + "\n");
  EXPECT_EQ(file_text("data/job.kqo"), "the earlier report\n");
  EXPECT_EQ(file_text("data/job.kqp"), " 1\nthe earlier plot data\n");
  EXPECT_EQ(folder_entries("data"), (std::vector<std::string>{"job.kqd", "job.kqm", "job.kqo", "job.kqp"}));
  EXPECT_TRUE(run_folders().empty());
}

struct RefusalRow {
  const char* what;
  const char* setup;   // shell commands run first, in the scratch folder
  const char* runner;  // the runner to start (default: the built one)
  const char* arguments;
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const RefusalRow& r) { return os << r.what; }

class RunnerRefusal : public Runner, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(RunnerRefusal, SaysWhyOnStderrAndExitsNonZero) {
  const RefusalRow& row = GetParam();
  fs::create_directory("alone");
  fs::copy_file(ZAV_RUNNER, "alone/zav3-run");
  fs::create_directory("fake");
  fs::copy_file(ZAV_RUNNER, "fake/zav3-run");
  fs::copy_file(ZAV_NO_ENTRY_LIBRARY, "fake/Zav3-comp.so");
  put_file("job.kqd", "RUN\r\n");
  std::string runner = row.runner ? (dir.path() / row.runner).string() : std::string(ZAV_RUNNER);
  int status = run(std::string(row.setup) + runner + " " + row.arguments);
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find(row.message), std::string::npos) << err;
  EXPECT_FALSE(file_exists("job.kqo"));
  EXPECT_TRUE(run_folders().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, RunnerRefusal, ::testing::Values(
  RefusalRow{"no deck named",        "",  nullptr,          "",            "usage: zav3-run DECK"},
  RefusalRow{"missing deck",         "",  nullptr,          "none.kqd",    "no readable deck none.kqd"},
  RefusalRow{"deck is a folder",     "",  nullptr,          "alone",       "no readable deck alone"},
  RefusalRow{"no folder for the run", "TMPDIR=/proc ", nullptr, "job.kqd", "cannot make a folder for the run in /proc"},
  RefusalRow{"name too long for the engine", "n=$(head -c 250 /dev/zero | tr '\\0' x).kqd && touch $n && ",
                                          nullptr,          "$n",          "is longer than 256 characters"},
  RefusalRow{"no library beside it", "",  "alone/zav3-run", "job.kqd",     "cannot load the engine library"},
  RefusalRow{"library without entry","",  "fake/zav3-run",  "job.kqd",     "has no entry _IZAVIK"}
), row_name);
// clang-format on

}  // namespace
}  // namespace zav::testing
