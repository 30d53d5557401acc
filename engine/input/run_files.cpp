#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input.h"

namespace zav {
namespace {

// Where a run that could not write one of its files lists them, in the
// run's own folder.
constexpr const char* failure_file = "run-failure.txt";

struct OpenFailure {
  const char* what;
  std::string name;
  std::string why;
};

// Names as read keep their trailing blanks; they are no part of the file name.
std::string shown(const std::string& name) { return name.substr(0, name.find_last_not_of(' ') + 1); }

// What the lines about a failed file call each file of the run.
const char* file_kind(const EngineState& s, int unit) {
  if (unit == s.run.OUTPUT_UNIT) return "the report";
  if (unit == RunFiles::PLOT_UNIT) return "the plot data";
  if (unit == s.run.UNIT_TABLE(7) || unit == s.run.UNIT_TABLE(8)) return "the scratch file";
  if (unit == RunFiles::NAMES_UNIT) return "the run names file";
  if (unit == RunFiles::DECK_UNIT) return "the deck";
  if (unit == RunFiles::MASS_UNIT) return "the mass data file";
  return "the file";
}

void note_file_failure(EngineState& s, int unit, const std::string& name, bool reading, const std::string& why) {
  std::string line = file_kind(s, unit);
  if (!name.empty()) line += ' ' + name;
  line += reading ? " could not be read: " : " could not be written: ";
  s.run.file_failures.push_back(line + why);
}

void open_unit(EngineState& s, int unit, const std::string& name, io::Access access, const char* what,
               std::vector<OpenFailure>& failures) {
  std::string why;
  if (!s.files.open(unit, name, access, why)) failures.push_back({what, shown(name), why});
}

// A file the run writes and cannot do without (the scratch tapes, the report,
// the plot data): one that cannot be opened is a failure of the files, not of
// the input.
void open_written(EngineState& s, int unit, const std::string& name, io::Access access) {
  std::string why;
  if (!s.files.open(unit, name, access, why)) note_file_failure(s, unit, shown(name), false, why);
}

// Whether two names name one file, whether or not it exists yet: writing the
// one would destroy the other.
bool same_file(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  if (fs::exists(shown(a), ea) && fs::exists(shown(b), eb)) {
    return fs::equivalent(shown(a), shown(b), ea) && !ea;
  }
  const fs::path pa = fs::weakly_canonical(fs::absolute(shown(a), ea), ea);
  const fs::path pb = fs::weakly_canonical(fs::absolute(shown(b), eb), eb);
  return !ea && !eb && pa == pb;
}

// A file of the run that replaces an earlier one: refused where it would
// take the place of the deck.
void open_output(EngineState& s, int unit, const std::string& name, const std::string& deck, const char* what,
                 std::vector<OpenFailure>& refusals) {
  if (same_file(name, deck)) {
    refusals.push_back({what, shown(name), "the input file itself"});
    return;
  }
  open_written(s, unit, name, io::Access::replace);
}

// A short names.dat leaves the three main names to the console.
void ask_run_names(EngineState& s) {
  auto& n = s.run.RUN_FILE_NAMES;
  auto ask = [&](std::string_view prompt, std::string& name) {
    write(s, io::console, prompt);
    if (read(s, io::console, "(A256)", name) != io::Io::ok) name.clear();
  };
  ask("(/,/,7X,'ENTER A FILE NAME FOR YOUR INPUT FILE.',/,' ENTER >')", n.deck);
  ask("(/,/,7X,'ENTER A FILE NAME FOR YOUR OUTPUT FILE.',/,' ENTER >')", n.report);
  ask("(/,/,7X,'ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.',/,' ENTER >')", n.plot_data);
}

// Reads the names of the run's files; false when names.dat ends before them.
bool read_run_names(EngineState& s) {
  auto& n = s.run.RUN_FILE_NAMES;
  // The version line has no end-of-file exit of its own: a missing or empty
  // names.dat leaves it blank and fails on the deck name below.
  if (read(s, RunFiles::NAMES_UNIT, "(A12)", n.version) != io::Io::ok) n.version.assign(12, ' ');
  auto line = [&](std::string& into) { return read(s, RunFiles::NAMES_UNIT, "(A256)", into) == io::Io::ok; };
  // Lines 5 to 7 all go into the fourth name; the last one read wins.
  return line(n.deck) && line(n.report) && line(n.plot_data) && line(n.fourth) && line(n.fourth) && line(n.fourth);
}

bool blank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void note_file_failure(EngineState& s, const io::FileFailure& f) {
  note_file_failure(s, f.unit, f.name, f.reading, f.reason);
}

bool OPEN_RUN_FILES(EngineState& s) {
  std::vector<OpenFailure> refusals;
  const auto& n = s.run.RUN_FILE_NAMES;
  open_written(s, s.run.UNIT_TABLE(7), "TAPE7", io::Access::write);
  open_written(s, s.run.UNIT_TABLE(8), "TAPE8", io::Access::write);
  std::string names_problem;
  s.files.open(RunFiles::NAMES_UNIT, "names.dat", io::Access::read, names_problem);
  if (!read_run_names(s)) {
    if (names_problem.empty()) names_problem = "it ends before its seventh line";
    ask_run_names(s);
  }
  // Neither names.dat nor the console named the run's files: there is no
  // report to say so in.
  if (!names_problem.empty() && blank(n.report)) {
    note_file_failure(s, RunFiles::NAMES_UNIT, "names.dat", true, names_problem);
    return false;
  }
  if (same_file(n.deck, "TAPE7") || same_file(n.deck, "TAPE8")) {
    refusals.push_back({"INPUT FILE", shown(n.deck), "a scratch file of the run"});
  } else {
    open_unit(s, s.run.UNIT_TABLE(4), n.deck, io::Access::read, "INPUT FILE", refusals);
  }
  // The report and the plot data of an earlier run stay as they are until
  // this run ends with files of its own.
  open_output(s, s.run.OUTPUT_UNIT, n.report, n.deck, "OUTPUT FILE", refusals);
  if (same_file(n.plot_data, n.report)) {
    refusals.push_back({"GRAPHIC DATA FILE", shown(n.plot_data), "the output file itself"});
  } else {
    open_output(s, RunFiles::PLOT_UNIT, n.plot_data, n.deck, "GRAPHIC DATA FILE", refusals);
  }
  // The fourth file (the mass data) is only echoed: without it the echo reads an
  // empty file, and the reason is of no use.
  std::string no_mass_data;
  s.files.open(RunFiles::MASS_UNIT, n.fourth, io::Access::read, no_mass_data);

  const bool report_open = s.files.is_open(s.run.OUTPUT_UNIT);
  for (const OpenFailure& f : refusals) {
    if (report_open) {
      write(s, s.run.OUTPUT_UNIT, "(/,/,' *** ',A,' CANNOT BE OPENED - ',A,' (',A,')')", f.what, f.name, f.why);
    } else {
      std::fprintf(stderr, "IZAVIK: %s cannot be opened - %s (%s)\n", f.what, f.name.c_str(), f.why.c_str());
    }
  }
  return refusals.empty() && s.run.file_failures.empty();
}

bool CLOSE_RUN_FILES(EngineState& s, RunEnd end) {
  const auto& n = s.run.RUN_FILE_NAMES;
  const int results[] = {s.run.OUTPUT_UNIT, RunFiles::PLOT_UNIT};
  auto name_of = [&](int unit) { return shown(unit == s.run.OUTPUT_UNIT ? n.report : n.plot_data); };
  const std::size_t failures_before = s.run.file_failures.size();
  auto failed = [&] { return s.run.file_failures.size() != failures_before; };
  // Only a completed run replaces the plot data, and a run that could not
  // write one of its files replaces neither.
  if (end != RunEnd::completed) s.files.discard(RunFiles::PLOT_UNIT);
  if (end == RunEnd::file_failure) s.files.discard(s.run.OUTPUT_UNIT);
  // Both new files on disk before either takes the place of the old one.
  std::string why;
  for (int unit : results) {
    if (!s.files.finish(unit, why)) note_file_failure(s, unit, name_of(unit), false, why);
  }
  if (failed()) {
    for (int unit : results) s.files.discard(unit);
  }
  // The scratch tapes and the files read hold nothing the run still needs.
  for (int unit : {s.run.UNIT_TABLE(7), s.run.UNIT_TABLE(8), RunFiles::NAMES_UNIT, RunFiles::DECK_UNIT}) {
    s.files.close(unit);
  }
  for (int unit : results) {
    if (!s.files.close(unit, why)) note_file_failure(s, unit, name_of(unit), false, why);
  }
  s.files.close(RunFiles::MASS_UNIT);
  return !failed();
}

void forget_file_failures() { std::remove(failure_file); }

void tell_file_failures(const EngineState& s) {
  io::Files files;
  std::string why;
  constexpr int unit = 1;
  bool listed = files.open(unit, failure_file, io::Access::replace, why);
  for (const std::string& line : s.run.file_failures) {
    std::fprintf(stderr, "%s\n", line.c_str());
    try {
      if (listed) files.put(unit, line);
    } catch (const io::FileFailure&) {
      listed = false;
    }
  }
  if (listed) files.close(unit);
}

}  // namespace zav
