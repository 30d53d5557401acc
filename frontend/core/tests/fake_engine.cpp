// An engine library that does what a test's deck tells it, through the
// engine's own entry and files: it reads "names.dat" in the current folder,
// and the deck's title line says how the run goes.
//   TITLE=FILE FAILURE  the report could not be written: the engine's line on
//                       it in "run-failure.txt" and on standard error, status
//                       4, and no file of the deck touched;
//   TITLE=WAIT          the run goes on until a file named as the deck with
//                       ".go" appended appears, then completes;
//   anything else       a report and plot data of one line each, status 0.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const char* FileName) {
  std::vector<std::string> lines;
  std::ifstream in(FileName);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool Exists(const std::string& FileName) { return std::ifstream(FileName).good(); }

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _IZAVIK(std::int32_t) {
  // Version, deck, report, plot data, run notes, geometry, mass file.
  const std::vector<std::string> names = Lines("names.dat");
  if (names.size() < 4) return 3;
  const std::string& deck = names[1];
  const std::string& report = names[2];
  const std::string& plot = names[3];
  const std::vector<std::string> text = Lines(deck.c_str());
  const std::string title = text.empty() ? std::string() : text[0];

  if (title == "TITLE=FILE FAILURE") {
    const std::string line = "the report " + report + " could not be written: No space left on device";
    std::ofstream("run-failure.txt") << line << "\n";
    std::fprintf(stderr, "%s\n", line.c_str());
    return 4;
  }
  if (title == "TITLE=WAIT") {
    for (int i = 0; i < 12000 && !Exists(deck + ".go"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ofstream(report) << "FAKE REPORT OF " << deck << "\n";
  std::ofstream(plot) << " 1\n";
  return 0;
}
