/*
 * Calls the engine's entry points in-process and checks what each run leaves behind: the status (0
 * for a complete analysis, 2 for a deck stopped by STOP, 3 for a fatal input error, 4 when a file
 * of the run fails), the report, plot data, TAPE7, TAPE8 and run-failure.txt. Each test writes
 * names.dat and the deck with the scratch helpers, then calls IZAVIK or _IZAVIK. The Entry fixture
 * puts /dev/null on stdin around each test. FileFailure reuses that fixture for three ways of
 * making a file of the run unwritable.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "tests/row_name.h"
#include "tests/scratch.h"

// Both names are called with the same expectations; EveryCallStartsFromFreshData alternates them
// between calls, and the tests pass 0 except one call of _IZAVIK with 1.
extern "C" std::int32_t IZAVIK(std::int32_t);
extern "C" std::int32_t _IZAVIK(std::int32_t);

namespace zav::testing {
namespace {

// The whole report of a deck that the preprocessing stops at STOP, compared line by line with
// file_lines.
const std::vector<std::string> stop_block = {"1", "", "", " *** RUN TERMINATED BY 'STOP' KEYWORD ***"};
// The closing lines of a report ended by a fatal input error; AMissingDeckIsReportedAsAFatalError
// appends them after the message lines with joined.
const std::vector<std::string> fatal_block = {"1", "", "", "*** FATAL ERROR IN INPUT DATA ***",
                                              "*** EXEC   UTION TERMINATED ***"};

// `a` is taken by value, so the caller's vector stays as it was and the appended copy is returned.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs with stdin on /dev/null, as the front end does: console questions read
// the end of file.
class Entry : public ::testing::Test {
 protected:
  // fd 0 is saved with dup before dup2 replaces it, so TearDown can put it back. The descriptor of
  // /dev/null is closed because fd 0 now holds its own copy.
  void SetUp() override {
    saved_stdin_ = dup(0);
    int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    close(null);
  }
  // Runs after FileFailure::TearDown, which calls it last.
  void TearDown() override {
    dup2(saved_stdin_, 0);
    close(saved_stdin_);
  }
  int saved_stdin_ = -1;
  ScratchDir dir;
};

// Ends with STOP, so every call on it returns 2. "n(v)" repeats a value: "100 0 2(0.5) 3(0)"
// yields the seven values 100., 0., 0.5, 0.5, 0., 0., 0. in small_tape7.
const std::vector<std::string> small_deck = {"NOECHO",       "TITLE=Footing", "FOUNDATION=HALF-SPACE",
                                             "CIRCULAR=2.5", "MASS ",         "100 0 2(0.5) 3(0)",
                                             "CONSTANTS ",   "0 0 0.5",       "STOP"};
// Keywords and text go through text80. "TITLE=Footing" becomes two lines, keyword then text. Each
// number takes a line of its own with a decimal point: "100" becomes "100.", while "2.5" stays as
// it is.
const std::vector<std::string> small_tape7 = {text80("NOECHO"),
                                              text80("TITLE"),
                                              text80("Footing"),
                                              text80("FOUNDATION"),
                                              text80("HALF-SPACE"),
                                              text80("CIRCULAR"),
                                              "2.5",
                                              text80("MASS"),
                                              "100.",
                                              "0.",
                                              "0.5",
                                              "0.5",
                                              "0.",
                                              "0.",
                                              "0.",
                                              text80("CONSTANTS"),
                                              "0.",
                                              "0.",
                                              "0.5",
                                              text80("STOP")};

TEST_F(Entry, PreprocessesTheDeckAndStopsBeforeTheAnalysis) {
  put_names_dat("job");
  put_file("job.kqd", lines_text(small_deck, "\r\n"));
  // A run-failure.txt from an earlier run; a run whose files were all written must remove it.
  put_file("run-failure.txt", "the report job.kqo could not be written: No space left on device\n");
  EXPECT_EQ(IZAVIK(0), 2);
  EXPECT_FALSE(file_exists("run-failure.txt"));  // only a run whose files failed leaves one
  EXPECT_EQ(file_lines("job.kqo"), stop_block);
  EXPECT_EQ(file_lines("TAPE7"), small_tape7);
  // TAPE8 holds a single blank line because no analysis ran.
  EXPECT_EQ(file_text("TAPE8"), " \n");
  EXPECT_TRUE(file_exists("names.dat"));  // the caller removes it
  // A run stopped before the analysis writes no plot data.
  EXPECT_FALSE(file_exists("job.kqp"));
}

TEST_F(Entry, RunsTheShippedExample) {
  put_names_dat("half-space-harmonic");
  std::filesystem::copy_file(ZAV_EXAMPLES_DIR "/half-space-harmonic.kqd", "half-space-harmonic.kqd");
  // 1 to 50 Hz by 1 Hz with MATRIX: the analysis ends with the response table,
  // and the plot data hold the count, two impedance records and one response
  // record per line.
  EXPECT_EQ(_IZAVIK(1), 0);
  const auto report = file_lines("half-space-harmonic.kqo");
  ASSERT_GE(report.size(), 3u);
  // The second column is 50 × 6.28 = 314.00 on the 50th and last line.
  EXPECT_EQ(report.back().substr(0, 20), "    50.00   314.00  ");
  const auto plot = file_lines("half-space-harmonic.kqp");
  // 151 lines: the count line, 2 × 50 impedance records and 50 response records.
  ASSERT_EQ(plot.size(), 1u + 2 * 50 + 50);
  EXPECT_EQ(plot.front(), " 50");
  EXPECT_EQ(plot.back().substr(0, 8), "  314.00");
  auto tape7 = file_lines("TAPE7");
  ASSERT_FALSE(tape7.empty());
  EXPECT_EQ(tape7.front(), text80("TITLE"));
  EXPECT_NE(std::find(tape7.begin(), tape7.end(), text80("RUN")), tape7.end());
}

// Every shipped example is a complete analysis whose report the engine wrote
// without a word about its input: no error, no unknown or misplaced word, no
// value it refused, and numbers only.
TEST_F(Entry, EveryShippedExampleRunsWithoutAMessageOnItsInput) {
  // find is case-sensitive. "NaN" and "Inf" catch non-finite numbers printed in the report.
  const char* const messages[] = {"ERROR",
                                  "UNRECOGNIZED",
                                  "SUBKEYWORD MUST",
                                  "WILL NOT EXECUTE",
                                  "CANNOT EXECUTE",
                                  "INVALID",
                                  "WILL TERMINATE",
                                  "WILL BE IGNORED",
                                  "NaN",
                                  "Inf"};
  // Counted so that an examples folder without decks fails at the end rather than passing with no
  // checks.
  int examples = 0;
  for (const auto& e : std::filesystem::directory_iterator(ZAV_EXAMPLES_DIR)) {
    if (e.path().extension() != ".kqd") continue;
    ++examples;
    const std::string stem = e.path().stem().string();
    SCOPED_TRACE(stem);
    // Every example deck is run together with its mass file. overwrite_existing keeps copy_file
    // from throwing if a file of that name is already there.
    for (const char* ext : {".kqd", ".kqm"}) {
      std::filesystem::copy_file(e.path().parent_path() / (stem + ext), stem + ext,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    put_names_dat(stem);
    EXPECT_EQ(IZAVIK(0), 0);
    const std::string report = file_text(stem + ".kqo");
    // The heading is taken as the sign that the analysis reached its output.
    EXPECT_NE(report.find("SPECIAL OUTPUT OPTION"), std::string::npos);
    for (const char* m : messages) EXPECT_EQ(report.find(m), std::string::npos) << m << " in\n" << report;
    const auto plot = file_lines(stem + ".kqp");
    ASSERT_FALSE(plot.empty());
    // The first plot line is the count of frequency lines. stoi throws if that line is not a
    // number.
    EXPECT_GT(std::stoi(plot.front()), 0);
  }
  EXPECT_GT(examples, 0);
}

TEST_F(Entry, LeavesAnEarlierPlotDataFileAsItWas) {
  put_names_dat("job");
  put_file("job.kqd", lines_text(small_deck));
  put_file("job.kqp", " 3\r\n1 2 3\r\n");
  // Status 2 writes no plot data, so the earlier file must keep every byte, CRLFs included.
  EXPECT_EQ(IZAVIK(0), 2);
  EXPECT_EQ(file_text("job.kqp"), " 3\r\n1 2 3\r\n");
}

TEST_F(Entry, EveryCallStartsFromFreshData) {
  put_names_dat("job");
  // A 75-character line of nine repeated 70-digit values, which the engine reports as DATA
  // TRUNCATED.
  const std::string overflow = "9(" + std::string(70, '1') + ")";
  put_file("job.kqd", lines_text({overflow}));
  EXPECT_EQ(IZAVIK(0), 2);
  EXPECT_NE(file_text("job.kqo").find("DATA TRUNCATED"), std::string::npos);
  put_file("job.kqd", lines_text(small_deck));
  EXPECT_EQ(_IZAVIK(0), 2);
  EXPECT_EQ(file_lines("job.kqo"), stop_block);
  // Exactly stop_block and small_tape7, so nothing of the truncated call carries over. The deck
  // removed next gives 3, and the call after it gives a clean 2 again.
  EXPECT_EQ(file_lines("TAPE7"), small_tape7);
  std::filesystem::remove("job.kqd");
  EXPECT_EQ(IZAVIK(0), 3);
  put_file("job.kqd", lines_text(small_deck));
  EXPECT_EQ(IZAVIK(0), 2);
  EXPECT_EQ(file_lines("job.kqo"), stop_block);
}

TEST_F(Entry, AMissingDeckIsReportedAsAFatalError) {
  put_names_dat("job");
  EXPECT_EQ(IZAVIK(0), 3);
  // Two blank lines, the message naming job.kqd, then fatal_block.
  EXPECT_EQ(file_lines("job.kqo"),
            joined({"", "", " *** INPUT FILE CANNOT BE OPENED - job.kqd (no such file)"}, fatal_block));
}

// Without the names of its files the run has no report to write: it fails
// as a run whose files failed, and says so.
TEST_F(Entry, WithoutNamesTheConsoleIsAskedAndTheRunFailsInOrder) {
  put_file("job.kqd", lines_text(small_deck));
  // Three cases: an empty names.dat, one with only four of its seven lines, and none at all. Each
  // must give status 4.
  for (const char* names :
       std::initializer_list<const char*>{"", "3.0.15\r\njob.kqd\r\njob.kqo\r\njob.kqp\r\n", nullptr}) {
    if (names) put_file("names.dat", names);
    else std::filesystem::remove("names.dat");
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(IZAVIK(0), 4);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    // The console question gets end of file from the /dev/null stdin set up in SetUp.
    EXPECT_NE(out.find("ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."), std::string::npos);
    EXPECT_EQ(err.find("the run names file names.dat could not be read: "), 0u) << err;
    // run-failure.txt must hold exactly what went to stderr.
    EXPECT_EQ(file_text("run-failure.txt"), err);
    EXPECT_FALSE(file_exists("job.kqo"));
  }
}

// A deck saved by a text editor (the byte-order mark of UTF-8, tabs between
// the numbers and after them) runs as the deck it holds: the same report,
// its title on every page, and the same plot data.
TEST_F(Entry, ADeckSavedByAnEditorRunsAsTheDeckItHolds) {
  const std::string deck = file_text(ZAV_EXAMPLES_DIR "/half-space-harmonic.kqd");
  // The edit adds a UTF-8 byte-order mark. Lines made only of digits, '.', '-' and blanks get tabs
  // for blanks, and every line gets a trailing tab. The CR is stripped first so that "\t\r\n" does
  // not double it.
  std::string edited = "\xEF\xBB\xBF";
  for (const std::string& line : lines_of(deck)) {
    std::string l = line;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.find_first_not_of("0123456789.- ") == std::string::npos) std::replace(l.begin(), l.end(), ' ', '\t');
    edited += l + "\t\r\n";
  }
  // Separate folders let both runs use the stem job, so their files compare name for name. Each
  // folder needs its own mass file.
  for (const char* folder : {"plain", "edited"}) {
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(ZAV_EXAMPLES_DIR "/half-space-harmonic.kqm", std::string(folder) + "/job.kqm");
  }
  put_file("plain/job.kqd", deck);
  put_file("edited/job.kqd", edited);
  // Proves that the edit reached at least one numeric line.
  ASSERT_NE(edited.find("175\t175"), std::string::npos);
  for (const char* stem : {"plain/job", "edited/job"}) {
    put_names_dat(stem);
    EXPECT_EQ(IZAVIK(0), 0) << stem;
  }
  EXPECT_EQ(file_text("edited/job.kqp"), file_text("plain/job.kqp"));
  const auto title_lines = [](const std::string& report) {
    std::vector<std::string> lines;
    for (const std::string& l : lines_of(report)) {
      if (l.find("Circular footing on a half-space under a harmonic load") != std::string::npos) lines.push_back(l);
    }
    return lines;
  };
  const std::string plain = file_text("plain/job.kqo"), edited_report = file_text("edited/job.kqo");
  // More than one title line means the page headings are compared, not just the first.
  EXPECT_GT(title_lines(plain).size(), 1u);
  EXPECT_EQ(title_lines(edited_report), title_lines(plain));
  EXPECT_EQ(edited_report.find("UNRECOGNIZED"), std::string::npos);
  EXPECT_EQ(lines_of(edited_report).size(), lines_of(plain).size());
}

// A file of the run that cannot be written (a folder made read-only, a full
// file system, or a file beyond the size the process may write): status 4,
// one line for each failed file that names it with the system's reason, on
// stderr and in "run-failure.txt", and the earlier report and plot data as
// they were, with nothing beside them.
enum class Blocked { read_only_folder, full_file_system, file_size_limit };

// plot_data_fails is true only in the read-only folder row. In the other rows only the report's
// failure is expected.
struct BlockedRow {
  const char* what;
  Blocked how;
  bool plot_data_fails;  // besides the report
};

// Gives gtest the row's description in failure messages.
std::ostream& operator<<(std::ostream& os, const BlockedRow& r) { return os << r.what; }

class FileFailure : public Entry, public ::testing::WithParamInterface<BlockedRow> {
 protected:
  // Gives "out" its owner rights back, so the files inside a folder left read-only can be removed.
  // The error_code form ignores a missing "out" in skipped runs.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions("out", std::filesystem::perms::owner_all, ec);
    Entry::TearDown();
  }
  // Made only for the rows that need them.
  std::optional<SmallFileSystem> small;
  std::optional<FileSizeLimit> limit;
};

TEST_P(FileFailure, EndsWithStatus4AndLeavesTheEarlierFiles) {
  const BlockedRow& row = GetParam();
  // Permission bits do not stop root, so as root the blocked cases use a small file system of
  // their own: 64 KiB to fill up, or 1 MiB to make read-only.
  const bool root = ::geteuid() == 0;
  int reason = 0;
  if (row.how == Blocked::file_size_limit) {
    std::filesystem::create_directory("out");
    reason = EFBIG;
  } else if (root) {
    small.emplace("out", row.how == Blocked::full_file_system ? 64 * 1024 : 1024 * 1024);
    if (!small->mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    reason = row.how == Blocked::full_file_system ? ENOSPC : EROFS;
  } else {
    if (row.how == Blocked::full_file_system) GTEST_SKIP() << "a full file system is made as root";
    std::filesystem::create_directory("out");
    reason = EACCES;
  }
  for (const char* ext : {".kqd", ".kqm"}) {
    std::filesystem::copy_file(ZAV_EXAMPLES_DIR "/half-space-harmonic" + std::string(ext),
                               "out/job" + std::string(ext));
  }
  put_file("out/job.kqo", "the earlier report\n");
  put_file("out/job.kqp", " 1\nthe earlier plot data\n");
  // An absolute stem, because the engine's messages name the files by full path.
  const std::string stem = (dir.path() / "out/job").string();
  put_names_dat(stem);
  // The limit and the read-only state come after the files are placed, since those writes must
  // succeed.
  if (row.how == Blocked::file_size_limit) limit.emplace(48 * 1024);  // the report is over 100 KiB
  if (row.how == Blocked::read_only_folder) {
    if (root) ASSERT_TRUE(small->make_read_only());
    else std::filesystem::permissions("out", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(IZAVIK(0), 4);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Reset right after the call, before the files are read back.
  limit.reset();
  std::string expected = "the report " + stem + ".kqo could not be written: " + std::strerror(reason) + "\n";
  if (row.plot_data_fails)
    expected += "the plot data " + stem + ".kqp could not be written: " + std::strerror(reason) + "\n";
  EXPECT_EQ(err, expected);
  EXPECT_EQ(file_text("run-failure.txt"), expected);
  EXPECT_EQ(file_text("out/job.kqo"), "the earlier report\n");
  EXPECT_EQ(file_text("out/job.kqp"), " 1\nthe earlier plot data\n");
  // Only the four files placed here: the failed run left no partial or extra file.
  EXPECT_EQ(folder_entries("out"), (std::vector<std::string>{"job.kqd", "job.kqm", "job.kqo", "job.kqp"}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FileFailure, ::testing::Values(
  BlockedRow{"read-only folder", Blocked::read_only_folder, true},
  BlockedRow{"full file system", Blocked::full_file_system, false},
  BlockedRow{"file size limit",  Blocked::file_size_limit,  false}
), row_name);
// clang-format on

}  // namespace
}  // namespace zav::testing
