/*
 * Exercises the opening and closing of a run's files in a scratch folder. Each case writes
 * names.dat and a deck, may script console answers, and calls OPEN_RUN_FILES on a fresh
 * EngineState, then CLOSE_RUN_FILES. Names come from a seven-line names.dat or, when that file is
 * short, from three console answers given after prompts. The cases check the names stored in
 * RUN_FILE_NAMES, which units are open, what reached the console and which files exist afterwards.
 * A parameterized suite drives the failing cases, whose reason lands in the report, in
 * file_failures or on standard error, while the deck must survive every ending.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "common/state.h"
#include "input/input.h"
#include "tests/row_name.h"
#include "tests/scratch.h"

namespace zav::testing {
namespace {

// Every case gets its own scratch folder, console streams and engine state, so files and open
// units never carry over between cases.
class RunFiles : public ::testing::Test {
 protected:
  // Entries 4, 7 and 8 of UNIT_TABLE are set to their own numbers before any open; units 4, 7 and
  // 8 are among those the full-names case expects open.
  RunFiles() {
    s.run.UNIT_TABLE(4) = 4;
    s.run.UNIT_TABLE(7) = 7;
    s.run.UNIT_TABLE(8) = 8;
    // The engine's console is bound to these string streams, so prompts are compared as text and
    // answers are scripted; a case that wants no terminal sets console_in to null.
    s.files.console_in = &console_in;
    s.files.console_out = &console_out;
    // Every case begins with this one-record deck, and the failure cases check that its bytes, CR
    // LF included, are unchanged after close.
    put_file("job.kqd", "RUN\r\n");
  }
  // Closes with a completed end before reading, so that the report is on disk; it assumes the
  // report is named job.kqo.
  std::string report_text() {
    CLOSE_RUN_FILES(s, RunEnd::completed);
    return file_text("job.kqo");
  }

  // Declared before s, so the folder is set up before the engine state and torn down after it.
  ScratchDir dir;
  std::istringstream console_in;
  std::ostringstream console_out;
  EngineState s;
};

// The three prompts in the order their answers are read: input, output, then graphic data file.
const std::string prompts =
    "\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
    "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
    "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n";

// Stored names are padded with blanks, and this cuts the trailing ones: "job.kqd" plus five blanks
// gives "job.kqd", and an all-blank name gives "" because npos + 1 wraps to 0.
std::string trimmed(const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

TEST_F(RunFiles, SevenLinesNameTheDeckReportPlotDataAndMassFile) {
  put_names_dat("job");
  // A file for the fourth name exists here, and unit 9 is among the units expected open; the
  // short-names case, which has no fourth name, expects unit 9 closed.
  put_file("job.kqm", "0\r\n");
  EXPECT_TRUE(OPEN_RUN_FILES(s));
  const auto& n = s.run.RUN_FILE_NAMES;
  // The version keeps twelve characters: the six of "3.0.15" and six blanks of padding.
  EXPECT_EQ(n.version, "3.0.15      ");
  EXPECT_EQ(trimmed(n.deck), "job.kqd");
  EXPECT_EQ(trimmed(n.report), "job.kqo");
  EXPECT_EQ(trimmed(n.plot_data), "job.kqp");
  EXPECT_EQ(trimmed(n.fourth), "job.kqm");
  for (int unit : {2, 4, 6, 7, 8, 9, 16}) EXPECT_TRUE(s.files.is_open(unit)) << unit;
  // Nothing is prompted when names.dat supplies every name.
  EXPECT_EQ(console_out.str(), "");
  EXPECT_TRUE(CLOSE_RUN_FILES(s, RunEnd::completed));
  for (int unit : {2, 4, 6, 7, 8, 9, 16}) EXPECT_FALSE(s.files.is_open(unit)) << unit;
  // The scratch tapes exist; the report and the plot data are made only by a
  // run that writes them.
  for (const char* f : {"TAPE7", "TAPE8"}) EXPECT_TRUE(file_exists(f)) << f;
  EXPECT_FALSE(file_exists("job.kqo"));
  EXPECT_FALSE(file_exists("job.kqp"));
  EXPECT_EQ(file_text("job.kqd"), "RUN\r\n");
}

// names.dat has only four lines here, so its deck, report and plot names are set aside and all
// three come from the console.
TEST_F(RunFiles, AShortNamesFileAsksForTheThreeNamesOnTheConsole) {
  put_file("names.dat", "3.0.15\r\nold.kqd\r\nold.kqo\r\nold.kqp\r\n");
  console_in.str("job.kqd\nanswer.kqo\nanswer.kqp\n");
  EXPECT_TRUE(OPEN_RUN_FILES(s));
  EXPECT_EQ(console_out.str(), prompts);
  EXPECT_EQ(trimmed(s.run.RUN_FILE_NAMES.deck), "job.kqd");
  EXPECT_EQ(trimmed(s.run.RUN_FILE_NAMES.report), "answer.kqo");
  // No answer supplies a fourth name, so it stays blank.
  EXPECT_EQ(trimmed(s.run.RUN_FILE_NAMES.fourth), "");
  EXPECT_FALSE(s.files.is_open(9));
  // A single record written to unit 16 is enough for the report to be created at close, even with
  // a no_result end, and under the answered name rather than the one in names.dat.
  write(s, 16, "('1')");
  EXPECT_TRUE(CLOSE_RUN_FILES(s, RunEnd::no_result));
  EXPECT_TRUE(file_exists("answer.kqo"));
  EXPECT_FALSE(file_exists("old.kqo"));
}

// The fifth line still sets the fourth name, although the file ends before its seventh line and
// the other names come from the console.
TEST_F(RunFiles, TheFourthNameKeepsWhatTheLinesBeforeAFailureDelivered) {
  put_file("names.dat", "3.0.15\njob.kqd\njob.kqo\njob.kqp\njob.kqr\n");
  console_in.str("job.kqd\njob.kqo\njob.kqp\n");
  EXPECT_TRUE(OPEN_RUN_FILES(s));
  EXPECT_EQ(trimmed(s.run.RUN_FILE_NAMES.fourth), "job.kqr");
}

// One failing case; report_line and file_failure decide which of the three outcome checks the test
// makes.
struct NamesRow {
  const char* what;
  const char* names_dat;     // null: no names.dat at all
  const char* console;       // null: no terminal
  const char* report_line;   // expected in the report, or null when no report could be opened
  const char* file_failure;  // the line of a file the run cannot write or read, or null
};

std::ostream& operator<<(std::ostream& os, const NamesRow& r) { return os << r.what; }

class RunFilesFailure : public RunFiles, public ::testing::WithParamInterface<NamesRow> {};

TEST_P(RunFilesFailure, EndsInOrderWithTheReason) {
  const NamesRow& row = GetParam();
  if (row.names_dat) put_file("names.dat", row.names_dat);
  if (row.console) console_in.str(row.console);
  else s.files.console_in = nullptr;
  ::testing::internal::CaptureStderr();
  // Standard error is captured around the open so that the case without a report can find its
  // message.
  EXPECT_FALSE(OPEN_RUN_FILES(s));
  std::string err = ::testing::internal::GetCapturedStderr();
  if (row.file_failure) {
    // The failure list must hold exactly this one line, not merely contain it.
    EXPECT_EQ(s.run.file_failures, std::vector<std::string>{row.file_failure});
  } else {
    EXPECT_TRUE(s.run.file_failures.empty());
  }
  if (row.report_line) {
    EXPECT_TRUE(s.files.is_open(16));
    // report_text closes the files itself, so the line is looked for in the report as written to
    // disk.
    EXPECT_NE(report_text().find(row.report_line), std::string::npos);
  } else if (!row.file_failure) {
    EXPECT_FALSE(s.files.is_open(16));
    EXPECT_NE(err.find("OUTPUT FILE cannot be opened"), std::string::npos) << err;
  }
  // This close also runs after report_text has already closed once, and it must succeed then too;
  // the end reason is file_failure when one was recorded, otherwise no_result.
  EXPECT_TRUE(CLOSE_RUN_FILES(s, row.file_failure ? RunEnd::file_failure : RunEnd::no_result));
  // Holds for every row, including those whose report or plot data names the deck itself.
  EXPECT_EQ(file_text("job.kqd"), "RUN\r\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Names, RunFilesFailure, ::testing::Values(
  NamesRow{"no names file, no terminal",  nullptr, nullptr, nullptr,
           "the run names file names.dat could not be read: no such file"},
  NamesRow{"empty names file",            "",      nullptr, nullptr,
           "the run names file names.dat could not be read: it ends before its seventh line"},
  NamesRow{"short names file, no answer", "3.0.15\r\njob.kqd\r\n", nullptr, nullptr,
           "the run names file names.dat could not be read: it ends before its seventh line"},
  NamesRow{"missing deck",
           "3.0.15\r\nnone.kqd\r\njob.kqo\r\njob.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           " *** INPUT FILE CANNOT BE OPENED - none.kqd (no such file)", nullptr},
  NamesRow{"blank deck name",
           "3.0.15\r\n   \r\njob.kqo\r\njob.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           " *** INPUT FILE CANNOT BE OPENED -  (no file name)", nullptr},
  NamesRow{"plot data in a missing folder",
           "3.0.15\r\njob.kqd\r\njob.kqo\r\nno/job.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           nullptr, "the plot data no/job.kqp could not be written: No such file or directory"},
  NamesRow{"report in a missing folder",
           "3.0.15\r\njob.kqd\r\nno/job.kqo\r\njob.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           nullptr, "the report no/job.kqo could not be written: No such file or directory"},
  NamesRow{"report would overwrite the deck",
           "3.0.15\r\njob.kqd\r\n./job.kqd\r\njob.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           nullptr, nullptr},
  NamesRow{"plot data would overwrite the deck",
           "3.0.15\r\njob.kqd\r\njob.kqo\r\njob.kqd\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           " *** GRAPHIC DATA FILE CANNOT BE OPENED - job.kqd (the input file itself)", nullptr},
  NamesRow{"plot data would overwrite the report",
           "3.0.15\r\njob.kqd\r\njob.kqo\r\n./job.kqo\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           " *** GRAPHIC DATA FILE CANNOT BE OPENED - ./job.kqo (the output file itself)", nullptr},
  NamesRow{"deck is a scratch tape",
           "3.0.15\r\nTAPE7\r\njob.kqo\r\njob.kqp\r\njob.kqr\r\njob.kqt\r\njob.kqm\r\n", nullptr,
           " *** INPUT FILE CANNOT BE OPENED - TAPE7 (a scratch file of the run)", nullptr},
  NamesRow{"answers name no deck",        "3.0.15\r\n", "gone.kqd\njob.kqo\njob.kqp\n",
           " *** INPUT FILE CANNOT BE OPENED - gone.kqd (no such file)", nullptr}
), row_name);
// clang-format on

TEST_F(RunFiles, NamesLongerThan256CharactersAreCut) {
  // 300 characters, more than the 256 that are kept.
  const std::string longname(300, 'a');
  put_file("names.dat", "3.0.15 and more text\n" + longname + "\njob.kqo\njob.kqp\njob.kqr\njob.kqt\njob.kqm\n");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(OPEN_RUN_FILES(s));  // no deck of that name
  ::testing::internal::GetCapturedStderr();
  // The version line is cut to its first twelve characters.
  EXPECT_EQ(s.run.RUN_FILE_NAMES.version, "3.0.15 and m");
  // The deck name keeps its first 256 characters; the open fails because no file of that name
  // exists.
  EXPECT_EQ(s.run.RUN_FILE_NAMES.deck, std::string(256, 'a'));
}

}  // namespace
}  // namespace zav::testing
